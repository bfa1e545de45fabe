#!/usr/bin/env bash
# Whole-process timings of "halvane-cli check": trees of 10 000 and 100 000
# small files listed by sha256sum, beside "sha256sum -c" on the same list;
# and one large file in the page cache listed with the program's five
# checksums, beside hashing it once with the slowest of them alone (MD5),
# and (for reference) beside exporting the same five with
# "halvane-cli checksum --all".
#
#   bench/check_vs_sha256sum.sh [BUILD_DIR] [WORK_DIR] [RUNS]
#
# The checks of a tree also run pinned to one core (taskset), where
# halvane-cli checks with a single worker as sha256sum does.
# The commands of a table are measured in interleaved rounds (rounds.sh),
# each with its median wall and processor time and its peak resident memory;
# the checks of a tree run in the list's folder. Last, the peak memory of a
# check of a list ten times as long as the large tree's (one run), to show
# that memory does not grow with the list.
set -euo pipefail
build=${1:-build}
work=${2:-${TMPDIR:-/tmp}/halvane-check-bench}
runs=${3:-5}
size_mib=1024
cli=$(realpath "$build/bin/halvane-cli")
[ -x "$cli" ] || { echo "missing $cli: build first" >&2; exit 2; }

. "$(dirname "$0")/measure.sh"
mkdir -p "$work/in"
work=$(realpath "$work")
# Trees of 0 to 4 KiB files, 100 to a folder, made once, and their lists.
for count in 10000 100000; do
  tree="$work/in/small$count"
  small_tree "$tree" "$count"
  [ -s "$tree/SHA256SUMS" ] ||
    (cd "$tree" && find . -type f -name '*.bin' -printf '%P\0' | sort -z | xargs -0 sha256sum > SHA256SUMS)
  find "$tree" -type f -exec cat {} + > /dev/null # into the page cache
  # Both agree before anything is timed.
  (cd "$tree" && "$cli" check --quiet SHA256SUMS && sha256sum -c --quiet SHA256SUMS) ||
    { echo "the checks of $tree disagree or fail" >&2; exit 1; }
done
big="$work/in/large.bin"
large_file "$big" "$size_mib"
cat "$big" > /dev/null # into the page cache
"$cli" checksum --all "$big" > "$work/in/large.txt"
"$cli" check "$work/in/large.txt" > /dev/null || { echo "the check of $big fails" >&2; exit 1; }

. "$(dirname "$0")/rounds.sh"
for count in 10000 100000; do
  cd "$work/in/small$count"
  names=("halvane-cli check --quiet SHA256SUMS" "sha256sum -c --quiet SHA256SUMS"
    "one core: halvane-cli check --quiet" "one core: sha256sum -c --quiet")
  commands=("$cli check --quiet SHA256SUMS" "sha256sum -c --quiet SHA256SUMS"
    "taskset -c 0 $cli check --quiet SHA256SUMS" "taskset -c 0 sha256sum -c --quiet SHA256SUMS")
  rounds_load=$(cut -d' ' -f1-3 /proc/loadavg)
  run_rounds "$runs"
  echo "tree: $count files of 0 to 4 KiB"
  print_rounds
  echo "small files ($count): check / sha256sum -c: $(ratios 0 1) (target at most 1.00)"
  echo "one core: $(ratios 2 3)"
  echo
done

cd "$work"
names=("halvane-cli check, the export of five checksums" "halvane-cli checksum --md5"
  "halvane-cli checksum --all")
commands=("$cli check $work/in/large.txt" "$cli checksum --md5 $big" "$cli checksum --all $big")
rounds_load=$(cut -d' ' -f1-3 /proc/loadavg)
run_rounds "$runs"
echo "file: $size_mib MiB in the page cache"
print_rounds
echo "large file: check of five / MD5 alone: $(ratios 0 1) (target at most 1.1)"
echo "large file: check of five / checksum --all: $(ratios 0 2) (for reference)"
echo

# Memory against the list's length: the large tree's list ten times over.
long="$work/in/small100000/LONG.sha256"
for _ in $(seq 10); do cat "$work/in/small100000/SHA256SUMS"; done > "$long"
(cd "$work/in/small100000" && /usr/bin/time -f '%e %M' -o "$work/long.time" "$cli" check --quiet LONG.sha256)
read -r long_wall long_peak < "$work/long.time"
echo "check of $(wc -l < "$long") lines: $long_wall s, peak $(awk -v k="$long_peak" 'BEGIN { printf "%.1f", k / 1024 }') MiB"
rm -f "$long" "$work/long.time"
