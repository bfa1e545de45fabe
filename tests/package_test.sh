#!/usr/bin/env bash
# Builds the Debian package from the build folder, unpacks it into a temporary
# folder and checks it: every file in its place, the dependencies worked out,
# the unpacked programs working from there (halvane-cli hash, an encryption
# round trip, halvane --version offscreen), the desktop entry, the AppStream
# file and the file-manager actions valid.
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
suggests=$(dpkg-deb -f "$deb" Suggests)
for p in python3-nautilus python3-caja; do
  echo "$suggests" | grep -q "$p" || fail "Suggests lacks $p: $suggests"
done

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
# The file-manager actions.
dolphin_menus=(usr/share/kio/servicemenus/halvane-{crypt,checksums,verify}.desktop)
thunar_entries=(usr/share/Thunar/sendto/halvane-{encrypt,decrypt,checksums,verify}.desktop)
nemo_actions=(usr/share/nemo/actions/halvane-{encrypt,decrypt,checksums,verify}.nemo_action)
extensions=(usr/share/nautilus-python/extensions/halvane_actions.py usr/share/caja-python/extensions/halvane_actions.py)
nemo_launcher=usr/share/nemo/actions/halvane/halvane_actions.py
expected+=("${dolphin_menus[@]}" "${thunar_entries[@]}" "${nemo_actions[@]}" "${extensions[@]}" "$nemo_launcher")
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

# The file-manager actions: Thunar's entries are plain desktop entries; the
# Dolphin service menus too, except for what KIO adds to them (Type=Service
# with MimeType and Actions, the all/all and all/allfiles types), and KIO runs
# them only when executable; the Python extension compiles; every Nemo action
# has the keys Nemo requires and a launcher it can run.
for f in "${thunar_entries[@]}"; do
  desktop-file-validate "$root/$f" || fail "desktop-file-validate $f"
done
# Thunar offers an entry with a MimeType only to files of exactly those types
# (application/octet-stream leaves out text files): only Verify is limited.
for f in "${thunar_entries[@]}"; do
  case $f in
  *-verify.desktop) grep -qx 'MimeType=text/plain;' "$root/$f" || fail "$f: not limited to text/plain" ;;
  *) grep -q '^MimeType=' "$root/$f" && fail "$f: limited by MimeType" ;;
  esac
done
for f in "${dolphin_menus[@]}"; do
  [ -x "$root/$f" ] || fail "$f is not executable"
  desktop-file-validate "$root/$f" >"$work/dfv.log" 2>&1
  grep -v -e 'but the type is "Service" while this key is only valid for type "Application"' \
    -e 'value "all/all\(files\)\?;" for key "MimeType" .* "all" is an unregistered media type' "$work/dfv.log" |
    grep . >&2 && fail "desktop-file-validate $f"
  grep -q '^Exec=halvane --[a-z]* -- %[fF]$' "$root/$f" || fail "$f: no Exec of halvane"
done
for f in "${extensions[@]}" "$nemo_launcher"; do
  python3 -m py_compile "$root/$f" || fail "py_compile $f"
done
[ -x "$root/$nemo_launcher" ] || fail "$nemo_launcher is not executable"
for f in "${nemo_actions[@]}"; do
  head -n 1 "$root/$f" | grep -qx '\[Nemo Action\]' || fail "$f: no [Nemo Action] group"
  for key in Name Exec Selection; do grep -q "^$key=." "$root/$f" || fail "$f: no $key"; done
  grep -q -e '^Extensions=.' -e '^Mimetypes=.' "$root/$f" || fail "$f: neither Extensions nor Mimetypes"
  grep -q '^Exec=<halvane/halvane_actions.py --[a-z]* %U>$' "$root/$f" || fail "$f: Exec does not run the launcher"
done

tally

summary
