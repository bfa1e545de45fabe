#!/usr/bin/env bash
# halvane-cli's password tools: generate-password in its forms, its usage
# errors and a missing or damaged word list; the weak-password warning of
# encrypt and encrypt-text, its absence for a generated passphrase and with
# --quiet, and that it never shows the password.
# Usage: cli_password_tools_test.sh PATH-TO-halvane-cli
set -u
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
. "$here/support/cli_test_lib.sh"
cli=$(absolute "$1")
enter_work halvane-cli-password-tools

help_lists generate-password --words --separator --length --no-symbols
tally

# --- generate-password ------------------------------------------------------

# ARGUMENTS | a pattern (grep -E) the one line of output must match whole
while IFS='|' read -r args pattern; do
  args=${args% }
  pattern=${pattern# }
  read -r -a words <<<"$args"
  run 0 generate-password "${words[@]}"
  [ "$(wc -l <out)" -eq 1 ] || fail "'$args': not one line: $(cat out)"
  grep -qxE -- "$pattern" out || fail "'$args': '$(cat out)' does not match $pattern"
  [ -s err ] && fail "'$args' wrote to stderr: $(cat err)"
  tally
done <<'EOF'
 | [a-z-]+(-[a-z-]+){5}
--words 1 | [a-z-]+
--words 64 --separator . | [a-z-]+(\.[a-z-]+){63}
--words=3 --separator= | [a-z-]+
--separator _ | [a-z-]+(_[a-z-]+){5}
--length 4 | [[:graph:]]{4}
--length 256 | [[:graph:]]{256}
--length 40 --no-symbols | [A-Za-z0-9]{40}
EOF

# Every chosen class present, nothing else; the words are the list's.
run 0 generate-password --length 4
grep -q '[a-z]' out && grep -q '[A-Z]' out && grep -q '[0-9]' out && grep -q '[^A-Za-z0-9]' out ||
  fail "--length 4 lacks a class: $(cat out)"
run 0 generate-password --words 64 --separator ' '
list=$(dirname "$cli")/eff_large_wordlist.txt
while read -r word; do
  grep -qP "^\d{5}\t\Q$word\E$" "$list" || fail "'$word' is not on the word list"
done < <(tr ' ' '\n' <out)
tally

# No two alike in a few hundred runs of each form.
for form in "" "--length 8"; do
  for _ in $(seq 300); do "$cli" generate-password $form; done >many
  [ "$(sort many | uniq -d | wc -l)" -eq 0 ] || fail "'$form' repeated: $(sort many | uniq -d | head -3)"
  [ "$(wc -l <many)" -eq 300 ] || fail "'$form': $(wc -l <many) lines"
done
tally

# ARGUMENTS | the first line on stderr (after "halvane-cli: ")
while IFS='|' read -r args message; do
  args=${args% }
  message=${message# }
  read -r -a words <<<"$args"
  run 2 generate-password "${words[@]}"
  [ "$(head -n 1 err)" = "halvane-cli: $message" ] || fail "'$args': $(head -n 1 err), expected: $message"
  [ -s out ] && fail "'$args' wrote to stdout: $(cat out)"
  tally
done <<'EOF'
--words 0 | the number of words must be a whole number from 1 to 64
--words 65 | the number of words must be a whole number from 1 to 64
--words 3x | the number of words must be a whole number from 1 to 64
--words -1 | the number of words must be a whole number from 1 to 64
--length 3 | the length must be a whole number from 4 to 256
--length 257 | the length must be a whole number from 4 to 256
--length | option '--length' needs a value
--words 4 --length 20 | --words and --length exclude each other
--length 20 --separator - | --separator goes with words, not with --length
--no-symbols | --no-symbols goes with --length only
--words 4 --no-symbols | --no-symbols goes with --length only
--no-symbols=1 | option '--no-symbols' takes no value
extra | unexpected argument 'extra'
EOF
run 2 generate-password --separator "$(printf 'a\nb')"
[ "$(head -n 1 err)" = "halvane-cli: the separator must be UTF-8 text without control characters" ] ||
  fail "a line break in the separator: $(head -n 1 err)"
tally

# Without the word list beside the program (nor in ../share/halvane), or
# with a changed one: a clear error, status 1, nothing on stdout. Characters
# need no list.
mkdir -p alone/bin && cp "$cli" alone/bin/
expect_status 1 alone/bin/halvane-cli generate-password
[ "$(cat err)" = "halvane-cli: The word list $work/alone/bin/eff_large_wordlist.txt is missing or damaged." ] ||
  fail "without the list: $(cat err)"
[ -s out ] && fail "without the list, stdout: $(cat out)"
expect_status 0 alone/bin/halvane-cli generate-password --length 12
sed 's/abacus/abacuz/' "$list" >alone/bin/eff_large_wordlist.txt
expect_status 1 alone/bin/halvane-cli generate-password
grep -q 'is missing or damaged' err || fail "a changed list: $(cat err)"
# The installed place serves when there is none beside the program.
rm alone/bin/eff_large_wordlist.txt && mkdir -p alone/share/halvane && cp "$list" alone/share/halvane/
expect_status 0 alone/bin/halvane-cli generate-password
tally

# --- The weak-password warning ------------------------------------------------

printf 'hello\n' >a.txt
printf 'letmein\n' >weak
printf 'text' >text
"$cli" generate-password >strong
warning="halvane-cli: warning: weak password: could be guessed in less than a second"

# encrypt and encrypt-text warn and go on; the password itself is never shown.
run 0 encrypt --password-file weak a.txt
grep -qxF "$warning" err || fail "encrypt: no warning: $(cat err)"
grep -q 'Success!' out || fail "encrypt did not go on: $(cat out)"
grep -q letmein err out && fail "encrypt shows the password"
run 0 encrypt-text --password-file weak <text
grep -qxF "$warning" err || fail "encrypt-text: no warning: $(cat err)"
grep -qxE '[0-9A-F]+' out || fail "encrypt-text did not go on: $(cat out)"
grep -q letmein err out && fail "encrypt-text shows the password"
cat weak text >both
run 0 encrypt-text --password-stdin --format age <both
grep -qxF "$warning" err || fail "encrypt-text from stdin, age: no warning: $(cat err)"
tally

# No warning with --quiet, for a generated passphrase, or when decrypting.
run 0 encrypt --quiet --password-file weak --output-dir . a.txt
[ -s err ] && fail "encrypt --quiet: $(cat err)"
run 0 encrypt-text --quiet --password-file weak <text
[ -s err ] && fail "encrypt-text --quiet: $(cat err)"
cp out weak.hex
run 0 encrypt --password-file strong --output-dir . a.txt
[ -s err ] && fail "encrypt with a generated passphrase: $(cat err)"
run 0 encrypt-text --password-file strong <text
[ -s err ] && fail "encrypt-text with a generated passphrase: $(cat err)"
run 0 decrypt-text --password-file weak <weak.hex
[ -s err ] && fail "decrypt-text warned: $(cat err)"
[ "$(cat out)" = text ] || fail "decrypt-text: $(cat out)"
run 2 decrypt --quiet a.txt
tally

summary
