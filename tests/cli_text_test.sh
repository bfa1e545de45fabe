#!/usr/bin/env bash
# halvane-cli encrypt-text / decrypt-text: round trips of many kinds of text
# through every algorithm, the cipher text's form, decryption of wrapped and
# padded hexadecimal text, the Text tab's failure messages and exit statuses,
# the password sources, the text typed on a terminal and the prompt's
# confirmation, known answers computed with openssl at the stream's
# boundaries, texts far larger than the memory they may take, and age texts
# with CR LF line ends, armored and binary.
# Usage: cli_text_test.sh PATH-TO-halvane-cli
set -u
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
. "$here/support/cli_test_lib.sh"
cli=$(absolute "$1")
enter_work halvane-cli-text
trap 'exec 3>&- 2>/dev/null; remove_work' EXIT

# run WANTED-STATUS INPUT ARGUMENT...: halvane-cli with standard input from the
# file INPUT, its output in out and err.
run() {
  local want=$1 input=$2
  shift 2
  "$cli" "$@" <"$input" >out 2>err
  local got=$?
  [ "$got" -eq "$want" ] || fail "'$*' <$input exited with $got, expected $want; stderr: $(cat err)"
}
# expect_err TEXT: err holds exactly the line TEXT.
expect_err() { [ "$(cat err)" = "$1" ] || fail "stderr is '$(cat err)', expected '$1'"; }

printf 'secret\n' >pw
printf 'wrong\n' >pw-wrong  # checked below to fail the padding check of AES on "Halvane"

# --- Round trips: each text through each algorithm -----------------------
# The texts, one file each (binary: every byte value, the zero byte first).
printf '%s' 'The quick brown fox jumps over the lazy dog.' >text.ascii
printf '%s' 'Café crème brûlée, Ærøskøbing, Ünïcödé' >text.accents
printf '%s' '漢字かな交じり文，한국어，中文' >text.cjk
printf '%s' '🔐 secret 🙂👍🏽 👨‍👩‍👧' >text.emoji
printf '  \t leading and trailing blanks \t  ' >text.blanks
printf 'line one\r\nline two\r\nline three\r\n' >text.crlf
printf 'first\r\n\r\nthird' >text.emptyline
seq 0 255 | awk '{ printf "%02x", $1 }' | xxd -r -p >text.binary
[ "$(wc -c <text.binary)" -eq 256 ] || { echo "cannot make the binary text" >&2; exit 1; }

# Algorithm names as the Settings tab lists them, and their block sizes in
# bytes (0: a stream cipher, whose cipher text is as long as the text).
algorithms=(AES Blowfish CAST DES IDEA RC2 RC4 TEA TripleDES Twofish)
blocks=(16 8 8 8 8 8 0 8 8 16)
for text in text.*; do
  size=$(wc -c <"$text")
  for i in "${!algorithms[@]}"; do
    alg=${algorithms[$i]} block=${blocks[$i]}
    run 0 "$text" encrypt-text --quiet -a "$alg" --password-file pw
    cp out cipher
    [ -s err ] && fail "$alg, $text: encryption wrote to stderr: $(cat err)"
    # Upper-case hexadecimal digits and one line end, nothing else.
    [ "$(wc -l <cipher)" -eq 1 ] && [ "$(tail -c 1 cipher | xxd -p)" = 0a ] ||
      fail "$alg, $text: the cipher text is not one line with one line end"
    grep -qx '[0-9A-F]*' cipher || fail "$alg, $text: the cipher text is not upper-case hexadecimal: $(head -c 80 cipher)"
    # CBC with PKCS#7 padding: whole blocks, one more when the text fills its last one.
    if [ "$block" -eq 0 ]; then want=$((2 * size)); else want=$((2 * (size / block + 1) * block)); fi
    [ "$(($(wc -c <cipher) - 1))" -eq "$want" ] ||
      fail "$alg, $text: $(($(wc -c <cipher) - 1)) hexadecimal digits, expected $want"
    run 0 cipher decrypt-text -a "$alg" --password-file pw
    cmp -s "$text" out || fail "$alg, $text: decryption did not give the text back"
    tally
  done
done

