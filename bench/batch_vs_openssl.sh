#!/usr/bin/env bash
# Whole-process timings of the file batch (halvane-cli encrypt / decrypt) on
# one large cached file, beside openssl enc with the same key and IV and beside
# the engine's own Encrypt / Decrypt without the batch around it.
#
#   bench/batch_vs_openssl.sh [BUILD_DIR] [WORK_DIR] [SIZE_MIB] [RUNS]
#
# The commands run in interleaved rounds (bench/rounds.sh); prints the median
# wall and processor time of each, the peak resident memory, and the ratios
# that the targets in docs/performance.md are stated in.
set -euo pipefail
build=${1:-build}
work=${2:-${TMPDIR:-/tmp}/halvane-bench}
size_mib=${3:-1024}
runs=${4:-5}
cli="$build/bin/halvane-cli"
op="$build/bin/halvane-engine-op"
for tool in "$cli" "$op"; do [ -x "$tool" ] || { echo "missing $tool: build first" >&2; exit 2; }; done
mkdir -p "$work/in" "$work/enc" "$work/dec"
in="$work/in/plain.bin"
if [ ! -f "$in" ] || [ "$(stat -c %s "$in")" -ne $((size_mib * 1048576)) ]; then
  head -c $((size_mib * 1048576)) /dev/urandom > "$in"
fi
cat "$in" > /dev/null   # into the page cache
pw="$work/password"
printf 'benchmark-password\n' > "$pw"
read -r key iv < <("$op" keys benchmark-password)

. "$(dirname "$0")/measure.sh"

enc="$work/enc/plain.bin"
# The encrypted input of the decryptions, made once.
"$cli" encrypt --no-hex --password-file "$pw" --output-dir "$work/enc" "$in" > /dev/null
cp "$enc" "$work/in/cipher.bin"
cin="$work/in/cipher.bin"
cat "$cin" > /dev/null

. "$(dirname "$0")/rounds.sh"
# Each command's output goes to the same place, removed before each run:
# the batch writes plain.bin (or cipher.bin) into its output folder, so the
# others write there too. (Paths without blanks: each command is split on them.)
names=("halvane-cli encrypt --no-hex --output-dir" "openssl enc -aes-256-cbc"
  "engine Encrypt alone (halvane-engine-op)" "halvane-cli encrypt --hex --output-dir"
  "engine Encrypt hex on alone (halvane-engine-op)"
  "halvane-cli decrypt --no-hex --output-dir" "openssl enc -d -aes-256-cbc" "engine Decrypt alone (halvane-engine-op)")
commands=("$cli encrypt --no-hex --password-file $pw --output-dir $work/enc $in"
  "openssl enc -aes-256-cbc -K $key -iv $iv -in $in -out $enc"
  "$op encrypt benchmark-password $in $enc"
  "$cli encrypt --hex --password-file $pw --output-dir $work/enc $in"
  "$op encrypt benchmark-password $in $enc hex"
  "$cli decrypt --no-hex --password-file $pw --output-dir $work/dec $cin"
  "openssl enc -d -aes-256-cbc -K $key -iv $iv -in $cin -out $work/dec/cipher.bin"
  "$op decrypt benchmark-password $cin $work/dec/cipher.bin")
rounds_remove=("$enc" "$work/dec/cipher.bin")
run_rounds "$runs"
"$cli" decrypt --no-hex --password-file "$pw" --output-dir "$work/dec" "$cin" > /dev/null
cmp -s "$in" "$work/dec/cipher.bin" || { echo "the batch's decryption differs from the original" >&2; exit 1; }
echo "file: $size_mib MiB in the page cache"
print_rounds
echo "ratio batch encrypt / openssl enc:     $(ratios 0 1)   (target <= 0.7)"
echo "ratio batch decrypt / openssl enc -d:  $(ratios 5 6)   (target <= 0.6)"
echo "ratio batch hex on / hex off:          $(ratios 3 0)   (target <= 1.3)"
echo "ratio engine hex on / hex off:         $(ratios 4 2)   (for reference)"
echo "ratio batch encrypt / engine Encrypt:  $(ratios 0 2)   (target about 1)"
echo "ratio batch hex on / engine hex on:    $(ratios 3 4)   (target about 1)"
echo "ratio batch decrypt / engine Decrypt:  $(ratios 5 7)   (target about 1)"
rm -f "$enc" "$cin" "$work/dec/cipher.bin"
