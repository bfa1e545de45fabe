#!/usr/bin/env bash
# In place with --no-backup, the flush before the backups go is taken once for
# a group of jobs. A run killed anywhere in a group loses no file: each name
# holds its original or its complete encryption, and where it holds the
# encryption the original is still under its "_bak_" name, unless the group's
# outputs and folder were flushed first; clean-up then leaves exactly that. A
# flush that fails keeps every backup of its group, warns for each file and
# ends the run with status 1. The calls are failed or the process killed by
# the fault-injection library (tests/fault), preloaded; one more round kills
# a larger run with SIGKILL wherever it has got to.
# Usage: batch_flush_faults_test.sh PATH-TO-halvane-cli PATH-TO-FAULT-LIBRARY
set -u
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
. "$here/support/cli_test_lib.sh"
cli=$(absolute "$1")
lib=$(absolute "$2")
enter_work halvane-flush-faults
printf 'flush test password\n' >pw

# pristine/d: COUNT files of 0 to 3 KiB.
make_pristine() {
  rm -rf pristine && mkdir -p pristine/d
  for i in $(seq 1 "$1"); do head -c $(( (i * 397) % 3000 )) /dev/urandom >"pristine/d/f$i"; done
}

# Checks t/d against pristine/d after a run: every name holds its original or
# its complete encryption; an encrypted name has its original under "_bak_"
# unless FLUSHED ("yes": the group was on disk before the kill, so its
# backups may be gone); a "_bak_" name holds the original. Sets $encrypted
# to how many names were encrypted.
check_files() {
  local what=$1 flushed=$2 f name
  rm -rf plain && mkdir plain
  local changed=()
  for f in pristine/d/*; do
    name=$(basename "$f")
    if [ ! -e "t/d/$name" ]; then
      fail "$what: $name is missing"
    elif ! cmp -s "$f" "t/d/$name"; then
      changed+=("t/d/$name")
      if [ -e "t/d/_bak_$name" ]; then
        cmp -s "$f" "t/d/_bak_$name" || fail "$what: _bak_$name does not hold the original"
      elif [ "$flushed" != yes ]; then
        fail "$what: $name is encrypted and its original is gone before the flush"
      fi
    elif [ -e "t/d/_bak_$name" ]; then
      cmp -s "$f" "t/d/_bak_$name" || fail "$what: _bak_$name beside the original holds something else"
    fi
  done
  if [ "${#changed[@]}" -gt 0 ]; then
    "$cli" decrypt --password-file pw -o plain "${changed[@]}" >/dev/null 2>&1
    for f in "${changed[@]}"; do
      cmp -s "plain/$(basename "$f")" "pristine/d/$(basename "$f")" ||
        fail "$what: $(basename "$f") holds neither its original nor its complete encryption"
    done
  fi
  encrypted=${#changed[@]}
}

# After a kill: clean-up --yes removes what the run left in work and nothing
# that holds an original; the files check as before, with no hidden leftovers.
check_clean_up() {
  local what=$1 flushed=$2
  "$cli" clean-up --yes t >out 2>err || fail "$what: clean-up failed: $(cat out err)"
  check_files "$what, after clean-up" "$flushed"
  left=$(find t -name '.*.halvane-*')
  [ -z "$left" ] || fail "$what: clean-up left $left"
}

# The kills: COUNT files make one group (it ends with the batch); each kill
# lands at another point of it.
make_pristine 40
# name | fault | the group flushed before the kill | outputs under their names: none, some or all
while IFS='|' read -r what fault flushed named; do
  rm -rf t && cp -r pristine t
  # shellcheck disable=SC2086
  env HALVANE_FAULT_ROOT="$work/t" LD_PRELOAD="$lib" $fault \
    "$cli" encrypt --no-backup --password-file pw t/d >out 2>err
  status=$?
  [ "$status" -eq 137 ] || fail "$what: exit status $status, expected the kill (137)"
  check_files "$what" "$flushed"
  echo "$what: $encrypted of 40 encrypted when killed"
  case $named in
    none) [ "$encrypted" -eq 0 ] || fail "$what: an output took its name before its flush" ;;
    some) [ "$encrypted" -gt 0 ] && [ "$encrypted" -lt 40 ] || fail "$what: $encrypted outputs stood, expected some" ;;
    all) [ "$encrypted" -eq 40 ] || fail "$what: $encrypted outputs stood, expected all" ;;
  esac
  check_clean_up "$what" "$flushed"
  tally
done <<'EOF'
killed before the group's first flush|HALVANE_FAULT_CALL=fsync HALVANE_FAULT_N=1 HALVANE_FAULT_KIND=kill-before|no|none
killed amid the outputs' flushes|HALVANE_FAULT_CALL=fsync HALVANE_FAULT_N=25 HALVANE_FAULT_KIND=kill-after|no|none
killed after the 20th output took its name|HALVANE_FAULT_CALL=rename HALVANE_FAULT_N=20 HALVANE_FAULT_KIND=kill-after|no|some
killed before the folder's flush|HALVANE_FAULT_CALL=fsync HALVANE_FAULT_N=41 HALVANE_FAULT_KIND=kill-before|no|all
killed after the first backup was deleted|HALVANE_FAULT_CALL=unlink HALVANE_FAULT_N=1 HALVANE_FAULT_KIND=kill-after|yes|all
EOF

# A flush that fails exits with 1 and keeps every other backup of the group.
# An output's: that file fails (its original left as it was, no backup name,
# no temporary output) and the two others are encrypted with their backups
# kept. The folder's (all three are in it): all three stand, their backups
# kept, each saying why.
make_pristine 3
for fault in "fsync 2 output" "fsync 4 folder"; do
  read -r call n which <<<"$fault"
  rm -rf t && cp -r pristine t
  env HALVANE_FAULT_ROOT="$work/t" LD_PRELOAD="$lib" HALVANE_FAULT_CALL="$call" HALVANE_FAULT_N="$n" \
    HALVANE_FAULT_KIND=EIO "$cli" encrypt --no-backup --password-file pw t/d >out 2>err
  status=$?
  [ "$status" -eq 1 ] || fail "the $which's flush fails: exit status $status, expected 1"
  grep -q '^Delete: ' out && fail "the $which's flush fails: a backup was deleted"
  check_files "the $which's flush fails" no
  if [ "$which" = output ]; then
    grep -qx '2 succeeded, 1 failed, 0 skipped' out || fail "the output's flush fails: $(tail -n 3 out)"
    grep -qx 'Cause: cannot write the output: Input/output error' out ||
      fail "the output's flush fails: the cause is not named: $(grep '^Cause' out)"
    [ "$(grep -c '^Warning... the backup _bak_f[123] is kept: another output could not be written to disk$' out)" \
      -eq 2 ] || fail "the output's flush fails: the other files' warnings: $(grep '^Warning' out)"
    [ "$encrypted" -eq 2 ] || fail "the output's flush fails: $encrypted files encrypted, expected 2"
    [ "$(find t/d -name '_bak_*' | wc -l)" -eq 2 ] || fail "the output's flush fails: $(ls -A t/d)"
    [ -z "$(find t -name '.*.halvane-*')" ] || fail "the output's flush fails: a temporary output is left"
  else
    grep -qx '3 succeeded, 0 failed, 0 skipped' out || fail "the folder's flush fails: $(tail -n 3 out)"
    [ "$(grep -c '^Warning... cannot write the folder to disk: Input/output error; the backup _bak_f[123] is kept$' out)" \
      -eq 3 ] || fail "the folder's flush fails: the cause is not named: $(grep '^Warning' out)"
    [ "$encrypted" -eq 3 ] || fail "the folder's flush fails: not every file encrypted"
    for i in 1 2 3; do [ -e "t/d/_bak_f$i" ] || fail "the folder's flush fails: _bak_f$i is gone"; done
  fi
  tally
done

# SIGKILL wherever the run has got to: 700 files make three groups; the kill
# goes once the first (in the second round: the second) group's lines are
# out, or the run has ended, which leaves nothing to check but the files.
make_pristine 700
for round in 1 2; do
  rm -rf t && cp -r pristine t
  : >log
  "$cli" encrypt --no-backup --password-file pw t/d >log 2>&1 &
  pid=$!
  while [ "$(grep -c '^Success!' log)" -lt $(( (round - 1) * 256 + 1 )) ] && kill -0 "$pid" 2>/dev/null; do sleep 0.01; done
  echo "SIGKILL round $round: $(grep -c '^Success!' log) files reported done when killed"
  kill -KILL "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  check_files "SIGKILL round $round" yes
  echo "SIGKILL round $round: $encrypted of 700 encrypted"
  check_clean_up "SIGKILL round $round" yes
  tally
done

summary
