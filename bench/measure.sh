# Shared by the benchmark scripts (sourced): the inputs (a large file, a tree
# of small files), measure, ratio, row.
# They read $runs (counted runs after one warm-up).

# median wall seconds and peak KiB of a command over $runs runs (one warm-up
# first); the file named first is removed before each run, outside the timing
measure() {
  local out=$1; shift
  local walls=() peaks=()
  for i in $(seq 0 "$runs"); do
    [ -n "$out" ] && rm -f "$out"
    local t
    t=$( { /usr/bin/time -f '%e %M' "$@" > /dev/null; } 2>&1 | tail -n 1)
    [ "$i" -eq 0 ] && continue
    walls+=("${t% *}"); peaks+=("${t#* }")
  done
  local wall peak
  wall=$(printf '%s\n' "${walls[@]}" | sort -g | sed -n "$(( (runs + 1) / 2 ))p")
  peak=$(printf '%s\n' "${peaks[@]}" | sort -g | tail -n 1)
  echo "$wall $peak"
}

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", (b > 0 ? a / b : 0) }'; }
row() { printf '%-52s %8s s %8s MiB\n' "$1" "$2" "$(awk -v k="$3" 'BEGIN { printf "%.1f", k / 1024 }')"; }

# large_file PATH MIB: PATH holds MIB MiB of random bytes (made once).
large_file() {
  if [ ! -f "$1" ] || [ "$(stat -c %s "$1")" -ne $(($2 * 1048576)) ]; then
    head -c $(($2 * 1048576)) /dev/urandom > "$1"
  fi
}

# small_tree DIR [COUNT]: COUNT (10 000 unless given; a multiple of 100) files
# of 0 to 4 KiB, 100 in each folder below DIR, *.bin (made once; other files
# there are left alone).
small_tree() {
  local count=${2:-10000}
  if [ "$(find "$1" -type f -name '*.bin' 2> /dev/null | wc -l)" -ne "$count" ]; then
    rm -rf "$1"
    for d in $(seq -w 0 $((count / 100 - 1))); do
      mkdir -p "$1/d$d"
      for f in $(seq -w 0 99); do
        head -c $(( (10#$d * 100 + 10#$f) * 2654435761 % 4097 )) /dev/urandom > "$1/d$d/f$f.bin"
      done
    done
  fi
}
