#!/usr/bin/python3
"""Halvane's actions in the context menus of the GNOME-style file managers.

Loaded by nautilus-python (share/nautilus-python/extensions) or caja-python
(share/caja-python/extensions), it adds "Encrypt with Halvane", "Decrypt with
Halvane", "Checksums with Halvane" and, on checksum lists, "Verify checksums
with Halvane" to the menu of the selected files.

Run as a program it is the launcher of the Nemo actions:
    halvane_actions.py --encrypt|--decrypt|--checksums|--verify URI...

Either way the selection arrives as file URIs, which carry every byte of a
name (also names that are not UTF-8); each is decoded to the path's bytes and
handed to halvane as one argument of its own, after "--", without a shell.
"""

import os
import subprocess
import sys
import threading
from urllib.parse import unquote_to_bytes, urlsplit

PROGRAM = b"halvane"

# Names of checksum lists beside text/plain: SHA256SUMS, MD5SUMS, x.sha256 ...
CHECKSUM_SUFFIXES = (
    "sums",
    ".md5",
    ".sha1",
    ".sha256",
    ".sha384",
    ".sha512",
    ".md5sum",
    ".sha1sum",
    ".sha256sum",
    ".sha384sum",
    ".sha512sum",
)


def local_path(uri):
    """The bytes of the local path named by a file URI, or None for any other URI."""
    try:
        parts = urlsplit(uri)
    except ValueError:
        return None
    if parts.scheme.lower() != "file" or parts.netloc not in ("", "localhost") or parts.query or parts.fragment:
        return None
    path = unquote_to_bytes(parts.path)
    if not path.startswith(b"/") or b"\0" in path:
        return None
    return path


def is_checksum_list(path, mime_type):
    name = os.path.basename(path).decode("utf-8", "surrogateescape").lower()
    return mime_type == "text/plain" or name.endswith(CHECKSUM_SUFFIXES)


def command(option, paths):
    """halvane's argument list: the option, "--", then every path as one argument."""
    return [PROGRAM, option.encode("ascii"), b"--", *paths]


# (option, label, tooltip, takes several, folders too, only checksum lists)
ACTIONS = (
    ("--encrypt", "Encrypt with Halvane", "Encrypt the selected files and folders with a password", True, True, False),
    ("--decrypt", "Decrypt with Halvane", "Decrypt the selected files and folders", True, True, False),
    (
        "--checksums",
        "Checksums with Halvane",
        "Compute the MD5, SHA-1, SHA-256, SHA-384 and SHA-512 checksums of the file",
        False,
        False,
        False,
    ),
    ("--verify", "Verify checksums with Halvane", "Check the files listed in this checksum list", False, False, True),
)
OPTIONS = tuple(action[0] for action in ACTIONS)


# The labels in the languages the program speaks, by the first of LANGUAGE,
# LC_ALL, LC_MESSAGES and LANG that names one (English otherwise).
LABELS = {
    "de": ("Mit Halvane verschlüsseln", "Mit Halvane entschlüsseln", "Prüfsummen mit Halvane", "Prüfsummen mit Halvane prüfen"),
    "fr": ("Chiffrer avec Halvane", "Déchiffrer avec Halvane", "Sommes de contrôle avec Halvane",
           "Vérifier les sommes de contrôle avec Halvane"),
    "es": ("Cifrar con Halvane", "Descifrar con Halvane", "Sumas de comprobación con Halvane",
           "Verificar sumas de comprobación con Halvane"),
    "pt_BR": ("Criptografar com o Halvane", "Descriptografar com o Halvane", "Somas de verificação com o Halvane",
              "Verificar somas de verificação com o Halvane"),
    "it": ("Cifra con Halvane", "Decifra con Halvane", "Checksum con Halvane", "Verifica checksum con Halvane"),
    "pl": ("Zaszyfruj za pomocą Halvane", "Odszyfruj za pomocą Halvane", "Sumy kontrolne za pomocą Halvane",
           "Sprawdź sumy kontrolne za pomocą Halvane"),
    "ru": ("Зашифровать с помощью Halvane", "Расшифровать с помощью Halvane", "Контрольные суммы в Halvane",
           "Проверить контрольные суммы в Halvane"),
    "ja": ("Halvane で暗号化", "Halvane で復号", "Halvane でチェックサム", "Halvane でチェックサムを検証"),
    "zh_CN": ("使用 Halvane 加密", "使用 Halvane 解密", "使用 Halvane 计算校验和", "使用 Halvane 验证校验和"),
}


