#!/usr/bin/env bash
# halvane-cli pack / unpack: trees with every kind of entry through pack and
# unpack, through the age and tar tools both ways, hostile archives (made with
# Python's tarfile) that must write nothing outside the folder and replace
# nothing in it, archives cut short, changed or for another password that
# must leave the folder as it was, and files that cannot be read.
# Usage: cli_pack_test.sh PATH-TO-halvane-cli PATH-TO-halvane-age-op
set -u
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
. "$here/support/cli_test_lib.sh"
cli=$(absolute "$1")
age_op=$(absolute "$2")
enter_work halvane-cli-pack

printf 'correct horse battery staple\n' >pw
printf 'something else entirely\n' >pw-wrong
pack() { run "$1" pack --password-file pw --work-factor 10 "${@:2}"; }
unpack() { run "$1" unpack --password-file pw "${@:2}"; }
# age_tool ARGUMENT...: the age tool, its passphrase prompts answered with pw's.
age_tool() { "$age_op" --passphrase-file pw answer age "$@" >/dev/null; }

# facts FOLDER: every entry below FOLDER with its type, mode, link target and,
# for files, size and time of the last change (in seconds: tar's own format
# keeps no more), one line each, sorted.
facts() {
  (cd "$1" && find . -mindepth 1 \( -type f -printf '%P|f|%m|%s|%Ts|%n\n' \) -o \
    \( -type l -printf '%P|l|%l\n' \) -o -printf '%P|%y|%m\n' | LC_ALL=C sort)
}
# same_tree EXPECTED GOT WHAT: both hold the same entries, facts and bytes.
same_tree() {
  local a b
  a=$(facts "$1") b=$(facts "$2")
  [ "$a" = "$b" ] || fail "$3: the trees differ:
$(diff <(echo "$a") <(echo "$b") | head -20 | cat -v)"
  diff -r --no-dereference "$1" "$2" >/dev/null || fail "$3: the contents differ"
}
# empty_folder FOLDER WHAT: FOLDER holds nothing, not even a hidden entry.
empty_folder() {
  [ -z "$(ls -A "$1")" ] || fail "$2: the folder is not empty: $(ls -A "$1" | cat -v)"
}

# The tree: names that are not UTF-8 and ones that are, a link, a hard link,
# an empty folder, files at the age chunk (64 KiB) and tar block (512 bytes)
# sizes and one past them, modes and times.
mkdir -p tree/sub/empty tree/ro
printf 'hello\n' >tree/a.txt
head -c 65536 /dev/urandom >tree/sub/chunk
head -c 65537 /dev/urandom >tree/sub/chunk+1
head -c 512 /dev/urandom >tree/block
head -c 1300000 /dev/urandom >tree/sub/large
: >tree/empty-file
printf 'latin-1\n' >"tree/$(printf 'caf\351')"
printf 'utf-8\n' >tree/Ünïcödé-文字
ln -s a.txt tree/link
ln -s ../nowhere tree/sub/dangling
ln tree/a.txt tree/sub/hard
chmod 0750 tree/sub
chmod 0755 tree/block
chmod 0600 tree/sub/large
touch -d '2001-02-03 04:05:06.789' tree/a.txt tree/sub/chunk
chmod 0555 tree/ro

# --- Round trips --------------------------------------------------------
pack 0 -o tree.age tree
mkdir back && unpack 0 -C back tree.age
same_tree tree back/tree "pack then unpack"
[ "$(stat -c %h back/tree/a.txt)" = 2 ] || fail "the hard link came back as a copy"
[ "$(stat -c %y back/tree/a.txt)" = "$(stat -c %y tree/a.txt)" ] || fail "the time lost its fraction of a second"
[ "$(head -c 21 tree.age)" = "age-encryption.org/v1" ] || fail "the archive is no binary age file"
tally

# The age tool and tar read what pack writes (armored too), and unpack reads
# what they write, plain and compressed.
for armor in "" --hex; do
  rm -rf out.age plain.tar by-tar && mkdir by-tar
  pack 0 $armor -o out.age tree
  age_tool -d -o plain.tar out.age || fail "age -d refused the archive ($armor)"
  tar -xf plain.tar -C by-tar || fail "tar refused the archive ($armor)"
  same_tree tree by-tar/tree "pack $armor, then age -d | tar -x"
  tally
done
for compress in "" -z -J; do
  rm -rf made.tar made.age back && mkdir back
  tar -c $compress -f made.tar tree && age_tool -p -o made.age made.tar || fail "tar | age failed"
  unpack 0 -C back made.age
  same_tree tree back/tree "tar -c $compress | age -p, then unpack"
  tally
done

