#!/usr/bin/env bash
# The output's file system full: the job's error line, status 1, the original
# intact under its own name and no partial output left, in both directions,
# in place and into an output folder. The full file system is a 1 MiB tmpfs
# when one can be mounted, and a limit on the file size (write() failing with
# EFBIG; the program ignores SIGXFSZ) in any case.
# Usage: reliability_full_test.sh PATH-TO-halvane-cli
set -u
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
. "$here/support/cli_test_lib.sh"
cli=$(absolute "$1")
enter_work halvane-full
mounted=
cleanup() {
  [ -n "$mounted" ] && umount "$mounted"
  remove_work
}
trap cleanup EXIT

printf 'full disk password\n' >pw
# 700 000 bytes: two copies do not fit on the 1 MiB tmpfs, nor one beside the filler.
head -c 700000 /dev/urandom >big.plain
mkdir encdir && "$cli" encrypt --no-hex --password-file pw -o encdir big.plain >/dev/null && mv encdir/big.plain big.enc
[ -f big.enc ] || { echo "cannot make the encrypted input" >&2; exit 1; }

# run_full KIND DIRECTION PLACE: one batch of one file whose output cannot be
# written in full. KIND: tmpfs (the folder `small` is a full file system) or
# ulimit (every file the process writes is limited to 600 KiB).
run_full() {
  local kind=$1 direction=$2 place=$3 source=big.plain
  [ "$direction" = decrypt ] && source=big.enc
  local what="$kind, $direction, $place"
  rm -rf case && mkdir case case/out
  local dir=case out=case/out
  if [ "$kind" = tmpfs ]; then
    find small -mindepth 1 -delete
    if [ "$place" = "in place" ]; then dir=small; else out=small && head -c 500000 /dev/zero >small/filler; fi
  fi
  cp "$source" "$dir/f.dat"
  local args=(--no-hex --password-file pw)
  [ "$place" = "into a folder" ] && args+=(--output-dir "$out")
  (
    # SIGXFSZ keeps its default here: the program itself must ignore it.
    [ "$kind" = ulimit ] && ulimit -f 600
    exec "$cli" "$direction" "${args[@]}" "$dir/f.dat"
  ) >log 2>err
  local status=$?
  [ "$status" -eq 1 ] || fail "$what: exit status $status, expected 1: $(cat log err)"
  grep -qx 'Error... Unable to process file!' log || fail "$what: no error line: $(cat log)"
  grep -q '^Success!' log && fail "$what: reported success"
  tail -n 1 log | grep -qx 'Done.' || fail "$what: the log does not end with Done."
  cmp -s "$source" "$dir/f.dat" || fail "$what: the original is not intact under its own name"
  local left
  left=$(ls -A "$dir" | grep -vx 'f.dat\|out\|filler')
  [ -z "$left" ] || fail "$what: files left beside the original: $left"
  [ "$place" = "into a folder" ] && [ -n "$(ls -A "$out" | grep -vx filler)" ] && fail "$what: partial output left: $(ls -A "$out")"
}

kinds=ulimit
mkdir small
if mount -t tmpfs -o size=1m halvane-full "$work/small" 2>/dev/null; then
  mounted=$work/small
  kinds="tmpfs ulimit"
else
  echo "no tmpfs can be mounted here: the file size limit alone stands for a full file system"
fi
for kind in $kinds; do
  for direction in encrypt decrypt; do
    for place in "in place" "into a folder"; do
      run_full "$kind" "$direction" "$place"
    done
  done
done

# A full output folder does not stop the batch: the next (small) row is still done.
if [ -n "$mounted" ]; then
  find small -mindepth 1 -delete
  head -c 500000 /dev/zero >small/filler
  rm -rf case && mkdir case && cp big.plain case/a.dat && printf 'small' >case/b.dat
  "$cli" encrypt --password-file pw -o small case/a.dat case/b.dat >log 2>&1
  [ $? -eq 1 ] || fail "a batch with one full output did not exit with 1"
  [ "$(grep -c '^Success!' log)" -eq 1 ] && [ -f small/b.dat ] && [ ! -e small/a.dat ] ||
    fail "after a full output the next row was not done, or the failed output stayed: $(cat log; ls small)"
fi

tally

summary
