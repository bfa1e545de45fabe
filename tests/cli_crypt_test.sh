#!/usr/bin/env bash
# halvane-cli encrypt / decrypt: round trips for every algorithm, the exact log
# of a one-file batch, backups, output folders and their names, wrong
# passwords, interoperability with openssl, the password sources, Ctrl+C
# between files, and the exit statuses 0, 1 and 2.
# Usage: cli_crypt_test.sh PATH-TO-halvane-cli PATH-TO-halvane-engine-op
set -u
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
. "$here/support/cli_test_lib.sh"
cli=$(absolute "$1")
engine_op=$(absolute "$2")
enter_work halvane-cli-crypt  # $work: the rows are absolute paths, as the log shows them
exec </dev/null  # no command here reads a terminal or the caller's input

printf 'secret one\n' >pw
printf 'wrong\n' >bad
printf ' \t \n' >blank
: >empty
yes 'some plain text for the batch' | head -c 300001 >plain.bin
: >zero.bin

# Every algorithm of the Settings tab, by any letter case, hex on and off:
# encrypt into one folder, decrypt into another, and get the bytes back.
for alg in AES "aes (DEFAULT)" blowfish CAST des Idea rc2 RC4 tea TRIPLEDES twofish; do
  for hex in --hex --no-hex; do
    rm -rf enc dec && mkdir enc dec
    expect_status 0 "$cli" encrypt -a "$alg" $hex --password-file pw -o enc plain.bin zero.bin
    expect_status 0 "$cli" decrypt --algorithm="$alg" $hex --password-file pw --output-dir enc/../dec enc/plain.bin enc/zero.bin
    same plain.bin dec/plain.bin "round trip through $alg $hex changed the bytes"
    same zero.bin dec/zero.bin "round trip of an empty file through $alg $hex"
    cmp -s plain.bin enc/plain.bin && fail "$alg $hex wrote the plain text"
  done
done
grep -q '^[0-9A-F]*$' <(head -c 64 enc/plain.bin) && fail "--no-hex wrote hexadecimal text"
tally

# The log of a one-file batch in place, backups on, exactly (the time line by pattern);
# --quiet: nothing on stderr, not even the weak password's warning (cli_password_tools).
mkdir one && cp plain.bin one/report.pdf
expect_status 0 "$cli" encrypt --quiet --password-file pw one/report.pdf
head -n 1 out | grep -qx '\[[0-9][^]]*\] ' || fail "unexpected time line: $(head -n 1 out)"
cat >want <<EOF
Algorithm: AES
Hex: Enabled
In: $work/one/report.pdf
Backup: _bak_report.pdf
Encrypting file...
Out: $work/one/report.pdf
Success!

1 unencrypted backup (_bak_) remains beside its encrypted file; it is not protected.
1 succeeded, 0 failed, 0 skipped
Done.
EOF
tail -n +2 out | diff want - >diff || fail "log of a one-file encryption differs: $(cat diff)"
[ -s err ] && fail "a successful batch wrote to stderr: $(cat err)"
same plain.bin one/_bak_report.pdf "the backup does not hold the original"
grep -q '^[0-9A-F]*$' one/report.pdf || fail "the default output is not upper-case hexadecimal text"
tally

# The same file back in place without backups: the "Delete: " line, no _bak_ left.
expect_status 0 "$cli" decrypt --password-file pw --no-backup one/report.pdf
sed -n '/^Out: /,$p' out | head -n 3 | tr '\n' '|' | grep -qx "Out: $work/one/report.pdf|Delete: _bak_report\[1\].pdf|Success!|" ||
  fail "decryption without backups: $(cat out)"
same plain.bin one/report.pdf "in-place decryption did not give the original back"
[ -e 'one/_bak_report[1].pdf' ] && fail "--no-backup left its backup"
same plain.bin one/_bak_report.pdf "an earlier backup was touched"
tally

# A wrong password in place: one error line, status 1, the file as it was under
# its own name and nothing else left; the same into an output folder.
mkdir wrong && cp plain.bin wrong/a.txt
"$cli" encrypt --no-backup --password-file pw wrong/a.txt >/dev/null || fail "encryption for the wrong-password case"
cp wrong/a.txt a.enc
expect_status 1 "$cli" decrypt --password-file bad wrong/a.txt
grep -qx 'Error... Wrong password!' out || fail "no wrong-password line: $(cat out)"
grep -q 'Success!' out && fail "a wrong password reported success"
tail -n 1 out | grep -qx 'Done.' || fail "the log does not end with Done."
same a.enc wrong/a.txt "a wrong password changed the file"
[ "$(ls wrong)" = "a.txt" ] || fail "a wrong password left files behind: $(ls wrong)"
mkdir wrongout
expect_status 1 "$cli" decrypt --password-file bad -o wrongout wrong/a.txt
[ -z "$(ls wrongout)" ] || fail "a wrong password left output: $(ls wrongout)"
tail -n 2 out | head -n 1 | grep -qx '0 succeeded, 1 failed, 0 skipped' || fail "no summary line: $(cat out)"
tally

