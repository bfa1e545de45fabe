#!/usr/bin/env bash
# Whole-process timing of the file batch on many small files, in place with
# the defaults (backups kept, hex on) and with backups off: the cost of the
# batch's own file handling (lock, backup name, temporary output, rename)
# around each job, and with backups off of the flush that must come before a
# backup is deleted.
#
#   bench/batch_small_files.sh [BUILD_DIR] [WORK_DIR] [FILES] [RUNS] [OTHER_CLI]
#
# Runs the commands interleaved: each round runs every one of them once, in
# an order that turns from round to round, so that other work on the machine
# weighs on all alike; one warm-up round, then RUNS counted rounds. Every run
# works on a fresh copy of the tree, copied and synced outside the timing.
# Prints the median wall and processor time of each command, and --no-backup
# against --backup: the ratio of the medians and the median of the rounds'
# own ratios. A third command reaches the same end as --no-backup without its
# order of flushes: --backup, then the backups deleted (find -delete) and one
# `sync -f` of the file system (the run with backups leaves its files for the
# kernel to write later and deletes nothing; a run without backups must do
# both). With OTHER_CLI (another build's halvane-cli) its two commands run in
# the same rounds.
set -euo pipefail
build=${1:-build}
work=${2:-${TMPDIR:-/tmp}/halvane-small}
files=${3:-10000}
runs=${4:-5}
other=${5:-}
cli="$build/bin/halvane-cli"
[ -x "$cli" ] || { echo "missing $cli: build first" >&2; exit 2; }
[ -x /usr/bin/time ] || { echo "missing /usr/bin/time (apt-get install time)" >&2; exit 2; }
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

# encrypt TOOL BACKUP [delete]: one run on the fresh tree (then the backups
# deleted and the file system synced).
encrypt() {
  "$1" encrypt --password-file "$pw" "$2" "$work/tree" >/dev/null 2>&1 || return 1
  [ "${3:-}" != delete ] || { find "$work/tree" -name '_bak_*' -delete && sync -f "$work/tree"; }
}
export -f encrypt
export pw work
names=("--backup" "--no-backup" "--backup, rm, sync -f")
commands=("encrypt $cli --backup" "encrypt $cli --no-backup" "encrypt $cli --backup delete")
if [ -n "$other" ]; then
  names+=("other --backup" "other --no-backup")
  commands+=("encrypt $other --backup" "encrypt $other --no-backup")
fi
count=${#names[@]}
times=$(mktemp)
trap 'rm -f "$times"; rm -rf "$work/tree"' EXIT
declare -a walls cpus
ratios=()  # per round: --no-backup wall / --backup wall
load_before=$(cut -d' ' -f1-3 /proc/loadavg)
for round in $(seq 0 "$runs"); do
  declare -A round_wall=()
  for k in $(seq 0 $((count - 1))); do
    i=$(( (round + k) % count ))
    rm -rf "$work/tree" && cp -r "$pristine" "$work/tree" && sync
    /usr/bin/time -f '%e %U %S' -o "$times" bash -c "${commands[i]}" ||
      { echo "failed: ${names[i]}" >&2; exit 1; }
    read -r w u s < <(tail -n 1 "$times")
    [ "$round" -eq 0 ] && continue
    round_wall[$i]=$w
    walls[i]="${walls[i]:-} $w"
    cpus[i]="${cpus[i]:-} $(awk -v u="$u" -v s="$s" 'BEGIN { printf "%.2f", u + s }')"
  done
  [ "$round" -eq 0 ] && continue
  ratios+=("$(awk -v a="${round_wall[1]}" -v b="${round_wall[0]}" 'BEGIN { printf "%.2f", (b > 0 ? a / b : 0) }')")
done

median() { printf '%s\n' "$@" | sort -g | sed -n "$(( ($# + 1) / 2 ))p"; }
echo "$files files of 0 to 4 KiB in 10 folders, in place; median of $runs interleaved rounds"
echo "load average before: $load_before, after: $(cut -d' ' -f1-3 /proc/loadavg)"
printf '%-24s %8s %8s\n' "" "wall s" "CPU s"
declare -a wall cpu
for i in $(seq 0 $((count - 1))); do
  # shellcheck disable=SC2086
  wall[i]=$(median ${walls[i]})
  # shellcheck disable=SC2086
  cpu[i]=$(median ${cpus[i]})
  printf '%-24s %8s %8s\n' "${names[i]}" "${wall[i]}" "${cpu[i]}"
done
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", (b > 0 ? a / b : 0) }'; }
echo "--no-backup / --backup: wall $(ratio "${wall[1]}" "${wall[0]}"), CPU $(ratio "${cpu[1]}" "${cpu[0]}")," \
  "median of the rounds' wall ratios $(median "${ratios[@]}") (rounds: ${ratios[*]})"
echo "--no-backup / (--backup, rm, sync -f): wall $(ratio "${wall[1]}" "${wall[2]}"), CPU $(ratio "${cpu[1]}" "${cpu[2]}")"
if [ -n "$other" ]; then
  echo "this build / other: --backup wall $(ratio "${wall[0]}" "${wall[3]}"), CPU $(ratio "${cpu[0]}" "${cpu[3]}");" \
    "--no-backup wall $(ratio "${wall[1]}" "${wall[4]}"), CPU $(ratio "${cpu[1]}" "${cpu[4]}")"
fi
