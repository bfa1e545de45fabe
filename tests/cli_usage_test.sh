#!/usr/bin/env bash
# halvane-cli's command lines, command by command: every usage error says what
# is wrong in its own words, exits with 2 and touches nothing; "--" ends the
# options where a command takes operands, and is no option where it takes none.
# Usage: cli_usage_test.sh PATH-TO-halvane-cli
set -u
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
. "$here/support/cli_test_lib.sh"
cli=$(absolute "$1")
enter_work halvane-cli-usage

mkdir d && printf 'hello\n' >f && printf 'pw\n' >pw && printf 'key' >key
# The files and their sizes and times, but for the output of the last run.
listing() { find . -mindepth 1 ! -name out ! -name err ! -name before | sort | xargs ls -ld --time-style=+%s; }
: >out >err
listing >before

# ARGUMENTS | the first line on stderr (after "halvane-cli: "). The arguments
# are split at blanks.
while IFS='|' read -r args message; do
  args=${args% }
  message=${message# }
  read -r -a words <<<"$args"
  run 2 "${words[@]}" </dev/null
  [ "$(head -n 1 err)" = "halvane-cli: $message" ] || fail "'$args': $(head -n 1 err), expected: $message"
  case ${words[0]} in
    encrypt | decrypt | encrypt-text | decrypt-text | hash | checksum | check | clean-up | keygen) command=${words[0]} ;;
    --clean-up) command=clean-up ;;
    *) command= ;;
  esac
  [ "$(sed -n 2p err)" = "Try 'halvane-cli${command:+ $command} --help' for more information." ] ||
    fail "'$args': no hint to the help: $(sed -n 2p err)"
  [ -s out ] && fail "'$args' wrote to stdout: $(cat out)"
  listing | cmp -s - before || fail "'$args' changed the files"
  tally
