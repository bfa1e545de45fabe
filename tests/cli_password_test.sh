#!/usr/bin/env bash
# halvane-cli's password sources: what --password-file, --password-stdin and the
# terminal prompt accept and refuse, and the terminal's echo after each signal
# that reaches the prompt (driven through a pseudo-terminal by script).
# Usage: cli_password_test.sh PATH-TO-halvane-cli
set -u
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
. "$here/support/cli_test_lib.sh"
cli=$(absolute "$1")
enter_work halvane-cli-password
trap 'exec 3>&- 2>/dev/null; remove_work' EXIT

# echo_of STTY-A-OUTPUT: "echo" or "-echo".
echo_of() { tr ' ;' '\n\n' <<<"$1" | grep -x -- '-\?echo'; }

printf 'plain text that must survive every refusal\n' >plain
cp plain target
printf 'secret one\n' >pw
"$cli" encrypt --no-backup --password-file pw target >/dev/null 2>&1 || { echo "cannot make the fixture" >&2; exit 1; }
cp target sealed  # what the target holds while nothing touches it

# A refused password leaves the target as it was and makes no backup.
untouched() {
  cmp -s target sealed || fail "$1: the target was changed"
  [ -e _bak_target ] && fail "$1: a backup was made"
  rm -f _bak_target
  cp sealed target
}

# Password sources that are refused: status 2, a message naming the cause,
# nothing done to the file. Columns: name | source | input | expected message.
printf 'caf\351\n' >latin1
printf 'abc\000xyz\n' >nul
printf '\300\257\n' >overlong
printf '\355\240\200\n' >surrogate
printf ' \t\r\n' >blank
mkdir folder
mkfifo fifo
head -c 1048577 /dev/zero | tr '\0' x >big
{ cat big; echo; } >big-line
while IFS='|' read -r name source input message; do
  case $source in
    file) args=(--password-file "$input") stdin=/dev/null ;;
    stdin) args=(--password-stdin) stdin=$input ;;
  esac
  timeout 20 "$cli" decrypt --no-backup "${args[@]}" target <"$stdin" >out 2>err
  status=$?
  [ "$status" -eq 2 ] || fail "$name: exited with $status, expected 2"
  grep -qF -- "$message" err || fail "$name: expected '$message', got: $(cat err)"
  [ -s out ] && fail "$name: the batch ran: $(cat out)"
  untouched "$name"
  tally
done <<'EOF'
not UTF-8 in a file|file|latin1|halvane-cli: the password is not valid UTF-8 text
not UTF-8 on stdin|stdin|latin1|halvane-cli: the password is not valid UTF-8 text
overlong form on stdin|stdin|overlong|halvane-cli: the password is not valid UTF-8 text
surrogate on stdin|stdin|surrogate|halvane-cli: the password is not valid UTF-8 text
zero byte in a file|file|nul|halvane-cli: the password holds a zero byte
zero byte on stdin|stdin|nul|halvane-cli: the password holds a zero byte
blanks only|file|blank|halvane-cli: Please enter a password!
/dev/zero as the file|file|/dev/zero|halvane-cli: /dev/zero: cannot read the password file: it is a device, not a regular file
/dev/zero as stdin|stdin|/dev/zero|halvane-cli: cannot read the password from standard input: its first line is longer than 1 MiB
a first line of 1 MiB + 1 on stdin|stdin|big-line|halvane-cli: cannot read the password from standard input: its first line is longer than 1 MiB
a folder|file|folder|halvane-cli: folder: cannot read the password file: it is a folder, not a regular file
a fifo without a writer|file|fifo|halvane-cli: fifo: cannot read the password file: it is a fifo, not a regular file
a file of 1 MiB + 1|file|big|halvane-cli: big: cannot read the password file: it is larger than 1 MiB
a missing file|file|missing|halvane-cli: missing: cannot read the password file: No such file or directory
EOF

# Accepted: a CR LF line end, a file of exactly 1 MiB, a non-ASCII password;
# each gives the key that the same password from the other source gives.
{ printf 'secret one\r\n'; head -c $((1048576 - 12)) /dev/zero | tr '\0' y; } >crlf-1mib
[ "$(wc -c <crlf-1mib)" -eq 1048576 ] || fail "the 1 MiB fixture has the wrong size"
timeout 20 "$cli" decrypt --no-backup --password-file crlf-1mib target >out 2>err ||
  fail "a CR LF file of exactly 1 MiB was refused: $(cat err)"
cmp -s target plain || fail "the CR LF line end was taken as part of the password"
printf 'h\303\251 \342\234\223 \357\277\275\n' >unicode  # é, a check mark, U+FFFD itself
"$cli" encrypt --no-backup --password-file unicode target >out 2>err || fail "a UTF-8 password was refused: $(cat err)"
"$cli" decrypt --no-backup --password-stdin target <unicode >out 2>err || fail "a UTF-8 password on stdin: $(cat err)"
cmp -s target plain || fail "a UTF-8 password gave different keys from a file and from stdin"
cp sealed target
tally

