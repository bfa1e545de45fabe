#!/usr/bin/env bash
# Whole-process timings of the five checksums (MD5, SHA-1, SHA-256, SHA-384,
# SHA-512) from one read of a large file in the page cache, beside rhash
# computing the same five, on both cores and pinned to one; and each checksum
# alone, whose processor times add up to the least the five can cost.
# (Many small files: bench/small_files_vs_rhash.sh.)
#
#   bench/checksum_vs_rhash.sh [BUILD_DIR] [WORK_DIR] [SIZE_MIB] [RUNS]
#
# The commands run in interleaved rounds (bench/rounds.sh); prints the median
# wall and processor time of each, the peak resident memory, and the ratios
# that the targets in docs/performance.md are stated in. rhash is not a
# dependency of the build; install it for this script alone.
set -euo pipefail
build=${1:-build}
work=${2:-${TMPDIR:-/tmp}/halvane-bench}
size_mib=${3:-1024}
runs=${4:-5}
cli=$(realpath "$build/bin/halvane-cli")
[ -x "$cli" ] || { echo "missing $cli: build first" >&2; exit 2; }
command -v rhash > /dev/null || { echo "rhash is not installed" >&2; exit 2; }
digests="--md5 --sha1 --sha256 --sha384 --sha512"

. "$(dirname "$0")/measure.sh"
. "$(dirname "$0")/rounds.sh"
mkdir -p "$work/in"
big="$(realpath "$work")/in/large.bin"
large_file "$big" "$size_mib"
cat "$big" > /dev/null # into the page cache

# The same values on both sides: every long hexadecimal word, in upper case.
hexes() { grep -oiE '\b[0-9a-f]{32,128}\b' | tr 'a-f' 'A-F' | sort; }
# shellcheck disable=SC2086
if ! cmp -s <("$cli" checksum $digests "$big" | hexes) <(rhash $digests "$big" | hexes); then
  echo "the checksums of $big differ from rhash's" >&2
  exit 1
fi

names=("halvane-cli checksum, the five" "rhash, the same five"
  "halvane-cli checksum, the five, one core (taskset -c 0)" "rhash, the same five, one core")
commands=("$cli checksum $digests $big" "rhash $digests $big"
  "taskset -c 0 $cli checksum $digests $big" "taskset -c 0 rhash $digests $big")
for d in $digests; do
  names+=("halvane-cli checksum $d alone")
  commands+=("$cli checksum $d $big")
done
run_rounds "$runs"
echo "file: $size_mib MiB in the page cache"
print_rounds
least=$(printf '%s\n' "${cpu[@]:4}" | awk '{ s += $1 } END { printf "%.2f", s }')
echo "the five alone, processor time added up: $least s (on two cores at least $(awk -v s="$least" 'BEGIN { printf "%.2f", s / 2 }') s)"
echo "ratio five / rhash:               $(ratios 0 1)   (target: wall <= 0.6, CPU <= 1.1)"
echo "ratio five / rhash, one core:     $(ratios 2 3)"
echo "ratio five, CPU / the five alone: $(ratio "${cpu[0]}" "$least")"
