#!/usr/bin/env bash
# The window's start beside a bare Qt window: the time from the start of the
# process to its first painted frame, the processor time and resident memory
# then, and the memory once it has sat idle for a few seconds.
#
#   bench/window_start.sh [BUILD_DIR] [ROUNDS] [xvfb|offscreen] [DISPLAY] [IDLE_SECONDS] [OTHER_HALVANE]
#
# The programs run interleaved, one after the other in each round, after one
# warm-up round: `halvane`, `bare_window` (one QMainWindow of the same size,
# bench/bare_window.cpp), `bare_window --text` (the same with a line of text,
# so with the fonts that any window with text loads), `halvane --version`
# (the program's libraries loaded, and nothing else: its time is the exit's,
# its memory the peak) beside `bare_window --loaded` (the same for Qt Widgets
# alone) and, when given, OTHER_HALVANE (another build of the program, as
# "before"). Then `library_load` (bench/library_load.cpp) times the loading of
# each library that the program links and the bare window does not, in the
# program's order, each with the dependencies not loaded before it. None is changed
# for the measurement: bench/first_paint_hook.cpp is preloaded into each and
# notes the first paint of its window. The start is taken by the shell just
# before it runs the program, so loading the libraries counts.
#
# xvfb (the default) starts its own Xvfb on DISPLAY (default :71) with openbox
# as the window manager, and a D-Bus session bus as a desktop has one, and
# stops them at the end; offscreen uses Qt's offscreen platform. halvane runs
# each time as on a first start (an empty settings folder of its own) and with
# a runtime folder of its own, so that no other running instance takes the
# start over. Prints the median of each figure over ROUNDS (default 7) and
# the ratios to the bare window.
set -euo pipefail
build=${1:-build}
rounds=${2:-7}
platform=${3:-xvfb}
display=${4:-:71}
idle=${5:-3}
other=${6:-}
hook="$build/lib/libfirst_paint_hook.so"
for f in "$build/bin/halvane" "$build/bin/bare_window" "$build/bin/library_load" "$hook"; do
  [ -e "$f" ] || { echo "missing $f: build halvane, bare_window, library_load and first_paint_hook first" >&2; exit 2; }
done
hook=$(realpath "$hook")

work=$(mktemp -d "${TMPDIR:-/tmp}/window-start.XXXXXX")
chmod 700 "$work"
helpers=()
cleanup() {
  for pid in "${helpers[@]}"; do kill "$pid" 2> /dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

if [ "$platform" = xvfb ]; then
  for tool in Xvfb openbox dbus-daemon; do
    command -v "$tool" > /dev/null || { echo "$tool is not installed (apt-get install xvfb openbox dbus)" >&2; exit 2; }
  done
  if [ -e "/tmp/.X11-unix/X${display#:}" ]; then
    echo "display $display is taken: name a free one" >&2
    exit 2
  fi
  Xvfb "$display" -screen 0 1280x800x24 -nolisten tcp > "$work/xvfb.log" 2>&1 &
  helpers+=($!)
  for _ in $(seq 100); do [ -e "/tmp/.X11-unix/X${display#:}" ] && break; sleep 0.1; done
  DISPLAY=$display openbox > "$work/openbox.log" 2>&1 &
  helpers+=($!)
  dbus-daemon --session --fork --print-address=3 --print-pid=4 3> "$work/bus" 4> "$work/bus.pid"
  helpers+=("$(cat "$work/bus.pid")")
  export DBUS_SESSION_BUS_ADDRESS
  DBUS_SESSION_BUS_ADDRESS=$(cat "$work/bus")
  export DISPLAY=$display
  unset QT_QPA_PLATFORM
  sleep 1  # the window manager up
else
  export QT_QPA_PLATFORM=offscreen
fi

# run NAME PROGRAM ARGS...: one start; appends "first-paint-begin frame-done
# cpu-ms rss-kib-then idle-rss-kib idle-pss-kib idle-cpu-ms" to $work/NAME.
run() {
  local name=$1; shift
  local out="$work/$name.out" home="$work/home-$name"
  rm -rf "$out" "$home"
  mkdir -p "$home/config" "$home/runtime"
  chmod 700 "$home/runtime"
  (
    export XDG_CONFIG_HOME="$home/config" XDG_RUNTIME_DIR="$home/runtime" LD_PRELOAD="$hook" FIRST_PAINT_OUT="$out"
    unset APPDATA
    FIRST_PAINT_T0=$EPOCHREALTIME exec "$@"
  ) > /dev/null 2>&1 &
  local pid=$!
  for _ in $(seq 600); do [ -s "$out" ] && break; sleep 0.05; done
  if [ ! -s "$out" ]; then
    kill "$pid" 2> /dev/null || true
    wait "$pid" 2> /dev/null || true
    echo "$name: no first paint within 30 s" >&2
    exit 1
  fi
  sleep "$idle"
  local rss pss ticks
  rss=$(awk '/^Rss:/ { print $2 }' "/proc/$pid/smaps_rollup")
  pss=$(awk '/^Pss:/ { print $2 }' "/proc/$pid/smaps_rollup")
  ticks=$(awk '{ print $14 + $15 }' "/proc/$pid/stat")
  kill "$pid"
  wait "$pid" 2> /dev/null || true
  echo "$(cat "$out") $rss $pss $((ticks * 1000 / $(getconf CLK_TCK)))" >> "$work/$name"
}

# loaded NAME PROGRAM ARGS: a start that ends before any window is made;
# appends "ms-to-exit peak-rss-kib cpu-ms" to $work/NAME.
loaded() {
  local name=$1; shift
  local t0 t1 use
  t0=$EPOCHREALTIME
  use=$( { /usr/bin/time -f '%M %U %S' "$@" > /dev/null; } 2>&1 | tail -n 1)
  t1=$EPOCHREALTIME
  echo "$(awk -v a="$t0" -v b="$t1" 'BEGIN { printf "%.1f", (b - a) * 1000 }') $use" |
    awk '{ printf "%s %s %.0f\n", $1, $2, ($3 + $4) * 1000 }' >> "$work/$name"
}

names=(halvane bare bare-text loaded bare-loaded)
[ -n "$other" ] && names+=(before)
for round in $(seq 0 "$rounds"); do
  # Who goes first changes every round.
  order=()
  for i in "${!names[@]}"; do order+=($(((i + round) % ${#names[@]}))); done
  for i in "${order[@]}"; do
    case ${names[$i]} in
      halvane) run halvane "$build/bin/halvane" ;;
      bare) run bare "$build/bin/bare_window" ;;
      bare-text) run bare-text "$build/bin/bare_window" --text ;;
      loaded) loaded loaded "$build/bin/halvane" --version ;;
      bare-loaded) loaded bare-loaded "$build/bin/bare_window" --loaded ;;
      before) run before "$other" ;;
    esac
  done
  if [ "$round" -eq 0 ]; then for n in "${names[@]}"; do rm -f "$work/$n"; done; fi
