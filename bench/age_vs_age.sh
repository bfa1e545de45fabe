#!/usr/bin/env bash
# Whole-process timings of the age format on one 1 GiB cached file: Halvane's
# module (through halvane-age-op) beside the age tool, both with a passphrase
# at work factor 18 (age's default), binary and armored, and scrypt alone (an
# empty file). age reads its passphrase from a terminal: `halvane-age-op
# answer` runs it on a pseudo-terminal and types the passphrase at each
# prompt; that helper is part of the measured process, as nothing is
# subtracted.
#
#   bench/age_vs_age.sh [BUILD_DIR] [WORK_DIR] [RUNS]
#
# The commands are measured interleaved (one round runs each once, in turn),
# so that a machine shared with other work weighs on all of them alike. Prints
# the median wall and processor (user + system) time of each over RUNS rounds
# after one warm-up round, the peak resident memory (scrypt at work factor 18
# takes 256 MiB of it in both programs), and the ratios that
# docs/performance.md states.
set -euo pipefail
build=${1:-build}
work=${2:-${TMPDIR:-/tmp}/halvane-bench}
runs=${3:-5}
op="$build/bin/halvane-age-op"
[ -x "$op" ] || { echo "missing $op: build first" >&2; exit 2; }
command -v age > /dev/null || { echo "age is not installed: scripts/deps.sh" >&2; exit 2; }
mkdir -p "$work"

. "$(dirname "$0")/measure.sh"
. "$(dirname "$0")/rounds.sh"
in="$work/plain.bin"
large_file "$in" 1024
cat "$in" > /dev/null   # into the page cache
pass="$work/age-passphrase"
printf 'a benchmark passphrase\n' > "$pass"
halvane=("$op" --passphrase-file "$pass")
agetool=("$op" --passphrase-file "$pass" answer age)

out="$work/age-out"; binary="$work/age-binary.age"; armored="$work/age-armored.age"
# The files both programs decrypt, made by age.
"${agetool[@]}" -p -o "$binary" "$in"
"${agetool[@]}" -p -a -o "$armored" "$in"
cat "$binary" "$armored" > /dev/null
"${halvane[@]}" decrypt "$binary" "$out" && cmp -s "$in" "$out" || { echo "decryption gave other bytes" >&2; exit 1; }
rm -f "$out"
sync   # the files above on disk: no write-back left to slow the first runs

names=("Halvane encrypt" "age -p"
  "Halvane decrypt" "age -d"
  "Halvane encrypt of an empty file (scrypt alone)" "age -p of an empty file"
  "Halvane encrypt, work factor 10 (memory besides scrypt)"
  "Halvane encrypt, armored" "age -p -a"
  "Halvane decrypt, armored" "age -d, armored")
# (the paths must not hold blanks: each command is split on them)
h="$op --passphrase-file $pass"; a="$op --passphrase-file $pass answer age"
commands=("$h encrypt $in $out" "$a -p -o $out $in"
  "$h decrypt $binary $out" "$a -d -o $out $binary"
  "$h encrypt /dev/null $out" "$a -p -o $out /dev/null"
  "$h --work-factor 10 encrypt $in $out"
  "$h --armor encrypt $in $out" "$a -p -a -o $out $in"
  "$h decrypt $armored $out" "$a -d -o $out $armored")
rounds_remove=("$out")
run_rounds "$runs"
echo "file: 1 GiB in the page cache; work factor 18"
print_rounds
w=("${wall[@]}"); c=("${cpu[@]}")
echo "ratio encrypt / age -p:          wall $(ratio "${w[0]}" "${w[1]}"), CPU $(ratio "${c[0]}" "${c[1]}")   (target <= 0.6)"
echo "ratio decrypt / age -d:          wall $(ratio "${w[2]}" "${w[3]}"), CPU $(ratio "${c[2]}" "${c[3]}")   (target <= 0.6)"
echo "ratio scrypt alone / age's:      wall $(ratio "${w[4]}" "${w[5]}"), CPU $(ratio "${c[4]}" "${c[5]}")   (target <= 1.0)"
echo "ratio armored encrypt / age:     wall $(ratio "${w[7]}" "${w[8]}"), CPU $(ratio "${c[7]}" "${c[8]}")"
echo "ratio armored decrypt / age:     wall $(ratio "${w[9]}" "${w[10]}"), CPU $(ratio "${c[9]}" "${c[10]}")"
rm -f "$out" "$binary" "$armored" "$pass" "$work/time"