# RC4 cannot tell a wrong password: in place without backups the encrypted
# original is kept anyway, with a warning and its cause, and the status is 1.
mkdir rc4 && cp plain.bin rc4/a.txt
expect_status 0 "$cli" encrypt -a RC4 --no-backup --password-file pw rc4/a.txt
cp rc4/a.txt rc4.enc
expect_status 1 "$cli" decrypt -a RC4 --no-backup --password-file bad rc4/a.txt
sed -n '/^Success!$/,$p' out >got
cat >want <<EOF
Success!
Warning... the backup _bak_a.txt is kept although backups are off
Cause: this algorithm cannot tell a wrong password, so the original is kept

1 succeeded, 0 failed, 0 skipped
Done.
EOF
diff want got >diff || fail "RC4 in place without backups: $(cat diff)"
same rc4.enc rc4/_bak_a.txt "the kept RC4 backup is not the encrypted original"
tally

# Outputs decrypt with openssl given the derived key and IV; the hex output is
# the same cipher text as upper-case hexadecimal text.
read -r key iv < <("$engine_op" keys 'secret one')
rm -rf ossl && mkdir ossl ossl/hex
expect_status 0 "$cli" encrypt --no-hex --password-file pw -o ossl plain.bin
expect_status 0 "$cli" encrypt --password-file pw -o ossl/hex plain.bin
openssl enc -d -aes-256-cbc -K "$key" -iv "$iv" -in ossl/plain.bin -out ossl/clear 2>err ||
  fail "openssl rejected the output: $(cat err)"
same plain.bin ossl/clear "openssl did not decrypt the output to the original"
[ "$(od -An -v -tx1 ossl/plain.bin | tr -d ' \n' | tr a-f A-F)" = "$(cat ossl/hex/plain.bin)" ] ||
  fail "the hex output is not the hexadecimal text of the binary output"
openssl enc -aes-256-cbc -K "$key" -iv "$iv" -in plain.bin -out ossl/theirs.bin
rm -rf ossl/back && mkdir ossl/back
expect_status 0 "$cli" decrypt --no-hex --password-file pw -o ossl/back ossl/theirs.bin
same plain.bin ossl/back/theirs.bin "openssl's output did not decrypt"
tally

# Output folder names: taken names get the first free "[n]"; a folder row is
# mirrored below the output folder; the folder is used as given, so a link to
# the file's own folder is another folder (a collision name, no backup), while
# the folder's own spelling works in place.
rm -rf names && mkdir -p names/out names/src/Photos/2020 names/src/Photos/empty
printf 'new' >names/src/report.pdf
printf 'old0' >names/out/report.pdf
printf 'old1' >'names/out/report[1].pdf'
printf 'jpg' >names/src/Photos/2020/a.jpg
printf 'notes' >names/src/notes
expect_status 0 "$cli" encrypt --password-file pw -o names/out names/src/report.pdf names/src/Photos names/src/notes
[ -f 'names/out/report[2].pdf' ] && [ -f names/out/Photos/2020/a.jpg ] && [ -f names/out/notes ] ||
  fail "unexpected output names: $(cd names/out && find . | sort | tr '\n' ' ')"
[ "$(cat names/out/report.pdf)$(cat 'names/out/report[1].pdf')" = old0old1 ] || fail "taken names were overwritten"
[ "$(cat names/src/report.pdf)" = new ] || fail "an output folder job touched the original"
ls names/src | grep -q _bak_ && fail "an output folder job made a backup"
ln -s src names/alias
expect_status 0 "$cli" encrypt --password-file pw -o names/alias names/src/notes
grep -qx "Out: $work/names/alias/notes\[1\]" out || fail "the output folder was not used as given: $(cat out)"
[ "$(cat names/src/notes)" = notes ] || fail "a collision job changed the original"
expect_status 0 "$cli" encrypt --password-file pw -o names/src/ names/src/notes
grep -qx 'Backup: _bak_notes' out || fail "the file's own folder did not work in place: $(cat out)"
tally