# --- Decryption of cipher text as it arrives from mail and notes ----------
# Wrapped at 64 columns (with LF or CR LF line ends), a final CR LF, blanks
# and tabs around it, lower-case digits: the hexadecimal decoding skips blanks
# and line breaks wherever they stand.
cat text.crlf text.cjk text.emptyline >several-lines
"$cli" encrypt-text --password-file pw <several-lines | tr -d '\n' >hex
fold -w 64 hex >shaped.wrapped
fold -w 64 hex | sed 's/$/\r/' >shaped.wrapped-crlf
{ cat hex; printf '\r\n'; } >shaped.crlf-end
{ printf ' \t '; cat hex; printf ' \t\r\n\n'; } >shaped.blanks
tr A-F a-f <hex >shaped.lower
[ "$(wc -l <shaped.wrapped)" -ge 2 ] || fail "the fixture is not wrapped"
for shaped in shaped.*; do
  run 0 "$shaped" decrypt-text --password-file pw
  cmp -s several-lines out || fail "$shaped did not decrypt to the text"
  tally
done

# --- Failures: the Text tab's words on stderr, status 1, nothing on stdout --
printf 'Halvane' >halvane
"$cli" encrypt-text --password-file pw <halvane >halvane.aes
"$cli" encrypt-text -a blowfish --password-file pw <halvane >halvane.blowfish
hex=$(tr -d '\n' <halvane.aes)
printf '%sG%s' "${hex:0:10}" "${hex:10}" >bad.letter    # a character that is no digit
printf '%s' "${hex:0:31}" >bad.odd                      # cut in the middle of a byte
while IFS='|' read -r input password message; do
  run 1 "$input" decrypt-text --password-file "$password"
  expect_err "halvane-cli: $message"
  [ -s out ] && fail "$input: a failed decryption wrote $(wc -c <out) bytes"
  tally
done <<'EOF'
halvane.aes|pw-wrong|Wrong password.
bad.letter|pw|Unsupported algorithm.
bad.odd|pw|Unsupported algorithm.
halvane.blowfish|pw|Unsupported algorithm.
EOF

# --- Refusals: status 2 ---------------------------------------------------
# A text empty after trimming blanks and control characters, refused as the
# window refuses it; also when no password could be asked for (the text is
# judged first, as in the window: setsid leaves no terminal to ask on).
: >empty
printf ' \t\r\n\000\037 ' >blank
printf 'secret\n \r\n' >pw-then-blank
while IFS='|' read -r input command option message; do
  # shellcheck disable=SC2086 # the option is one word or none
  setsid -w "$cli" "$command" $option <"$input" >out 2>err
  status=$?
  [ "$status" -eq 2 ] || fail "$command $option <$input exited with $status, expected 2"
  expect_err "halvane-cli: $message"
  [ -s out ] && fail "$command $option <$input wrote to stdout"
  tally
done <<'EOF'
empty|encrypt-text|--password-file=pw|Please enter a text to encrypt!
blank|encrypt-text|--password-file=pw|Please enter a text to encrypt!
blank|decrypt-text|--password-file=pw|Please enter a text to decrypt!
pw-then-blank|encrypt-text|--password-stdin|Please enter a text to encrypt!
blank|encrypt-text||Please enter a text to encrypt!
EOF

# Command lines that are wrong.
while IFS='|' read -r command args; do
  # shellcheck disable=SC2086 # the arguments are separate words
  run 2 halvane "$command" $args
  grep -q "^halvane-cli: " err || fail "'$command $args' gave no reason: $(cat err)"
  [ -s out ] && fail "'$command $args' wrote to stdout"
  tally
done <<'EOF'
encrypt-text|-a serpent --password-file pw
decrypt-text|--password=secret
encrypt-text|--password-file pw halvane
decrypt-text|--password-file pw --password-stdin
encrypt-text|--password-file
EOF

# --- The password on standard input, the text after it ---------------------
printf 'secret\r\nline one\r\nline two\r\n' >pw-then-text
run 0 pw-then-text encrypt-text --password-stdin
tail -n +2 pw-then-text >rest
"$cli" encrypt-text --password-file pw <rest >want
cmp -s want out || fail "--password-stdin did not take the rest of standard input as the text"
{ printf 'secret\n'; cat out; } >pw-then-cipher
run 0 pw-then-cipher decrypt-text --password-stdin
cmp -s rest out || fail "decrypt-text --password-stdin did not give the text back"
tally

# --- Large inputs: read whole through a pipe and from a file ---------------
head -c 5242881 /dev/urandom >large
{ printf 'secret\n'; cat large; } | "$cli" encrypt-text --password-stdin >large.piped 2>err ||
  fail "a large text through a pipe failed: $(cat err)"
