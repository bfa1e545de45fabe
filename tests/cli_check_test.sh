#!/usr/bin/env bash
# halvane-cli check beside sha256sum -c and its siblings: lists made by
# sha256sum, sha256sum --tag, md5sum and sha512sum -b (escaped names, CR LF,
# upper-case values, comments, a malformed line) checked in each state of the
# tree (all good, a file changed, missing, unreadable) under each option must
# give the same stdout, the same warnings and the same exit status. Then the
# program's own export, standard input, --algorithm, and what ends in status 2.
# Usage: cli_check_test.sh PATH-TO-halvane-cli
set -u
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
cli=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
work=$(mktemp -d "${TMPDIR:-/tmp}/halvane-cli-check.XXXXXX") || exit 1
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"  # the unreadable case runs as another user
cd "$work" || exit 1
root=$(pwd -P)

. "$here/cli_test_lib.sh"
# The messages of either program without its name, and without the quotes
# that coreutils puts around a name holding a blank.
messages() { sed -e 's/^[a-z0-9-]*: //' -e "s/'//g" "$1"; }

# --- The tree and its lists -------------------------------------------------
mkdir -p t/sub
cd t || exit 1
printf 'abc' >a.txt
printf '\000\001\377 binary\r\n' >'sp ace.bin'
seq 1 5000 >sub/c.dat
printf 'back' >'back\slash'
nl_name=$'new\nline'
printf 'new' >"$nl_name"
files=(a.txt 'sp ace.bin' sub/c.dat 'back\slash' "$nl_name")
# Values in upper case; the escaped lines keep their leading backslash.
upper() { sed -E 's/^(\\?)([0-9a-f]+ )/\1\U\2/'; }
{ echo '# made by sha256sum'; sha256sum "${files[@]}"; echo 'not a checksum line'; } >SHA256SUMS
{ sha256sum --tag "${files[@]}"; echo 'SHA256 (a.txt) = 0123'; } >tagged.sha
md5sum "${files[@]}" | sed 's/$/\r/' >MD5SUMS
sha512sum -b "${files[@]}" | upper >SHA512SUMS
grep -q '^\\' SHA256SUMS && grep -q '^\\SHA256 (back' tagged.sha && grep -q ' \*a.txt' SHA512SUMS &&
  grep -q '^[0-9A-F]\{128\} ' SHA512SUMS || { echo "cannot make the lists" >&2; exit 1; }

# compare TOOL LIST OPTION...: halvane-cli check and "TOOL -c" on LIST, in
# the tree, as the user of the array `as`, give the same stdout, messages and
# status.
as=()
compare() {
  local tool=$1 list=$2
  shift 2
  "${as[@]}" "$cli" check "$@" "$list" >out.h 2>err.h
  local hs=$?
  "${as[@]}" "$tool" -c "$@" "$list" >out.g 2>err.g
  local gs=$?
  local what="$list ${*:-(no option)}${state:+, $state}"
  [ "$hs" -eq "$gs" ] || fail "$what: exited with $hs, $tool -c with $gs"
  cmp -s out.h out.g || fail "$what: stdout differs from $tool -c:
$(diff out.g out.h)"
  [ "$(messages err.h)" = "$(messages err.g)" ] || fail "$what: stderr differs from $tool -c:
$(diff <(messages err.g) <(messages err.h))"
  rm -f out.h out.g err.h err.g
}

# --- Every list in every state under every option ------------------------------
# STATE | how to make it | how to undo it
states=(
  "all good|:|:"
  "a file changed|printf 'abd' >a.txt|printf 'abc' >a.txt"
  "a file missing|mv sub/c.dat ../c.dat|mv ../c.dat sub/c.dat"
  "a file unreadable|chmod 600 'sp ace.bin'|chmod 644 'sp ace.bin'"
)
lists=("SHA256SUMS sha256sum" "tagged.sha sha256sum" "MD5SUMS md5sum" "SHA512SUMS sha512sum")
option_sets=("" --quiet --status --ignore-missing --strict "--quiet --ignore-missing --strict")
for s in "${states[@]}"; do
  IFS='|' read -r state make undo <<<"$s"
  as=()
  if [ "$state" = "a file unreadable" ]; then
    # A file of mode 600 owned by root cannot be read by an unprivileged user.
    if [ "$(id -u)" -ne 0 ] || ! command -v setpriv >/dev/null; then
      echo "SKIP: the unreadable file needs root to switch to an unprivileged user"
      continue
    fi
    as=(setpriv --reuid=65534 --regid=65534 --clear-groups)
  fi
  eval "$make"
  for l in "${lists[@]}"; do
    read -r list tool <<<"$l"
    for o in "${option_sets[@]}"; do
      # shellcheck disable=SC2086
      compare "$tool" "$list" $o
    done
    tally
  done
  eval "$undo"
