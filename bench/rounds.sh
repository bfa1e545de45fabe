# Interleaved rounds, shared by the benchmark scripts (sourced): each round
# runs every command once, in turn, so that other work on the machine weighs
# on all of them alike; a warm-up round first, then RUNS counted rounds.
#
#   names=("shown name" ...)
#   commands=("program args ..." ...)   # split on blanks: paths hold none
#   rounds_remove=(PATH ...)            # optional: removed before each run
#   run_rounds RUNS                     # fills wall, cpu (medians, seconds)
#                                       # and peak (the largest, KiB)
#   print_rounds                        # a table of the three per command
#   ratios A B                          # "wall X, CPU Y" of command A to B

run_rounds() {
  local runs=$1 round i w u s m times
  local -a walls=() cpus=()
  times=$(mktemp)
  wall=() cpu=() peak=()
  for round in $(seq 0 "$runs"); do
    for i in "${!commands[@]}"; do
      rm -f "${rounds_remove[@]}"
      # shellcheck disable=SC2086
      /usr/bin/time -f '%e %U %S %M' -o "$times" ${commands[$i]} > /dev/null 2> /dev/null ||
        { echo "failed: ${commands[$i]}" >&2; rm -f "$times"; return 1; }
      read -r w u s m < <(tail -n 1 "$times")
      [ "$round" -eq 0 ] && continue
      walls[i]="${walls[i]:-} $w"
      cpus[i]="${cpus[i]:-} $(awk -v u="$u" -v s="$s" 'BEGIN { printf "%.2f", u + s }')"
      peak[i]=$(printf '%s\n' "${peak[i]:-0}" "$m" | sort -g | tail -n 1)
    done
  done
  rm -f "$times"
  for i in "${!commands[@]}"; do
    wall[i]=$(printf '%s\n' ${walls[i]} | sort -g | sed -n "$(((runs + 1) / 2))p")
    cpu[i]=$(printf '%s\n' ${cpus[i]} | sort -g | sed -n "$(((runs + 1) / 2))p")
  done
  rounds_runs=$runs
}

print_rounds() {
  echo "median of $rounds_runs interleaved rounds; load average before: $rounds_load"
  printf '%-60s %8s %8s %9s\n' "" "wall s" "CPU s" "peak MiB"
  local i
  for i in "${!commands[@]}"; do
    printf '%-60s %8s %8s %9s\n' "${names[i]}" "${wall[i]}" "${cpu[i]}" \
      "$(awk -v k="${peak[i]}" 'BEGIN { printf "%.1f", k / 1024 }')"
  done
}

ratios() {
  awk -v a="${wall[$1]}" -v b="${wall[$2]}" -v c="${cpu[$1]}" -v d="${cpu[$2]}" \
    'BEGIN { printf "wall %.2f, CPU %.2f", (b > 0 ? a / b : 0), (d > 0 ? c / d : 0) }'
}

rounds_remove=()
rounds_load=$(cut -d' ' -f1-3 /proc/loadavg)
