# Shared by the benchmark scripts (sourced): measure, ratio, row.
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
