#!/usr/bin/env bash
# Whole-process timings of the engines on one large cached file, beside the
# same work done by the openssl command-line tool.
#
#   bench/engine_vs_openssl.sh [BUILD_DIR] [WORK_DIR] [SIZE_MIB] [RUNS]
#
# The commands run in interleaved rounds (bench/rounds.sh); prints the median
# wall and processor time of each, the peak resident memory, and the ratios
# that the targets in docs/performance.md are stated in.
set -euo pipefail
build=${1:-build}
work=${2:-${TMPDIR:-/tmp}/halvane-bench}
size_mib=${3:-1024}
runs=${4:-5}
op="$build/bin/halvane-engine-op"
[ -x "$op" ] || { echo "missing $op: build first" >&2; exit 2; }
mkdir -p "$work"
in="$work/plain.bin"
if [ ! -f "$in" ] || [ "$(stat -c %s "$in")" -ne $((size_mib * 1048576)) ]; then
  head -c $((size_mib * 1048576)) /dev/urandom > "$in"
fi
cat "$in" > /dev/null   # into the page cache
read -r key iv < <("$op" keys benchmark-password)

. "$(dirname "$0")/measure.sh"
. "$(dirname "$0")/rounds.sh"

enc="$work/enc.bin"; out="$work/out.bin"
"$op" encrypt benchmark-password "$in" "$enc"
cat "$enc" > /dev/null

speed=$(openssl speed -evp aes-256-cbc -bytes 262144 -seconds 3 2>/dev/null | awk '/^AES-256-CBC/ { sub("k", "", $2); print $2 }')
limit=$(awk -v kb="$speed" -v mib="$size_mib" 'BEGIN { printf "%.3f", mib * 1048576 / (kb * 1000) }')

# (paths without blanks: each command is split on them)
names=("Encrypt (hex off)" "openssl enc -aes-256-cbc" "Encrypt (hex on)"
  "Decrypt" "openssl enc -d -aes-256-cbc" "the copy alone (dd bs=256K)")
commands=("$op encrypt benchmark-password $in $out" "openssl enc -aes-256-cbc -K $key -iv $iv -in $in -out $out"
  "$op encrypt benchmark-password $in $out hex"
  "$op decrypt benchmark-password $enc $out" "openssl enc -d -aes-256-cbc -K $key -iv $iv -in $enc -out $out"
  "dd if=$in of=$out bs=256K")
digests=("7 md5" "0 sha1" "2 sha256" "3 sha384" "4 sha512")
for pair in "${digests[@]}"; do
  set -- $pair
  names+=("ComputeHash $2" "openssl dgst -$2")
  commands+=("$op hash $1 $in" "openssl dgst -$2 $in")
done
rounds_remove=("$out")
run_rounds "$runs"
echo "file: $size_mib MiB in the page cache"
print_rounds
echo "AES-256-CBC single-stream limit (openssl speed): $limit s"
echo "ratio Encrypt / limit:           wall $(ratio "${wall[0]}" "$limit"), CPU $(ratio "${cpu[0]}" "$limit")   (target <= 1.3)"
echo "ratio Encrypt / (limit + copy):  CPU $(ratio "${cpu[0]}" "$(awk -v a="$limit" -v b="${cpu[5]}" 'BEGIN { print a + b }')")"
echo "ratio Encrypt / openssl enc:     $(ratios 0 1)"
echo "ratio Decrypt / openssl enc -d:  $(ratios 3 4)   (target <= 0.6)"
echo "ratio hex on / hex off:          $(ratios 2 0)   (target <= 1.3)"
for i in "${!digests[@]}"; do
  echo "ratio ${names[6 + 2 * i]} / openssl dgst: $(ratios $((6 + 2 * i)) $((7 + 2 * i)))   (target <= 1.1)"
done
rm -f "$enc" "$out"
