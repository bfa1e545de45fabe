#!/usr/bin/python3
"""The file-manager actions' Python side (packaging/filemanagers/halvane_actions.py).

Loaded as a Nautilus and as a Caja extension (with a stand-in for their gi
modules) and run as the Nemo launcher, with a stand-in `halvane` on PATH that
records the arguments it gets: every selected path must reach it byte for byte
as one argument after "--", whatever the name holds (spaces, line breaks,
leading dashes, quotes, bytes that are not UTF-8).

Usage: filemanager_actions_test.py PACKAGING-FILEMANAGERS-DIR
"""

import importlib.util
import os
import shutil
import subprocess
import sys
import tempfile
import time
import types
import unittest

# The menus in English: the labels the cases below compare.
os.environ["LANGUAGE"] = "en"
from urllib.parse import quote_from_bytes

SOURCE = None  # halvane_actions.py, from the command line

# Names as file managers hand them over; the last ones are not UTF-8.
NAMES = [
    b"plain.txt",
    b"with space.txt",
    b"line\nbreak",
    b"tab\there",
    b"-rf",
    b"--",
    b"--encrypt",
    b"quotes ' \" ` $HOME \\ ; & | *",
    b"percent %41 %zz",
    b"hash#and?query",
    b"caf\xc3\xa9 \xe6\x97\xa5\xe6\x9c\xac",
    b"latin1 caf\xe9",
    b"\xff\xfe broken",
]


def file_uri(path, glib_style):
    """The URI a file manager gives for PATH; GLib leaves some punctuation unescaped."""
    safe = "/!$&'()*+,;=:@" if glib_style else "/"
    return "file://" + quote_from_bytes(path, safe=safe)


class FakeInfo:
    """The part of Nautilus/Caja FileInfo the extension reads."""

    def __init__(self, uri, folder=False, mime="application/octet-stream"):
        self.uri, self.folder, self.mime = uri, folder, mime

    def get_uri(self):
        return self.uri

    def is_directory(self):
        return self.folder

    def get_mime_type(self):
        return self.mime


class FakeMenuItem:
    def __init__(self, **properties):
        self.properties = properties
        self.handlers = []

    def connect(self, signal, handler, *data):
        assert signal == "activate"
        self.handlers.append((handler, data))

    def activate(self):
        for handler, data in self.handlers:
            handler(self, *data)


def fake_gi(module_name):
    """gi and gi.repository with GObject and the file manager's module."""
    repository = types.ModuleType("gi.repository")
    gobject = types.ModuleType("GObject")
    gobject.GObject = type("GObject", (), {})
    repository.GObject = gobject
    manager = types.ModuleType(module_name)
    manager.MenuProvider = type("MenuProvider", (), {})
    manager.MenuItem = type(module_name + "MenuItem", (FakeMenuItem,), {})
    setattr(repository, module_name, manager)
    gi = types.ModuleType("gi")
    gi.repository = repository
    return {"gi": gi, "gi.repository": repository}, manager


def load_extension(folder, module_name):
    """The extension as FOLDER's python loader imports it, with module_name's gi stand-in."""
    os.makedirs(folder)
    path = os.path.join(folder, "halvane_actions.py")
    shutil.copy(SOURCE, path)
    modules, manager = fake_gi(module_name)
    saved = {name: sys.modules.get(name) for name in modules}
    sys.modules.update(modules)
    try:
        spec = importlib.util.spec_from_file_location("halvane_actions_" + module_name, path)
        extension = importlib.util.module_from_spec(spec)
        spec.loader.exec_module(extension)
    finally:
        for name, module in saved.items():
            if module is None:
                sys.modules.pop(name, None)
            else:
                sys.modules[name] = module
    return extension, manager


