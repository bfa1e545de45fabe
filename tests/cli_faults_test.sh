#!/usr/bin/env bash
# One system call of a file job made to fail, for the failures each of which
# once cost a user data or told a wrong story: every case states the exit
# status, the log lines and what the file's name, its backup and the folder
# hold afterwards. The calls are failed by the fault-injection library
# (tests/fault), preloaded.
# Usage: cli_faults_test.sh PATH-TO-halvane-cli PATH-TO-FAULT-LIBRARY
set -u
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
. "$here/support/cli_test_lib.sh"
cli=$(absolute "$1")
lib=$(absolute "$2")
enter_work halvane-cli-faults
printf 'pw\n' >pw
head -c 300000 /dev/urandom >plain.bin  # more than one chunk of the engine and of age

# The forms of the one file a case starts from.
cp plain.bin classic.hex
"$cli" encrypt --no-backup --password-file pw classic.hex >/dev/null || exit 1
cp plain.bin age-armor.bin
"$cli" encrypt --format age --work-factor 10 --hex --no-backup --password-file pw age-armor.bin >/dev/null || exit 1

# The file's content as one of plain, classic (the classic cipher text of
# plain), age (an age file that decrypts to plain), empty, missing or other.
content_of() {
  [ -e "$1" ] || { echo missing; return; }
  [ -s "$1" ] || { echo empty; return; }
  if cmp -s "$1" plain.bin; then echo plain; return; fi
  if cmp -s "$1" classic.hex; then echo classic; return; fi
  mkdir -p "$work/peek"
  if "$cli" decrypt --password-file pw -o "$work/peek" "$1" >/dev/null 2>&1 &&
    cmp -s "$work/peek/$(basename "$1")" plain.bin; then
    rm -rf "$work/peek"
    echo age
    return
  fi
  rm -rf "$work/peek"
  echo other
}

# fault_case NAME START STATUS FILE BACKUP LOG FAULT-ENV... -- ARGUMENT...
#   START   the file t/a.bin starts as plain, classic or age-armor
#   STATUS  the exit status wanted
#   FILE    what t/a.bin holds afterwards (content_of), BACKUP what t/_bak_a.bin holds
#   LOG     an extended regular expression the log must match (several: joined by "&&")
# Whatever the case, no hidden temporary file is left unless the run was killed.
fault_case() {
  local name=$1 start=$2 want=$3 file=$4 backup=$5 log=$6
  shift 6
  local env=()
  while [ "$1" != -- ]; do env+=("$1"); shift; done
  shift
  rm -rf t && mkdir t
  case $start in
    plain) cp plain.bin t/a.bin ;;
    classic) cp classic.hex t/a.bin ;;
    age-armor) cp age-armor.bin t/a.bin ;;
  esac
  env HALVANE_FAULT_ROOT="$work/t" LD_PRELOAD="$lib" "${env[@]}" "$cli" "$@" --password-file pw t/a.bin >out 2>err
  local got=$?
  [ "$got" -eq "$want" ] || fail "$name: exit status $got, expected $want; $(cat out err)"
  [ "$(content_of t/a.bin)" = "$file" ] || fail "$name: a.bin holds $(content_of t/a.bin), expected $file"
  [ "$(content_of t/_bak_a.bin)" = "$backup" ] || fail "$name: _bak_a.bin holds $(content_of t/_bak_a.bin), expected $backup"
  local part
  IFS='&' read -ra parts <<<"${log//&&/&}"
  for part in "${parts[@]}"; do
    grep -Eq -- "$part" out || fail "$name: the log does not match '$part': $(cat out)"
  done
  if [ "$want" -ne 137 ] && ls -A t | grep -q 'halvane-'; then fail "$name: a temporary file is left: $(ls -A t)"; fi
  tally
}

E='Error... Unable to process file!'
# name | starts as | status | a.bin | _bak_a.bin | log | fault | arguments
fault_case "first read of an armored age file comes back short" age-armor 0 plain missing '^Success!' \
  HALVANE_FAULT_CALL=pread HALVANE_FAULT_N=1 HALVANE_FAULT_KIND=short -- decrypt --no-backup
fault_case "first read of an age file fails" age-armor 1 age missing \
  "^$E&&^Cause: cannot read the file: Input/output error$" \
  HALVANE_FAULT_CALL=pread HALVANE_FAULT_N=1 HALVANE_FAULT_KIND=EIO -- decrypt
fault_case "the engine's read fails" plain 1 plain missing \
  "^$E&&^Cause: Can't read from file: Input/output error$" \
  HALVANE_FAULT_CALL=read HALVANE_FAULT_N=2 HALVANE_FAULT_KIND=EIO -- encrypt
fault_case "the engine's write fails" plain 1 plain missing \
  "^$E&&^Cause: writing the output failed: No space left on device$" \
  HALVANE_FAULT_CALL=write HALVANE_FAULT_N=1 HALVANE_FAULT_KIND=ENOSPC -- encrypt --no-hex
fault_case "the age output's close fails" plain 1 plain missing \
  "^$E&&^Cause: cannot write the output: Input/output error$" \
  HALVANE_FAULT_CALL=close HALVANE_FAULT_N=1 HALVANE_FAULT_KIND=EIO -- encrypt --format age --work-factor 10
