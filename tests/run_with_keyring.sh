#!/bin/sh
# Runs a command on a private session bus with a fresh, unlocked keyring in a
# temporary folder, so that the desktop's secret store answers without
# touching the user's own keyrings.
set -u
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
mkdir -m 700 "$data/run"
XDG_DATA_HOME=$data XDG_RUNTIME_DIR=$data/run dbus-run-session -- \
  sh -c 'echo -n pw | gnome-keyring-daemon --unlock --components=secrets >/dev/null; exec "$@"' sh "$@"