class Recorder:
    """A stand-in halvane on PATH that writes its arguments, NUL-separated, to a file per run."""

    def __init__(self, root):
        self.bin = os.path.join(root, "bin")
        self.out = os.path.join(root, "runs")
        os.makedirs(self.bin)
        os.makedirs(self.out)
        program = os.path.join(self.bin, "halvane")
        with open(program, "w") as f:
            f.write(
                "#!%s\n"
                "import os, sys\n"
                "out = os.environ['HALVANE_RECORD']\n"
                "data = b'\\0'.join(os.fsencode(a) for a in sys.argv[1:])\n"
                "tmp = os.path.join(out, '.%%d' %% os.getpid())\n"
                "open(tmp, 'wb').write(data)\n"
                "os.rename(tmp, os.path.join(out, str(os.getpid())))\n" % sys.executable
            )
        os.chmod(program, 0o755)
        os.environ["PATH"] = self.bin + os.pathsep + os.environ["PATH"]
        os.environ["HALVANE_RECORD"] = self.out

    def take(self):
        """The arguments of the one run that happened (waits for it, generously)."""
        deadline = time.monotonic() + 120
        while True:
            runs = [name for name in os.listdir(self.out) if not name.startswith(".")]
            if runs or time.monotonic() > deadline:
                break
            time.sleep(0.05)
        if len(runs) != 1:
            raise AssertionError("expected one run of halvane, saw %d" % len(runs))
        path = os.path.join(self.out, runs[0])
        with open(path, "rb") as f:
            data = f.read()
        os.remove(path)
        return data.split(b"\0")

    def none(self):
        return not os.listdir(self.out)


class ExtensionTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.root = tempfile.mkdtemp(prefix="halvane-fm-")
        cls.recorder = Recorder(cls.root)
        cls.nautilus, cls.nautilus_module = load_extension(
            os.path.join(cls.root, "share/nautilus-python/extensions"), "Nautilus"
        )
        cls.caja, cls.caja_module = load_extension(os.path.join(cls.root, "share/caja-python/extensions"), "Caja")

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.root)

    def items(self, extension, infos, with_window):
        provider = extension.HalvaneMenuProvider()
        return provider.get_file_items(object(), infos) if with_window else provider.get_file_items(infos)

    def labels(self, infos):
        return [item.properties["label"] for item in self.items(self.nautilus, infos, False)]

    def test_labels_follow_the_language(self):
        label_of = self.nautilus.label_of
        cases = (
            ({"LANGUAGE": "de_DE:en"}, "Mit Halvane verschlüsseln"),
            ({"LANG": "pt_BR.UTF-8"}, "Criptografar com o Halvane"),
            ({"LANG": "pt_PT.UTF-8"}, "Encrypt with Halvane"),
            ({"LC_ALL": "ja_JP.UTF-8", "LANG": "de_DE.UTF-8"}, "Halvane で暗号化"),
            ({"LANGUAGE": "en_GB:de", "LANG": "de_DE.UTF-8"}, "Encrypt with Halvane"),
            ({"LANG": "C.UTF-8"}, "Encrypt with Halvane"),
            ({}, "Encrypt with Halvane"),
            ({"LANGUAGE": "zh_CN"}, "使用 Halvane 加密"),
        )
        for environ, expected in cases:
            with self.subTest(environ=environ):
                self.assertEqual(label_of("--encrypt", environ), expected)
        self.assertEqual(label_of("--verify", {"LANG": "fr_FR.UTF-8"}), "Vérifier les sommes de contrôle avec Halvane")

    def test_paths_reach_halvane_as_single_arguments(self):
        paths = [b"/tmp/dir/" + name for name in NAMES]
        cases = [
            ("Nautilus", self.nautilus, self.nautilus_module, False),
            ("Caja", self.caja, self.caja_module, True),
        ]
        for manager, extension, module, with_window in cases:
            for glib_style in (False, True):
                with self.subTest(manager=manager, glib_style=glib_style):
                    infos = [FakeInfo(file_uri(p, glib_style)) for p in paths]
                    items = self.items(extension, infos, with_window)
                    self.assertTrue(all(isinstance(item, module.MenuItem) for item in items))
                    encrypt = [item for item in items if item.properties["label"] == "Encrypt with Halvane"]
                    self.assertEqual(len(encrypt), 1)
                    encrypt[0].activate()
                    self.assertEqual(self.recorder.take(), [b"--encrypt", b"--"] + paths)

    def test_single_file_actions_take_one_path(self):
        path = b"/tmp/-x \n\xff.sha256"
        items = self.items(self.nautilus, [FakeInfo(file_uri(path, True))], False)
        by_label = {item.properties["label"]: item for item in items}
        for label, option in (("Checksums with Halvane", b"--checksums"), ("Verify checksums with Halvane", b"--verify")):
            with self.subTest(label=label):
                by_label[label].activate()
                self.assertEqual(self.recorder.take(), [option, b"--", path])

    def test_actions_offered_by_selection(self):
        crypt = ["Encrypt with Halvane", "Decrypt with Halvane"]
        single = crypt + ["Checksums with Halvane"]
        verify = single + ["Verify checksums with Halvane"]
        cases = [
            ("nothing", [], []),
            ("one file", [FakeInfo("file:///a/photo.png", mime="image/png")], single),
            ("a folder", [FakeInfo("file:///a/folder", folder=True, mime="inode/directory")], crypt),
            ("two files", [FakeInfo("file:///a/x"), FakeInfo("file:///a/y")], crypt),
            ("file and folder", [FakeInfo("file:///a/x"), FakeInfo("file:///a/d", folder=True)], crypt),
            ("text file", [FakeInfo("file:///a/notes.txt", mime="text/plain")], verify),
            ("SHA256SUMS", [FakeInfo("file:///a/SHA256SUMS", mime="application/octet-stream")], verify),
            ("md5sums", [FakeInfo("file:///a/md5sums", mime="application/x-zerosize")], verify),
            ("x.sha512", [FakeInfo("file:///a/x.SHA512", mime="application/octet-stream")], verify),
            ("x.md5", [FakeInfo("file:///a/x.md5", mime="application/x-md5")], verify),
            ("two lists", [FakeInfo("file:///a/x.md5"), FakeInfo("file:///a/y.md5")], crypt),
            ("remote file", [FakeInfo("sftp://host/a/x")], []),
            ("local and remote", [FakeInfo("file:///a/x"), FakeInfo("smb://host/share/y")], []),
            ("file URI of another host", [FakeInfo("file://host/a/x")], []),
            ("trash", [FakeInfo("trash:///x")], []),
        ]
        for name, infos, expected in cases:
            with self.subTest(name):
                self.assertEqual(self.labels(infos), expected)
        self.assertTrue(self.recorder.none())

    def test_missing_program_is_reported_not_raised(self):
        saved = os.environ["PATH"]
        os.environ["PATH"] = os.path.join(self.root, "empty")
        try:
            self.assertFalse(self.nautilus.launch("--encrypt", [b"/tmp/x"]))
        finally:
            os.environ["PATH"] = saved