# Public keys: an X25519 key of age-keygen and an SSH key of ssh-keygen, both
# ways with the age tool; an archive for someone else opens nothing.
age-keygen -o alice.key 2>/dev/null && ssh-keygen -q -t ed25519 -N '' -f bob >/dev/null || fail "no keys made"
age-keygen -o eve.key 2>/dev/null
alice=$(age-keygen -y alice.key)
rm -rf keyed.age back && mkdir back
run 0 pack -r "$alice" -R bob.pub -o keyed.age tree
age -d -i alice.key -o keyed.tar keyed.age && tar -xf keyed.tar -C back 2>/dev/null || fail "age -d -i refused the archive"
same_tree tree back/tree "pack -r, then age -d -i | tar -x"
rm -rf back && mkdir back
run 0 unpack -i bob -C back keyed.age
same_tree tree back/tree "pack -R ssh-ed25519, then unpack -i"
rm -rf back && mkdir back
tar -cf - tree | age -r "$alice" >by-age.age && run 0 unpack -i alice.key -C back by-age.age
same_tree tree back/tree "tar | age -r, then unpack -i"
rm -rf back && mkdir back
run 1 unpack -i eve.key -C back keyed.age
grep -q 'no identity matched' err || fail "no cause for an archive for nobody here: $(cat err)"
empty_folder back "an archive for nobody here"
tally

# Names as tar gives them: a path with a folder part and one from the root.
rm -rf list.age && pack 0 -o list.age tree/sub "$work/tree/a.txt"
age_tool -d -o list.tar list.age
names=$(tar -tf list.tar | LC_ALL=C sort | tr '\n' ' ')
want="${work#/}/tree/a.txt tree/sub/ tree/sub/chunk tree/sub/chunk+1 tree/sub/dangling tree/sub/empty/ tree/sub/hard tree/sub/large "
[ "$names" = "$want" ] || fail "names in the tar: '$names', expected '$want'"
tally

# An archive written into the folder being packed is not packed into itself,
# and an existing archive is never replaced.
cp -a tree self && pack 0 -o self/self.age self
age_tool -d -o self.tar self/self.age
tar -tf self.tar | grep -q 'self.age' && fail "the archive holds itself"
printf 'keep\n' >taken.age
pack 1 -o taken.age tree
[ "$(cat taken.age)" = keep ] || fail "an existing archive was replaced"
grep -q 'not replaced' err || fail "no reason for the refusal: $(cat err)"
ls -A | grep -q 'halvane-' && fail "a temporary file was left: $(ls -A)"
tally

# --- Archives that must leave the folder as it was -----------------------
size=$(stat -c %s tree.age)
head -c $((size - 100)) tree.age >cut.age
{ head -c 2000 tree.age; printf 'X'; tail -c +2002 tree.age; } >changed.age
mkdir target
unpack 1 -C target cut.age
empty_folder target "an archive cut short"
grep -q 'cut.age: .' err || fail "no cause for the cut archive: $(cat err)"
unpack 1 -C target changed.age
empty_folder target "a changed archive"
run 1 unpack --password-file pw-wrong -C target tree.age
empty_folder target "a wrong password"
printf 'not an age file' >plain.txt && unpack 1 -C target plain.txt
empty_folder target "not an age file"
"$age_op" --passphrase-file pw --work-factor 10 encrypt pw notar.age && unpack 1 -C target notar.age
empty_folder target "an age file without a tar inside"
grep -q 'not a tar' err || fail "no cause for the missing tar: $(cat err)"
tally

# An unpacking killed in the middle leaves its hidden folder, which clean-up
# lists (not while a run holds it) and removes.
mkfifo slow.age
{ head -c 20000 tree.age; sleep 60; } >slow.age &
writer=$!
mkdir killed
"$cli" unpack --password-file pw -C killed slow.age 2>/dev/null &
victim=$!
wait_for sh -c 'ls -A killed | grep -q halvane-unpack' || fail "no hidden folder while unpacking"
run 0 clean-up killed
[ -z "$(cat out)" ] || fail "clean-up listed the folder of a live run: $(cat out)"
kill -9 "$victim"
wait "$victim" 2>/dev/null
kill "$writer" 2>/dev/null
run 0 clean-up killed
grep -q '^temporary .*halvane-unpack-' out || fail "clean-up did not list the stopped unpacking: $(cat out)"
run 0 clean-up --yes killed
empty_folder killed "clean-up --yes after a stopped unpacking"
tally

