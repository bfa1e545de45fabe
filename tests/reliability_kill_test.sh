#!/usr/bin/env bash
# An in-place batch over many files, killed with SIGKILL at random moments:
# afterwards every original's bytes are still there, under the file's own name
# or under its "_bak_" name. The batch renames the original to "_bak_" + name
# before it writes the output under the name, so between the two steps, and
# while the output is being written, only the backup holds the original.
# Without backups, a file whose backup is gone must hold the complete
# encryption, which decrypts to the original.
# Usage: reliability_kill_test.sh PATH-TO-halvane-cli [ROUNDS]
set -u
cli=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
rounds=${2:-12}
work=$(mktemp -d "${TMPDIR:-/tmp}/halvane-kill.XXXXXX") || exit 1
trap '[ -n "${KEEP:-}" ] || rm -rf "$work"' EXIT
cd "$work" || exit 1

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}
# A random whole number from 0 to $1 - 1.
random_below() { echo $(( $(od -An -N4 -tu4 /dev/urandom) % $1 )); }

# 200 files of 0 to 300 KiB: half listed one by one, half below a folder row.
printf 'kill test password\n' >pw
mkdir -p pristine/many/deeper
for i in $(seq 1 200); do
  if [ "$i" -le 100 ]; then dir=pristine; else dir=pristine/many; fi
  [ "$i" -gt 170 ] && dir=pristine/many/deeper
  head -c "$(random_below 307201)" /dev/urandom >"$dir/f$i.dat"
done
(cd pristine && find . -type f -exec sha256sum {} + | sort -k2) >sums
rows() { echo "$1"/f{1..100}.dat "$1/many"; }

# Checks one tree after a kill. Backups off, a file whose name and backup both
# miss the original must be the complete encryption: all such files (their
# names are unique across the tree) are decrypted in one batch and compared.
check_tree() {
  local tree=$1 backup=$2 rel
  (cd "$tree" && find . -type f -exec sha256sum {} + | sed 's| \./| |') >now
  # For each original: "ok", "lost" or "unsure", with its path.
  awk -v backup="$backup" '
    FNR == NR { have[$2] = $1; next }
    {
      rel = substr($2, 3); n = split(rel, part, "/"); part[n] = "_bak_" part[n]
      bak = part[1]; for (i = 2; i <= n; i++) bak = bak "/" part[i]
      hr = rel in have; hb = bak in have  # (reading have[x] would add x)
      if ((hr && have[rel] == $1) || (hb && have[bak] == $1)) next
      if (backup == "--backup" || hb || !hr) print "lost", rel
      else print "unsure", rel
    }' now sums >verdicts
  while read -r _ rel; do
    fail "round $round ($backup): $rel lost: neither it nor its _bak_ file holds the original"
  done < <(grep '^lost ' verdicts)
  grep -q '^unsure ' verdicts || return 0
  rm -rf plain && mkdir plain
  "$cli" decrypt --password-file pw -o plain $(awk -v t="$tree" '$1 == "unsure" { print t "/" $2 }' verdicts) >/dev/null 2>&1
  while read -r _ rel; do
    cmp -s "plain/$(basename "$rel")" "pristine/$rel" ||
      fail "round $round ($backup): $rel lost: without a backup it is not the complete encryption"
  done < <(grep '^unsure ' verdicts)
}

# Whole runs first, in both modes: how long the batch takes, and that it succeeds.
declare -A full_ms
round=0
for backup in --backup --no-backup; do
  rm -rf tree && cp -r pristine tree
  start=$(date +%s%N)
  "$cli" encrypt "$backup" --password-file pw $(rows tree) >log 2>&1 || fail "an uninterrupted batch failed: $(tail -n 5 log)"
  full_ms[$backup]=$(( ($(date +%s%N) - start) / 1000000 ))
  [ "$(grep -c '^Success!' log)" -eq 200 ] || fail "an uninterrupted batch ($backup) did not do 200 files"
  check_tree tree "$backup"
  echo "an uninterrupted batch ($backup) takes ${full_ms[$backup]} ms"
done
# The time to start and list the rows, before the first job.
start=$(date +%s%N)
"$cli" encrypt --password-file pw $(rows pristine/nothing) >/dev/null 2>&1
start_ms=$(( ($(date +%s%N) - start) / 1000000 ))

killed=0
for round in $(seq 1 "$rounds"); do
  backup=--backup
  [ $((round % 2)) -eq 0 ] && backup=--no-backup
  rm -rf tree && cp -r pristine tree
  # Delays spread over the jobs, from the first files to the last.
  span=$(( full_ms[$backup] - start_ms ))
  [ "$span" -gt 0 ] || span=1
  delay_ms=$(( start_ms + span * (round - 1) / rounds + $(random_below $(( span / rounds + 1 ))) ))
  "$cli" encrypt "$backup" --password-file pw $(rows tree) >log 2>&1 &
  pid=$!
  sleep "$(awk -v ms="$delay_ms" 'BEGIN { printf "%.3f", ms / 1000 }')"
  kill -KILL "$pid" 2>/dev/null && killed=$((killed + 1))
  wait "$pid" 2>/dev/null
  echo "round $round: $backup, killed after $delay_ms ms, $(grep -c '^Success!' log) files done"
  check_tree tree "$backup"
done
[ "$killed" -ge $((rounds / 2)) ] || fail "only $killed of $rounds runs were still running when killed"

[ "$failures" -eq 0 ] || exit 1
echo "all passed"