class NemoLauncherTest(unittest.TestCase):
    """The Nemo actions run the file as a program with the selection's URIs (Quote=double)."""

    @classmethod
    def setUpClass(cls):
        cls.root = tempfile.mkdtemp(prefix="halvane-nemo-")
        cls.recorder = Recorder(cls.root)

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.root)

    def run_launcher(self, *args):
        return subprocess.run([sys.executable, SOURCE, *args], capture_output=True)

    def test_uris_become_single_path_arguments(self):
        paths = [b"/tmp/d/" + name for name in NAMES]
        for glib_style in (False, True):
            with self.subTest(glib_style=glib_style):
                uris = [file_uri(p, glib_style) for p in paths]
                # Nemo puts each URI in double quotes and splits the line as a shell
                # would: safe while no URI holds a quote, backslash or blank.
                for uri in uris:
                    self.assertFalse(set(uri) & set('"\\` \t\n'), uri)
                result = self.run_launcher("--decrypt", *uris)
                self.assertEqual(result.returncode, 0, result.stderr)
                self.assertEqual(self.recorder.take(), [b"--decrypt", b"--"] + paths)

    def test_remote_uris_are_left_out(self):
        result = self.run_launcher("--encrypt", "sftp://host/x", "file:///tmp/y")
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertIn(b"sftp://host/x", result.stderr)
        self.assertEqual(self.recorder.take(), [b"--encrypt", b"--", b"/tmp/y"])

    def test_refusals(self):
        cases = [
            ("only remote", ["--encrypt", "sftp://host/x"], 1),
            ("no URI", ["--encrypt"], 2),
            ("unknown option", ["--shred", "file:///tmp/x"], 2),
            ("path instead of option", ["file:///tmp/x", "file:///tmp/y"], 2),
        ]
        for name, args, code in cases:
            with self.subTest(name):
                self.assertEqual(self.run_launcher(*args).returncode, code)
        self.assertTrue(self.recorder.none())


if __name__ == "__main__":
    SOURCE = os.path.join(os.path.abspath(sys.argv.pop(1)), "halvane_actions.py")
    unittest.main(verbosity=2)
