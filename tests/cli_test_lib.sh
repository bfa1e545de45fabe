# Shared by the halvane-cli test scripts (sourced): counting cases and waiting.
# A case calls `fail` for each thing wrong and `tally` at its end; the script
# ends with the summary line "N passed, N failed".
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
# run WANTED-STATUS ARGUMENT...: halvane-cli ($cli) with its output in out and
# err; a different exit status is a failure.
run() {
  local want=$1
  shift
  "$cli" "$@" >out 2>err
  local got=$?
  [ "$got" -eq "$want" ] || fail "'$*' exited with $got, expected $want; stderr: $(cat err)"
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