done
state=

# --- Lists with nothing to verify -------------------------------------------
echo 'junk only' >junk.sha256
echo "$(sha256sum <a.txt | cut -d' ' -f1)  gone" >gone.sha256
compare sha256sum junk.sha256
compare sha256sum junk.sha256 --status
compare sha256sum gone.sha256 --ignore-missing
compare sha256sum gone.sha256
tally

# --- The list's folder, standard input ------------------------------------
# Relative names are taken from a list's own folder; from the current one
# for standard input.
cd "$root" || exit 1
run 0 check --quiet t/SHA256SUMS
[ -s out ] && fail "a list in another folder: $(cat out)"
(cd t && sha256sum -c SHA256SUMS) >want 2>/dev/null
(cd t && "$cli" check - <SHA256SUMS) >out 2>err
cmp -s out want || fail "standard input: $(diff want out)"
grep -qx 'halvane-cli: WARNING: 1 line is improperly formatted' err || fail "standard input: stderr $(cat err)"
printf 'junk\n' | "$cli" check - >out 2>err
[ $? -eq 1 ] && [ "$(cat err)" = "halvane-cli: standard input: no properly formatted checksum lines found" ] ||
  fail "junk on standard input: $(cat err)"
tally

# --- The program's own export -----------------------------------------------
cd t || exit 1
"$cli" checksum --all a.txt 'sp ace.bin' sub/c.dat >../export.txt || fail "the export failed"
printf 'gone\r\n%s\r\n\r\n' "$root/t/gone" >>../export.txt  # a block with nothing to check
export_lines() { printf '%s: %s\n' "$root/t/a.txt" "$1" "$root/t/sp ace.bin" OK "$root/t/sub/c.dat" OK; }
run 0 check ../export.txt
export_lines OK >want
cmp -s out want || fail "the export, all good: $(diff want out)"
[ "$(cat err)" = "halvane-cli: $root/t/gone: no checksum listed, nothing to check" ] ||
  fail "the export's block without checksums: $(cat err)"
printf 'abd' >a.txt
run 1 check ../export.txt
export_lines FAILED >want
cmp -s out want || fail "the export, a.txt changed: $(diff want out)"
grep -qx 'halvane-cli: WARNING: 5 computed checksums did NOT match' err || fail "the export: stderr $(cat err)"
printf 'abc' >a.txt
tally

# --- --algorithm: the digest of GNU lines, over the list's name and length -----
sha256sum a.txt >wrong.md5
openssl dgst -sha3-256 -r a.txt >list.txt
for c in "1|wrong.md5" "0|--algorithm SHA-256 wrong.md5" "0|-a sha256 wrong.md5" \
  "1|list.txt" "0|--algorithm=sha3-256 list.txt" "1|--algorithm md5 list.txt"; do
  IFS='|' read -r want args <<<"$c"
  # shellcheck disable=SC2086
  run "$want" check $args
done
tally

# --- Status 2: the command line, or a checksum file that cannot be read ------
usage_cases=("check" "check --algorithm bogus SHA256SUMS" "check --algorithm" "check --quiet=1 SHA256SUMS"
  "check --bogus SHA256SUMS" "check -x SHA256SUMS")
for c in "${usage_cases[@]}"; do
  # shellcheck disable=SC2086
  run 2 $c
  [ -s out ] && fail "'$c' wrote to stdout"
  grep -q "check --help" err || fail "'$c': no usage message: $(cat err)"
done
run 2 check no-such-list
[ "$(cat err)" = "halvane-cli: no-such-list: No such file or directory" ] || fail "missing list: $(cat err)"
# The lists that can be read are still checked.
run 2 check sub MD5SUMS
[ "$(head -n 1 err)" = "halvane-cli: sub: Is a directory" ] || fail "a folder as list: $(cat err)"
[ "$(grep -c ': OK$' out)" -eq 5 ] || fail "the readable list after the folder was not checked: $(cat out)"
tally

# --- The help ---------------------------------------------------------------
help_lists check --algorithm --quiet --status --ignore-missing --strict 'SHA256 (NAME) = HEX' 'HEX *NAME' \
  'FAILED open or read' 'Exit status'
tally

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