# A password file that the user may not read: run as an unprivileged user,
# since root reads it anyway.
if [ "$(id -u)" -eq 0 ]; then
  mkdir -m 0777 perm
  chmod 0755 "$work"
  cp sealed perm/target
  chown 65534:65534 perm/target
  printf 'secret one\n' >perm/pw && chmod 0600 perm/pw
  setpriv --reuid=65534 --regid=65534 --clear-groups "$cli" decrypt --no-backup --password-file perm/pw perm/target \
    </dev/null >out 2>err
  status=$?
  [ "$status" -eq 2 ] || fail "an unreadable password file: exited with $status, expected 2"
  grep -qxF 'halvane-cli: perm/pw: cannot read the password file: Permission denied' err ||
    fail "an unreadable password file: $(cat err)"
  cmp -s perm/target sealed || fail "an unreadable password file: the target was changed"
  tally
else
  echo "skipped: the unreadable password file (needs root to switch to an unprivileged user)"
fi

# The terminal prompt, in a pseudo-terminal made by script. In it a shell
# with job control (as an interactive one) runs the command in a process group
# of its own, records the terminal's name and the command's process id, takes
# a stop as an interactive user would (the terminal settings while stopped are
# recorded, then "fg"), and prints the exit status and the terminal's echo
# setting once the command has ended. Typed lines go to script's input.
cat >session.sh <<'EOF'
set -m
tty >tty.name
# (Signals that a background start left ignored are set back to their defaults.)
sh -c 'echo $$ >cli.pid; exec env --default-signal=INT,QUIT,HUP,TERM,TSTP "$0" "$@"' "$@"
status=$?
while [ "$status" -eq 148 ]; do  # stopped by SIGTSTP
  stty -a >stopped.stty
  fg >/dev/null
  status=$?
done
printf "\nexit=%s\n" "$status"  # on a line of its own after an interrupted prompt
echo "after=$(stty -a | tr ' ;' '\n\n' | grep -x -- '-\?echo')"
EOF
session_pid=
start_session() {
  rm -f tty.name cli.pid stopped.stty session.out typed
  mkfifo typed
  timeout 60 script -qec "bash session.sh '$cli' $*" /dev/null <typed >session.out 2>&1 &
  session_pid=$!
  exec 3>typed
}
prompts() { grep -o 'Password: ' session.out | wc -l; }
prompt_waiting() { [ -s cli.pid ] && [ -s tty.name ] && [ "$(prompts)" -ge "${1:-1}" ]; }
terminal_echo() { echo_of "$(stty -F "$(cat tty.name)" -a)"; }
end_session() {
  if ! wait_for grep -q '^after=' session.out; then
    fail "$1: the command did not end"
    [ -s cli.pid ] && kill -KILL "$(cat cli.pid)" 2>/dev/null
  fi
  wait "$session_pid"
  exec 3>&-
  tr -d '\r' <session.out >session.txt
  grep -qx "exit=$2" session.txt || fail "$1: expected exit=$2: $(cat session.txt)"
  grep -qx 'after=echo' session.txt || fail "$1: echo is off after the command ended"
}

# SIGINT, SIGTERM, SIGHUP and SIGQUIT while the prompt waits: the terminal gets
# its echo back and the command ends with status 1, the file untouched.
for sig in INT TERM HUP QUIT; do
  start_session decrypt --no-backup target
  if wait_for prompt_waiting; then
    [ "$(terminal_echo)" = -echo ] || fail "SIG$sig: echo was not off at the prompt"
    kill -"$sig" "$(cat cli.pid)"
  else
    fail "SIG$sig: no prompt: $(cat session.out)"
  fi
  end_session "SIG$sig" 1
  untouched "SIG$sig"
  tally
done

# SIGTSTP: stopped with echo on; on "fg" echo is off again, the prompt is
# shown again, and the password typed then decrypts.
start_session decrypt --no-backup target
if wait_for prompt_waiting; then
  kill -TSTP "$(cat cli.pid)"
  if wait_for test -s stopped.stty; then
    [ "$(echo_of "$(cat stopped.stty)")" = echo ] || fail "SIGTSTP: echo was off while the command was stopped"
  else
    fail "SIGTSTP: the command did not stop"
  fi
  if wait_for prompt_waiting 2; then
    [ "$(terminal_echo)" = -echo ] || fail "SIGTSTP: echo was not turned off again on resuming"
    printf 'secret one\n' >&3
  else
    fail "SIGTSTP: the prompt was not shown again: $(cat session.out)"
  fi
else
  fail "SIGTSTP: no prompt: $(cat session.out)"
fi
end_session SIGTSTP 0
cmp -s target plain || fail "SIGTSTP: the password typed after resuming did not decrypt"
grep -q 'secret one' session.out && fail "SIGTSTP: the password was echoed"
cp sealed target
tally

# Typed passwords are held to the rules of the other sources; a refused first
# entry is not asked to be confirmed.
while IFS='|' read -r name typed message; do
  start_session encrypt --no-backup target
  if wait_for prompt_waiting; then
    printf "$typed"'\n' >&3
  else
    fail "$name: no prompt: $(cat session.out)"
  fi
  end_session "$name" 2
  grep -qF "$message" session.out || fail "$name: expected '$message': $(cat session.out)"
  grep -q 'Confirm password' session.out && fail "$name: a refused password was to be confirmed"
  untouched "$name"
  tally
done <<'EOF'
typed not UTF-8|caf\351|halvane-cli: the password is not valid UTF-8 text
typed zero byte|abc\000xyz|halvane-cli: the password holds a zero byte
EOF

summary