# Rows: folders first, then by name; a path given twice (in any spelling) is
# one row; a path that names nothing is a row that fails, and the rest still runs.
rm -rf rows && mkdir -p rows/zdir rows/adir && printf 1 >rows/b.txt && printf 2 >rows/A.txt
printf 3 >rows/zdir/z && printf 4 >rows/adir/y
expect_status 1 "$cli" encrypt --password-file pw -o ossl rows/b.txt rows/zdir rows/missing rows/A.txt rows/b.txt \
  ./rows/../rows/A.txt rows/adir/
grep -E '^(In: |File not found)' out | sed "s|$work/||" | tr '\n' '|' >got
echo 'In: rows/adir/y|In: rows/zdir/z|In: rows/A.txt|In: rows/b.txt|File not found... rows/missing|' | tr -d '\n' >want
diff want got >/dev/null || fail "rows in the wrong order or repeated: $(cat got)"
tally

# Password sources: the first line without its line end (LF or CR LF), from a
# file or standard input; a confirmation on the terminal; never an argument.
printf 'secret one\r\nsecond line\n' >pw-crlf
rm -rf src && mkdir src && cp plain.bin src/p
"$cli" encrypt --no-backup --password-file pw-crlf src/p >/dev/null || fail "a CR LF password file was refused"
printf 'secret one\nignored\n' | "$cli" decrypt --password-stdin --no-backup src/p >out 2>err ||
  fail "--password-stdin: $(cat err)"
same plain.bin src/p "the password's line end was taken as part of it"
# (The lines come late, as typed, so that the terminal's echo is already off.)
{ sleep 1; printf 'secret one\n'; sleep 0.5; printf 'secret one\n'; } | script -qec "'$cli' encrypt --no-backup src/p" /dev/null >out 2>&1 ||
  fail "a password typed twice on the terminal was refused: $(cat out)"
grep -q 'Success!' out || fail "the terminal batch did not run: $(cat out)"
grep -q 'secret one' out && fail "the password was echoed: $(cat out)"
grep -q $'\e\\[32mSuccess!' out || fail "the log on a terminal is not coloured: $(cat -v out)"
{ sleep 1; printf 'secret one\n'; sleep 0.5; printf 'secret two\n'; } | script -qec "'$cli' encrypt src/p" /dev/null >out 2>&1
[ $? -eq 2 ] || fail "a mismatched confirmation did not exit with 2"
grep -q 'Password and confirm password do not match.' out || fail "no mismatch message: $(cat out)"
grep -q 'Success' out && fail "a mismatched confirmation ran the batch"
{ sleep 1; printf 'secret one\n'; } | script -qec "'$cli' decrypt --no-backup src/p" /dev/null >out 2>&1
same plain.bin src/p "a password typed once on the terminal did not decrypt"
grep -q $'\e' <("$cli" encrypt --password-file pw -o ossl src/p) && fail "colour codes written to a pipe"
tally

# Ctrl+C between rows: the current file is finished, no other starts, "Done." ends the log, status 1.
rm -rf int && mkdir int && head -c 20000000 /dev/zero >int/1.bin && printf two >int/2.bin && printf 3 >int/3.bin
env --default-signal=INT "$cli" encrypt -a TripleDES --no-hex --password-file pw int/1.bin int/2.bin int/3.bin \
  >out 2>err </dev/null &
pid=$!
for _ in $(seq 200); do grep -q '^Out: ' out && break; sleep 0.05; done
kill -INT "$pid"
wait "$pid"
[ $? -eq 1 ] || fail "an interrupted batch did not exit with 1"
grep -qx 'Cancelling...' out || fail "no Cancelling... line: $(cat out)"
[ "$(grep -c '^Success!' out)" -eq 1 ] || fail "the current job did not finish alone: $(cat out)"
grep -q 'int/2.bin' out && fail "a row was started after the interrupt"
tail -n 1 out | grep -qx 'Done.' || fail "an interrupted log does not end with Done."
[ "$(cat int/2.bin)" = two ] && [ ! -e int/_bak_2.bin ] || fail "a row after the interrupt was touched"
tally

# Usage errors: status 2, nothing on stdout, the reason on stderr, nothing written.
mkdir usage && printf u >usage/u.txt
while IFS= read -r line; do
  eval "set -- $line"
  expect_status 2 "$cli" "$@"
  [ -s out ] && fail "'$line' printed to stdout"
  [ -s err ] || fail "'$line' gave no reason"
  [ "$(ls usage)" = u.txt ] || fail "'$line' wrote files"
