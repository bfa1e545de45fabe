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
. "$here/support/cli_test_lib.sh"
cli=$(absolute "$1")
enter_work halvane-cli-check
chmod 755 "$work"  # the unreadable case runs as another user
root=$(pwd -P)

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

# --- The export of hostile names reads back: all OK, then exactly the changed one
# Names shaped like checksums, GNU and BSD lines, comments, labels; line feeds,
# carriage returns, tabs, leading blanks and backslashes. Exported with paths
# from the folder, and with names only into the folder itself (the list is
# never listed); every file checks OK, and a changed file is the one FAILED line.
mkdir hostile
hostile_names=(
  d41d8cd98f00b204e9800998ecf8427e da39a3ee5e6b4b0d3255bfef95601890afd80709
  "$(printf '%064d' 7)" "$(printf '%096d' 8)" "$(printf '%0128d' 9)"
  "$(printf '%064d' 1)  gnu-shaped" '\back\slash\' 'SHA256 (x) = 0123abcd' '#comment'
  'MD5: 900150983CD24FB0D6963F7D28E17F72' $'line\nbreak' $'carriage\rreturn' $'ends in cr\r'
  $'\ttab' '  leading blanks' $'\\n not a line break' $'\n'
)
for n in "${hostile_names[@]}"; do printf '%s' "$n" >"hostile/$n"; done
# The name check prints: escaped when it holds a line feed, as sha256sum does.
shown() {
  case "$1" in
    *$'\n'*) local s=${1//\\/\\\\}; s=${s//$'\n'/\\n}; s=${s//$'\r'/\\r}; printf '\\%s' "$s" ;;
    *) printf '%s' "$1" ;;
  esac
}
for form in "paths|--all hostile|hostile.sums|$root/t/hostile/" \
  "names|--no-path --no-hash-name --md5 --sha512 -o hostile/names.sums hostile|hostile/names.sums|"; do
  IFS='|' read -r what options list prefix <<<"$form"
  # shellcheck disable=SC2086
  if [ "$what" = names ]; then "$cli" checksum $options; else "$cli" checksum $options >"$list"; fi ||
    fail "hostile names ($what): the export failed"
  run 0 check "$list"
  [ "$(grep -c ': OK$' out)" -eq "${#hostile_names[@]}" ] && [ ! -s err ] ||
    fail "hostile names ($what), all good: $(cat out err)"
  for n in "${hostile_names[@]}"; do
    printf 'x' >>"hostile/$n"
    run 1 check "$list"
    printf '%s: FAILED\n' "$(shown "$prefix$n")" >want
    grep ': FAILED$' out >got
    cmp -s got want || fail "hostile names ($what), '$n' changed: $(cat -A got)"
    [ "$(grep -c ': OK$' out)" -eq $((${#hostile_names[@]} - 1)) ] || fail "hostile names ($what): $(cat -A out)"
    printf '%s' "$n" >"hostile/$n"
  done
  tally
done
rm -rf hostile hostile.sums

# --- Names that end at a zero byte, as sha256sum -c reads them -------------------
h=$(sha256sum <a.txt | cut -d' ' -f1)
nul_lists=(
  "$h  a.txt\0junk" "$h  a.txt\0" "$h  \0a.txt" "$h  gone\0a.txt" "SHA256 (a.txt\0x) = $h"
  "SHA256 (a.txt) = $h\0x" "SHA256 (\0) = $h" "\\\\$h  a.txt\0x" "$h\0  a.txt" "\0$h  a.txt"
  "#\0\n$h  sub/c.dat\0" "\0\n$h  a.txt"
)
for i in "${!nul_lists[@]}"; do
  printf "${nul_lists[$i]}\n" >"nul$i.sha256"
  compare sha256sum "nul$i.sha256"
  compare sha256sum "nul$i.sha256" --quiet
done
rm -f nul*.sha256
tally

# --- b2sum's lists, GNU and tagged: as b2sum -c checks them ---------------------
b2sum "${files[@]}" >B2SUMS
{ b2sum --tag "${files[@]}"; echo 'BLAKE2b (a.txt) = 0123'; } >tagged.b2
for list in B2SUMS tagged.b2; do
  compare b2sum "$list"
  compare b2sum "$list" --quiet
done
rm -f B2SUMS tagged.b2
tally

# --- Digests that this program does not compute: not supported, never FAILED ---
# b2sum's shorter BLAKE2b (by the list's name, or by its tag) and BLAKE3.
b2sum -l 256 a.txt 'sp ace.bin' >B2SUMS
sha256sum a.txt >B3SUMS
{ sha256sum --tag a.txt; b2sum --tag 'sp ace.bin'; b2sum -l 256 --tag a.txt; } >mixed.txt
# LIST | the names not verified | their digests | stdout
b2_cases=(
  "B2SUMS|a.txt,sp ace.bin|BLAKE2b-256,BLAKE2b-256|"
  "B3SUMS|a.txt|BLAKE3|"
  "mixed.txt|a.txt|BLAKE2b-256|a.txt: OK
sp ace.bin: OK"
)
for c in "${b2_cases[@]}"; do
  IFS='|' read -r -d '' list names digests ok <<<"$c"
  ok=${ok%$'\n'}
  run 1 check "$list"
  [ "$(cat out)" = "$ok" ] || fail "$list: stdout '$(cat out)'"
  IFS=, read -r -a name_list <<<"$names"
  IFS=, read -r -a digest_list <<<"$digests"
  : >want
  for i in "${!name_list[@]}"; do
    printf 'halvane-cli: %s: digest not supported (%s)\n' "${name_list[$i]}" "${digest_list[$i]}" >>want
  done
  n=${#name_list[@]}
  if [ "$n" -eq 1 ]; then
    echo 'halvane-cli: WARNING: 1 listed file was not verified: digest not supported' >>want
  else
    echo "halvane-cli: WARNING: $n listed files were not verified: digest not supported" >>want
  fi
  cmp -s err want || fail "$list: stderr $(diff want err)"
  # With --status the files not verified are still named.
  run 1 check --status "$list"
  [ "$(grep -c 'digest not supported (' err)" -eq "$n" ] || fail "$list --status: $(cat err)"
done
run 2 check --algorithm blake2b-256 SHA256SUMS
grep -q "digest not supported: 'blake2b-256'" err || fail "--algorithm blake2b-256: $(cat err)"
rm -f B2SUMS B3SUMS mixed.txt
tally

# --- A line too long is named and passed over; memory stays bounded -------------
{ sha256sum a.txt; head -c 100000000 /dev/zero | tr '\0' x; echo; sha256sum 'sp ace.bin'; } >long.sha256
run 0 check long.sha256
printf 'a.txt: OK\nsp ace.bin: OK\n' >want
cmp -s out want || fail "a line too long: stdout $(cat out)"
printf 'halvane-cli: long.sha256: line 2: too long (more than %d bytes)\nhalvane-cli: WARNING: 1 line is improperly formatted\n' \
  $((64 * 1024 + $(getconf PATH_MAX /))) >want
cmp -s err want || fail "a line too long: stderr $(cat err)"
if [ -x /usr/bin/time ]; then
  /usr/bin/time -f '%M' -o rss "$cli" check --status long.sha256 >/dev/null 2>&1
  [ "$(tail -n 1 rss)" -lt 65536 ] || fail "a line of 100 MB took $(tail -n 1 rss) KiB"
else
  echo "SKIP: no /usr/bin/time to measure the memory taken"
fi
rm -f long.sha256 rss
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

summary
