#!/usr/bin/env bash
# Throughput of the modern digests of "halvane-cli hash" against the tools
# they are checked against: BLAKE2b-512 beside b2sum, XXH3-64 beside
# xxhsum -H3 (and XXH3-128 beside xxhsum -H2), on one large file in the page
# cache, whole processes.
#
#   bench/digests_vs_b2sum_xxhsum.sh [BUILD_DIR] [WORK_DIR] [RUNS] [MIB]
#
# The commands are measured interleaved (one round runs each once, in turn),
# so that a machine shared with other work weighs on all of them alike; each
# gets its median wall time over RUNS rounds after one warm-up round. Prints
# the medians, the throughput and the ratios stated in docs/performance.md.
set -euo pipefail
build=${1:-build}
work=${2:-${TMPDIR:-/tmp}/halvane-digest-bench}
runs=${3:-7}
size_mib=${4:-1024}
cli=$(realpath "$build/bin/halvane-cli")
[ -x "$cli" ] || { echo "missing $cli: build first" >&2; exit 2; }
for tool in b2sum xxhsum; do command -v "$tool" > /dev/null || { echo "missing $tool" >&2; exit 2; }; done

. "$(dirname "$0")/measure.sh"
mkdir -p "$work"
big="$(realpath "$work")/large.bin"
large_file "$big" "$size_mib"
cat "$big" > /dev/null # into the page cache

# The values agree before anything is timed.
[ "$("$cli" hash -a blake2b-512 "$big" | cut -d' ' -f1 | tr A-F a-f)" = "$(b2sum "$big" | cut -d' ' -f1)" ] ||
  { echo "BLAKE2b-512 differs from b2sum" >&2; exit 1; }
[ "$("$cli" hash -a xxh3 "$big" | cut -d' ' -f1 | tr A-F a-f)" = "$(xxhsum -H3 "$big" 2> /dev/null | sed 's/.* = //')" ] ||
  { echo "XXH3 differs from xxhsum" >&2; exit 1; }

names=("halvane-cli hash -a blake2b-512" "b2sum" "halvane-cli hash -a xxh3" "xxhsum -H3"
  "halvane-cli hash -a xxh128" "xxhsum -H2")
commands=("$cli hash -a blake2b-512" "b2sum" "$cli hash -a xxh3" "xxhsum -H3" "$cli hash -a xxh128" "xxhsum -H2")
declare -A walls
for round in $(seq 0 "$runs"); do
  for i in "${!commands[@]}"; do
    # shellcheck disable=SC2086
    /usr/bin/time -f '%e' -o "$work/time" ${commands[$i]} "$big" > /dev/null 2> /dev/null
    t=$(tail -n 1 "$work/time")
    [ "$round" -eq 0 ] && continue
    walls[$i]="${walls[$i]:-} $t"
  done
done
median() { printf '%s\n' $1 | sort -g | sed -n "$(( (runs + 1) / 2 ))p"; }
echo "file: $size_mib MiB in the page cache; median of $runs interleaved rounds"
declare -a med
for i in "${!commands[@]}"; do
  med[$i]=$(median "${walls[$i]}")
  printf '%-36s %6s s %8s MiB/s\n' "${names[$i]}" "${med[$i]}" \
    "$(awk -v m="$size_mib" -v s="${med[$i]}" 'BEGIN { printf "%.0f", (s > 0 ? m / s : 0) }')"
done
echo "BLAKE2b-512: halvane-cli / b2sum = $(ratio "${med[0]}" "${med[1]}") (target at most 1.00)"
echo "XXH3-64: halvane-cli / xxhsum -H3 = $(ratio "${med[2]}" "${med[3]}") (target at most 1.00)"
echo "XXH3-128: halvane-cli / xxhsum -H2 = $(ratio "${med[4]}" "${med[5]}") (for reference)"
