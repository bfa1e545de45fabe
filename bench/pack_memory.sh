#!/usr/bin/env bash
# Memory of pack and unpack on a 4 GiB tree: the tar stream and the age layer
# are streamed, so the peak resident memory stays flat whatever the size. The
# work factor is 14 (scrypt takes 16 MiB of it; at age's default of 18 scrypt
# alone takes 256 MiB, for a moment, before any file is read).
#
#   bench/pack_memory.sh [BUILD_DIR] [WORK_DIR]
#
# Prints wall seconds and peak MiB of each command; fails when pack or unpack
# took 64 MiB or more.
set -euo pipefail
build=${1:-build}
work=${2:-${TMPDIR:-/tmp}/halvane-bench}/pack
cli="$build/bin/halvane-cli"
[ -x "$cli" ] || { echo "missing $cli: build first" >&2; exit 2; }
mkdir -p "$work/tree/a/b"
pass="$work/passphrase"
printf 'a benchmark passphrase\n' > "$pass"
# The tree: four files of 1 GiB and 10 000 small ones (made once).
for i in 1 2 3 4; do
  f="$work/tree/a/large$i"
  [ -f "$f" ] && [ "$(stat -c %s "$f")" -eq 1073741824 ] || head -c 1073741824 /dev/urandom > "$f"
done
if [ "$(find "$work/tree/a/b" -type f | wc -l)" -ne 10000 ]; then
  for i in $(seq 10000); do head -c $((i % 4096)) /dev/urandom > "$work/tree/a/b/small$i"; done
fi

row() { printf '%-40s %8s s %8.1f MiB\n' "$1" "$2" "$(awk -v k="$3" 'BEGIN { print k / 1024 }')"; }
timed() { { /usr/bin/time -f '%e %M' "$@" > /dev/null; } 2>&1 | tail -n 1; }

rm -rf "$work/out.age" "$work/back" && mkdir "$work/back"
read -r wall peak < <(timed "$cli" pack --password-file "$pass" --work-factor 14 --quiet -o "$work/out.age" -- "$work/tree")
row "halvane-cli pack (4 GiB)" "$wall" "$peak"
pack_peak=$peak
read -r wall peak < <(timed "$cli" unpack --password-file "$pass" -C "$work/back" "$work/out.age")
row "halvane-cli unpack (4 GiB)" "$wall" "$peak"
unpack_peak=$peak
cmp "$work/tree/a/large4" "$work/back/${work#/}/tree/a/large4"
rm -rf "$work/back" "$work/out.age"

limit=$((64 * 1024))
[ "$pack_peak" -lt "$limit" ] && [ "$unpack_peak" -lt "$limit" ] || { echo "FAIL: 64 MiB or more" >&2; exit 1; }
echo "pack and unpack stayed under 64 MiB"
