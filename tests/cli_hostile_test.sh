#!/usr/bin/env bash
# halvane-cli encrypt / decrypt on what users' disks hold: names that are not
# UTF-8, links in the path, a file named twice, the password file inside the
# tree, and, as an unprivileged user (root skips permission checks), read-only
# files, folders that cannot be read, folders that may be written but not
# listed, and files that may not be linked.
# Usage: cli_hostile_test.sh PATH-TO-halvane-cli
set -u
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
. "$here/support/cli_test_lib.sh"
cli=$(absolute "$1")
enter_work halvane-hostile
chmod 755 "$work"
printf 'hostile password\n' >pw
chmod 644 pw
# plain_of FILE: FILE decrypted, on stdout.
plain_of() {
  rm -rf .dec && mkdir .dec
  "$cli" decrypt --password-file "$work/pw" -o .dec "$1" >/dev/null 2>&1 && cat ".dec/$(basename "$1")"
}
# expect_plain FILE TEXT: FILE is the encryption of TEXT.
expect_plain() { [ "$(plain_of "$1")" = "$2" ] || fail "$1 does not decrypt to '$2'"; }

# --- Names that are not UTF-8: three names that text shows alike are three files.
mkdir names
printf 'ff' >$'names/bad\xff.txt'
printf 'fe' >$'names/bad\xfe.txt'
printf 'replacement' >$'names/bad\xef\xbf\xbd.txt'
"$cli" encrypt --no-backup --password-file pw names >log 2>&1 || fail "a folder of odd names: $(cat log)"
expect_plain $'names/bad\xff.txt' ff
expect_plain $'names/bad\xfe.txt' fe
expect_plain $'names/bad\xef\xbf\xbd.txt' replacement
printf 'direct' >$'bad\xff.direct'
printf 'twin' >$'bad\xef\xbf\xbd.direct'
"$cli" encrypt --no-backup --password-file pw $'bad\xff.direct' >log 2>&1 || fail "an odd name as an argument: $(cat log)"
expect_plain $'bad\xff.direct' direct
[ "$(cat $'bad\xef\xbf\xbd.direct')" = twin ] || fail "encrypting bad\\xff.direct touched its twin"
tally

# --- "lnk/.." is what the system says: the parent of the folder the link leads to.
mkdir -p real/inner && ln -s real/inner lnk
printf 'the real one' >real/secret.txt
printf 'a decoy' >secret.txt
"$cli" encrypt --no-backup --password-file pw lnk/../secret.txt >log 2>&1 || fail "lnk/../secret.txt: $(cat log)"
grep -qx "In: $work/real/secret.txt" log || fail "lnk/../secret.txt is not shown as real/secret.txt: $(cat log)"
expect_plain real/secret.txt 'the real one'
[ "$(cat secret.txt)" = 'a decoy' ] || fail "lnk/../secret.txt processed ./secret.txt"
tally

# --- A file named twice, directly and below its folder: processed once.
mkdir twice && printf 'once' >twice/a.txt
"$cli" encrypt --no-backup --password-file pw twice twice/a.txt >log 2>&1 || fail "a file named twice: $(cat log)"
[ "$(grep -c '^Success!$' log)" -eq 1 ] || fail "a file named twice was processed $(grep -c '^Success!$' log) times"
grep -qx 'Skipped... already processed in this batch' log || fail "the second meeting is not reported: $(cat log)"
expect_plain twice/a.txt once
tally

# --- The password file inside the tree is never encrypted by the run that reads it.
mkdir keys && cp pw keys/pw && printf 'data' >keys/data.txt
"$cli" encrypt --no-backup --password-file keys/pw keys >log 2>&1
[ $? -eq 1 ] || fail "a batch that skipped its password file did not exit with 1"
grep -qx 'Skipped... the password file of this run is never processed by it' log || fail "no line for the password file: $(cat log)"
cmp -s pw keys/pw || fail "the password file was changed"
expect_plain keys/data.txt data
tally

# --- As an unprivileged user.
if [ "$(id -u)" -ne 0 ] || ! command -v setpriv >/dev/null; then
  echo "not root: the permission cases are skipped"
