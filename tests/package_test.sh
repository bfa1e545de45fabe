#!/usr/bin/env bash
# Builds the Debian package from the build folder, unpacks it into a temporary
# folder and checks it: every file in its place, the dependencies worked out,
# the unpacked programs working from there (halvane-cli hash, an encryption
# round trip, halvane --version offscreen), and the desktop entry and the
# AppStream file valid.
# Usage: package_test.sh BUILD-DIR
set -u
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
. "$here/support/cli_test_lib.sh"
build=$(cd "$1" && pwd)
enter_work halvane-package

(cd "$build" && cpack -G DEB -B "$work/out" >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log" >&2; fail "cpack"; exit 1; }
deb=$(ls "$work"/out/halvane_*.deb 2>/dev/null | head -n 1)
[ -f "$deb" ] || { fail "no package made"; exit 1; }
echo "package: $(basename "$deb"), $(stat -c %s "$deb") bytes"

depends=$(dpkg-deb -f "$deb" Depends)
for lib in libqt6widgets6 libssl3 libcurl4; do
  echo "$depends" | grep -q "$lib" || fail "Depends lacks $lib: $depends"
done
[ -n "$(dpkg-deb -f "$deb" Maintainer)" ] || fail "no maintainer"
[ -n "$(dpkg-deb -f "$deb" Description)" ] || fail "no description"

root=$work/root
dpkg-deb -x "$deb" "$root"
id=example.morvessa.Halvane
expected=(
  usr/bin/halvane usr/bin/halvane-cli
  usr/include/halvane/halvane_engine.h usr/lib/pkgconfig/halvane-engine.pc
  usr/share/halvane/Dark.vsf usr/share/halvane/eff_large_wordlist.txt
  usr/share/doc/halvane/Halvane.html usr/share/doc/halvane/copyright
  usr/share/applications/$id.desktop usr/share/metainfo/$id.metainfo.xml
  usr/share/icons/hicolor/scalable/apps/$id.svg
  usr/share/man/man1/halvane.1.gz usr/share/man/man1/halvane-cli.1.gz
  usr/share/bash-completion/completions/halvane-cli
)
for size in 16 32 48 64 128 256; do expected+=("usr/share/icons/hicolor/${size}x${size}/apps/$id.png"); done
for f in "${expected[@]}"; do
  [ -e "$root/$f" ] || [ -e "$root/${f%.gz}" ] || fail "missing $f"
done
so=$(ls "$root"/usr/lib/libhalvane_engine.so.* 2>/dev/null | head -n 1)
[ -n "$so" ] || fail "missing libhalvane_engine.so.*"
[ -n "$so" ] && { objdump -p "$so" | grep -q 'SONAME *libhalvane_engine.so.0' || fail "no SONAME libhalvane_engine.so.0"; }
grep -q "^libdir=\${prefix}/lib" "$root/usr/lib/pkgconfig/halvane-engine.pc" || fail "pkg-config libdir"
tally

# The unpacked programs, from the unpacked tree.
cli=$root/usr/bin/halvane-cli
printf abc >"$work/abc.txt"
[ "$("$cli" hash -a md5 "$work/abc.txt" | cut -d' ' -f1)" = 900150983CD24FB0D6963F7D28E17F72 ] || fail "halvane-cli hash"
printf 'package test\n' >"$work/pw"
cp "$work/abc.txt" "$work/round.txt"
"$cli" encrypt --no-backup --password-file "$work/pw" "$work/round.txt" >/dev/null || fail "halvane-cli encrypt"
cmp -s "$work/abc.txt" "$work/round.txt" && fail "encrypt left the file as it was"
"$cli" decrypt --no-backup --password-file "$work/pw" "$work/round.txt" >/dev/null || fail "halvane-cli decrypt"
cmp -s "$work/abc.txt" "$work/round.txt" || fail "the round trip changed the file"
# The word list from the installed data folder.
"$cli" generate-password --words 3 --separator ' ' | grep -qxE '[a-z-]+( [a-z-]+){2}' || fail "halvane-cli generate-password"
version=$(QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$work "$root/usr/bin/halvane" --version 2>/dev/null)
[ "$version" = "Halvane 4.2" ] || fail "halvane --version said: $version"

desktop-file-validate "$root/usr/share/applications/$id.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$root/usr/share/metainfo/$id.metainfo.xml" >"$work/as.log" 2>&1 ||
  { cat "$work/as.log" >&2; fail "appstreamcli validate"; }

tally

summary