run 0 large encrypt-text --password-file pw
cmp -s large.piped out || fail "a large text gave different cipher texts through a pipe and from a file"
[ "$(($(wc -c <out) - 1))" -eq $((2 * (5242881 / 16 + 1) * 16)) ] || fail "a large text was not read whole"
run 0 large.piped decrypt-text --password-file pw
cmp -s large out || fail "a large text did not come back"
tally

# --- The text typed on a terminal, after the password and its confirmation ---
# In a pseudo-terminal made by script; the lines are typed once each prompt is
# shown, and Ctrl+D ends the text.
rm -f typed && mkfifo typed
timeout 300 script -qec "'$cli' encrypt-text >tty.out 2>tty.err" /dev/null <typed >session.out 2>&1 &
session=$!
exec 3>typed
shown() { grep -qF -- "$1" "$2" 2>/dev/null; }
if wait_for shown 'Password: ' session.out; then printf 'secret\n' >&3; fi
if wait_for shown 'Confirm password: ' session.out; then printf 'secret\n' >&3; fi
if wait_for shown 'Text (end with Ctrl+D):' tty.err; then printf 'Halvane\n\004' >&3; fi
exec 3>&-
wait "$session"
printf 'Halvane\n' | "$cli" encrypt-text --password-file pw >want
cmp -s want tty.out || fail "the text typed on a terminal: got '$(cat tty.out)', stderr '$(cat tty.err)', session '$(cat session.out)'"
tally

# The confirmation must be the very bytes of the password: "secret " confirmed
# by "secret" is refused, since the file would open only with the blank.
rm -f typed && mkfifo typed
timeout 300 script -qec "'$cli' encrypt-text <halvane >tty.out 2>tty.err; echo \"exit=\$?\"" /dev/null \
  <typed >session.out 2>&1 &
session=$!
exec 3>typed
if wait_for shown 'Password: ' session.out; then printf 'secret \n' >&3; fi
if wait_for shown 'Confirm password: ' session.out; then printf 'secret\n' >&3; fi
exec 3>&-
wait "$session"
grep -q '^exit=2' session.out || fail "a confirmation without the password's blank: $(cat session.out)"
[ "$(cat tty.err)" = 'halvane-cli: Password and confirm password do not match.' ] ||
  fail "a confirmation without the password's blank: stderr '$(cat tty.err)'"
[ -s tty.out ] && fail "a confirmation without the password's blank: the text was encrypted"
tally