else
  as_nobody() { setpriv --reuid=65534 --regid=65534 --clear-groups "$@"; }
  mkdir home && chown 65534:65534 home
  run() { as_nobody "$cli" "$@" --password-file "$work/pw" >log 2>&1; }

  # Read-only files are processed by their owner, and stay read-only.
  for mode in 444 400; do
    as_nobody sh -c "printf 'read only' >home/ro$mode.txt && chmod $mode home/ro$mode.txt"
    run encrypt --no-backup "home/ro$mode.txt" || fail "encrypting a $mode file: $(cat log)"
    [ "$(stat -c %a "home/ro$mode.txt")" = "$mode" ] || fail "the output of a $mode file has mode $(stat -c %a "home/ro$mode.txt")"
    run decrypt --no-backup "home/ro$mode.txt" || fail "decrypting a $mode file: $(cat log)"
    [ "$(cat "home/ro$mode.txt")" = 'read only' ] || fail "a $mode file did not come back"
  done

  # A folder that cannot be read is an error line with its cause, and status 1.
  as_nobody sh -c 'mkdir -p home/tree/closed home/tree/nosearch && printf a >home/tree/a.txt &&
    printf b >home/tree/closed/b.txt && printf c >home/tree/nosearch/c.txt &&
    chmod 000 home/tree/closed && chmod 600 home/tree/nosearch'
  run encrypt --no-backup home/tree
  [ $? -eq 1 ] || fail "a tree with unreadable folders did not exit with 1"
  grep -qx "Error... Unable to read folder $work/home/tree/closed" log || fail "the closed folder is not named: $(cat log)"
  grep -qx "Cause: Permission denied" log || fail "no cause for the closed folder: $(cat log)"
  # The folder without search permission lists its files, which cannot be opened.
  grep -q "^Cause: cannot open the file: Permission denied$" log || fail "no cause for the file behind a folder without search permission: $(cat log)"
  expect_plain home/tree/a.txt a
  chmod 755 home/tree/closed home/tree/nosearch
  [ "$(cat home/tree/closed/b.txt)" = b ] && [ "$(cat home/tree/nosearch/c.txt)" = c ] || fail "an unreadable folder's file changed"
  chmod 000 home/tree/closed
  run encrypt home/tree/closed
  [ $? -eq 1 ] || fail "an unreadable folder as a row did not exit with 1"
  grep -qx 'Folder contains 0 files' log && grep -qx "Error... Unable to read folder $work/home/tree/closed" log ||
    fail "an unreadable folder as a row: $(cat log)"
  chmod 755 home/tree/closed

  # A folder that may be written but not listed: the same with and without backups.
  as_nobody sh -c 'mkdir home/wx && printf one >home/wx/one.txt && printf two >home/wx/two.txt && chmod 300 home/wx'
  run encrypt --backup home/wx/one.txt || fail "a write-only folder, backups on: $(cat log)"
  run encrypt --no-backup home/wx/two.txt || fail "a write-only folder, backups off: $(cat log)"
  chmod 755 home/wx
  expect_plain home/wx/one.txt one
  expect_plain home/wx/two.txt two
  [ "$(cat home/wx/_bak_one.txt)" = one ] || fail "a write-only folder: the backup is missing"
  [ ! -e home/wx/_bak_two.txt ] || fail "a write-only folder: the backup was not deleted"

  # Another user's file that this user may replace but not link (the system's
  # protected hard links): the backup takes the original's place by rename.
  if [ "$(cat /proc/sys/fs/protected_hardlinks 2>/dev/null)" = 1 ]; then
    printf 'roots file' >home/theirs.txt && chmod 644 home/theirs.txt
    run encrypt --backup home/theirs.txt || fail "a file that may not be linked: $(cat log)"
    expect_plain home/theirs.txt 'roots file'
    [ "$(cat home/_bak_theirs.txt)" = 'roots file' ] && [ "$(stat -c %u home/_bak_theirs.txt)" = 0 ] ||
      fail "a file that may not be linked: the backup is not the original"
  fi
fi

tally

summary
