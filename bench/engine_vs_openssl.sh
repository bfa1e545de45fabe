#!/usr/bin/env bash
# Whole-process timings of the engines on one large cached file, beside the
# same work done by the openssl command-line tool.
#
#   bench/engine_vs_openssl.sh [BUILD_DIR] [WORK_DIR] [SIZE_MIB] [RUNS]
#
# Prints the median wall time of each command over RUNS runs (after one
# warm-up), the peak resident memory, and the ratios that the targets in
# docs/performance.md are stated in.
set -euo pipefail
build=${1:-build}
work=${2:-${TMPDIR:-/tmp}/halvane-bench}
size_mib=${3:-1024}
runs=${4:-5}
op="$build/bin/halvane-engine-op"
[ -x "$op" ] || { echo "missing $op: build first" >&2; exit 2; }
mkdir -p "$work"
in="$work/plain.bin"
if [ ! -f "$in" ] || [ "$(stat -c %s "$in")" -ne $((size_mib * 1048576)) ]; then
  head -c $((size_mib * 1048576)) /dev/urandom > "$in"
fi
cat "$in" > /dev/null   # into the page cache
read -r key iv < <("$op" keys benchmark-password)

. "$(dirname "$0")/measure.sh"

enc="$work/enc.bin"; hex="$work/enc.hex"; dec="$work/dec.bin"; ref="$work/ref.bin"
"$op" encrypt benchmark-password "$in" "$enc"

speed=$(openssl speed -evp aes-256-cbc -bytes 262144 -seconds 3 2>/dev/null | awk '/^AES-256-CBC/ { sub("k", "", $2); print $2 }')
limit=$(awk -v kb="$speed" -v mib="$size_mib" 'BEGIN { printf "%.3f", mib * 1048576 / (kb * 1000) }')

echo "file: $size_mib MiB in the page cache; median of $runs runs"
read -r e_w e_m < <(measure "$ref" "$op" encrypt benchmark-password "$in" "$ref")
read -r oe_w oe_m < <(measure "$ref" openssl enc -aes-256-cbc -K "$key" -iv "$iv" -in "$in" -out "$ref")
read -r h_w h_m < <(measure "$hex" "$op" encrypt benchmark-password "$in" "$hex" hex)
read -r d_w d_m < <(measure "$dec" "$op" decrypt benchmark-password "$enc" "$dec")
read -r od_w od_m < <(measure "$dec" openssl enc -d -aes-256-cbc -K "$key" -iv "$iv" -in "$enc" -out "$dec")
row "AES-256-CBC single-stream limit (openssl speed)" "$limit" 0
row "Encrypt (hex off)" "$e_w" "$e_m"
row "openssl enc -aes-256-cbc" "$oe_w" "$oe_m"
row "Encrypt (hex on)" "$h_w" "$h_m"
row "Decrypt" "$d_w" "$d_m"
row "openssl enc -d -aes-256-cbc" "$od_w" "$od_m"
echo "ratio Encrypt / limit:           $(ratio "$e_w" "$limit")   (target <= 1.3)"
echo "ratio Decrypt / openssl enc -d:  $(ratio "$d_w" "$od_w")   (target <= 0.6)"
echo "ratio hex on / hex off:          $(ratio "$h_w" "$e_w")   (target <= 1.3)"
for pair in "7 md5" "0 sha1" "2 sha256" "3 sha384" "4 sha512"; do
  set -- $pair
  read -r w m < <(measure "" "$op" hash "$1" "$in")
  read -r ow om < <(measure "" openssl dgst "-$2" "$in")
  row "ComputeHash $2" "$w" "$m"
  row "openssl dgst -$2" "$ow" "$om"
  echo "ratio ComputeHash / openssl dgst ($2): $(ratio "$w" "$ow")   (target <= 1.1)"
done
rm -f "$enc" "$hex" "$dec" "$ref"