# --- Known answers, tied to the published format ----------------------------
# AES-256-CBC with PKCS#7 padding; key and IV are the MD5 chain of
# EVP_BytesToKey with no salt and a count of 10 over the password's UTF-8
# bytes (a password beyond ASCII shows that they are UTF-8 bytes).
md5_10() {
  local h=$1 _
  for _ in $(seq 10); do h=$(printf '%s' "$h" | xxd -r -p | openssl dgst -md5 -binary | xxd -p); done
  printf '%s' "$h"
}
for password in secret 'Grüße 🔑'; do
  bytes=$(printf '%s' "$password" | xxd -p | tr -d '\n')
  b1=$(md5_10 "$bytes")
  b2=$(md5_10 "$b1$bytes")
  b3=$(md5_10 "$b2$bytes")
  want=$(printf 'Halvane' | openssl enc -aes-256-cbc -K "$b1$b2" -iv "$b3" | xxd -p | tr -d '\n' | tr a-f A-F)
  [ ${#want} -eq 32 ] || fail "openssl gave no cipher text"
  printf '%s\n' "$password" >pw-known
  printf 'Halvane' | "$cli" encrypt-text --password-file pw-known >out
  [ "$(cat out)" = "$want" ] || fail "password '$password': encrypt-text gave $(cat out), openssl $want"
  tally
done

# The same at each boundary of the stream and one past it: its 1 MiB pieces
# of text and of hexadecimal text, and the 8 MiB of output held back until
# success (4 MiB - 16 bytes give exactly 8 MiB of digits). Each is decrypted
# back, also wrapped at 64 columns with CR LF line ends.
key=$(md5_10 "$(printf secret | xxd -p)")
key=$key$(md5_10 "$key$(printf secret | xxd -p)")
iv=$(md5_10 "${key:32}$(printf secret | xxd -p)")
for size in 524271 524272 1048575 1048576 1048577 4194287 4194288 4194304; do
  head -c "$size" large >sized 2>/dev/null
  [ "$(wc -c <sized)" -eq "$size" ] || head -c "$size" /dev/urandom >sized
  openssl enc -aes-256-cbc -K "$key" -iv "$iv" <sized | xxd -p | tr -d '\n' | tr a-f A-F >want
  echo >>want
  run 0 sized encrypt-text --password-file pw
  cmp -s want out || fail "$size bytes: encrypt-text and openssl differ"
  fold -w 64 out | sed 's/$/\r/' >wrapped
  for cipher in out wrapped; do
    "$cli" decrypt-text --password-file pw <"$cipher" >back 2>err || fail "$size bytes, $cipher: $(cat err)"
    cmp -s sized back || fail "$size bytes, $cipher: the text did not come back"
  done
  tally
done

# --- The age format -----------------------------------------------------------
# encrypt-text --format age writes age's armor; decrypt-text reads it without
# being told, and refuses a wrong password and a changed armor in the tab's words.
printf 'age pw\n' >pw-age
printf 'line one\r\nline two \xc3\xa9' >plain-age
run 0 plain-age encrypt-text --format age --work-factor 10 --password-file pw-age
head -n 1 out | grep -qx -- '-----BEGIN AGE ENCRYPTED FILE-----' || fail "no armor: $(head -n 1 out)"
cp out armor-age
run 0 armor-age decrypt-text --password-file pw-age
cmp -s out plain-age || fail "the age text did not come back"
printf 'other\n' >pw-other
run 1 armor-age decrypt-text --password-file pw-other
expect_err "halvane-cli: Wrong password."
sed '2s/^./\*/' armor-age >armor-changed
run 1 armor-changed decrypt-text --password-file pw-age
expect_err "halvane-cli: Unsupported algorithm."
run 2 plain-age encrypt-text --format age --work-factor 23 --password-file pw-age
run 2 plain-age encrypt-text --format gpg --password-file pw-age
run 2 armor-age decrypt-text --format age --password-file pw-age
tally

# Binary age text is never changed on the way in: one that holds the bytes CR
# LF decrypts (each file gets a new key, so one of a few holds them).
head -c 200000 /dev/urandom >plain-binary
for _ in $(seq 30); do
  cp plain-binary sealed-binary
  "$cli" encrypt --no-backup --no-hex --format age --work-factor 10 --password-file pw-age sealed-binary >/dev/null 2>&1 ||
    fail "cannot make a binary age file"
  LC_ALL=C grep -qa $'\r$' sealed-binary && break
done
LC_ALL=C grep -qa $'\r$' sealed-binary || fail "no binary age file with CR LF was made"
run 0 sealed-binary decrypt-text --password-file pw-age
cmp -s plain-binary out || fail "binary age text with CR LF did not decrypt"
tally

# --- Texts far larger than the memory they may use --------------------------
# 256 MiB through pipes, in both formats, the age armor with CR LF line ends:
# each command stays below 64 MiB of memory, and the text comes back. A text
# of blanks only is judged without holding it, and blanks before a text are
# kept without holding them.
peak_below() {  # peak_below FILE WHAT: the peak memory in FILE (kB) is below 64 MiB
  local kb
  kb=$(tail -n 1 "$1")
  [ -n "$kb" ] && [ "$kb" -lt 65536 ] || fail "$2 took ${kb:-?} kB of memory"
}
text256() { head -c 268435456 /dev/zero | tr '\0' 'H'; }
for format in classic age; do
  text256 | /usr/bin/time -f %M -o rss.enc "$cli" encrypt-text --format "$format" --work-factor 10 --password-file pw |
    sed 's/$/\r/' | /usr/bin/time -f %M -o rss.dec "$cli" decrypt-text --password-file pw | cmp -s - <(text256) ||
    fail "256 MiB, $format: the text did not come back"
  peak_below rss.enc "encrypting 256 MiB, $format"
  peak_below rss.dec "decrypting 256 MiB, $format"
  tally
done
head -c 268435456 /dev/zero | /usr/bin/time -f %M -o rss.blank "$cli" encrypt-text --password-file pw >out 2>err
expect_err "halvane-cli: Please enter a text to encrypt!"
peak_below rss.blank "256 MiB of zero bytes"
{ head -c 268435456 /dev/zero | tr '\0' ' '; printf x; } |
  /usr/bin/time -f %M -o rss.enc "$cli" encrypt-text --password-file pw | "$cli" decrypt-text --password-file pw >out
[ "$(wc -c <out)" -eq 268435457 ] && [ "$(tail -c 2 out)" = ' x' ] && [ -z "$(head -c 268435456 out | tr -d ' ')" ] ||
  fail "256 MiB of blanks before a text did not come back with it"
peak_below rss.enc "256 MiB of blanks before a text"
tally

summary
