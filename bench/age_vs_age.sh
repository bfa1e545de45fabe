#!/usr/bin/env bash
# Whole-process timings of the age format on one 1 GiB cached file: Halvane's
# module (through halvane-age-op) beside the age tool, both with a passphrase
# at work factor 18 (age's default), binary and armored. age reads its
# passphrase from a terminal: `halvane-age-op answer` runs it on a
# pseudo-terminal and types the passphrase at each prompt; that helper is part
# of the measured process, as nothing is subtracted.
#
#   bench/age_vs_age.sh [BUILD_DIR] [WORK_DIR] [RUNS]
#
# Prints the median wall time of each command over RUNS runs (after one
# warm-up), the peak resident memory (scrypt at work factor 18 takes 256 MiB
# of it in both programs), and the ratios that docs/performance.md states.
set -euo pipefail
build=${1:-build}
work=${2:-${TMPDIR:-/tmp}/halvane-bench}
runs=${3:-5}
op="$build/bin/halvane-age-op"
[ -x "$op" ] || { echo "missing $op: build first" >&2; exit 2; }
command -v age > /dev/null || { echo "age is not installed: scripts/deps.sh" >&2; exit 2; }
mkdir -p "$work"
size=$((1024 * 1048576))
in="$work/plain.bin"
if [ ! -f "$in" ] || [ "$(stat -c %s "$in")" -ne "$size" ]; then
  head -c "$size" /dev/urandom > "$in"
fi
cat "$in" > /dev/null   # into the page cache
pass="$work/age-passphrase"
printf 'a benchmark passphrase\n' > "$pass"
halvane=("$op" --passphrase-file "$pass")
agetool=("$op" --passphrase-file "$pass" answer age)

. "$(dirname "$0")/measure.sh"

out="$work/age-out"; binary="$work/age-binary.age"; armored="$work/age-armored.age"
# The files both programs decrypt, made by age.
"${agetool[@]}" -p -o "$binary" "$in"
"${agetool[@]}" -p -a -o "$armored" "$in"
cat "$binary" "$armored" > /dev/null
"${halvane[@]}" decrypt "$binary" "$out" && cmp -s "$in" "$out" || { echo "decryption gave other bytes" >&2; exit 1; }
rm -f "$out"
sync   # the files above on disk: no write-back left to slow the first runs

echo "file: 1 GiB in the page cache; work factor 18; median of $runs runs"
read -r he_w he_m < <(measure "$out" "${halvane[@]}" encrypt "$in" "$out")
read -r ae_w ae_m < <(measure "$out" "${agetool[@]}" -p -o "$out" "$in")
read -r hd_w hd_m < <(measure "$out" "${halvane[@]}" decrypt "$binary" "$out")
read -r ad_w ad_m < <(measure "$out" "${agetool[@]}" -d -o "$out" "$binary")
read -r hl_w hl_m < <(measure "$out" "${halvane[@]}" --work-factor 10 encrypt "$in" "$out")
read -r hs_w hs_m < <(measure "$out" "${halvane[@]}" encrypt /dev/null "$out")
read -r hae_w hae_m < <(measure "$out" "${halvane[@]}" --armor encrypt "$in" "$out")
read -r aae_w aae_m < <(measure "$out" "${agetool[@]}" -p -a -o "$out" "$in")
read -r had_w had_m < <(measure "$out" "${halvane[@]}" decrypt "$armored" "$out")
read -r aad_w aad_m < <(measure "$out" "${agetool[@]}" -d -o "$out" "$armored")
row "Halvane encrypt" "$he_w" "$he_m"
row "age -p" "$ae_w" "$ae_m"
row "Halvane decrypt" "$hd_w" "$hd_m"
row "age -d" "$ad_w" "$ad_m"
row "Halvane encrypt, work factor 10 (memory besides scrypt)" "$hl_w" "$hl_m"
row "Halvane encrypt of an empty file (scrypt alone)" "$hs_w" "$hs_m"
row "Halvane encrypt, armored" "$hae_w" "$hae_m"
row "age -p -a" "$aae_w" "$aae_m"
row "Halvane decrypt, armored" "$had_w" "$had_m"
row "age -d, armored" "$aad_w" "$aad_m"
echo "ratio encrypt / age -p:          $(ratio "$he_w" "$ae_w")   (target <= 0.5)"
echo "ratio decrypt / age -d:          $(ratio "$hd_w" "$ad_w")   (target <= 0.5)"
echo "ratio armored encrypt / age:     $(ratio "$hae_w" "$aae_w")"
echo "ratio armored decrypt / age:     $(ratio "$had_w" "$aad_w")"
rm -f "$out" "$binary" "$armored" "$pass"
