#!/usr/bin/env bash
# halvane-cli's modern digests and lists beside the tools that own them:
# hash values against b2sum, openssl dgst, xxhsum and zlib (through python3)
# on a table of sizes around the reader's boundaries; checksum --format gnu|bsd
# lists checked by sha256sum -c, b2sum -c, md5sum -c and xxhsum -c (odd names
# included); xxhsum's and .sfv lists read by check; check --unlisted; check
# --find with every kind of sidecar.
# Usage: cli_digests_test.sh PATH-TO-halvane-cli
set -u
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
. "$here/support/cli_test_lib.sh"
cli=$(absolute "$1")
enter_work halvane-cli-digests

# --- Values against the reference tools ----------------------------------------
# lower-case hex of FILE by each tool
crc32_of() { python3 -c 'import sys, zlib; print("%08x" % zlib.crc32(open(sys.argv[1], "rb").read()))' "$1"; }
first() { cut -d' ' -f1 | tr -d '\n'; }
ossl() { openssl dgst "-$1" -r "$2" | first; }
reference() {
  local file=$1
  b2sum "$file" | first; echo
  ossl blake2s256 "$file"; echo
  ossl sha512-256 "$file"; echo
  crc32_of "$file"
  xxhsum -H1 "$file" 2>/dev/null | first; echo
  xxhsum -H3 "$file" 2>/dev/null | sed -E 's/^XXH3 \(.*\) = //' | first; echo
  xxhsum -H2 "$file" 2>/dev/null | first; echo
}
chunk=262144
slice=32768
sizes=(0 1 3 63 64 65 127 128 129 "$slice" $((slice + 1)) $((chunk - 1)) "$chunk" $((chunk + 1)) $((4 * chunk + 7)))
for size in "${sizes[@]}"; do
  head -c "$size" /dev/urandom >"in$size"
  # Every digest from one read, in the order asked for.
  run 0 hash -a blake2b-512 -a blake2s-256 -a sha512-256 -a crc32 -a xxh64 -a xxh3 -a xxh128 "in$size"
  got=$(cut -d' ' -f1 out | tr 'A-F' 'a-f')
  want=$(reference "in$size")
  [ "$got" = "$want" ] || fail "size $size: the values differ from the tools':
