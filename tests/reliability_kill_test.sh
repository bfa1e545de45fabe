#!/usr/bin/env bash
# An in-place batch over many files, stopped at random points by SIGKILL,
# SIGTERM or SIGHUP: afterwards every original name holds either its original
# bytes or the complete encryption, which decrypts to them (each output is
# written under a hidden temporary name and takes the file's name only when
# complete; the "_bak_" backup is a second name of the original). SIGTERM and
# SIGHUP also undo the job in work: no temporary file is left, and the log
# ends with "Done.". The points are set by the work done (the files the log
# reports done; without backups, whose jobs report in groups once their
# outputs are on the disk, the outputs waiting under temporary names), not by
# the clock, so a loaded machine moves none of them.
# Usage: reliability_kill_test.sh PATH-TO-halvane-cli [ROUNDS]
set -u
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
. "$here/support/cli_test_lib.sh"
cli=$(absolute "$1")
rounds=${2:-12}
enter_work halvane-kill

# A random whole number from 0 to $1 - 1.
random_below() { echo $(( $(od -An -N4 -tu4 /dev/urandom) % $1 )); }

# 120 files of 0 to 300 KiB: half listed one by one, half below a folder row.
files=120
printf 'kill test password\n' >pw
mkdir -p pristine/many/deeper
for i in $(seq 1 "$files"); do
  if [ "$i" -le 60 ]; then dir=pristine; else dir=pristine/many; fi
  [ "$i" -gt 100 ] && dir=pristine/many/deeper
  head -c "$(random_below 307201)" /dev/urandom >"$dir/f$i.dat"
done
(cd pristine && find . -type f -exec sha256sum {} + | sort -k2) >sums
rows() { echo "$1"/f{1..60}.dat "$1/many"; }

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

# Whole runs first, in both modes: each succeeds with every file.
round=0
for backup in --backup --no-backup; do
  rm -rf tree && cp -r pristine tree
  "$cli" encrypt "$backup" --password-file pw $(rows tree) >log 2>&1 || fail "an uninterrupted batch failed: $(tail -n 5 log)"
  [ "$(grep -c '^Success!' log)" -eq "$files" ] || fail "an uninterrupted batch ($backup) did not do $files files"
  check_tree tree "$backup"
done

# How far a run has got: the files the log reports done, or without backups
# (whose jobs report once their group is on the disk) the outputs waiting.
work_done() {
  if [ "$1" = --no-backup ]; then find tree -name '.*.halvane-*' | wc -l; else grep -c '^Success!' log; fi
}

killed=0
for round in $(seq 1 "$rounds"); do
  backup=--backup
  [ $((round % 2)) -eq 0 ] && backup=--no-backup
  signal=KILL
  [ $((round % 4)) -eq 1 ] && signal=TERM
  [ $((round % 4)) -eq 2 ] && signal=HUP
  rm -rf tree && cp -r pristine tree
  # The signal goes as soon as the log reports `after` files done (spread
  # over the rounds, from the first file to the last but 40): it lands inside
  # a job or between two, wherever the batch has got to when it is seen.
  span=$(( files - 40 ))
  after=$(( span * (round - 1) / rounds + $(random_below $(( span / rounds + 1 ))) ))
  : >log
  "$cli" encrypt "$backup" --password-file pw $(rows tree) >log 2>&1 &
  pid=$!
  while [ "$(work_done "$backup")" -lt "$after" ] && kill -0 "$pid" 2>/dev/null; do
    sleep 0.005
  done
  sent=0
  kill -"$signal" "$pid" 2>/dev/null && sent=1 && killed=$((killed + 1))
  wait "$pid" 2>/dev/null
  status=$?
  echo "round $round: $backup, SIG$signal after $after files, $(grep -c '^Success!' log) files done"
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
# Only a batch that outran every signal (40 files or more between two looks
# at its log) would leave this at 0.
[ "$killed" -gt 0 ] || fail "no run was still running when its signal came"

tally

summary
