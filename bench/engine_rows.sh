#!/usr/bin/env bash
# The engine's in-process steps against their references, and hexadecimal
# decryption against binary decryption, each measured interleaved with its
# reference in the same run (wall and CPU time, medians), for a shared machine.
#
#   bench/engine_rows.sh [BUILD_DIR] [WORK_DIR] [SIZE_MIB] [RUNS]
#
# 1. engine_bench: EncryptBlock of 256 KiB (derived key, CBC) for each cipher,
#    OpenSSL's and Crypto++'s own CBC (or RC4) over the same chunk; the
#    benchmarks run in random order, RUNS repetitions each. Ratios are the
#    faster library's time over the engine's (CPU time; wall beside).
# 2. halvane-cli decrypt --hex against decrypt --no-hex of the same file (AES,
#    SIZE_MIB MiB in the page cache, output into a folder), the two commands
#    alternating, one warm-up round, then RUNS rounds; and the cost of reading
#    each input alone (dd to /dev/null) for the CPU time hex text must take.
set -euo pipefail
build=${1:-build}
work=${2:-${TMPDIR:-/tmp}/halvane-bench}
size_mib=${3:-256}
runs=${4:-7}
bench="$build/bin/engine_bench"
cli="$build/bin/halvane-cli"
for tool in "$bench" "$cli"; do [ -x "$tool" ] || { echo "missing $tool: build first" >&2; exit 2; }; done
mkdir -p "$work"
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"

# ---------------------------------------------------------------- 1. in process
json="$work/engine_bench.json"
"$bench" --benchmark_filter='EncryptBlock|OpenSsl|Cryptopp|HexDecode' --benchmark_repetitions="$runs" \
  --benchmark_enable_random_interleaving=true --benchmark_min_time=0.3 \
  --benchmark_out="$json" --benchmark_out_format=json > /dev/null 2>&1
python3 - "$json" <<'PY'
import json, statistics, sys
runs = [b for b in json.load(open(sys.argv[1]))["benchmarks"] if b.get("run_type") == "iteration"]
med = {}
for name in {b["run_name"] for b in runs}:
    these = [b for b in runs if b["run_name"] == name and not b.get("error_occurred")]
    if these:
        med[name] = (statistics.median(b["real_time"] for b in these), statistics.median(b["cpu_time"] for b in these))
mbs = lambda t: 262144 / (t * 1e-9) / 1e6
names = ["AES", "Blowfish", "CAST", "DES", "IDEA", "RC2", "RC4", "TEA", "TripleDES", "Twofish"]
print(f"{'cipher':10} {'engine MB/s':>12} {'OpenSSL':>8} {'Crypto++':>9} {'ratio CPU':>10} {'ratio wall':>11}")
for i, n in enumerate(names):
    e = med.get(f"BM_EncryptBlock/algorithm:{i}")
    o, c = med.get(f"BM_OpenSsl/{n}"), med.get(f"BM_Cryptopp_{n}")
    refs = [r for r in (o, c) if r]
    line = f"{n:10} {mbs(e[1]):12.0f} {mbs(o[1]) if o else 0:8.0f} {mbs(c[1]) if c else 0:9.0f}"
    if refs:
        line += f" {min(r[1] for r in refs) / e[1]:10.2f} {min(r[0] for r in refs) / e[0]:11.2f}"
    print(line)
print("ratio: the faster library's time over the engine's (1.00: as fast; target >= 0.95, AES >= 0.9)")
for k, label in ((0, "pairwise"), (1, "SSSE3"), (2, "AVX2")):
    d = med.get(f"BM_HexDecode/kind:{k}")
    if d:
        print(f"hex decoding, {label}: {2 * mbs(d[1]) / 1000:.1f} GB/s of text (CPU)")
PY

# ---------------------------------------------------------------- 2. hex decryption
in="$work/plain-$size_mib.bin"
if [ ! -f "$in" ] || [ "$(stat -c %s "$in")" -ne $((size_mib * 1048576)) ]; then
  head -c $((size_mib * 1048576)) /dev/urandom > "$in"
fi
pw="$work/password"
printf 'benchmark-password\n' > "$pw"
mkdir -p "$work/bin" "$work/hex" "$work/out"
"$cli" encrypt --no-hex --password-file "$pw" --output-dir "$work/bin" "$in" > /dev/null 2>&1
"$cli" encrypt --hex --password-file "$pw" --output-dir "$work/hex" "$in" > /dev/null 2>&1
name=$(basename "$in")
cat "$work/bin/$name" "$work/hex/$name" > /dev/null
# wall and CPU seconds of one run
timed() {
  rm -f "$work/out/$name"
  /usr/bin/time -o "$work/time" -f '%e %U %S' "$@" > /dev/null 2>&1
  awk '{ printf "%s %.2f\n", $1, $2 + $3 }' "$work/time"
}
median() { printf '%s\n' "$@" | sort -g | sed -n "$(( ($# + 1) / 2 ))p"; }
hw=(); hc=(); bw=(); bc=(); rh=(); rb=()
for i in $(seq 0 "$runs"); do
  read -r w c < <(timed "$cli" decrypt --hex --password-file "$pw" --output-dir "$work/out" "$work/hex/$name")
  read -r w2 c2 < <(timed "$cli" decrypt --no-hex --password-file "$pw" --output-dir "$work/out" "$work/bin/$name")
  read -r _ c3 < <(timed dd if="$work/hex/$name" of=/dev/null bs=256K)
  read -r _ c4 < <(timed dd if="$work/bin/$name" of=/dev/null bs=256K)
  [ "$i" -eq 0 ] && continue
  hw+=("$w"); hc+=("$c"); bw+=("$w2"); bc+=("$c2"); rh+=("$c3"); rb+=("$c4")
done
"$cli" decrypt --no-hex --password-file "$pw" --output-dir "$work/out" "$work/bin/$name" > /dev/null 2>&1
cmp -s "$in" "$work/out/$name" || { echo "decryption differs from the original" >&2; exit 1; }
h_w=$(median "${hw[@]}"); h_c=$(median "${hc[@]}"); b_w=$(median "${bw[@]}"); b_c=$(median "${bc[@]}")
echo "decrypt --hex:    wall $h_w s, CPU $h_c s   ($size_mib MiB, median of $runs alternating rounds)"
echo "decrypt --no-hex: wall $b_w s, CPU $b_c s"
echo "reading the inputs alone (dd): CPU $(median "${rh[@]}") s hex text, $(median "${rb[@]}") s binary"
awk -v a="$h_w" -v b="$b_w" -v c="$h_c" -v d="$b_c" \
  'BEGIN { printf "ratio hex / no hex: wall %.2f, CPU %.2f   (target <= 1.3)\n", a / b, c / d }'
rm -rf "$work/out" "$work/bin" "$work/hex" "$work/time"
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
