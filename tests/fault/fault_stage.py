#!/usr/bin/env python3
"""Fault injection for halvane-cli encrypt and decrypt.

For each mode (in place with backups, in place with --no-backup, into an
output folder; encrypt and decrypt; classic and age; and, for the commit of a
job, file systems without hard links or without rename flags) a clean run
counts the file-system calls of the job on a small fresh tree. Then every call,
N = 1 .. its count, is made to fail once per run in each planned way (errors,
"done but reports an error", short transfers, the process killed just before or
just after the call, and the file system turned read-only from that call on), each run on
a fresh tree, and the invariants are checked:

- each original name holds its original bytes or the complete, correct result;
- a "_bak_" file exists only after that file's success with backups on (or,
  without backups, with a warning that it was kept), and holds the original;
- no temporary file (.NAME.halvane-XXXXXX) is left after a run that was not killed;
- nothing outside the tree changed;
- the exit status is not 0 when a file failed, and every failed file has an
  error line followed by a "Cause: " line;
- no "Success!" for a file that does not hold its result, and a file that
  holds its result is not reported failed;
- after a kill, the names hold the original or the complete result, and what is
  left is only temporary files and backup names (which "clean-up --yes"
  removes, exactly, when the program has that command).

The clean-up command itself is then run under every fault on what kills of a
job leave (after each rename and link, and in the middle of the output, with
hard links and without): it never touches the files' names, never removes the
only copy of an original, reports what it could not do (exit status 1 and a
line), and a second clean-up without faults finishes the work.

Prints a summary (runs, faults injected, violations) and exits 1 on any
violation. Needs the preload library (fault_inject) and halvane-cli; age
results are checked with the age tool through halvane-age-op when both exist.
"""

import argparse
import concurrent.futures
import errno
import hashlib
import os
import random
import re
import shutil
import subprocess
import sys
import tempfile
import threading
import time

ERRORS = ["EIO", "ENOSPC", "EDQUOT", "EROFS", "EINTR", "EAGAIN"]
SYSTEM_TEXT = {name: os.strerror(getattr(errno, name)) for name in ERRORS}
KILLS = ["kill-before", "kill-after"]
KILL_STATUS = 137

# Calls that change names or make data durable: the commit of a job. Every
# kind of fault for each of their calls.
COMMIT = {
    "rename", "renameat", "renameat2", "link", "linkat", "unlink", "unlinkat", "remove", "rmdir",
    "fsync", "fdatasync", "syncfs", "close", "closedir", "fchmod", "fchown", "fchmodat", "fchownat",
    "chmod", "chown", "lchown", "mkdir", "mkdirat", "ftruncate", "ftruncate64", "symlink", "creat", "creat64",
}
OPENS = {"open", "open64", "__open_2", "__open64_2", "openat", "openat64", "__openat_2", "__openat64_2"}
TRANSFERS = {
    "read", "__read_chk", "pread", "pread64", "__pread_chk", "__pread64_chk", "readv", "preadv", "preadv64",
    "write", "pwrite", "pwrite64", "writev", "pwritev", "pwritev64",
}
# Calls whose result the program may rightly ignore (advice).
ADVICE = {"posix_fadvise", "posix_fadvise64"}

TEMPORARY = re.compile(rb"^\..+\.halvane-[A-Za-z0-9]{6}$")
PASSWORD = "fault-injection password"


# Calls that change the file system; from each of them (and each open) on, the
# file system is also made read-only, as after a remount on an I/O error:
# whatever a failed job would still remove or rename is refused too.
CHANGES = {
    "creat", "creat64", "write", "pwrite", "pwrite64", "writev", "pwritev", "pwritev64", "fsync", "fdatasync",
    "rename", "renameat", "renameat2", "link", "linkat", "symlink", "unlink", "unlinkat", "remove", "rmdir",
    "fchmod", "fchown", "fchmodat", "fchownat", "chmod", "chown", "lchown", "mkdir", "mkdirat", "ftruncate",
    "ftruncate64", "truncate", "fallocate", "posix_fallocate",
}


def plan_kinds(function, n, whole_run):
    """The faults tried for the Nth call of `function`."""
    kinds = single_faults(function, n, whole_run)
    if not whole_run and (function in CHANGES or function in OPENS):
        kinds.append("read-only")
    return kinds


def clean_up_faults(function):
    """The faults tried for a call of the clean-up command."""
    if function in COMMIT:
        return ["EIO", "done", "kill-before", "kill-after"]
    if function in TRANSFERS:
        return ["EIO", "short"]
    return ["EIO"]


# The kills whose leftovers the clean-up command is tried on: after each rename
# and link of a job, with links and without, and in the middle of the output.
CLEAN_UP_MODES = {"encrypt-classic-backup", "encrypt-classic-backup+no-links"}
CLEAN_UP_KILLS = {"rename", "renameat", "renameat2", "link", "linkat"}


def single_faults(function, n, whole_run):
    rotating = ERRORS[n % len(ERRORS)]
    if whole_run:
        # Modes that change only how names are committed: the commit calls in full.
        if function in COMMIT or function in OPENS:
            return ERRORS + ["done"] + KILLS
        return []
    if function in COMMIT:
        return ERRORS + ["done"] + KILLS
    if function in OPENS:
        return sorted({"EIO", "EINTR", rotating}) + ["done", "kill-after"]
    if function in TRANSFERS:
        # Reads and writes come in loops: each call short, interrupted, and
        # failed with one of the errors in turn; "done" for every other call.
        kinds = ["short", "EINTR", "EIO" if rotating == "EINTR" else rotating]
        if n % 2 == 1:
            kinds.append("done")
        return kinds
    if function in ADVICE:
        return ["EIO"]
    return sorted({"EIO", "EINTR", rotating}) + ["done"]


