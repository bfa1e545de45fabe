#!/usr/bin/env python3
"""Every translation holds exactly the texts the sources mark today.

Runs lupdate over the translated folders (with the include root, so that each
class's context carries its namespace, as the window looks it up) into a
scratch file and compares its (context, source) pairs with each
translations/halvane_*.ts: a text the sources gained and a language lacks, or
one a language still holds though the sources dropped it, fails the test.
"""
import glob
import os
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

def messages(path):
    found = set()
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            found.add((name, message.findtext("source")))
    return found


def main():
    # The folders whose texts the window shows, as translations/CMakeLists.txt lists them.
    lupdate, source, folders = sys.argv[1], sys.argv[2], sys.argv[3:]
    if not folders:
        sys.exit("usage: translations_complete_test.py LUPDATE SOURCE-FOLDER TRANSLATED-FOLDER...")
    with tempfile.TemporaryDirectory() as scratch:
        wanted_file = os.path.join(scratch, "halvane_xx.ts")
        subprocess.run([lupdate, "-silent", "-I", os.path.join(source, "src"), "-locations", "none", "-no-obsolete"]
                       + folders + ["-ts", wanted_file],
                       check=True, stdout=subprocess.DEVNULL)
        wanted = messages(wanted_file)
    failed = 0
    for ts in sorted(glob.glob(os.path.join(source, "translations", "halvane_*.ts"))):
        have = messages(ts)
        name = os.path.basename(ts)
        for context, text in sorted(wanted - have):
            print(f"{name}: missing {context} {text!r}")
            failed += 1
        for context, text in sorted(have - wanted):
            print(f"{name}: no longer in the sources {context} {text!r}")
            failed += 1
    print(f"{failed} differences" if failed else "every translation holds the texts of the sources")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