done <<'EOF'
encrypt
encrypt --password-file pw
encrypt --password 'secret one' usage/u.txt
encrypt --password='secret one' usage/u.txt
decrypt --password-file pw --password-stdin usage/u.txt
encrypt --algorithm Serpent --password-file pw usage/u.txt
encrypt --algorithm --password-file pw usage/u.txt
encrypt --password-file pw --output-dir usage/missing usage/u.txt
encrypt --password-file pw --output-dir usage/u.txt usage/u.txt
encrypt --password-file pw --hex=yes usage/u.txt
encrypt --password-file pw --bogus usage/u.txt
encrypt --password-file pw /
encrypt --password-file empty usage/u.txt
encrypt --password-file blank usage/u.txt
encrypt --password-file usage/none usage/u.txt
EOF
expect_status 2 "$cli" decrypt --password-file blank usage/u.txt
grep -qx 'halvane-cli: Please enter a password!' err || fail "no empty-password message: $(cat err)"
expect_status 2 setsid -w "$cli" encrypt usage/u.txt
grep -q 'password-file' err || fail "without a terminal the message does not name the other sources: $(cat err)"
tally

# "--" ends the options; --help documents everything and exits with 0.
printf 'dash' >./-x.txt
expect_status 0 "$cli" encrypt --password-file pw -o ossl -- -x.txt
[ -f ossl/-x.txt ] || fail "'--' did not end the options"
for command in encrypt decrypt; do
  expect_status 0 "$cli" "$command" --help
  for word in --algorithm --hex --no-hex --output-dir --backup --no-backup --password-file --password-stdin \
    Blowfish TripleDES Twofish _bak_ 'Exit status' SIGINT; do
    grep -q -- "$word" out || fail "$command --help does not mention $word"
  done
done
expect_status 0 "$cli" --help
grep -q '^  encrypt ' out && grep -q '^  decrypt ' out || fail "--help does not list encrypt and decrypt"
tally

# The age format: in place, binary and armored; decrypt reads it without being
# told; the file is age's (its header) and a changed one is refused untouched.
mkdir -p agef && head -c 200000 /dev/urandom >agef/data.bin && cp agef/data.bin agef/orig.bin
for hex in --no-hex --hex; do
  expect_status 0 "$cli" encrypt --format age --work-factor 10 $hex --no-backup --password-file pw agef/data.bin
  if [ "$hex" = --hex ]; then head_want='-----BEGIN AGE ENCRYPTED FILE-----'; else head_want='age-encryption.org/v1'; fi
  [ "$(head -n 1 agef/data.bin)" = "$head_want" ] || fail "age $hex: the file begins with $(head -c 40 agef/data.bin | tr -d '\0')"
  cp agef/data.bin agef/sealed.bin
  # A byte changed for certain (one set to a fixed value may already hold it).
  byte=$(dd if=agef/data.bin bs=1 skip=150000 count=1 2>/dev/null | od -An -tu1 | tr -d ' ')
  if [ "$byte" = 85 ]; then printf 'V'; else printf 'U'; fi | dd of=agef/data.bin bs=1 seek=150000 conv=notrunc 2>/dev/null
  cp agef/data.bin agef/changed.bin
  expect_status 1 "$cli" decrypt --no-backup --password-file pw agef/data.bin
  grep -q '^Error... Unsupported algorithm!' out || fail "age $hex: a changed file was not refused: $(cat out)"
  cmp -s agef/data.bin agef/changed.bin || fail "age $hex: the refused file was touched"
  cp agef/sealed.bin agef/data.bin
  expect_status 0 "$cli" decrypt --no-backup --password-file pw agef/data.bin
  cmp -s agef/data.bin agef/orig.bin || fail "age $hex: the round trip changed the file"
done
[ -z "$(find agef -name '.*')" ] || fail "age: temporary files left: $(find agef -name '.*')"
# An age file is not encrypted again in place: skipped, which is no failure.
expect_status 0 "$cli" encrypt --format age --work-factor 10 --no-backup --password-file pw agef/data.bin
cp agef/data.bin agef/sealed.bin
expect_status 0 "$cli" encrypt --format age --work-factor 10 --password-file pw agef/data.bin agef/orig.bin
grep -qx 'Format: age (scrypt)' out || fail "age: the header does not name the format: $(cat out)"
grep -q '^Algorithm: ' out && fail "age: the header names an algorithm: $(cat out)"
grep -qx 'Skipped... already encrypted (age)' out || fail "age: an age file was not skipped: $(cat out)"
tail -n 2 out | head -n 1 | grep -qx '1 succeeded, 0 failed, 1 skipped' || fail "age: wrong summary: $(cat out)"
cmp -s agef/data.bin agef/sealed.bin || fail "age: a skipped file was touched"
[ -e agef/_bak_data.bin ] && fail "age: a skipped file got a backup"
expect_status 2 "$cli" encrypt --format age --work-factor 9 --password-file pw agef/data.bin
expect_status 2 "$cli" decrypt --format age --password-file pw agef/data.bin

tally

summary