fault_case "the file's name cannot be looked at after locking" plain 1 plain missing \
  "^$E&&^Cause: cannot read the file's attributes: Input/output error$" \
  HALVANE_FAULT_CALL=stat HALVANE_FAULT_N=3 HALVANE_FAULT_KIND=EIO -- encrypt
fault_case "the file's name cannot be checked before the rename" plain 1 plain missing \
  "^$E&&^Cause: cannot check the file: Input/output error$" \
  HALVANE_FAULT_CALL=lstat HALVANE_FAULT_N=2 HALVANE_FAULT_KIND=EIO -- encrypt
fault_case "the rename does its work and reports a failure" plain 0 classic plain '^Success!' \
  HALVANE_FAULT_CALL=rename HALVANE_FAULT_N=1 HALVANE_FAULT_KIND=done -- encrypt
fault_case "the backup link is made and reported failed" plain 0 classic plain '^Success!' \
  HALVANE_FAULT_CALL=link HALVANE_FAULT_N=1 HALVANE_FAULT_KIND=done -- encrypt
fault_case "the folder cannot be written to disk after the rename" plain 1 classic plain \
  '^Success!$&&^Warning... cannot write the folder to disk: Input/output error; the backup _bak_a.bin is kept$' \
  HALVANE_FAULT_CALL=fsync HALVANE_FAULT_N=2 HALVANE_FAULT_KIND=EIO -- encrypt --no-backup
fault_case "deleting the backup fails once" plain 0 classic missing '^Delete: _bak_a.bin$&&^Success!$' \
  HALVANE_FAULT_CALL=unlink HALVANE_FAULT_N=1 HALVANE_FAULT_KIND=EIO -- encrypt --no-backup
fault_case "no hard links: the names are exchanged" plain 0 classic plain '^Success!' \
  HALVANE_FAULT_NO_LINKS=1 -- encrypt
fault_case "no hard links, no exchange: the original moves first" plain 0 classic plain '^Success!' \
  HALVANE_FAULT_NO_LINKS=1 HALVANE_FAULT_NO_RENAME_FLAGS=1 -- encrypt
fault_case "no hard links: a failure removes the empty backup" plain 1 plain missing "^$E" \
  HALVANE_FAULT_NO_LINKS=1 HALVANE_FAULT_CALL=write HALVANE_FAULT_N=1 HALVANE_FAULT_KIND=ENOSPC -- encrypt --no-hex
fault_case "no hard links: killed right after the exchange" plain 137 classic other '' \
  HALVANE_FAULT_NO_LINKS=1 HALVANE_FAULT_CALL=renameat2 HALVANE_FAULT_N=2 HALVANE_FAULT_KIND=kill-after -- encrypt
# ... where the original is the temporary file: clean-up gives it the backup
# name (the placeholder says the exchange was under way, and with which file).
"$cli" clean-up t >out 2>err || fail "clean-up after the exchange: $(cat err)"
grep -Eq "^original +t/\.a\.bin\.halvane-[A-Za-z0-9]{6} \(300000 bytes; to be renamed to _bak_a\.bin\)$" out ||
  fail "clean-up does not list the original left in the temporary file: $(cat out)"
"$cli" clean-up --yes t >out 2>err || fail "clean-up --yes after the exchange: $(cat err)"
[ "$(content_of t/_bak_a.bin)" = plain ] && [ "$(content_of t/a.bin)" = classic ] && [ "$(ls -A t | wc -l)" -eq 2 ] ||
  fail "clean-up --yes did not give the original its backup name: $(ls -A t) $(cat out)"
tally

# Killed right after the backup link: the link is left beside the unchanged
# original; clean-up lists and removes it, and the next run takes the plain
# backup name again.
fault_case "killed right after the backup link" plain 137 plain plain '' \
  HALVANE_FAULT_CALL=link HALVANE_FAULT_N=1 HALVANE_FAULT_KIND=kill-after -- encrypt
"$cli" --clean-up t >out 2>err || fail "clean-up: $(cat err)"
grep -Eq "^backup-link +t/_bak_a\.bin \(300000 bytes\)$" out || fail "clean-up does not list the link: $(cat out)"
[ -e t/_bak_a.bin ] || fail "clean-up without --yes removed the link"
"$cli" clean-up --yes t >out 2>err || fail "clean-up --yes: $(cat err)"
[ ! -e t/_bak_a.bin ] && cmp -s t/a.bin plain.bin || fail "clean-up --yes did not remove just the link"
"$cli" encrypt --password-file pw t/a.bin >out 2>&1 || fail "the run after clean-up failed: $(cat out)"
grep -q '^Backup: _bak_a.bin$' out || fail "the run after clean-up did not take the plain backup name: $(cat out)"
"$cli" clean-up t >out 2>err && [ ! -s out ] || fail "clean-up lists a real backup: $(cat out err)"
tally

# An output folder that cannot be looked at is refused with the system's reason.
rm -rf t && mkdir -p t/o && cp plain.bin t/a.bin
HALVANE_FAULT_ROOT="$work/t" HALVANE_FAULT_CALL=stat HALVANE_FAULT_N=1 HALVANE_FAULT_KIND=EIO LD_PRELOAD="$lib" \
  "$cli" encrypt --password-file pw -o t/o t/a.bin >out 2>err
[ $? -eq 2 ] && grep -qx "halvane-cli: the output folder 't/o': Input/output error" err ||
  fail "an output folder that cannot be looked at: $(cat err)"
tally

summary
