#!/usr/bin/env bash
# Whole-process timings of "halvane-cli check": a tree of 10 000 small files
# listed by sha256sum, beside "sha256sum -c" on the same list; and one large
# file in the page cache listed with the program's five checksums, beside
# hashing it once with the slowest of them alone (MD5), and (for reference)
# beside exporting the same five with "halvane-cli checksum --all".
#
#   bench/check_vs_sha256sum.sh [BUILD_DIR] [WORK_DIR] [RUNS]
#
# Both checks run in the list's folder. Prints the median wall time of each
# command over RUNS runs (after one warm-up), the peak resident memory, and
# the ratios that the targets in docs/performance.md are stated in.
set -euo pipefail
build=${1:-build}
work=${2:-${TMPDIR:-/tmp}/halvane-check-bench}
runs=${3:-5}
size_mib=1024
small_files=10000  # as small_tree makes them
cli=$(realpath "$build/bin/halvane-cli")
[ -x "$cli" ] || { echo "missing $cli: build first" >&2; exit 2; }

. "$(dirname "$0")/measure.sh"
mkdir -p "$work/in"
work=$(realpath "$work")
# 10 000 files of 0 to 4 KiB in 100 folders, made once, and their list.
tree="$work/in/small"
small_tree "$tree"
(cd "$tree" && find . -type f -name '*.bin' -printf '%P\0' | sort -z | xargs -0 sha256sum > SHA256SUMS)
big="$work/in/large.bin"
large_file "$big" "$size_mib"
cat "$big" > /dev/null   # into the page cache
find "$tree" -type f -exec cat {} + > /dev/null
"$cli" checksum --all "$big" > "$work/in/large.txt"

# Both agree before anything is timed.
(cd "$tree" && "$cli" check --quiet SHA256SUMS && sha256sum -c --quiet SHA256SUMS) ||
  { echo "the checks of the tree disagree or fail" >&2; exit 1; }
"$cli" check "$work/in/large.txt" > /dev/null || { echo "the check of $big fails" >&2; exit 1; }

echo "tree: $small_files files of 0 to 4 KiB; file: $size_mib MiB in the page cache; median of $runs runs"
read -r ht_w ht_m < <(cd "$tree" && measure "" "$cli" check --quiet SHA256SUMS)
read -r st_w st_m < <(cd "$tree" && measure "" sha256sum -c --quiet SHA256SUMS)
read -r hb_w hb_m < <(measure "" "$cli" check "$work/in/large.txt")
read -r mb_w mb_m < <(measure "" "$cli" checksum --md5 "$big")
read -r ab_w ab_m < <(measure "" "$cli" checksum --all "$big")
row "halvane-cli check --quiet, the tree's SHA256SUMS" "$ht_w" "$ht_m"
row "sha256sum -c --quiet, the same list" "$st_w" "$st_m"
row "halvane-cli check, one large file, five checksums" "$hb_w" "$hb_m"
row "halvane-cli checksum --md5, the same file" "$mb_w" "$mb_m"
row "halvane-cli checksum --all, the same file" "$ab_w" "$ab_m"
echo "small files: check / sha256sum -c = $(ratio "$ht_w" "$st_w") (target at most 1.00)"
echo "large file: check of five / MD5 alone = $(ratio "$hb_w" "$mb_w") (target at most 1.1)"
echo "large file: check of five / checksum --all = $(ratio "$hb_w" "$ab_w") (for reference)"