def label_of(option, environ=os.environ):
    """The menu label of an action in the user's language."""
    index = OPTIONS.index(option)
    for variable in ("LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"):
        for wanted in environ.get(variable, "").split(":"):
            code = wanted.split(".")[0].split("@")[0]
            if not code:
                continue
            if code in ("C", "POSIX") or code.startswith("en"):
                return ACTIONS[index][1]
            for key in (code, code.split("_")[0]):
                if key in LABELS:
                    return LABELS[key][index]
        if environ.get(variable):
            break
    return ACTIONS[index][1]


def offered(selection):
    """The actions that apply to a selection of (path bytes, is folder, mime type)."""
    if not selection:
        return []
    result = []
    for action in ACTIONS:
        option, label, tip, several, folders, lists = action
        if len(selection) > 1 and not several:
            continue
        if not folders and any(is_folder for _, is_folder, _ in selection):
            continue
        if lists and not all(is_checksum_list(path, mime) for path, _, mime in selection):
            continue
        result.append(action)
    return result


def launch(option, paths):
    """Starts halvane on the paths in a session of its own; False when it cannot be started."""
    try:
        child = subprocess.Popen(
            command(option, paths), stdin=subprocess.DEVNULL, close_fds=True, start_new_session=True
        )
    except OSError as error:
        print("halvane could not be started: %s" % error, file=sys.stderr)
        return False
    # Reaped in the background so that no zombie stays behind in the file manager.
    threading.Thread(target=child.wait, daemon=True).start()
    return True


def main(argv):
    if len(argv) < 2 or argv[0] not in OPTIONS:
        print("usage: halvane_actions.py %s URI..." % "|".join(OPTIONS), file=sys.stderr)
        return 2
    paths = []
    for uri in argv[1:]:
        path = local_path(uri)
        if path is None:
            print("not a local file, left out: %s" % uri, file=sys.stderr)
        else:
            paths.append(path)
    if not paths:
        return 1
    try:
        os.execvp(PROGRAM, command(argv[0], paths))
    except OSError as error:
        print("halvane could not be started: %s" % error, file=sys.stderr)
        return 1


def _file_manager_module():
    """Nautilus or Caja, after the extension folder this file was loaded from."""
    if "caja-python" in os.path.abspath(__file__):
        from gi.repository import Caja

        return Caja
    from gi.repository import Nautilus

    return Nautilus


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
else:
    from gi.repository import GObject

    _FileManager = _file_manager_module()

    class HalvaneMenuProvider(GObject.GObject, _FileManager.MenuProvider):
        def get_file_items(self, *args):
            # Nautilus 43 and later pass the files only; Caja and older
            # Nautilus pass the window first.
            files = args[-1]
            selection = []
            for info in files:
                path = local_path(info.get_uri())
                if path is None:
                    return []
                selection.append((path, info.is_directory(), info.get_mime_type()))
            paths = [path for path, _, _ in selection]
            items = []
            for option, label, tip, _, _, _ in offered(selection):
                item = _FileManager.MenuItem(
                    name="Halvane::" + option.lstrip("-"), label=label_of(option), tip=tip, icon="example.morvessa.Halvane"
                )
                item.connect("activate", self._activated, option, paths)
                items.append(item)
            return items

        def _activated(self, _item, option, paths):
            launch(option, paths)
