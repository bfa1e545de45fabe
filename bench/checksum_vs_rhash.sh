#!/usr/bin/env bash
# Whole-process timings of the five checksums (MD5, SHA-1, SHA-256, SHA-384,
# SHA-512) from one read of each file, beside rhash computing the same five:
# one large file in the page cache, then a tree of 10 000 small files.
#
#   bench/checksum_vs_rhash.sh [BUILD_DIR] [WORK_DIR] [SIZE_MIB] [RUNS]
#
# The Halvane side is "halvane-cli checksum" with the five digest options;
# CHECKSUM_CMD replaces it (any command that takes the paths last). rhash is
# not a dependency of the build; install it for this script alone.
# Prints the median wall time of each command over RUNS runs (after one
# warm-up), the peak resident memory, and the ratios that the targets in
# docs/performance.md are stated in.
set -euo pipefail
build=${1:-build}
work=${2:-${TMPDIR:-/tmp}/halvane-bench}
size_mib=${3:-1024}
runs=${4:-5}
small_files=10000  # as small_tree makes them
digests=(--md5 --sha1 --sha256 --sha384 --sha512)
if [ -n "${CHECKSUM_CMD:-}" ]; then
  read -r -a halvane <<< "$CHECKSUM_CMD"
else
  halvane=("$build/bin/halvane-cli" checksum "${digests[@]}")
  [ -x "${halvane[0]}" ] || { echo "missing ${halvane[0]}: build first" >&2; exit 2; }
fi
command -v rhash > /dev/null || { echo "rhash is not installed" >&2; exit 2; }

. "$(dirname "$0")/measure.sh"
mkdir -p "$work/in"
big="$work/in/large.bin"
large_file "$big" "$size_mib"
# 10 000 files of 0 to 4 KiB in 100 folders, made once.
tree="$work/in/small"
small_tree "$tree"
cat "$big" > /dev/null   # into the page cache
find "$tree" -type f -exec cat {} + > /dev/null

# The same values on both sides: every long hexadecimal word, in upper case.
hexes() { grep -oiE '\b[0-9a-f]{32,128}\b' | tr 'a-f' 'A-F' | sort; }
if ! cmp -s <("${halvane[@]}" "$big" | hexes) <(rhash "${digests[@]}" "$big" | hexes); then
  echo "the checksums of $big differ from rhash's" >&2
  exit 1
fi


echo "file: $size_mib MiB in the page cache; tree: $small_files files of 0 to 4 KiB; median of $runs runs"
read -r hb_w hb_m < <(measure "" "${halvane[@]}" "$big")
read -r rb_w rb_m < <(measure "" rhash "${digests[@]}" "$big")
read -r ht_w ht_m < <(measure "" "${halvane[@]}" "$tree")
read -r rt_w rt_m < <(measure "" rhash -r "${digests[@]}" "$tree")
row "Halvane, five checksums, one large file" "$hb_w" "$hb_m"
row "rhash, the same five" "$rb_w" "$rb_m"
row "Halvane, five checksums, the tree" "$ht_w" "$ht_m"
row "rhash -r, the same five" "$rt_w" "$rt_m"
echo "large file: Halvane / rhash = $(ratio "$hb_w" "$rb_w") (target at most 0.55)"
echo "small files: Halvane / rhash -r = $(ratio "$ht_w" "$rt_w") (target at most 1.00)"
