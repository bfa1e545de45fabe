#!/usr/bin/env bash
# An in-place batch over many files, stopped at random moments by SIGKILL,
# SIGTERM or SIGHUP: afterwards every original name holds either its original
# bytes or the complete encryption, which decrypts to them (each output is
# written under a hidden temporary name and takes the file's name only when
# complete; the "_bak_" backup is a second name of the original). SIGTERM and
# SIGHUP also undo the job in work: no temporary file is left, and the log
# ends with "Done.".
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

# Checks one tree after a kill: each original name must be there, holding the
# original or a complete encryption; all of the latter (their names are unique
# across the tree) are decrypted in one batch and compared.
check_tree() {
  local tree=$1 backup=$2 rel
  (cd "$tree" && find . -type f -exec sha256sum {} + | sed 's| \./| |') >now
  # For each original: "ok" (skipped), "missing" or "changed", with its path.
  awk '
    FNR == NR { have[$2] = $1; next }
    {
      rel = substr($2, 3)
      if (!(rel in have)) print "missing", rel
      else if (have[rel] != $1) print "changed", rel
    }' now sums >verdicts
  while read -r _ rel; do
    fail "round $round ($backup): the name $rel is missing"
  done < <(grep '^missing ' verdicts)
  grep -q '^changed ' verdicts || return 0
  rm -rf plain && mkdir plain
  "$cli" decrypt --password-file pw -o plain $(awk -v t="$tree" '$1 == "changed" { print t "/" $2 }' verdicts) >/dev/null 2>&1
  while read -r _ rel; do
    cmp -s "plain/$(basename "$rel")" "pristine/$rel" ||
      fail "round $round ($backup): $rel holds neither the original nor its complete encryption"
  done < <(grep '^changed ' verdicts)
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
  signal=KILL
  [ $((round % 4)) -eq 1 ] && signal=TERM
  [ $((round % 4)) -eq 2 ] && signal=HUP
  rm -rf tree && cp -r pristine tree
  # Delays spread over the jobs, from the first files to the last.
  span=$(( full_ms[$backup] - start_ms ))
  [ "$span" -gt 0 ] || span=1
  delay_ms=$(( start_ms + span * (round - 1) / rounds + $(random_below $(( span / rounds + 1 ))) ))
  "$cli" encrypt "$backup" --password-file pw $(rows tree) >log 2>&1 &
  pid=$!
  sleep "$(awk -v ms="$delay_ms" 'BEGIN { printf "%.3f", ms / 1000 }')"
  sent=0
  kill -"$signal" "$pid" 2>/dev/null && sent=1 && killed=$((killed + 1))
  wait "$pid" 2>/dev/null
  status=$?
  echo "round $round: $backup, SIG$signal after $delay_ms ms, $(grep -c '^Success!' log) files done"
  check_tree tree "$backup"
  # A signal that comes before the program has set up its handlers (a slow
  # start on a loaded machine) ends it by default: nothing was begun then, so
  # there is nothing to undo and no log to end.
  if [ "$signal" != KILL ] && [ "$sent" -eq 1 ] && [ ! -s log ] && [ "$status" -gt 128 ]; then
    left=$(find tree -name '.*.halvane-*')
    [ -z "$left" ] || fail "round $round: SIG$signal before the start left temporary files: $left"
  elif [ "$signal" != KILL ] && [ "$sent" -eq 1 ]; then
    [ "$status" -eq 1 ] || fail "round $round: SIG$signal: exit status $status, expected 1"
    tail -n 1 log | grep -qx 'Done.' || fail "round $round: SIG$signal: the log does not end with Done."
    left=$(find tree -name '.*.halvane-*')
    [ -z "$left" ] || fail "round $round: SIG$signal left temporary files: $left"
  fi
done
[ "$killed" -ge $((rounds / 2)) ] || fail "only $killed of $rounds runs were still running when killed"

[ "$failures" -eq 0 ] || exit 1
echo "all passed"