done <<'EOF'
--bogus | unknown option '--bogus'
--version=1 | option '--version' takes no value
-- | unknown option '--'
- | unknown option '-'
nothing | unknown command 'nothing'
encrypt --password-file pw --bogus=1 f | unknown option '--bogus=1'
encrypt --password-file pw -x f | unknown option '-x'
encrypt --password-file pw -aAES f | unknown option '-aAES'
encrypt --password-file pw -a=AES f | unknown option '-a=AES'
encrypt --password-file pw --help=1 f | unknown option '--help=1'
encrypt --password-file pw f -o | option '-o' needs a value
encrypt --password-file pw f --algorithm | option '--algorithm' needs a value
encrypt f --password-file | option '--password-file' needs a value
encrypt --password-file pw --no-backup=1 f | option '--no-backup' takes no value
encrypt --password-stdin=1 f | option '--password-stdin' takes no value
encrypt --password=pw f | the password is never taken from the command line; use --password-file FILE, --password-stdin or type it when asked
encrypt --passwords pw f | the password is never taken from the command line; use --password-file FILE, --password-stdin or type it when asked
encrypt --password-file=pw --algorithm=Serpent f | unknown algorithm 'Serpent'
encrypt --password-file pw --format=zip f | unknown format 'zip' (classic or age)
encrypt --password-file pw --work-factor 9 f | the work factor must be a whole number from 10 to 22
encrypt --password-file pw --work-factor=100 f | the work factor must be a whole number from 10 to 22
encrypt --password-file pw --password-stdin f | --password-file and --password-stdin exclude each other
encrypt --password-file pw -- | no path given
decrypt --password-file pw --format age f | unknown option '--format'
decrypt -r age1x f | unknown option '-r'
encrypt -i key f | unknown option '-i'
encrypt -r age1x --password-file pw f | recipients (-r, -R) and a password (--password-file, --password-stdin) exclude each other
encrypt-text -R key --password-stdin | recipients (-r, -R) and a password (--password-file, --password-stdin) exclude each other
encrypt --password-file pw f -R | option '-R' needs a value
keygen -o new -y key | -o and -y exclude each other
keygen key | unexpected argument 'key'
keygen -y | option '-y' needs a value
decrypt --password-file pw --work-factor=12 f | unknown option '--work-factor=12'
encrypt-text --password-file pw f | unexpected argument 'f': the text is read from standard input
encrypt-text --password-file pw - | unexpected argument '-': the text is read from standard input
encrypt-text --password-file pw -- | unknown option '--'
encrypt-text --password-file pw --hex | unknown option '--hex'
encrypt-text --password-file pw --format | option '--format' needs a value
decrypt-text --password-file pw --format=age | unknown option '--format=age'
decrypt-text --password x | the password is never taken from the command line; use --password-file FILE, --password-stdin or type it when asked
decrypt-text -a nothing | unknown algorithm 'nothing'
hash --bogus=1 f | unknown option '--bogus=1'
hash f -a | option '-a' needs a value
hash --key-file | option '--key-file' needs a value
hash -a whirlpool f | unknown algorithm 'whirlpool'
hash -a hmac-sha256 f | the digest 'hmac-sha256' needs --key-file
hash --password-file pw f | unknown option '--password-file'
hash -- | no file given
checksum --md5=1 f | option '--md5' takes no value
checksum --no-name=yes f | option '--no-name' takes no value
checksum --sha2 f | unknown option '--sha2'
checksum f --output | option '--output' needs a value
checksum --output= f | the output file name is empty
checksum --no-name --no-path --no-hash-name | no path given
checksum --format xml f | unknown format 'xml' (halvane, gnu or bsd)
checksum --format gnu --no-name f | --no-name, --no-path and --no-hash-name are for --format halvane
checksum -a xxh3 f | the halvane format holds MD5, SHA-1, SHA-256, SHA-384 and SHA-512; xxh3 needs --format gnu or bsd
checksum --format bsd -a sha999 f | unknown algorithm 'sha999'
check --quiet=1 f | option '--quiet' takes no value
check --strict f --algorithm | option '--algorithm' needs a value
check -a blake2b-256 f | digest not supported: 'blake2b-256'
check -a nothing f | unknown digest 'nothing'
check --find | no file given to --find
check --find --unlisted f | --find and --unlisted do not go together
check --warn f | unknown option '--warn'
check -- | no checksum file given ("-" reads standard input)
clean-up --yes=1 d | option '--yes' takes no value
clean-up --all d | unknown option '--all'
clean-up --bogus=1 d | unknown option '--bogus=1'
clean-up d -y | unknown option '-y'
clean-up --yes | no folder given
--clean-up --yes=1 d | option '--yes' takes no value
EOF

# After "--" every argument is an operand, options and "--" alike; before it an
# option may follow its operands, and "-" is an operand.
printf 'dash' >./-f && printf 'dashes' >./--
run 0 hash -- -f -- f
[ "$(cut -d' ' -f3- out)" = "$(printf -- '-f\n--\nf')" ] || fail "hash after '--': $(cat out)"
run 0 hash f --algorithm md5 ./-f
[ "$(cut -d' ' -f3- out)" = "$(printf 'f\n./-f')" ] || fail "hash with an option after a file: $(cat out)"
tally
mkdir -- -d
run 0 clean-up -- -d
run 0 checksum --sha1 --no-path -- -f
[ "$(head -n 1 out)" = "$(printf -- '-f\r')" ] || fail "checksum after '--': $(cat out)"
tally

# Options may be repeated: the last value counts, a repeated digest is
# computed again, every flag once.
run 0 hash -a md5 -a sha1 -a md5 f
[ "$(cut -c1-4 out | tr '\n' ' ')" = "$(md5sum f | cut -c1-4 | tr a-f A-F) $(sha1sum f | cut -c1-4 | tr a-f A-F) $(md5sum f | cut -c1-4 | tr a-f A-F) " ] ||
  fail "repeated --algorithm: $(cat out)"
run 0 checksum --md5 --md5 --sha1 --no-name --no-name f
[ "$(grep -c ': ' out)" = 2 ] || fail "repeated checksum options: $(cat out)"
tally

summary
