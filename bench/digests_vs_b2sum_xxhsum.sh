#!/usr/bin/env bash
# Throughput of the modern digests of "halvane-cli hash" against the tools
# they are checked against: BLAKE2b-512 beside b2sum, XXH3-64 beside
# xxhsum -H3 (and XXH3-128 beside xxhsum -H2), on one large file in the page
# cache, whole processes.
#
#   bench/digests_vs_b2sum_xxhsum.sh [BUILD_DIR] [WORK_DIR] [RUNS] [MIB]
#
# The commands run in interleaved rounds (bench/rounds.sh); prints the median
# wall and processor time of each, the throughput and the ratios stated in
# docs/performance.md.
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

. "$(dirname "$0")/rounds.sh"
names=("halvane-cli hash -a blake2b-512" "b2sum" "halvane-cli hash -a xxh3" "xxhsum -H3"
  "halvane-cli hash -a xxh128" "xxhsum -H2")
commands=("$cli hash -a blake2b-512 $big" "b2sum $big" "$cli hash -a xxh3 $big" "xxhsum -H3 $big"
  "$cli hash -a xxh128 $big" "xxhsum -H2 $big")
run_rounds "$runs"
echo "file: $size_mib MiB in the page cache"
print_rounds
for i in "${!commands[@]}"; do
  printf '%-36s %8s MiB/s\n' "${names[i]}" "$(awk -v m="$size_mib" -v s="${wall[i]}" 'BEGIN { printf "%.0f", (s > 0 ? m / s : 0) }')"
done
echo "BLAKE2b-512: halvane-cli / b2sum: $(ratios 0 1) (target at most 1.00)"
echo "XXH3-64: halvane-cli / xxhsum -H3: $(ratios 2 3) (target at most 1.00)"
echo "XXH3-128: halvane-cli / xxhsum -H2: $(ratios 4 5) (for reference)"