class Mode:
    def __init__(self, op, fmt, placement, no_links=False, no_rename_flags=False, binary=False):
        self.op = op  # encrypt | decrypt
        self.fmt = fmt  # classic | age
        self.placement = placement  # backup | no-backup | output-dir
        self.no_links = no_links
        self.no_rename_flags = no_rename_flags
        # --no-hex: binary classic files, age without its armor. (Decrypting
        # age always meets both: a.txt armored, sub/b.bin binary.)
        self.binary = binary and not (op == "decrypt" and fmt == "age")

    @property
    def files(self):
        """Which inputs and results: (op, format, binary)."""
        return (self.op, self.fmt, self.binary)

    @property
    def whole_run(self):
        return self.no_links or self.no_rename_flags

    @property
    def name(self):
        extra = ("+no-links" if self.no_links else "") + ("+no-rename-flags" if self.no_rename_flags else "")
        return f"{self.op}-{self.fmt}{'-binary' if self.binary else ''}-{self.placement}{extra}"

    @property
    def in_place(self):
        return self.placement != "output-dir"


def all_modes():
    # Every placement, operation and format; the files binary (--no-hex) with --no-backup.
    modes = [Mode(op, fmt, placement, binary=placement == "no-backup") for op in ("encrypt", "decrypt")
             for fmt in ("classic", "age") for placement in ("backup", "no-backup", "output-dir")]
    # The commit without hard links and without RENAME_NOREPLACE/RENAME_EXCHANGE
    # (the same for every format: encryption in full, decryption where it differs).
    for placement in ("backup", "no-backup"):
        modes.append(Mode("encrypt", "classic", placement, no_links=True))
        modes.append(Mode("encrypt", "classic", placement, no_links=True, no_rename_flags=True))
    modes.append(Mode("encrypt", "classic", "output-dir", no_rename_flags=True))
    modes.append(Mode("encrypt", "classic", "backup", no_rename_flags=True))
    modes.append(Mode("decrypt", "age", "backup", no_links=True))
    modes.append(Mode("decrypt", "age", "no-backup", no_links=True, no_rename_flags=True))
    modes.append(Mode("decrypt", "age", "output-dir", no_rename_flags=True))
    return modes


# The files of the tree: rows "tree/a.txt" and "tree/sub" (a folder row).
# sub/b.bin crosses the engine's chunk (256 KiB) and age's (64 KiB).
FILES = ["a.txt", "sub/b.bin"]
FILE_MODE = 0o640


def plain_files():
    rng = random.Random(18)
    return {"a.txt": rng.randbytes(1000), "sub/b.bin": rng.randbytes(400000)}


class Violation:
    def __init__(self, mode, function, n, kind, what, call, log):
        self.mode, self.function, self.n, self.kind = mode, function, n, kind
        self.what, self.call, self.log = what, call, log

    def headline(self):
        return f"{self.mode} {self.function} #{self.n} {self.kind}: {self.what}"


