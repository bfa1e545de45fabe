# Shared by the shell tests (sourced, by bash): the program's path, a work
# folder, counting cases, running commands, waiting, and the summary line.
# A case calls `fail` for each thing wrong and `tally` at its end; the script
# ends with `summary`, which prints "N passed, N failed" and gives the status.
passed=0
failed=0
case_ok=1
fail() {
  echo "FAIL: $*" >&2
  case_ok=0
}
tally() {
  if [ "$case_ok" -eq 1 ]; then passed=$((passed + 1)); else failed=$((failed + 1)); fi
  case_ok=1
}
# summary: the line "N passed, N failed" (a failure since the last tally
# counts as a failed case); the status is 0 only when no case failed.
summary() {
  [ "$case_ok" -eq 1 ] || tally
  echo "$passed passed, $failed failed"
  [ "$failed" -eq 0 ]
}

# absolute PATH: PATH from the root, so that it still holds after a cd.
absolute() { echo "$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"; }

# enter_work STEM: a new folder below $TMPDIR (or /tmp) as $work, its path
# without links, and the current folder. It goes on exit with all in it
# (files made unreadable included), unless KEEP is set; a script with more to
# undo sets its own EXIT trap and calls remove_work from it.
enter_work() {
  work=$(mktemp -d "${TMPDIR:-/tmp}/$1.XXXXXX") || exit 1
  trap remove_work EXIT
  cd "$work" || exit 1
  work=$(pwd -P)
}
remove_work() {
  [ -n "${KEEP:-}" ] && return
  chmod -R u+rwx "$work" 2>/dev/null
  rm -rf "$work"
}

# expect_status WANTED COMMAND...: COMMAND with its output in out and err; a
# different exit status is a failure.
expect_status() {
  local want=$1
  shift
  "$@" >out 2>err
  local got=$?
  [ "$got" -eq "$want" ] || fail "'$*' exited with $got, expected $want; stderr: $(cat err)"
}
# run WANTED-STATUS ARGUMENT...: expect_status for halvane-cli ($cli).
run() {
  local want=$1
  shift
  expect_status "$want" "$cli" "$@"
}
# same FILE EXPECTED WHAT: FILE holds exactly the bytes of EXPECTED (the
# failure shows where they differ).
same() {
  cmp -s "$1" "$2" || fail "$3: the bytes differ from the expected ones:
$(diff <(od -c "$2") <(od -c "$1") | head -20)"
}

# wait_for COMMAND...: true as soon as COMMAND succeeds, within a minute (a
# loaded machine may take that long to start a program).
wait_for() {
  local _
  for _ in $(seq 1200); do
    "$@" && return 0
    sleep 0.05
  done
  return 1
}
# help_lists COMMAND WORD...: "COMMAND --help" mentions every WORD, and
# "halvane-cli --help" lists COMMAND.
help_lists() {
  local command=$1 word
  shift
  run 0 "$command" --help
  for word in "$@"; do
    grep -qF -- "$word" out || fail "the help of $command does not mention '$word'"
  done
  run 0 --help
  grep -q "^  $command " out || fail "the command list lacks $command"
}
