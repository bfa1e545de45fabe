#!/usr/bin/env bash
# Starts Halvane under Xvfb and saves pictures of the main window in the light
# and the dark theme to docs/screenshots/. Run after a build:
#   bash scripts/screenshots.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
out=docs/screenshots
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

shot() {  # theme-name dark(0|1)
  local home="$work/$1"
  mkdir -p "$home/Morvessa/Halvane" "$home/files"
  # The window fills the virtual screen; a few files give the list something to show.
  printf '[Settings]\nDark=%s\nUpdate=0\n[Form]\nWidth=1000\nHeight=680\n' "$2" > "$home/Morvessa/Halvane/halvane.ini"
  XDG_CONFIG_HOME="$home" APPDATA= xvfb-run -a -s "-screen 0 1000x680x24" sh -c '
    "$1/bin/halvane" & pid=$!
    sleep 4
    "$1/bin/halvane-grab-screen" "$2"
    kill $pid' sh "$build" "$out/main-$1.png"
}
shot light 0
shot dark 1
echo "saved $out/main-light.png and $out/main-dark.png"
