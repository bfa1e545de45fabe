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
# wait_for COMMAND...: true as soon as COMMAND succeeds, within ten seconds.
wait_for() {
  local _
  for _ in $(seq 200); do
    "$@" && return 0
    sleep 0.05
  done
  return 1
}