done

# median COLUMN FILE
median() { awk -v c="$1" '{ print $c }' "$2" | sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
declare -A m
for n in "${names[@]}"; do
  [[ $n = *loaded ]] && continue
  for c in 1 2 3 4 5 6 7; do m[$n,$c]=$(median "$c" "$work/$n"); done
done
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", (b > 0 ? a / b : 0) }'; }
mib() { awk -v k="$1" 'BEGIN { printf "%.1f", k / 1024 }'; }

echo "platform $platform, $rounds rounds (medians), idle memory after ${idle} s, load $(cut -d' ' -f1-3 /proc/loadavg)"
printf '%-12s %10s %10s %10s %10s %10s %10s %10s\n' program "paint ms" "frame ms" "CPU ms" "RSS then" "idle RSS" "idle Pss" "idle CPU"
for n in "${names[@]}"; do
  [[ $n = *loaded ]] && continue
  printf '%-12s %10s %10s %10s %10s %10s %10s %10s\n' "$n" "${m[$n,1]}" "${m[$n,2]}" "${m[$n,3]}" \
    "$(mib "${m[$n,4]}")" "$(mib "${m[$n,5]}")" "$(mib "${m[$n,6]}")" "${m[$n,7]}"
done
for n in loaded bare-loaded; do
  echo "$n (libraries loaded, no window): $(median 1 "$work/$n") ms to its exit, $(median 3 "$work/$n") ms of CPU" \
    "(10 ms steps), peak RSS $(mib "$(median 2 "$work/$n")") MiB"
done
refs=(bare bare-text)
[ -n "$other" ] && refs+=(before)
for ref in "${refs[@]}"; do
  echo "halvane / $ref: first frame $(ratio "${m[halvane,2]}" "${m[$ref,2]}"), CPU to it $(ratio "${m[halvane,3]}" "${m[$ref,3]}")," \
    "idle RSS $(ratio "${m[halvane,5]}" "${m[$ref,5]}"), idle Pss $(ratio "${m[halvane,6]}" "${m[$ref,6]}")"
done

# The libraries of the program that a bare window does not link, in the
# program's order.
needed() { readelf -d "$1" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'; }
extra=$(needed "$build/bin/halvane" | grep -vxF -f <(needed "$build/bin/bare_window"))
for _ in $(seq "$rounds"); do
  # shellcheck disable=SC2086
  "$build/bin/library_load" $extra >> "$work/libraries"
done
echo "loading each library beyond a bare window's, with its new dependencies (median CPU / wall ms):"
for lib in $extra; do
  grep "^$lib " "$work/libraries" > "$work/lib.one"
  printf '  %-24s %6s %6s\n' "$lib" "$(median 2 "$work/lib.one")" "$(median 3 "$work/lib.one")"
done
awk -v n="$rounds" '{ cpu += $2; wall += $3 } END { printf "  %-24s %6.1f %6.1f\n", "sum", cpu / n, wall / n }' "$work/libraries"