class Stage:
    def __init__(self, args):
        self.cli = os.path.abspath(args.cli)
        self.preload = os.path.abspath(args.preload)
        self.age_op = args.age_op
        self.age = shutil.which("age") if args.age_op else None
        self.base = tempfile.mkdtemp(prefix="halvane-fault-")
        self.password_file = os.path.join(self.base, "password")
        with open(self.password_file, "w") as f:
            f.write(PASSWORD + "\n")
        self.plain = plain_files()
        self.inputs = {}  # Mode.files -> {file: bytes}
        self.expected = {}  # Mode.files -> {file: bytes}, None where only a decryption can tell
        self.verified = {}
        self.verified_lock = threading.Lock()
        self.violations = []
        self.cause_notes = []
        self.unfired = {}  # "mode function" -> planned faults whose call did not come
        self.written = {}  # symptom -> violations of that kind found so far
        self.notes = []  # accepted: leftovers named in the log, documented limits
        self.lock = threading.Lock()
        self.runs = 0
        self.injected = 0
        self.kills = 0
        self.findings = args.findings
        self.keep = args.keep
        self.clean_up = self.has_clean_up()
        self.env = dict(os.environ, LC_ALL="C.UTF-8", LANG="C.UTF-8", NO_COLOR="1")
        for k in list(self.env):
            if k.startswith("HALVANE_FAULT_") or k == "LD_PRELOAD":
                del self.env[k]

    # --- Preparation ------------------------------------------------------------

    def has_clean_up(self):
        out = subprocess.run([self.cli, "--help"], capture_output=True, text=True, check=False).stdout
        return re.search(r"^\s+clean-up\s", out, re.M) is not None

    def cli_args(self, mode, rows, output_dir=None, extra=()):
        args = [self.cli, mode.op, "--password-file", self.password_file, *extra]
        if mode.fmt == "age" and mode.op == "encrypt":
            args += ["--format", "age", "--work-factor", "10"]
        if mode.placement == "no-backup":
            args.append("--no-backup")
        if mode.binary:
            args.append("--no-hex")
        if output_dir:
            args += ["--output-dir", output_dir]
        return args + ["--"] + rows

    def prepare(self):
        """Inputs and expected results of every kind of mode, from clean runs."""
        work = os.path.join(self.base, "prepare")
        for fmt in ("classic", "age"):
            for binary in (False, True):
                os.makedirs(work)
                for name, data in self.plain.items():
                    write_file(os.path.join(work, name), data)
                enc = Mode("encrypt", fmt, "no-backup", binary=binary)
                run_checked(self.cli_args(enc, [os.path.join(work, "a.txt"), os.path.join(work, "sub")]))
                cipher = {name: read_file(os.path.join(work, name)) for name in FILES}
                shutil.rmtree(work)
                if fmt == "age":
                    for name in FILES:
                        if not self.age_decrypts(cipher[name], self.plain[name]):
                            raise SystemExit(f"the clean age encryption of {name} does not decrypt")
                self.inputs[("encrypt", fmt, binary)] = dict(self.plain)
                self.expected[("encrypt", fmt, binary)] = cipher if fmt == "classic" else {n: None for n in FILES}
                self.inputs[("decrypt", fmt, binary)] = cipher
                self.expected[("decrypt", fmt, binary)] = dict(self.plain)
        # Decrypting age meets both forms: a.txt armored, sub/b.bin binary.
        self.inputs[("decrypt", "age", False)]["sub/b.bin"] = self.inputs[("decrypt", "age", True)]["sub/b.bin"]

    def holds_result(self, mode, name, data):
        expected = self.expected[mode.files][name]
        if expected is not None:
            return data == expected
        # age output differs from run to run: it must decrypt to the plain text.
        key = hashlib.sha256(data).hexdigest()
        with self.verified_lock:
            if key in self.verified:
                return self.verified[key]
        ok = self.age_decrypts(data, self.plain[name])
        with self.verified_lock:
            self.verified[key] = ok
        return ok

    def age_decrypts(self, data, plain):
        with tempfile.TemporaryDirectory(dir=self.base) as d:
            src, out = os.path.join(d, "in.age"), os.path.join(d, "out")
            write_file(src, data)
            pf = os.path.join(d, "pass")
            with open(pf, "w") as f:
                f.write(PASSWORD)
            if self.age:
                cmd = [self.age_op, "--passphrase-file", pf, "answer", self.age, "-d", "-o", out, src]
            elif self.age_op:
                cmd = [self.age_op, "--passphrase-file", pf, "decrypt", src, out]
            else:
                # Without another reader: halvane-cli itself, without faults.
                cmd = [self.cli, "decrypt", "--password-file", self.password_file, "--no-backup", "--", src]
                out = src
            r = run_program(cmd, timeout=300)
            return r.returncode == 0 and os.path.exists(out) and read_file(out) == plain

    # --- One run ----------------------------------------------------------------

    def make_tree(self, sandbox, mode):
        if os.path.exists(sandbox):
            shutil.rmtree(sandbox)
        os.makedirs(os.path.join(sandbox, "tree", "sub"))
        os.makedirs(os.path.join(sandbox, "out"))
        for name, data in self.inputs[mode.files].items():
            path = os.path.join(sandbox, "tree", name)
            write_file(path, data)
            os.chmod(path, FILE_MODE)
        write_file(os.path.join(sandbox, "outside.txt"), b"not part of the job\n")

    def run_cli(self, sandbox, mode, fault=None, report=None, counts=None, trace=None):
        tree = os.path.join(sandbox, "tree")
        rows = [os.path.join(tree, "a.txt"), os.path.join(tree, "sub")]
        args = self.cli_args(mode, rows, os.path.join(sandbox, "out") if not mode.in_place else None)
        return self.run_preloaded(args, sandbox, mode, fault, report, counts, trace)

    def run_preloaded(self, args, sandbox, mode=None, fault=None, report=None, counts=None, trace=None):
        env = dict(self.env, LD_PRELOAD=self.preload, HALVANE_FAULT_ROOT=sandbox)
        if mode and mode.no_links:
            env["HALVANE_FAULT_NO_LINKS"] = "1"
        if mode and mode.no_rename_flags:
            env["HALVANE_FAULT_NO_RENAME_FLAGS"] = "1"
        if fault:
            env["HALVANE_FAULT_CALL"], env["HALVANE_FAULT_N"], env["HALVANE_FAULT_KIND"] = fault[0], str(fault[1]), fault[2]
        for variable, path in (("HALVANE_FAULT_REPORT", report), ("HALVANE_FAULT_COUNTS", counts),
                               ("HALVANE_FAULT_TRACE", trace)):
            if path:
                if os.path.exists(path):
                    os.remove(path)
                env[variable] = path
        try:
            r = run_program(args, env=env, timeout=600, cwd=self.base)
            return r.returncode, r.stdout.decode("utf-8", "replace"), r.stderr.decode("utf-8", "replace")
        except subprocess.TimeoutExpired as e:
            out = (e.stdout or b"").decode("utf-8", "replace")
            return None, out, "timed out"

    def count(self, mode, worker_dir):
        sandbox = os.path.join(worker_dir, "s")
        self.make_tree(sandbox, mode)
        counts, trace = os.path.join(worker_dir, "counts"), os.path.join(worker_dir, "trace")
        status, out, err = self.run_cli(sandbox, mode, counts=counts, trace=trace)
        problems, _ = self.check(mode, sandbox, status, out, err, killed=False)
        totals, calls = read_counts(counts, trace, sandbox)
        return totals, calls, problems, out

    def one(self, mode, function, n, kind, call, worker_dir):
        sandbox = os.path.join(worker_dir, "s")
        self.make_tree(sandbox, mode)
        report = os.path.join(worker_dir, "report")
        status, out, err = self.run_cli(sandbox, mode, fault=(function, n, kind), report=report)
        fired = open(report).read().strip() if os.path.exists(report) else ""
        killed = bool(fired) and kind in KILLS and status == KILL_STATUS
        problems, notes = self.check(mode, sandbox, status, out, err, killed=killed)
        if fired and kind in KILLS and status != KILL_STATUS:
            problems.append(f"the kill was made but the exit status is {status}")
        if killed and self.clean_up and not problems:
            problems += self.check_clean_up(mode, sandbox)
        causes = self.check_cause(kind, out, err) if fired and not killed else []
        with self.lock:
            self.runs += 1
            self.injected += 1 if fired else 0
            if not fired:
                key = f"{mode.name} {function}"
                self.unfired[key] = self.unfired.get(key, 0) + 1
            self.kills += 1 if killed else 0
            for p in problems:
                v = Violation(mode.name, function, n, kind, p.replace(sandbox + "/", ""), call, out)
                self.violations.append(v)
                self.append_finding(v, err)
            self.cause_notes += [Violation(mode.name, function, n, kind, c, call, out) for c in causes]
            self.notes += [Violation(mode.name, function, n, kind, c, call, out) for c in notes]
        if problems and self.keep:
            kept = os.path.join(self.base, "kept", f"{mode.name}-{function}-{n}-{kind}")
            shutil.copytree(sandbox, kept, symlinks=True)

    # --- The clean-up command under faults ------------------------------------------

    def clean_up_args(self, sandbox):
        return [self.cli, "clean-up", "--yes", os.path.join(sandbox, "tree"), os.path.join(sandbox, "out")]

    def leftovers(self, sandbox, mode, kill):
        """A fresh tree as the kill `kill` (function, n, kind) of a job leaves it; False when it did not."""
        self.make_tree(sandbox, mode)
        status, _, _ = self.run_cli(sandbox, mode, fault=kill)
        return status == KILL_STATUS

    def clean_up_plan(self, mode, kill, worker_dir):
        """The calls of a clean-up after `kill`, and what a clean-up without faults leaves."""
        sandbox = os.path.join(worker_dir, "s")
        if not self.leftovers(sandbox, mode, kill):
            return None, None, None
        counts, trace = os.path.join(worker_dir, "counts"), os.path.join(worker_dir, "trace")
        r = self.run_preloaded(self.clean_up_args(sandbox), sandbox, counts=counts, trace=trace)
        if r[0] != 0:
            raise SystemExit(f"clean-up after {mode.name} {kill} failed without a fault: {r[2]}")
        totals, calls = read_counts(counts, trace, sandbox)
        return totals, calls, shape(sandbox)

    def one_clean_up(self, mode, kill, end, function, n, kind, call, worker_dir):
        """Clean-up after the kill `kill`, with one fault; then once more without."""
        sandbox = os.path.join(worker_dir, "s")
        label = f"clean-up after {mode.name} {kill[0]} #{kill[1]} {kill[2]}"
        problems = []
        if not self.leftovers(sandbox, mode, kill):
            problems.append("the kill that makes the leftovers did not come")
        before = snapshot(sandbox)
        report = os.path.join(worker_dir, "report")
        status, out, err = self.run_preloaded(self.clean_up_args(sandbox), sandbox, fault=(function, n, kind),
                                              report=report)
        fired = open(report).read().strip() if os.path.exists(report) else ""
        killed = bool(fired) and kind in KILLS and status == KILL_STATUS
        after = snapshot(sandbox)
        originals = self.inputs[mode.files]
        # The names keep what they hold; no original is lost; nothing new but a backup name for an original.
        for name in FILES:
            path = os.path.join(sandbox, "tree", name)
            if path in before and after.get(path) != before[path]:
                problems.append(f"clean-up changed or removed {name}")
            if any(d == originals[name] for _, d in before.values()) and \
                    not any(d == originals[name] for _, d in after.values()):
                problems.append(f"clean-up removed the only copy of the original of {name}")
        for path in set(after) - set(before):
            if not (os.path.basename(path).startswith("_bak_") and after[path][1] in originals.values()):
                problems.append(f"clean-up made {os.path.relpath(path, sandbox)}")
        if status is None:
            problems.append("clean-up did not end within 10 minutes")
        elif not killed:
            if status == 0 and shape(sandbox) != end:
                problems.append("clean-up exited with 0 but did not finish: " + difference(shape(sandbox), end))
            elif status != 0 and not err.strip():
                problems.append(f"clean-up exited with {status} without a word on standard error")
            elif status not in (0, 1):
                problems.append(f"clean-up exited with {status}: {err.strip()[:200]}")
        # Whatever happened, a clean-up without faults finishes the work, and
        # the two together keep every original.
        again = run_program(self.clean_up_args(sandbox), env=self.env, timeout=300, cwd=self.base)
        final = snapshot(sandbox)
        for name in FILES:
            if any(d == originals[name] for _, d in before.values()) and \
                    any(d == originals[name] for _, d in after.values()) and \
                    not any(d == originals[name] for _, d in final.values()):
                problems.append(f"after the faulty clean-up, a second one removed the only copy of the original "
                                f"of {name}")
        if again.returncode != 0 or shape(sandbox) != end:
            problems.append(f"a second clean-up (exit {again.returncode}) does not finish: " +
                            difference(shape(sandbox), end))
        with self.lock:
            self.runs += 1
            self.injected += 1 if fired else 0
            self.kills += 1 if killed else 0
            if not fired:
                key = f"{label} {function}"
                self.unfired[key] = self.unfired.get(key, 0) + 1
            for p in problems:
                v = Violation(label, function, n, kind, p.replace(sandbox + "/", ""), call,
                              out + ("\n[stderr] " + err if err.strip() else ""))
                self.violations.append(v)
                self.append_finding(v, err)

    # --- Invariants ---------------------------------------------------------------

    def check(self, mode, sandbox, status, out, err, killed):
        """The invariants after one run: (violations, notes on accepted leftovers)."""
        problems, notes = [], []
        tree, outdir = os.path.join(sandbox, "tree"), os.path.join(sandbox, "out")
        originals = self.inputs[mode.files]
        if status is None:
            return ["the run did not end within 10 minutes"], notes
        lines = out.splitlines()
        # A command line that cannot be used (the output folder cannot be
        # described) is refused before anything begins.
        refused = status == 2 and not lines and err.strip()
        if not killed and status not in (0, 1) and not refused:
            problems.append(f"exit status {status}" + (f" (signal {-status})" if status < 0 else "") +
                            (f"; stderr: {err.strip()[:300]}" if err.strip() else ""))
        if not killed and not refused and (not lines or lines[-1] != "Done."):
            problems.append("the log does not end with \"Done.\"")
        sections = job_sections(lines)

        # Outside the tree: the sandbox holds tree, out and outside.txt, unchanged.
        entries = sorted(os.listdir(sandbox))
        if entries != ["out", "outside.txt", "tree"]:
            problems.append(f"outside the tree: the folder holds {entries}")
        elif read_file(os.path.join(sandbox, "outside.txt")) != b"not part of the job\n":
            problems.append("outside the tree: outside.txt changed")

        failed_any = False
        warned_any = any(line.startswith("Warning") for line in lines)
        known = {os.path.join(tree, "sub"), os.path.join(outdir, "sub")}
        for name in FILES:
            source = os.path.join(tree, name)
            target = source if mode.in_place else os.path.join(outdir, name)
            section = sections.get(source, [])
            success = "Success!" in section
            errors = [i for i, line in enumerate(section) if line.startswith("Error...")]
            warnings = [line for line in section if line.startswith("Warning")]
            backup = os.path.join(os.path.dirname(source), "_bak_" + os.path.basename(source))
            known |= {source, target, backup}

            # The source name: the original, or in place the complete result.
            data = read_file(source) if os.path.lexists(source) else None
            converted = False
            if data is None:
                bak_holds = os.path.lexists(backup) and read_file(backup) == originals[name]
                if killed and mode.no_links and mode.no_rename_flags and bak_holds:
                    # Without links and without the exchange of names, the
                    # name is empty between the two renames (documented).
                    notes.append(f"{name}: the name was empty when the process was killed; _bak_ holds the original")
                else:
                    problems.append(f"{name}: the name holds nothing")
            elif data == originals[name]:
                pass
            elif mode.in_place and self.holds_result(mode, name, data):
                converted = True
            else:
                problems.append(f"{name}: holds neither the original nor the complete result ({len(data)} bytes)")
            if data is not None and os.stat(source).st_mode & 0o7777 != FILE_MODE:
                problems.append(f"{name}: permissions {oct(os.stat(source).st_mode & 0o7777)}, not {oct(FILE_MODE)}")
            if not mode.in_place and os.path.lexists(target):
                out_data = read_file(target)
                if self.holds_result(mode, name, out_data):
                    converted = True
                    if os.stat(target).st_mode & 0o7777 != FILE_MODE:
                        problems.append(f"out/{name}: permissions {oct(os.stat(target).st_mode & 0o7777)}")
                else:
                    problems.append(f"out/{name}: not the complete result ({len(out_data)} bytes)")

            # The backup.
            if os.path.lexists(backup):
                bak = read_file(backup)
                if not mode.in_place:
                    problems.append(f"_bak_ of {name}: made although the output goes to a folder")
                elif killed:
                    # Left by the kill: a second name of the original, the
                    # original itself, or (without links) the placeholder
                    # that held the name (a line that says what it is).
                    placeholder = bak.startswith(b"halvane: ") and len(bak) <= 128
                    if bak != originals[name] and not (mode.no_links and placeholder):
                        problems.append(f"_bak_ of {name}: after the kill it holds neither the original nor "
                                        f"nothing ({len(bak)} bytes)")
                elif bak != originals[name]:
                    problems.append(f"_bak_ of {name}: does not hold the original ({len(bak)} bytes)")
                elif not converted:
                    if named_in_log(os.path.basename(backup), lines):
                        notes.append(f"_bak_ of {name}: left beside a file that was not converted, named in the log")
                    else:
                        problems.append(f"_bak_ of {name}: left beside a file that was not converted")
                elif mode.placement == "no-backup" and not warnings:
                    problems.append(f"_bak_ of {name}: kept with --no-backup without a warning")
            elif mode.placement == "backup" and converted and not killed:
                if any("backup" in w or "kept as" in w for w in warnings):
                    notes.append(f"_bak_ of {name}: not made, with a warning: {warnings[0]}")
                else:
                    problems.append(f"_bak_ of {name}: missing after success with backups on")

            if killed:
                continue
            # The report of the job.
            if not converted:
                failed_any = True
            if success and not converted:
                problems.append(f"{name}: \"Success!\" but the file does not hold its result")
            if converted and not success:
                problems.append(f"{name}: converted but not reported as a success" +
                                (f" ({section[errors[0]]})" if errors else ""))
            if not converted and not errors and not refused:
                # A folder row that failed, or a folder that could not be read,
                # reports the folder, not its files.
                folder_error = any(line.startswith("Error... Unable to read folder") or
                                   line.startswith("File not found") for line in lines) or any(
                    any(line.startswith("Error...") for line in rows_section)
                    for row, rows_section in sections.items() if source.startswith(row.rstrip("/") + "/"))
                if not (folder_error and data == originals[name] and not section):
                    problems.append(f"{name}: not converted, and no error line")
        if not killed:
            for i, line in enumerate(lines):
                if line.startswith("Error...") or line.startswith("File not found"):
                    if i + 1 >= len(lines) or not lines[i + 1].startswith("Cause: "):
                        problems.append(f"the error line \"{line}\" has no \"Cause: \" line after it")
            if (failed_any or warned_any) and status == 0:
                problems.append("exit status 0 although " + ("a file failed" if failed_any else "a warning was logged"))

        # Everything else in the tree and the output folder.
        for folder in (tree, outdir):
            for root, dirs, files in os.walk(folder):
                for entry in files + [d for d in dirs if os.path.islink(os.path.join(root, d))]:
                    path = os.path.join(root, entry)
                    if path in known:
                        continue
                    rel = os.path.relpath(path, sandbox)
                    if TEMPORARY.match(os.fsencode(entry)):
                        if killed:
                            continue
                        # What a job cannot remove, it names.
                        if named_in_log(entry, lines):
                            notes.append(f"temporary file left and named in the log: {rel}")
                        else:
                            problems.append(f"temporary file left: {rel}")
                    else:
                        problems.append(f"unexpected file: {rel}")
                for d in dirs:
                    path = os.path.join(root, d)
                    if path not in known:
                        problems.append(f"unexpected folder: {os.path.relpath(path, sandbox)}")
        if mode.in_place and os.listdir(outdir):
            problems.append(f"the unused output folder holds {sorted(os.listdir(outdir))}")
        return problems, notes

    def check_clean_up(self, mode, sandbox):
        """After a kill: clean-up --yes removes exactly the leftovers and keeps every original."""
        problems = []
        tree, outdir = os.path.join(sandbox, "tree"), os.path.join(sandbox, "out")
        originals = self.inputs[mode.files]
        before = snapshot(sandbox)
        # Where each original's bytes are before the clean-up.
        copies = {name: [p for p, (_, data) in before.items() if data == originals[name]] for name in FILES}
        removable, kept_either = set(), set()
        # The temporary files first: a placeholder's part depends on them.
        for path in before:
            if TEMPORARY.match(os.fsencode(os.path.basename(path))):
                only_copy = any(copies[name] == [path] for name in FILES)
                (kept_either if only_copy else removable).add(path)
        for path, (ino, data) in before.items():
            entry = os.path.basename(path)
            folder = os.path.dirname(path)
            if entry.startswith("_bak_"):
                original = os.path.join(folder, entry[len("_bak_"):])
                if original in before and before[original][0] == ino:
                    removable.add(path)  # a second name of the unchanged original
                elif data.startswith(b"halvane: ") and len(data) <= 128 and mode.no_links:
                    # The placeholder that held the backup name (a line that
                    # says what it is): debris unless a temporary file beside
                    # it holds the original, which may then take its name.
                    waits = any(TEMPORARY.match(os.fsencode(os.path.basename(p))) and os.path.dirname(p) == folder
                                and p in kept_either for p in before)
                    (kept_either if waits else removable).add(path)
        r = run_program([self.cli, "clean-up", "--yes", tree, outdir], env=self.env, timeout=300, cwd=self.base)
        if r.returncode != 0:
            problems.append(f"clean-up --yes exited with {r.returncode}: "
                            f"{r.stderr.decode(errors='replace').strip()[:300]}")
        after = snapshot(sandbox)
        for path in sorted(set(before) | set(after)):
            rel = os.path.relpath(path, sandbox)
            if path in kept_either:
                # The only copy of an original, or the name it may move to:
                # kept, or moved to its backup name, never lost.
                data = before[path][1]
                if path not in after and data in originals.values() and \
                        not any(d == data for _, d in after.values()):
                    problems.append(f"clean-up lost {rel}, the only copy of an original")
                elif path in after and after[path] != before[path] and after[path][1] not in originals.values():
                    problems.append(f"clean-up changed {rel}")
            elif path in removable and path in after:
                problems.append(f"clean-up left {rel}" + (" (empty)" if before[path][1] == b"" else ""))
            elif path in before and path not in removable and path not in kept_either and path not in after:
                problems.append(f"clean-up removed {rel}, which is no leftover")
            elif path in before and path in after and path not in removable and after[path] != before[path]:
                problems.append(f"clean-up changed {rel}")
            elif path not in before and not os.path.basename(path).startswith("_bak_"):
                problems.append(f"clean-up made {rel}")
        for name in FILES:
            if copies[name] and not any(data == originals[name] for _, data in after.values()):
                problems.append(f"clean-up lost the only copy of the original {name}")
        return problems

    def check_cause(self, kind, out, err):
        """A job that failed because of the injected error names the system's text."""
        if kind not in ERRORS and kind != "done":
            return []
        text = SYSTEM_TEXT.get(kind, SYSTEM_TEXT["EIO"])
        notes = []
        lines = out.splitlines()
        for i, line in enumerate(lines):
            if line.startswith("Error...") and i + 1 < len(lines) and lines[i + 1].startswith("Cause: "):
                if text not in lines[i + 1]:
                    notes.append(f"cause without the system's text \"{text}\": {lines[i + 1]}")
        if not lines and err.strip() and text not in err:
            notes.append(f"refusal without the system's text \"{text}\": {err.strip()[:200]}")
        return notes

    # --- Reporting ------------------------------------------------------------------

    def append_finding(self, v, err):
        """The first few runs of each kind of violation, in full, as they are found."""
        if not self.findings:
            return
        key = symptom(v.what)
        self.written[key] = self.written.get(key, 0) + 1
        if self.written[key] > 3:
            return
        with open(self.findings, "a", encoding="utf-8") as f:
            f.write(f"\n### {v.headline()}\n")
            f.write(f"- mode {v.mode}, function {v.function}, call {v.n} ({v.call}), fault {v.kind}\n")
            f.write(f"- symptom: {v.what}\n")
            f.write("- log:\n\n")
            for line in v.log.splitlines():
                f.write(f"      {line}\n")
            if err.strip():
                f.write(f"      [stderr] {err.strip()[:500]}\n")