# --- Hostile archives -------------------------------------------------------
mkdir outside
python3 - "$work" <<'PY' || fail "python could not make the hostile archive"
import io, sys, tarfile
work = sys.argv[1]
def add(t, name, kind=tarfile.REGTYPE, data=b"x", mode=0o644, link=""):
    info = tarfile.TarInfo(name)
    info.type, info.mode, info.linkname = kind, mode, link
    info.size = len(data) if kind == tarfile.REGTYPE else 0
    t.addfile(info, io.BytesIO(data) if kind == tarfile.REGTYPE else None)
with tarfile.open(work + "/hostile.tar", "w", format=tarfile.PAX_FORMAT) as t:
    add(t, "ok.txt", data=b"sound\n")
    add(t, "../escape-dotdot")
    add(t, "deep/../../escape-deep")
    add(t, work + "/outside/escape-absolute")
    add(t, "to-outside", tarfile.SYMTYPE, link=work + "/outside")
    add(t, "to-outside/escape-through-link")
    add(t, "hard-outside", tarfile.LNKTYPE, link=work + "/pw")
    add(t, "hard-up", tarfile.LNKTYPE, link="../pw")
    add(t, "hard-inside", tarfile.LNKTYPE, link="ok.txt")
    add(t, "device", tarfile.CHRTYPE)
    add(t, "fifo", tarfile.FIFOTYPE)
    add(t, "setuid", data=b"#!/bin/sh\n", mode=0o6755)
    add(t, "ok.txt", data=b"second\n")
    add(t, "ok.txt/below-file")
PY
"$age_op" --passphrase-file pw --work-factor 10 encrypt hostile.tar hostile.age
mkdir -p dest && unpack 1 -C dest hostile.age
empty_folder outside "entries that lead outside"
[ ! -e escape-dotdot ] && [ ! -e ../escape-deep ] || fail "an entry escaped the folder"
for name in ../escape-dotdot deep/../../escape-deep "$work/outside/escape-absolute" to-outside/escape-through-link \
  hard-outside hard-up device fifo ok.txt ok.txt/below-file; do
  grep -qF -- "$name: " err || fail "no line for the refused entry $name"
done
[ "$(cat dest/ok.txt)" = sound ] || fail "the first ok.txt is not what was unpacked"
[ "$(stat -c %i dest/ok.txt)" = "$(stat -c %i dest/hard-inside)" ] || fail "a hard link inside was not made"
[ "$(stat -c %a dest/setuid)" = 755 ] || fail "set-user-id bits were kept: $(stat -c %a dest/setuid)"
[ -L dest/to-outside ] || fail "the link itself is a sound entry"
ls -A dest | grep -q halvane && fail "the hidden folder was left: $(ls -A dest)"
tally

# Nothing in the folder is replaced; folders are merged.
rm -rf dest && mkdir -p dest/tree/sub
printf 'mine\n' >dest/tree/a.txt
printf 'mine too\n' >dest/tree/sub/own
unpack 1 -C dest tree.age
[ "$(cat dest/tree/a.txt)" = mine ] || fail "an existing file was replaced"
[ -f dest/tree/sub/own ] && [ -f dest/tree/sub/large ] || fail "the folders were not merged"
grep -q 'tree/a.txt: .*taken' err || fail "no line for the taken name: $(cat err)"
tally

# --- Files that cannot be read ---------------------------------------------
if [ "$(id -u)" -eq 0 ] && command -v setpriv >/dev/null; then
  as=(setpriv --reuid=65534 --regid=65534 --clear-groups)
  nobody=$(mktemp -d /tmp/halvane-pack-nobody.XXXXXX)
  mkdir -p "$nobody/tree" && cp -r tree/sub "$nobody/tree/" && printf 'secret' >"$nobody/tree/closed"
  cp pw "$nobody/pw" && chmod a+r "$nobody/pw"
  chmod 000 "$nobody/tree/closed" && chmod -R a+rwX "$nobody/tree/sub" && chmod a+rwx "$nobody" "$nobody/tree"
  cd "$nobody"
  expect_status 1 "${as[@]}" "$cli" pack --password-file pw --work-factor 10 -o all.age tree
  [ ! -e all.age ] || fail "an archive was written although a file could not be read"
  grep -q 'tree/closed: Permission denied' err || fail "no line for the closed file: $(cat err)"
  expect_status 1 "${as[@]}" "$cli" pack --password-file pw --work-factor 10 --keep-going -o all.age tree
  [ -s all.age ] || fail "--keep-going wrote no archive"
  mkdir back && chmod a+rwx back
  expect_status 0 "${as[@]}" "$cli" unpack --password-file pw -C back all.age
  [ -f back/tree/sub/large ] && [ ! -e back/tree/closed ] || fail "--keep-going: the wrong entries"
  cd "$work" && rm -rf "$nobody"
  tally
fi

summary
