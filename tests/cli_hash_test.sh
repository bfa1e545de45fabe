#!/usr/bin/env bash
# halvane-cli hash: its lines pass the coreutils checkers, its digests match
# openssl, and its exit statuses are 0, 1 and 2 as documented.
# Usage: cli_hash_test.sh PATH-TO-halvane-cli
set -u
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
. "$here/support/cli_test_lib.sh"
cli=$(absolute "$1")
enter_work halvane-cli-hash

printf 'abc' >abc.txt
: >empty.bin
yes 'a line of the multi-chunk file' | head -c 700001 >large.bin
printf 'x' >'with space.txt'
printf 'y' >'b\ackslash.txt'
printf 'z' >"$(printf 'new\nline')"
printf 'w' >'ünïcødé.txt'
files="abc.txt empty.bin large.bin"

# Each checker accepts the lines, names with a blank, a backslash, a line break
# or non-ASCII letters included.
for pair in sha256: md5:md5 sha1:sha1 sha224:SHA224 sha384:Sha384 sha512:sha512; do
  tool=${pair%%:*}sum
  name=${pair#*:}
  if [ -n "$name" ]; then
    set -- --algorithm "$name"
  else
    set --
  fi
  "$cli" hash "$@" $files 'with space.txt' 'b\ackslash.txt' "$(printf 'new\nline')" 'ünïcødé.txt' >sums 2>err ||
    fail "hash $* exited with $?: $(cat err)"
  [ "$(grep -c . sums)" -eq 7 ] || fail "hash $* printed $(grep -c . sums) lines, expected 7"
  cut -d' ' -f1 sums | grep -q '[a-f]' && fail "hash $* printed lower-case hex"
  "$tool" --quiet -c sums >check 2>&1 || fail "$tool -c rejected the lines of hash $*: $(cat check)"
done
tally

# Digests that coreutils lacks, against openssl; the key file is taken byte for byte.
printf 'Jefe\n' >key
compare() {
  name=$1
  shift
  want=$(openssl dgst "$@" -r large.bin | cut -d' ' -f1 | tr 'a-f' 'A-F')
  got=$("$cli" hash -k key -a "$name" large.bin | cut -d' ' -f1)
  [ -n "$want" ] && [ "$got" = "$want" ] || fail "$name gave '$got', openssl '$want'"
}
compare sha3-256 -sha3-256
compare SHA3-512 -sha3-512
compare hmac-sha256 -sha256 -mac HMAC -macopt hexkey:4a6566650a
compare hmac-md5 -md5 -mac HMAC -macopt hexkey:4a6566650a
tally

# Several digests: one line each, in the order given, for every file.
"$cli" hash -a md5 -a keccak-256 abc.txt empty.bin >out 2>err || fail "two digests exited with $?"
[ "$(cut -c1-8 out | tr '\n' ' ')" = "90015098 4E03657A D41D8CD9 C5D24601 " ] ||
  fail "two digests gave: $(cat out)"
tally

# A file that cannot be read: the others are still done, the reason goes to stderr, status 1.
expect_status 1 "$cli" hash abc.txt missing.txt empty.bin
[ "$(grep -c . out)" -eq 2 ] || fail "the readable files were not all printed: $(cat out)"
grep -qx "halvane-cli: missing.txt: 4: Can't open the file for read (doesn't exist?)" err ||
  fail "unexpected message for a missing file: $(cat err)"
expect_status 1 "$cli" hash .
expect_status 1 "$cli" hash -a hmac-sha1 -k missing-key abc.txt
tally

# Names are the file system's bytes: three names that one replacement character
# would make alike are three files, each with its own digest, each line naming
# its file with the bytes given.
mkdir names
printf 1 >"names/bad$(printf '\377').txt"
printf 2 >"names/bad$(printf '\376').txt"
printf 3 >"names/bad$(printf '\357\277\275').txt"
for f in names/*; do
  printf '%s  %s\n' "$(sha256sum <"$f" | cut -c1-64 | tr 'a-f' 'A-F')" "$f"
done >want
expect_status 0 "$cli" hash names/*
cmp -s want out || fail "names that are not UTF-8 gave: $(od -c out | head -20)"
[ "$(cut -c1-64 out | sort -u | wc -l)" -eq 3 ] || fail "three different files gave fewer than three digests"
tally

# The key file: a regular file of at most 1 MiB (status 2 otherwise, at once,
# even for a fifo without a writer), opened only when an HMAC digest is asked for.
mkdir keydir
mkfifo keyfifo
head -c 1048577 /dev/zero >bigkey
head -c 1048576 /dev/zero >maxkey
for case in "keydir:it is a folder" "/dev/zero:it is a device" "keyfifo:it is a fifo" "bigkey:it is larger than 1 MiB"; do
  key=${case%%:*}
  expect_status 2 timeout 10 "$cli" hash -a hmac-sha256 -k "$key" abc.txt
  grep -qx "halvane-cli: $key: cannot read the key file: ${case#*:}.*" err || fail "key file $key: $(cat err)"
  [ -s out ] && fail "key file $key: digests were printed"
done
# A key longer than the block is used as its digest (RFC 2104): the whole 1 MiB counts.
openssl dgst -sha256 -binary maxkey >maxkey.sha256
expect_status 0 "$cli" hash -a hmac-sha256 -k maxkey abc.txt
mv out maxkey.out
expect_status 0 "$cli" hash -a hmac-sha256 -k maxkey.sha256 abc.txt
cmp -s out maxkey.out || fail "a key of exactly 1 MiB was not read whole: $(cat maxkey.out)"
expect_status 0 timeout 10 "$cli" hash -a sha256 -a md5 -k keyfifo abc.txt
expect_status 0 "$cli" hash -a sha256 -k missing-key abc.txt
tally

# Usage errors: status 2 and nothing on stdout.
expect_status 2 "$cli"
expect_status 2 "$cli" frobnicate
expect_status 2 "$cli" hash
expect_status 2 "$cli" hash -a whirlpool abc.txt
expect_status 2 "$cli" hash --algorithm
expect_status 2 "$cli" hash --bogus abc.txt
expect_status 2 "$cli" hash -a hmac-sha256 abc.txt
[ -s out ] && fail "a usage error printed to stdout"
tally

# Help: status 0, every subcommand and every digest named.
expect_status 0 "$cli" --help
grep -q '^  hash ' out || fail "--help does not list the hash command"
expect_status 0 "$cli" hash --help
for name in md2 md4 md5 sha1 sha224 sha256 sha384 sha512 ripemd160 md5sha1 sha3-224 sha3-512 keccak-224 \
  keccak-512 hmac-md5 hmac-ripemd160 --key-file --algorithm; do
  grep -q -- "$name" out || fail "hash --help does not mention $name"
done
tally

# "--" ends the options.
printf 'd' >-a
expect_status 0 "$cli" hash -- -a
[ "$(cut -d' ' -f3 out)" = "-a" ] || fail "'--' did not end the options: $(cat out)"

tally

summary
