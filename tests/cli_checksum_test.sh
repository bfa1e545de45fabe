#!/usr/bin/env bash
# halvane-cli checksum: the export text to the byte for a small tree under
# each kind of option (values from md5sum and its siblings), folders expanded
# in the walk's order, paths listed twice or reached through "..", paths that
# name nothing reported, a file that cannot be read keeping its block apart
# from the next one, --output (never listing itself, never naming an input),
# and usage errors.
# Usage: cli_checksum_test.sh PATH-TO-halvane-cli
set -u
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
. "$here/support/cli_test_lib.sh"
cli=$(absolute "$1")
enter_work halvane-cli-checksum
root=$(pwd -P)

# --- The tree --------------------------------------------------------------
printf 'abc' >a.txt
printf '\000\001\377 binary\r\n' >'sp ace.bin'
mkdir -p d/e empty
: >d/e/zero
printf 'hello\n' >d/y
printf 'hidden' >d/.dot
seq 1 100000 >d/e/big
ln -s d/e lnk  # lnk/.. is d, not the tree's root

# The paths given, and the files each stands for (a folder: every file below
# it in the walk's order, which is find's; an empty folder: nothing). a.txt is
# given twice and d/y also inside d.
args=(a.txt "$root/sp ace.bin" d empty lnk/../y a.txt)
files=(a.txt "sp ace.bin")
while IFS= read -r f; do files+=("$f"); done < <(find d -type f)
files+=(d/y a.txt)
[ "${#files[@]}" -eq 8 ] || { echo "cannot list the tree" >&2; exit 1; }

# expected FILE... with NAME, PATH, HASHNAME (1 or 0) and DIGESTS set: the
# export of FILEs (relative to the root) as md5sum and its siblings compute it.
declare -A labels=([md5]="MD5: " [sha1]="SHA-1: " [sha256]="SHA-256: " [sha384]="SHA-384: " [sha512]="SHA-512: ")
expected() {
  local f d
  for f in "$@"; do
    [ "$NAME" -eq 1 ] && printf '%s\r\n' "$(basename "$f")"
    [ "$PATH_LINE" -eq 1 ] && printf '%s\r\n' "$root/$f"
    for d in $DIGESTS; do
      [ "$HASHNAME" -eq 1 ] && printf '%s' "${labels[$d]}"
      printf '%s\r\n' "$("${d}sum" <"$f" | cut -d' ' -f1 | tr a-f A-F)"
    done
    printf '\r\n'
  done
}

# --- The options, on the whole tree ------------------------------------------
# OPTIONS | NAME PATH HASHNAME | DIGESTS in the export's order
cases=(
  "|1 1 1|md5"
  "--all|1 1 1|md5 sha1 sha256 sha384 sha512"
  "--sha512 --sha1 --sha256|1 1 1|sha1 sha256 sha512"
  "--all --no-hash-name|1 1 0|md5 sha1 sha256 sha384 sha512"
  "--no-name --no-path --sha384|0 0 1|sha384"
  "--no-hash-name --no-path|1 0 0|md5"
  "--md5 --all --sha1|1 1 1|md5 sha1 sha256 sha384 sha512"
)
for c in "${cases[@]}"; do
  IFS='|' read -r options flags DIGESTS <<<"$c"
  read -r NAME PATH_LINE HASHNAME <<<"$flags"
  expected "${files[@]}" >want
  # shellcheck disable=SC2086
  run 0 checksum $options "${args[@]}"
  same out want "'$options'"
  [ -s err ] && fail "'$options': stderr: $(cat err)"
  tally
done

# --- --output: the same bytes, a file replaced whole ------------------------
NAME=1 PATH_LINE=1 HASHNAME=1 DIGESTS="md5 sha256"
expected "${files[@]}" >want
printf 'old text, longer than nothing\n' >saved.txt
run 0 checksum --md5 --sha256 --output saved.txt "${args[@]}"
same saved.txt want "--output"
[ -s out ] && fail "--output also wrote to stdout"
run 0 checksum --md5 --sha256 --output="$root/saved2.txt" "${args[@]}"
same saved2.txt want "--output=FILE"
[ -z "$(find . -maxdepth 1 -name '.saved*')" ] || fail "a temporary file was left: $(find . -name '.saved*')"
# Nothing to export (an empty folder) gives an empty file and success.
run 0 checksum --output saved.txt empty
[ -f saved.txt ] && [ ! -s saved.txt ] || fail "nothing to export: the file is not empty"
# An output that cannot be written: status 1, the window's message.
run 1 checksum --output no-such-folder/x.txt a.txt
[ "$(cat err)" = "halvane-cli: no-such-folder/x.txt: Unable to save file!" ] || fail "failed save: stderr '$(cat err)'"
tally

# --- Paths that name nothing: an error each, the others still written ---------
run 1 checksum --sha1 a.txt /nonexistent/typo gone d/y
NAME=1 PATH_LINE=1 HASHNAME=1 DIGESTS=sha1
{ expected a.txt; expected d/y; } >want
same out want "paths that name nothing"
printf 'halvane-cli: /nonexistent/typo: No such file or directory\nhalvane-cli: %s/gone: No such file or directory\n' \
  "$root" >want
cmp -s err want || fail "paths that name nothing: stderr '$(cat err)'"
run 1 checksum --output saved.txt /nonexistent/typo
[ "$(cat err)" = "halvane-cli: /nonexistent/typo: No such file or directory" ] || fail "typo: stderr '$(cat err)'"
tally