# --- Helpers -----------------------------------------------------------------------


def write_file(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


def read_file(path):
    with open(path, "rb") as f:
        return f.read()


def run_program(args, **kwargs):
    """subprocess.run, waiting a while for a program that is being rebuilt."""
    for attempt in range(60):
        try:
            return subprocess.run(args, capture_output=True, check=False, **kwargs)
        except (PermissionError, FileNotFoundError, OSError) as e:
            if isinstance(e, subprocess.SubprocessError) or attempt == 59:
                raise
            time.sleep(1)
    raise AssertionError("unreachable")


def run_checked(args):
    r = run_program(args, env=dict(os.environ, LC_ALL="C.UTF-8"))
    if r.returncode != 0:
        raise SystemExit(f"preparing failed: {' '.join(args)}\n{r.stdout.decode(errors='replace')}"
                         f"{r.stderr.decode(errors='replace')}")


def snapshot(folder):
    """Path -> (inode, bytes) of every file below `folder`."""
    result = {}
    for root, _, files in os.walk(folder):
        for entry in files:
            path = os.path.join(root, entry)
            result[path] = (os.lstat(path).st_ino, read_file(path))
    return result


def read_counts(counts, trace, sandbox):
    """The per-function counts of a counting run, and what each call was about."""
    calls = {}
    if os.path.exists(trace):
        for line in open(trace, encoding="utf-8", errors="replace"):
            parts = line.rstrip("\n").split(" ", 2)
            if len(parts) == 3:
                calls[(parts[0], int(parts[1]))] = parts[2].replace(sandbox + "/", "")
    totals = {}
    if os.path.exists(counts):
        for line in open(counts):
            name, c = line.split()
            totals[name] = int(c)
    return totals, calls


def shape(sandbox):
    """What the tree and the output folder hold, temporary names made alike: (path, sha256) pairs."""
    result = []
    for folder in ("tree", "out"):
        for path, (_, data) in snapshot(os.path.join(sandbox, folder)).items():
            rel = re.sub(r"halvane-[A-Za-z0-9]{6}$", "halvane-XXXXXX", os.path.relpath(path, sandbox))
            result.append((rel, hashlib.sha256(data).hexdigest()[:16]))
    return sorted(result)


def difference(got, wanted):
    """How a tree's shape differs from the one wanted, in words."""
    left = sorted({p for p, _ in set(got) - set(wanted)})
    missing = sorted({p for p, _ in set(wanted) - set(got)})
    return "; ".join(part for part in (("left " + ", ".join(left)) if left else "",
                                       ("without " + ", ".join(missing)) if missing else "") if part)


def named_in_log(entry, lines):
    """True when a cause or warning line names the file `entry` (what a job could not remove)."""
    return any(entry in line for line in lines if line.startswith(("Cause: ", "Warning")))


def job_sections(lines):
    """The log lines of each job, by its "In: " path."""
    sections = {}
    current = None
    for line in lines:
        if line.startswith("In: "):
            current = line[4:]
            sections[current] = []
            continue
        if current is None:
            continue
        if line == "" or line == "Done." or line.startswith("File ") or line.startswith("["):
            current = None
            continue
        sections[current].append(line)
    return sections


def symptom(what):
    """What happened, with temporary names, sizes and sandbox paths made alike."""
    key = re.sub(r"halvane-[A-Za-z0-9]{6}", "halvane-XXXXXX", what)
    key = re.sub(r"\d+ bytes", "N bytes", key)
    return re.sub(r"/\S*/halvane-fault-[^/]+/w\d+/s/", "", key)


def grouped(items):
    groups = {}
    for v in items:
        groups.setdefault(symptom(v.what), []).append(v)
    return sorted(groups.items(), key=lambda kv: -len(kv[1]))


def print_groups(label, items, out=sys.stdout, examples=8):
    """Items grouped by what happened, a few examples each."""
    for key, vs in grouped(items):
        print(f"\n{label}: {len(vs)} x {key}", file=out)
        for v in vs[:examples]:
            print(f"    {v.mode} {v.function} #{v.n} {v.kind} ({v.call})", file=out)
        if len(vs) > examples:
            print(f"    ... and {len(vs) - examples} more", file=out)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--cli", required=True, help="halvane-cli")
    parser.add_argument("--preload", required=True, help="the fault_inject library")
    parser.add_argument("--age-op", help="halvane-age-op, to check age results with the age tool")
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 2)
    parser.add_argument("--modes", default="", help="only modes whose name matches this regular expression")
    parser.add_argument("--findings", help="append each violation to this file as it is found")
    parser.add_argument("--keep", action="store_true", help="keep the trees of runs with a violation")
    parser.add_argument("--list", action="store_true", help="print the planned runs per mode and stop")
    parser.add_argument("--no-clean-up", action="store_true", help="do not try the clean-up command under faults")
    parser.add_argument("--verbose", action="store_true", help="also list what was accepted and the cause lines")
    parser.add_argument("--strict-causes", action="store_true",
                        help="count cause lines without the system's error text as violations")
    args = parser.parse_args()

    stage = Stage(args)
    started = time.monotonic()
    try:
        stage.prepare()
        modes = [m for m in all_modes() if re.search(args.modes, m.name)]
        plans = []
        workers = [os.path.join(stage.base, f"w{i}") for i in range(max(1, args.jobs))]
        for w in workers:
            os.makedirs(w)
        per_mode = []
        for mode in modes:
            totals, calls, problems, log = stage.count(mode, workers[0])
            stage.runs += 1
            for p in problems:
                v = Violation(mode.name, "-", 0, "none", "clean run: " + p, "-", log)
                stage.violations.append(v)
                stage.append_finding(v, "")
            # Without these the library did not see the job: a stage that tries nothing passes nothing.
            for family in (OPENS, {"read", "__read_chk"}, {"write", "writev", "pwrite", "pwritev"},
                           {"rename", "renameat", "renameat2"}, {"close"}):
                if not any(totals.get(fn) for fn in family):
                    raise SystemExit(f"{mode.name}: the clean run made no call of {sorted(family)} that the "
                                     f"preload library saw (is it loaded? counts: {totals})")
            runs = [(mode, fn, n, kind, calls.get((fn, n), "?"))
                    for fn in sorted(totals) for n in range(1, totals[fn] + 1)
                    for kind in plan_kinds(fn, n, mode.whole_run)]
            per_mode.append((mode.name, sum(totals.values()), len(runs)))
            plans += runs
            if stage.clean_up and mode.name in CLEAN_UP_MODES and not args.no_clean_up:
                kills = [(fn, n, "kill-after") for fn in sorted(totals) if fn in CLEAN_UP_KILLS
                         for n in range(1, totals[fn] + 1)] + [("write", 1, "kill-after")]
                for kill in kills:
                    c_totals, c_calls, end = stage.clean_up_plan(mode, kill, workers[0])
                    if c_totals is None:
                        continue
                    stage.runs += 2
                    c_runs = [("clean-up", mode, kill, end, fn, n, kind, c_calls.get((fn, n), "?"))
                              for fn in sorted(c_totals) for n in range(1, c_totals[fn] + 1)
                              for kind in clean_up_faults(fn)]
                    per_mode.append((f"clean-up after {mode.name} {kill[0]} #{kill[1]} {kill[2]}",
                                     sum(c_totals.values()), len(c_runs)))
                    plans += c_runs
        print(f"{len(modes)} modes, {len(plans)} runs planned" +
              ("" if stage.clean_up else " (no clean-up command: its check is skipped)"), flush=True)
        for name, calls, runs in per_mode:
            print(f"  {name}: {calls} calls, {runs} runs")
        if args.list:
            return 0
        free = list(workers)
        free_lock = threading.Lock()

        def task(item):
            with free_lock:
                w = free.pop()
            try:
                if item[0] == "clean-up":
                    stage.one_clean_up(*item[1:], w)
                else:
                    stage.one(*item[:4], item[4], w)
            finally:
                with free_lock:
                    free.append(w)

        with concurrent.futures.ThreadPoolExecutor(max_workers=len(workers)) as pool:
            for future in concurrent.futures.as_completed([pool.submit(task, p) for p in plans]):
                future.result()
    finally:
        if not args.keep:
            shutil.rmtree(stage.base, ignore_errors=True)

    elapsed = time.monotonic() - started
    violations = list(stage.violations)
    if args.strict_causes:
        violations += stage.cause_notes
    print(f"\nruns: {stage.runs}, faults injected: {stage.injected} of {len(plans)} planned "
          f"(kills: {stage.kills}), violations: {len(violations)}, {elapsed:.0f} s")
    print(f"accepted: {len(stage.notes)} (leftovers named in the log, documented limits); "
          f"cause lines without the system's text: {len(stage.cause_notes)}" +
          ("" if args.strict_causes else " (not counted; --strict-causes counts them)"))
    print_groups("VIOLATION", violations)
    if args.verbose:
        for key, count in sorted(stage.unfired.items()):
            print(f"not injected (the call did not come): {count} x {key}")
        print_groups("accepted", stage.notes)
        print_groups("cause", stage.cause_notes)
    if args.findings:
        with open(args.findings, "a", encoding="utf-8") as f:
            f.write(f"\n## Summary of the run that ended {time.strftime('%H:%M:%S')}: {stage.runs} runs, "
                    f"{stage.injected} faults injected, {len(violations)} violations\n")
            print_groups("violation", violations, out=f, examples=20)
            print_groups("cause line without the system's text", stage.cause_notes, out=f, examples=4)
            print_groups("accepted", stage.notes, out=f, examples=2)
    if args.keep:
        print(f"\ntrees kept in {stage.base}")
    return 1 if violations else 0


if __name__ == "__main__":
    sys.exit(main())