$(diff <(echo "$want") <(echo "$got"))"
done
printf 'abc' >abc
run 0 hash -a crc32 -a XXH3 abc
[ "$(cat out)" = "352441C2  abc
78AF5F94892F3950  abc" ] || fail "abc: $(cat out)"
# A pipe named on the command line is read, as sha256sum reads it.
"$cli" hash -a sha256 -a xxh3 <(printf 'abc') >out 2>err || fail "hash of a pipe: $(cat err)"
[ "$(cut -d' ' -f1 out)" = "BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD
78AF5F94892F3950" ] || fail "hash of a pipe: $(cat out)"
tally

# --- Lists that the coreutils and xxhsum check -----------------------------------
mkdir -p tree/sub
printf 'one' >tree/a.txt
printf 'two' >'tree/sp ace.txt'
printf 'three' >'tree/back\slash'
printf 'four' >"tree/new
line"
printf 'five' >tree/sub/deep.bin
# FORMAT DIGESTS... | the checker
list_cases=(
  "gnu sha256|sha256sum -c"
  "bsd sha256|sha256sum -c"
  "gnu blake2b-512|b2sum -c"
  "bsd blake2b-512|b2sum -c"
  "gnu md5|md5sum -c"
  "bsd md5 sha256 sha1|sha256sum -c --ignore-missing"
)
for c in "${list_cases[@]}"; do
  IFS='|' read -r spec checker <<<"$c"
  read -r format digests <<<"$spec"
  args=()
  for d in $digests; do args+=(-a "$d"); done
  # The list named for its first digest, as check tells a GNU list's digest.
  list=list.${digests%% *}
  run 0 checksum --format "$format" "${args[@]}" tree
  mv out "$list"
  grep -q '[A-F]' <(grep -v '^\\\?[A-Za-z0-9]* (' "$list" | cut -d' ' -f1) && fail "$spec: upper-case hex"
  # shellcheck disable=SC2086
  $checker "$list" >checked 2>checked.err || fail "$spec: $checker failed: $(cat checked checked.err)"
  [ "$(grep -c ': OK$' checked)" -ge 5 ] || fail "$spec: $checker read: $(cat checked)"
  # Read back by check as well, every file OK.
  run 0 check "$list"
  [ "$(grep -c ': OK$' out)" -eq $((5 * $(wc -w <<<"$digests"))) ] || fail "$spec: check read: $(cat out)"
done
# Names as given: a file and a folder given relative, a folder's files below it.
run 0 checksum --format gnu -a sha256 tree/a.txt ./tree/sub
[ "$(cut -d' ' -f3- out)" = "tree/a.txt
./tree/sub/deep.bin" ] || fail "names as given: $(cat out)"
# xxhsum reads the tagged xxHash lines (names it can hold).
run 0 checksum --format bsd -a xxh64 -a xxh3 -a xxh128 tree/a.txt 'tree/sp ace.txt' tree/sub
xxhsum -c out >checked 2>/dev/null || fail "xxhsum -c: $(cat checked)"
[ "$(grep -c ': OK$' checked)" -eq 9 ] || fail "xxhsum -c read: $(cat checked)"
# --output beside the files is never listed.
run 0 checksum --format gnu -o tree/SHA256SUMS tree
grep -q 'SHA256SUMS' tree/SHA256SUMS && fail "the output lists itself"
sha256sum -c --quiet tree/SHA256SUMS || fail "sha256sum -c of the list beside the files"
rm -f tree/SHA256SUMS
tally

# --- Lists of other tools read by check ------------------------------------------
cd tree || exit 1
xxhsum -H1 a.txt 'sp ace.txt' >sums.xxh64
xxhsum -H2 a.txt 'sp ace.txt' >sums.xxh128
xxhsum --tag -H1 a.txt >tags.txt
xxhsum -H3 'sp ace.txt' >>tags.txt
xxhsum --tag -H2 sub/deep.bin >>tags.txt
{
  echo '; made by hand'
  echo "a.txt $(crc32_of a.txt | tr a-f A-F)"
  echo "sp ace.txt $(crc32_of 'sp ace.txt')"
} >files.sfv
for list in sums.xxh64 sums.xxh128 tags.txt files.sfv; do
  run 0 check "$list"
  xxhsum -c "$list" >/dev/null 2>&1 || [ "$list" = files.sfv ] || fail "$list: xxhsum -c fails on it"
  grep -q 'FAILED' out && fail "$list: $(cat out)"
  [ "$(grep -c ': OK$' out)" -ge 1 ] || fail "$list: nothing checked: $(cat out)"
done
# An XXH128 value has MD5's length: without the list's name it is MD5's.
cp sums.xxh128 sums.txt
run 1 check sums.txt
run 0 check -a xxh128 sums.txt
# An XXH3 value of 16 digits is never guessed at.
xxhsum -H1 a.txt >plain.txt
run 1 check plain.txt
grep -q 'no properly formatted checksum lines' err || fail "16 digits guessed: $(cat out err)"
run 0 check --algorithm xxh64 plain.txt
printf 'changed' >>a.txt
run 1 check files.sfv
[ "$(head -1 out)" = 'a.txt: FAILED' ] || fail "files.sfv after a change: $(cat out)"
printf 'one' >a.txt
rm -f sums.* tags.txt files.sfv plain.txt out err
cd .. || exit 1
tally

# --- check --unlisted -------------------------------------------------------------
(cd tree && sha256sum a.txt 'sp ace.txt' sub/deep.bin >SHA256SUMS)
touch tree/SHA256SUMS.asc tree/SHA256SUMS.minisig
run 1 check --unlisted tree/SHA256SUMS
printf '%s\n' 'a.txt: OK' 'sp ace.txt: OK' 'sub/deep.bin: OK' >want
grep ': OK$' out | cmp -s - want || fail "--unlisted: the checked lines: $(cat out)"
printf '%s\n' '\new\nline: not listed' 'back\slash: not listed' >want
grep ': not listed$' out | LC_ALL=C sort | cmp -s - want || fail "--unlisted: $(cat out)"
grep -q 'WARNING: 2 files are not listed' err || fail "--unlisted: the warning: $(cat err)"
# In the list's folder, a listed name spelled otherwise, and all listed.
(cd tree && sha256sum ./a.txt 'sp ace.txt' sub/deep.bin 'back\slash' "new
line" >SHA256SUMS)
(cd tree && "$cli" check --unlisted SHA256SUMS) >out 2>err || fail "--unlisted, all listed: $(cat out err)"
grep -q 'not listed' out && fail "--unlisted, all listed: $(cat out)"
run 1 check --unlisted --status tree/SHA256SUMS.asc
[ -s out ] && fail "--status wrote: $(cat out)"
rm -f tree/SHA256SUMS*
tally

# --- check --find: every kind of sidecar -------------------------------------------
mkdir found
cd found || exit 1
n=0
# SIDECAR | how it is made from FILE
sidecar_cases=(
  "f.sha256|sha256sum f"
  "f.sha256sum|sha256sum -b f"
  "f.sha512|sha512sum f | cut -c1-128"
  "f.sha1|sha1sum --tag f"
  "f.md5|md5sum f"
  "f.b2|b2sum f"
  "f.sfv|echo \"f \$(crc32_of f)\""
  "SHA256SUMS|sha256sum other f"
  "SHA512SUMS|sha512sum ./f"
  "B2SUMS|b2sum --tag f"
  "MD5SUMS|md5sum f"
  "CHECKSUM|printf -- '-----BEGIN PGP SIGNED MESSAGE-----\nHash: SHA256\n\n# f: 3 bytes\n'; sha256sum --tag f; printf -- '-----BEGIN PGP SIGNATURE-----\n\nwsBc\n-----END PGP SIGNATURE-----\n'"
)
printf 'x' >other
for c in "${sidecar_cases[@]}"; do
  IFS='|' read -r sidecar make <<<"$c"
  n=$((n + 1))
  printf 'v%d' "$n" >f
  bash -c "$(declare -f crc32_of); $make" >"$sidecar" || fail "$sidecar: cannot be made"
  run 0 check --find f
  [ "$(cat out)" = "f: OK ($sidecar)" ] || fail "$sidecar: $(cat out err)"
  run 0 check --find "$(pwd)/f"
  [ "$(cat out)" = "f: OK ($(pwd)/$sidecar)" ] || [ "$(cat out)" = "$(pwd)/f: OK ($(pwd)/$sidecar)" ] ||
    fail "$sidecar, absolute: $(cat out)"
  printf 'changed' >>f
  run 1 check --find f
  [ "$(cat out)" = "f: FAILED ($sidecar)" ] || fail "$sidecar after a change: $(cat out err)"
  rm -f "$sidecar"
done
# The file's own sidecar comes before a list of its folder; a list that does
# not name the file is passed over; none at all is said so.
printf 'v' >f
sha256sum f >f.sha256
sha256sum other >MD5SUMS
echo '0000000000000000000000000000000000000000000000000000000000000000  f' >SHA256SUMS
run 0 check --find f
[ "$(cat out)" = "f: OK (f.sha256)" ] || fail "the order of the sidecars: $(cat out)"
rm -f f.sha256 SHA256SUMS
run 1 check --find f other
[ "$(cat out)" = "" ] && grep -q 'f: no checksum list beside it names it' err || fail "no sidecar: $(cat out err)"
run 1 check --find missing
grep -q 'missing: No such file or directory' err || fail "--find of a missing file: $(cat err)"
cd .. || exit 1
tally

summary