# --- A file that cannot be hashed keeps its block apart ---------------------
# A fifo between two files: its name and path and the empty line that ends its
# block, so that check takes the next file's lines for that file, and finds it
# changed.
mkfifo d/e/fifo
run 1 checksum --sha1 a.txt d/e/fifo d/y
{ expected a.txt; printf 'fifo\r\n%s\r\n\r\n' "$root/d/e/fifo"; expected d/y; } >want
same out want "a fifo between two files"
cp out fifo.sums
printf 'changed\n' >d/y
run 1 check fifo.sums
printf '%s: OK\n%s: FAILED\n' "$root/a.txt" "$root/d/y" >want
cmp -s out want || fail "check after a fifo: $(cat out)"
grep -qx "halvane-cli: $root/d/e/fifo: no checksum listed, nothing to check" err || fail "check after a fifo: $(cat err)"
printf 'hello\n' >d/y
rm d/e/fifo
tally

# --- --output never lists itself, and never names an input ------------------
# The output inside a listed folder, new and replacing an older list: neither
# it nor its hidden file while it is written is listed.
NAME=1 PATH_LINE=1 HASHNAME=1 DIGESTS=md5
mkdir -p own && printf 'one' >own/1 && printf 'two' >own/2
for round in new replacing; do
  mapfile -t listed < <(find own -type f ! -name list.txt)
  expected "${listed[@]}" >want
  run 0 checksum -o own/list.txt own
  same own/list.txt want "output in a listed folder ($round)"
done
[ "$(find own -name '.list.txt.*' | wc -l)" -eq 0 ] || fail "a hidden file was left in own"
# The output naming an input, by its path or as the same file: refused,
# nothing read or written.
printf 'my notes\n' >notes.txt
ln notes.txt hard.txt
ln -s notes.txt soft.txt
for c in "notes.txt|notes.txt" "./notes.txt|notes.txt" "notes.txt|d $root/notes.txt" "hard.txt|notes.txt" \
  "notes.txt|soft.txt" "fresh.txt|fresh.txt" "d|d"; do
  IFS='|' read -r output inputs <<<"$c"
  # shellcheck disable=SC2086
  run 2 checksum -o "$output" $inputs
  grep -q "^halvane-cli: the output file '$output' is also a path to read" err || fail "-o $output $inputs: $(cat err)"
  [ -s out ] && fail "-o $output $inputs wrote to stdout"
  [ "$(cat notes.txt)" = "my notes" ] || fail "-o $output $inputs: notes.txt changed"
  [ -e fresh.txt ] && fail "-o $output $inputs: fresh.txt was made"
done
rm -f hard.txt soft.txt
tally

# --- A file that cannot be read, between two good ones ------------------------
# Run as an unprivileged user, for whom a file of mode 600 owned by root is
# unreadable; its name, path and empty line stay, its checksums are cut.
if [ "$(id -u)" -eq 0 ] && command -v setpriv >/dev/null; then
  chmod 755 "$work"
  printf 'secret' >secret
  chmod 600 secret
  setpriv --reuid=65534 --regid=65534 --clear-groups "$cli" checksum --sha1 a.txt secret d/y >out 2>err
  got=$?
  [ "$got" -eq 1 ] || fail "unreadable file: exited with $got, expected 1"
  NAME=1 PATH_LINE=1 HASHNAME=1 DIGESTS=sha1
  { expected a.txt; printf 'secret\r\n%s\r\n\r\n' "$root/secret"; expected d/y; } >want
  same out want "unreadable file"
  [ "$(cat err)" = "halvane-cli: $root/secret: 4: Can't open the file for read (doesn't exist?)" ] ||
    fail "unreadable file: stderr '$(cat err)'"
  tally
  # A folder that cannot be read adds no lines, but is named, and the run fails.
  mkdir -p closed/inner && printf 'x' >closed/inner/x && chmod 700 closed/inner
  setpriv --reuid=65534 --regid=65534 --clear-groups "$cli" checksum --sha1 closed >out 2>err
  got=$?
  [ "$got" -eq 1 ] || fail "unreadable folder: exited with $got, expected 1"
  [ -s out ] && fail "unreadable folder: wrote '$(cat out)'"
  [ "$(cat err)" = "halvane-cli: $root/closed/inner: cannot read the folder: Permission denied" ] ||
    fail "unreadable folder: stderr '$(cat err)'"
  tally
else
  echo "SKIP: the unreadable file needs root to switch to an unprivileged user"
fi

# --- Usage errors: status 2, nothing written ---------------------------------
usage_cases=(
  "checksum"
  "checksum --md5"
  "checksum --bogus a.txt"
  "checksum --md5=yes a.txt"
  "checksum --no-name=1 a.txt"
  "checksum a.txt --output"
  "checksum -x a.txt"
)
for c in "${usage_cases[@]}"; do
  # shellcheck disable=SC2086
  run 2 $c
  [ -s out ] && fail "'$c' wrote to stdout"
  grep -q "^halvane-cli: " err && grep -q "checksum --help" err || fail "'$c': no usage message: $(cat err)"
done
tally

# --- The help ---------------------------------------------------------------
help_lists checksum --md5 --sha1 --sha256 --sha384 --sha512 --all --no-name --no-path --no-hash-name --output \
  'CR LF' 'SHA-512: ' 'Exit status'
tally

summary
