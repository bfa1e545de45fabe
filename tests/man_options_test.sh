#!/usr/bin/env bash
# The manual page is the reference for halvane-cli's options: for every
# command, the options its --help lists and those its section of the page
# lists must be the same, and so must those the bash completion offers.
# Usage: man_options_test.sh PATH-TO-halvane-cli SOURCE-DIR
set -u
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
. "$here/support/cli_test_lib.sh"
cli=$1
page=$2/docs/man/halvane-cli.1
completion=$2/packaging/halvane-cli.bash

# Long options from --help: the lines of its option list (--help itself, which
# every command has, stands once in the page's OPTIONS).
from_help() {
  "$cli" "$1" --help | grep -E '^ +(-[a-zA-Z], )?--[a-z]' | grep -oE -- '--[a-z][a-z0-9-]*' | grep -vx -- --help | sort -u
}
# Long options of the page's section of a command (".SS" lines name the
# commands of a section), from its ".TP" entries.
from_page() {
  awk -v cmd="$1" '
    /^\.SS / { s = $0; sub(/^\.SS /, "", s); gsub(/\\-/, "-", s); n = split(s, names, /, */)
               inside = 0; for (i = 1; i <= n; i++) if (names[i] == cmd) inside = 1; next }
    /^\.SH / { inside = 0 }
    inside && prev == ".TP" { print }
    { prev = $0 }' "$page" | sed 's/\\-/-/g' | grep -oE -- '--[a-z][a-z0-9-]*' | sort -u
}
# Options the completion offers for a command: its case's options="..." and
# the options+="..." added for that command alone.
from_completion() {
  awk -v cmd="$1" '
    /^ +[a-z|-]+( \| [a-z-]+)*\)$/ { line = $0; gsub(/[ )]/, "", line); n = split(line, c, "|")
                                     inside = 0; for (i = 1; i <= n; i++) if (c[i] == cmd) inside = 1; next }
    inside && /^ +options="/ { v = $0; sub(/.*options="/, "", v); sub(/".*/, "", v); print v }
    inside && /\[\[ \$command == / { w = $0; sub(/.*== /, "", w); sub(/ .*/, "", w)
                                     if (w == cmd) { v = $0; sub(/.*options\+="/, "", v); sub(/".*/, "", v); print v } }
    inside && /;;/ { inside = 0 }' "$completion" |
    tr ' ' '\n' | grep -E -- '^--[a-z]' | grep -vx -- --help | sort -u
}

commands=$("$cli" --help | awk '/^Commands:/ { on = 1; next } on && /^  [a-z]/ { print $1 } on && /^$/ { on = 0 }')
[ -n "$commands" ] || fail "no commands in halvane-cli --help"
for cmd in $commands; do
  help=$(from_help "$cmd")
  [ -n "$help" ] || fail "$cmd: no options in --help"
  [ "$help" = "$(from_page "$cmd")" ] ||
    fail "$cmd: the page and --help differ: $(diff <(echo "$help") <(from_page "$cmd") | grep '^[<>]' | tr '\n' ' ')"
  [ "$help" = "$(from_completion "$cmd")" ] ||
    fail "$cmd: the completion and --help differ: $(diff <(echo "$help") <(from_completion "$cmd") | grep '^[<>]' | tr '\n' ' ')"
  grep -qxF ".B halvane\\-cli ${cmd//-/\\-}" "$page" || fail "$cmd: no SYNOPSIS line in the page"
done
# The page's top-level options are the program's.
for option in --help --version; do
  "$cli" --help | grep -q -- "$option" || fail "halvane-cli --help lacks $option"
done
tally

summary
