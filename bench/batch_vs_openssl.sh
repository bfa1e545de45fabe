#!/usr/bin/env bash
# Whole-process timings of the file batch (halvane-cli encrypt / decrypt) on
# one large cached file, beside openssl enc with the same key and IV and beside
# the engine's own Encrypt / Decrypt without the batch around it.
#
#   bench/batch_vs_openssl.sh [BUILD_DIR] [WORK_DIR] [SIZE_MIB] [RUNS]
#
# Prints the median wall time of each command over RUNS runs (after one
# warm-up), the peak resident memory, and the ratios that the targets in
# docs/performance.md are stated in.
set -euo pipefail
build=${1:-build}
work=${2:-${TMPDIR:-/tmp}/halvane-bench}
size_mib=${3:-1024}
runs=${4:-5}
cli="$build/bin/halvane-cli"
op="$build/bin/halvane-engine-op"
for tool in "$cli" "$op"; do [ -x "$tool" ] || { echo "missing $tool: build first" >&2; exit 2; }; done
mkdir -p "$work/in" "$work/enc" "$work/hex" "$work/dec" "$work/ref"
in="$work/in/plain.bin"
if [ ! -f "$in" ] || [ "$(stat -c %s "$in")" -ne $((size_mib * 1048576)) ]; then
  head -c $((size_mib * 1048576)) /dev/urandom > "$in"
fi
cat "$in" > /dev/null   # into the page cache
pw="$work/password"
printf 'benchmark-password\n' > "$pw"
read -r key iv < <("$op" keys benchmark-password)

. "$(dirname "$0")/measure.sh"

enc="$work/enc/plain.bin"; hex="$work/hex/plain.bin"; dec="$work/dec/plain.bin"; ref="$work/ref/plain.bin"
# The encrypted input of the decryptions, made once.
"$cli" encrypt --no-hex --password-file "$pw" --output-dir "$work/enc" "$in" > /dev/null
cp "$enc" "$work/in/cipher.bin"
cin="$work/in/cipher.bin"
cat "$cin" > /dev/null

echo "file: $size_mib MiB in the page cache; median of $runs runs"
read -r be_w be_m < <(measure "$enc" "$cli" encrypt --no-hex --password-file "$pw" --output-dir "$work/enc" "$in")
read -r oe_w oe_m < <(measure "$ref" openssl enc -aes-256-cbc -K "$key" -iv "$iv" -in "$in" -out "$ref")
read -r ee_w ee_m < <(measure "$ref" "$op" encrypt benchmark-password "$in" "$ref")
read -r bh_w bh_m < <(measure "$hex" "$cli" encrypt --hex --password-file "$pw" --output-dir "$work/hex" "$in")
read -r eh_w eh_m < <(measure "$ref" "$op" encrypt benchmark-password "$in" "$ref" hex)
read -r bd_w bd_m < <(measure "$work/dec/cipher.bin" "$cli" decrypt --no-hex --password-file "$pw" --output-dir "$work/dec" "$cin")
read -r od_w od_m < <(measure "$dec" openssl enc -d -aes-256-cbc -K "$key" -iv "$iv" -in "$cin" -out "$dec")
read -r ed_w ed_m < <(measure "$dec" "$op" decrypt benchmark-password "$cin" "$dec")
cmp -s "$in" "$work/dec/cipher.bin" || { echo "the batch's decryption differs from the original" >&2; exit 1; }
row "halvane-cli encrypt --no-hex --output-dir" "$be_w" "$be_m"
row "openssl enc -aes-256-cbc" "$oe_w" "$oe_m"
row "engine Encrypt alone (halvane-engine-op)" "$ee_w" "$ee_m"
row "halvane-cli encrypt --hex --output-dir" "$bh_w" "$bh_m"
row "engine Encrypt hex on alone (halvane-engine-op)" "$eh_w" "$eh_m"
row "halvane-cli decrypt --no-hex --output-dir" "$bd_w" "$bd_m"
row "openssl enc -d -aes-256-cbc" "$od_w" "$od_m"
row "engine Decrypt alone (halvane-engine-op)" "$ed_w" "$ed_m"
echo "ratio batch encrypt / openssl enc:     $(ratio "$be_w" "$oe_w")   (target <= 0.7)"
echo "ratio batch decrypt / openssl enc -d:  $(ratio "$bd_w" "$od_w")   (target <= 0.6)"
echo "ratio batch hex on / hex off:          $(ratio "$bh_w" "$be_w")   (target <= 1.3)"
echo "ratio engine hex on / hex off:         $(ratio "$eh_w" "$ee_w")   (for reference)"
echo "ratio batch encrypt / engine Encrypt:  $(ratio "$be_w" "$ee_w")   (target about 1)"
echo "ratio batch hex on / engine hex on:    $(ratio "$bh_w" "$eh_w")   (target about 1)"
echo "ratio batch decrypt / engine Decrypt:  $(ratio "$bd_w" "$ed_w")   (target about 1)"
rm -f "$enc" "$hex" "$dec" "$ref" "$cin" "$work/dec/cipher.bin"
