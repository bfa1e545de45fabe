#!/usr/bin/env bash
# Whole-process timing of the file batch on many small files, in place with
# the defaults (backups kept, hex on) and with backups off: the cost of the
# batch's own file handling (lock, backup name, temporary output, rename)
# around each job.
#
#   bench/batch_small_files.sh [BUILD_DIR] [WORK_DIR] [FILES] [RUNS] [OTHER_CLI]
#
# Prints the median wall time over RUNS runs (after one warm-up), each on a
# fresh copy of the tree (copied outside the timing). With OTHER_CLI (another
# build's halvane-cli) the same runs are timed for it, with the ratio.
set -euo pipefail
build=${1:-build}
work=${2:-${TMPDIR:-/tmp}/halvane-small}
files=${3:-10000}
runs=${4:-5}
other=${5:-}
cli="$build/bin/halvane-cli"
[ -x "$cli" ] || { echo "missing $cli: build first" >&2; exit 2; }
mkdir -p "$work"
pristine="$work/pristine"
if [ ! -d "$pristine" ] || [ "$(find "$pristine" -type f | wc -l)" -ne "$files" ]; then
  rm -rf "$pristine"
  mkdir -p "$pristine"
  for ((i = 0; i < files; i++)); do
    dir="$pristine/d$((i % 10))"
    [ -d "$dir" ] || mkdir "$dir"
    head -c $(( (i * 397) % 4096 )) /dev/urandom >"$dir/f$i.dat"
  done
fi
pw="$work/password"
printf 'benchmark-password\n' >"$pw"

# median wall seconds of `CLI encrypt ARGS... tree` over fresh copies
timed() {
  local tool=$1; shift
  local walls=()
  for i in $(seq 0 "$runs"); do
    rm -rf "$work/tree" && cp -r "$pristine" "$work/tree" && sync
    local start end
    start=$(date +%s%N)
    "$tool" encrypt --password-file "$pw" "$@" "$work/tree" >/dev/null
    end=$(date +%s%N)
    [ "$i" -eq 0 ] && continue
    walls+=("$(awk -v ns=$((end - start)) 'BEGIN { printf "%.3f", ns / 1e9 }')")
  done
  printf '%s\n' "${walls[@]}" | sort -g | sed -n "$(( (runs + 1) / 2 ))p"
}

echo "$files files of 0 to 4 KiB in 10 folders, in place; median of $runs runs"
for args in "--backup" "--no-backup"; do
  now=$(timed "$cli" $args)
  if [ -n "$other" ]; then
    was=$(timed "$other" $args)
    printf '%-12s %8s s   other build %8s s   ratio %s\n' "$args" "$now" "$was" \
      "$(awk -v a="$now" -v b="$was" 'BEGIN { printf "%.2f", a / b }')"
  else
    printf '%-12s %8s s\n' "$args" "$now"
  fi
done
rm -rf "$work/tree"
