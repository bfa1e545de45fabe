#!/usr/bin/env bash
# Two runs started together on the same files, in place, many times, in every
# mode: no file is lost or left half done. A file that one run is processing
# is refused by the other ("being processed by another run"); a file that one
# run finished before the other reached it is processed again by the second,
# as a later run would. So for every file, decrypting its final content as
# many times as runs reported "Success!" for it gives back the original, and
# when decrypting, where a second decryption cannot succeed (hex text), at
# most one run reports success per file.
# Usage: reliability_concurrent_test.sh PATH-TO-halvane-cli [ROUNDS]
set -u
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
. "$here/support/cli_test_lib.sh"
cli=$(absolute "$1")
rounds=${2:-8}
enter_work halvane-twice

printf 'two runs password\n' >pw
mkdir -p pristine/sub
# 24 files of up to 1 MB (names unique across the tree).
for i in $(seq 1 24); do
  dir=pristine
  [ "$i" -gt 12 ] && dir=pristine/sub
  head -c $(( (i * 43691) % 1000000 )) /dev/urandom >"$dir/f$i.dat"
done
# The same files encrypted once, for the decryption rounds.
rm -rf encrypted && cp -r pristine encrypted
"$cli" encrypt --no-backup --password-file pw encrypted/f*.dat encrypted/sub >/dev/null || { echo "setup failed" >&2; exit 1; }

# The paths a log reports "Success!" for, one per line.
successes() { awk '/^In: / { cur = substr($0, 5) } /^Success!$/ { print cur }' "$@"; }

# decrypt_layers: each file of the tree decrypted as many times as counts
# says runs encrypted it, in one batch per layer: layer k decrypts, into
# layer.k, the files encrypted at least k times (the first layer from the
# tree, the next ones from the layer before). Then layer.N/NAME holds the
# file with N successes decrypted N times.
decrypt_layers() {
  local k=1 files
  rm -rf layer.*
  while :; do
    files=$(awk -v k="$k" '$1 >= k { print $2 }' counts)
    [ -n "$files" ] || break
    mkdir "layer.$k"
    if [ "$k" -gt 1 ]; then files=$(for f in $files; do echo "layer.$((k - 1))/$(basename "$f")"; done); fi
    "$cli" decrypt --password-file pw -o "layer.$k" $files >/dev/null 2>&1
    k=$((k + 1))
  done
}

refused=0
for round in $(seq 1 "$rounds"); do
  for mode in "encrypt --no-backup" "encrypt --backup" "decrypt --no-backup"; do
    set -- $mode
    direction=$1 backup=$2
    rm -rf tree
    if [ "$direction" = encrypt ]; then cp -r pristine tree; else cp -r encrypted tree; fi
    # One run lists the folders first, the other the files one by one.
    "$cli" "$direction" "$backup" --password-file pw tree/sub tree/f*.dat >log1 2>&1 &
    p1=$!
    "$cli" "$direction" "$backup" --password-file pw tree/f*.dat tree/sub >log2 2>&1 &
    p2=$!
    wait "$p1" "$p2"
    refused=$((refused + $(grep -c '^Cause: being processed by another run$' log1 log2 | awk -F: '{ s += $2 } END { print s }')))
    left=$(find tree -name '.*.halvane-*')
    [ -z "$left" ] || fail "round $round ($mode): temporary files left: $left"
    successes log1 log2 | sort | uniq -c >counts
    [ "$direction" = encrypt ] && decrypt_layers
    for original in $(cd pristine && find . -type f | sed 's|^\./||'); do
      path=$work/tree/$original
      n=$(awk -v p="$path" '$2 == p { print $1 }' counts)
      n=${n:-0}
      if [ "$direction" = encrypt ]; then
        got=tree/$original
        [ "$n" -gt 0 ] && got=layer.$n/$(basename "$original")
        cmp -s "$got" "pristine/$original" || fail "round $round ($mode): $original decrypted $n times is not the original"
      else
        [ "$n" -le 1 ] || fail "round $round ($mode): $n runs report having decrypted $original"
        want=pristine/$original
        [ "$n" -eq 0 ] && want=encrypted/$original
        cmp -s "tree/$original" "$want" || fail "round $round ($mode): $original holds neither its plain text nor its encryption"
      fi
    done
  done
done
echo "$refused refusals of a file in work by the other run in $rounds rounds"

tally

summary
