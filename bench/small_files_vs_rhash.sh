#!/usr/bin/env bash
# Whole-process timings of "halvane-cli checksum" on trees of 10 000 and
# 100 000 small files beside "rhash -r" with the same digests: the five of
# the export (MD5, SHA-1, SHA-256, SHA-384, SHA-512), and SHA-256 alone; each
# also pinned to one core (taskset), where halvane-cli hashes with a single
# worker as rhash does.
#
#   bench/small_files_vs_rhash.sh [BUILD_DIR] [WORK_DIR] [RUNS]
#
# The commands of a tree are measured in interleaved rounds (rounds.sh), each
# with its median wall and processor time and its peak resident memory. rhash
# is not a dependency of the build; install it for this script alone.
set -euo pipefail
build=${1:-build}
work=${2:-${TMPDIR:-/tmp}/halvane-check-bench}
runs=${3:-5}
cli=$(realpath "$build/bin/halvane-cli")
[ -x "$cli" ] || { echo "missing $cli: build first" >&2; exit 2; }
command -v rhash > /dev/null || { echo "rhash is not installed" >&2; exit 2; }

. "$(dirname "$0")/measure.sh"
mkdir -p "$work/in"
work=$(realpath "$work")
five="--md5 --sha1 --sha256 --sha384 --sha512"
# The same values on both sides: every long hexadecimal word, in upper case.
hexes() { grep -oiE '\b[0-9a-f]{32,128}\b' | tr 'a-f' 'A-F' | sort; }
for count in 10000 100000; do
  tree="$work/in/small$count"
  small_tree "$tree" "$count"
  find "$tree" -type f -exec cat {} + > /dev/null # into the page cache
  # shellcheck disable=SC2086
  cmp -s <("$cli" checksum $five "$tree" | hexes) <(rhash -r $five "$tree" | hexes) ||
    { echo "the checksums of $tree differ from rhash's" >&2; exit 1; }
done

. "$(dirname "$0")/rounds.sh"
cd "$work"
pin="taskset -c 0"
for count in 10000 100000; do
  tree="$work/in/small$count"
  names=("halvane-cli checksum, five" "rhash -r, the same five"
    "halvane-cli checksum --sha256" "rhash -r --sha256"
    "one core: halvane-cli checksum, five" "one core: rhash -r, five"
    "one core: halvane-cli checksum --sha256" "one core: rhash -r --sha256")
  commands=("$cli checksum $five $tree" "rhash -r $five $tree"
    "$cli checksum --sha256 $tree" "rhash -r --sha256 $tree"
    "$pin $cli checksum $five $tree" "$pin rhash -r $five $tree"
    "$pin $cli checksum --sha256 $tree" "$pin rhash -r --sha256 $tree")
  rounds_load=$(cut -d' ' -f1-3 /proc/loadavg)
  run_rounds "$runs"
  echo "tree: $count files of 0 to 4 KiB"
  print_rounds
  echo "five checksums: halvane-cli / rhash -r: $(ratios 0 1) (target at most 0.90)"
  echo "SHA-256: halvane-cli / rhash -r: $(ratios 2 3)"
  echo "one core, five: $(ratios 4 5); one core, SHA-256: $(ratios 6 7)"
  echo
done
