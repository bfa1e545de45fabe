// halvane-cli encrypt / decrypt: the file batch of the window's Files tab,
// run from a terminal. The paths become rows of a list in the list's default
// order, the batch core processes them, and its log is printed line by line.
#include "base/unique_fd.h"
#include "batch/batch_runner.h"
#include "batch/output_naming.h"
#include "cli/cli.h"
#include "cli/password_input.h"
#include "core/file_rows.h"
#include "core/file_system.h"

#include <QString>

#include <fcntl.h>
#include <pthread.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_set>
#include <vector>

namespace halvane::cli {

namespace {

void printHelp(const CommandLine& line) {
  const char* command = line.command.c_str();
  const bool encrypt = line.command == "encrypt";
  std::printf(
      "Usage: %s %s [OPTION]... PATH...\n\n"
      "%s every PATH with a password, as the Files tab of the window does: each\n"
      "PATH is a row of the file list (folders first, then by name; a path given twice\n"
      "is one row), a folder stands for every file below it, and the batch prints its\n"
      "log, one line per step, then a summary (\"3 succeeded, 1 failed, 2 skipped\")\n"
      "and \"Done.\". An encryption that kept \"_bak_\" backups says before the summary\n"
      "how many unencrypted backups remain. A PATH that does not exist is\n"
      "still a row and is reported as \"File not found... PATH\".\n\n"
      "Where the output goes: without --output-dir the output replaces the original\n"
      "under its own name and the original is kept as \"_bak_\" + its name;\n"
      "with --output-dir DIR the output is written into DIR (a folder's files below\n"
      "DIR/FOLDER-NAME) and a name already taken gets \"[1]\", \"[2]\"... before its\n"
      "extension. DIR is used as given, letter case included: a DIR that names a file's\n"
      "own folder in another spelling is another folder, so the output gets a \"[n]\" name.\n\n"
      "%s\n"
      "Without --password-file or --password-stdin the password is read from the\n"
      "terminal without echo%s.\nIt is never taken from the command line. "
      "It is used as typed; one of blanks\nonly, or one that is not UTF-8 text or holds a zero byte, is refused. A\n"
      "password file must be a regular file of at most 1 MiB; it is never processed by\n"
      "the run that reads it (its line says it was skipped).\n\n"
      "Each output is written to a hidden temporary file (.NAME.halvane-XXXXXX) beside\n"
      "its final name and takes that name only when complete; a file is never\n"
      "processed twice in one run, nor while another run processes it. Every error\n"
      "line is followed by a \"Cause: \" line. PATHs are the file system's bytes; \"..\"\n"
      "is resolved by the system.\n\n"
      "The log is coloured when standard output is a terminal (and NO_COLOR is not set),\n"
      "where the status line also shows the current file's percentage.\n"
      "Ctrl+C (SIGINT) stops the batch between files: the current file is finished,\n"
      "no further file is started, and the status is 1. SIGTERM and SIGHUP stop it at\n"
      "once: the current file is left as it was, and the status is 1.\n\n"
      "%s"
      "A file that a run which was stopped left behind (its hidden temporary file) is\n"
      "skipped with a line that says so; \"%s clean-up FOLDER\" lists and removes them.\n\n"
      "Exit status: 0 when every file was %s, 1 when any failed, was not found\n"
      "or was skipped as the password file (its error line is in the log; the other\n"
      "files are still done), when a step after a file took its new content failed\n"
      "(\"Success!\" is followed by a \"Warning... \" line: the file holds its result,\n"
      "the backup is kept) or the batch was interrupted, 2 when the command line is\n"
      "wrong or no usable password was given.\n"
      "%s",
      kProgram, command, encrypt ? "Encrypts" : "Decrypts", optionsHelp(line).c_str(),
      encrypt ? ", twice, and both must match" : "",
      encrypt ? "With --format age each file is written in the age v1 format with a scrypt\n"
                "passphrase, which the age tool reads (age -d); --algorithm is then unused, and\n"
                "the log says \"Format: age (scrypt)\" instead of the algorithm. A file that is\n"
                "already an age file (header or armor) is not encrypted again in place: it is\n"
                "\"Skipped... already encrypted (age)\", which is no failure.\n\n"
                "With -r or -R each file is encrypted to public keys instead, in the age format\n"
                "(which age -d -i reads): no password is asked, --work-factor is unused, and the\n"
                "log says \"Format: age (public keys)\". A recipient is an age1... key (from\n"
                "\"halvane-cli keygen\" or age-keygen) or an ssh-ed25519 or ssh-rsa public key\n"
                "(RSA of 2048 bits or more), as in ~/.ssh/id_*.pub; a recipients file holds one\n"
                "a line, with \"#\" comments and blank lines (authorized_keys lines too).\n\n"
              : "A file that begins as age does (its header, or its ASCII armor) is decrypted\n"
                "as an age file with a passphrase; any other as classic cipher text. An age file\n"
                "that the password does not open is \"Wrong password!\"; one that is damaged\n"
                "or changed, \"Unsupported algorithm!\", and nothing of it is written.\n\n"
                "With -i an age file encrypted to public keys is opened with the identities of\n"
                "the identity files (age-keygen's files, OpenSSH private keys without a\n"
                "passphrase, or such files sealed with an age passphrase, which is then asked\n"
                "for); a file for none of them fails with \"Cause: no identity matched\" and is\n"
                "left as it was. No password is asked then: a file sealed with a passphrase\n"
                "takes the one of --password-file or --password-stdin.\n\n",
      kProgram, encrypt ? "encrypted" : "decrypted",
      encrypt ? ""
              : "\nRC4 cannot tell a wrong password (it gives noise and \"Success!\"): in place\n"
                "with --no-backup its \"_bak_\" backup is kept anyway, with a \"Warning... \" line\n"
                "and its cause, and the exit status is 1 as for any warning.\n");
}

struct Options {
  bool encrypt = true;
  CipherOptions cipher;
  KeyOptions keys;
  bool hex = true;
  bool backup = true;
  std::optional<QByteArray> outputDir;
  std::vector<QByteArray> paths;  // as given: the file system's bytes
};

// Parses the arguments; returns an exit status when the command is done with them.
std::optional<int> parse(std::span<char* const> args, Options& opt) {
  const std::string command = args[0];
  opt.encrypt = command == "encrypt";
  CommandLine line;
  line.command = command;
  line.help = printHelp;
  line.operands = &opt.paths;
  line.operandName = "PATH";
  line.refuse = refusePasswordOption;
  line.options = {
      algorithmOption(command, opt.cipher),
      flagOption("hex", "files are upper-case hexadecimal text (the default)", opt.hex),
      flagOption("no-hex", "files are binary", opt.hex, false),
      {'o', "output-dir", "DIR", "write into DIR, an existing folder, not beside the originals",
       [&opt](const std::string& value) -> std::optional<int> {
         opt.outputDir = QByteArray::fromStdString(value);
         return std::nullopt;
       }},
      flagOption("backup", "keep the \"_bak_\" copy of a replaced original (the default)", opt.backup),
      flagOption("no-backup", "delete it once the new file is safely written", opt.backup, false),
  };
  addPasswordOptions(line.options, opt.cipher);
  if (opt.encrypt) {
    addFormatOptions(line.options, command, opt.cipher, true);
    addQuietOption(line.options, opt.cipher);
    addRecipientOptions(line.options, opt.keys);
  } else {
    addIdentityOption(line.options, opt.keys);
  }
  if (const std::optional<int> done = parseCommandLine(args, line)) return done;
  if (!cipherOptionsAgree(command, opt.cipher)) return kExitUsage;
  if (!keyOptionsAgree(command, opt.keys, opt.cipher)) return kExitUsage;
  if (opt.paths.empty()) return usageError(command, "no path given");
  if (opt.outputDir) {
    const std::optional<FileFacts> facts = factsOf(*opt.outputDir, true);
    const int error = errno;
    const std::string named = "the output folder '" + opt.outputDir->toStdString() + "'";
    // There perhaps, but it cannot be looked at: the system's reason, not "not a folder".
    if (!opt.outputDir->isEmpty() && !facts && error != ENOENT && error != ENOTDIR)
      return usageError(command, named + ": " + std::strerror(error));
    if (opt.outputDir->isEmpty() || !facts || !facts->isFolder())
      return usageError(command, named + " is not an existing folder");
  }
  return std::nullopt;
}

// --- The rows ------------------------------------------------------------

// The paths as the file list would hold them: absolute, one row per path, in
// the list's default order (folders first, then by name, as sortRows puts
// them). A path that names nothing is still a row, so that the batch reports
// it. Returns false (after a usage error) for a path that no list can hold,
// such as the root folder or a device.
bool buildRows(const std::string& command, const std::vector<QByteArray>& paths, std::vector<BatchRow>& out) {
  std::vector<FileRow> rows;
  std::vector<QByteArray> bytes;
  std::unordered_set<std::string> seen;
  const QByteArray cwd = currentFolder();
  for (const QByteArray& given : paths) {
    const QByteArray path = rowPath(given, cwd);
    if (!seen.insert(path.toStdString()).second) continue;
    // Only what the default order reads: the caption, folder or not, and the
    // path. (makeRow would also look up the type name, which loads the whole
    // MIME database: a tenth of a second for nothing here.)
    const std::optional<FileFacts> facts = factsOf(path, true);
    FileRow row;
    row.caption = displayPath(fileNameOf(path));
    row.folder = facts && facts->isFolder();
    row.path = displayPath(path);
    if (row.caption.isEmpty() || (facts && !row.folder && !facts->isRegular())) {
      usageError(command, "'" + given.toStdString() + "' is neither a file nor a folder");
      return false;
    }
    rows.push_back(std::move(row));
    bytes.push_back(path);
  }
  std::vector<int> order(rows.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
  sortRows(rows, order, SortColumn::Name, false);
  out.clear();
  for (int i : order) out.push_back({rows[static_cast<size_t>(i)].caption, bytes[static_cast<size_t>(i)]});
  return true;
}

// --- The log -------------------------------------------------------------

// Prints the batch's log to stdout; on a terminal in colour, with the status
// line and its percentage kept on the last line of the screen.
class TerminalSink : public BatchSink {
 public:
  TerminalSink() : terminal_(::isatty(STDOUT_FILENO) == 1), colour_(terminal_ && !std::getenv("NO_COLOR")) {}

  void log(const QString& line, LogStyle style) override {
    const std::lock_guard lock(mutex_);
    if (!closed_) write(line, style);
  }
  void status(const QString& stem) override {
    const std::lock_guard lock(mutex_);
    stem_ = stem.toUtf8();
    percent_ = -1;
  }
  void progress(int percent) override {
    if (!terminal_) return;
    const std::lock_guard lock(mutex_);
    if (closed_ || percent == percent_) return;
    percent_ = percent;
    std::fprintf(stdout, "\r%s %d%%\033[K", stem_.constData(), percent);
    std::fflush(stdout);
    statusShown_ = true;
  }
  // "Cancelling..." as soon as the interrupt arrives, between any two lines.
  void cancelling() { log(QStringLiteral("Cancelling..."), LogStyle::Error); }
  void finish() {
    const std::lock_guard lock(mutex_);
    clearStatus();
    std::fflush(stdout);
  }
  // Logs `line` as the last one: the batch's thread, which may still be
  // finishing a step while the process ends, prints nothing after it.
  void close(const QString& line, LogStyle style) {
    const std::lock_guard lock(mutex_);
    if (!closed_) write(line, style);
    closed_ = true;
  }

 private:
  static const char* colourOf(LogStyle style) {
    switch (style) {
      case LogStyle::Progress:
        return "\033[32m";  // green
      case LogStyle::Deleted:
        return "\033[31m";  // dark red (maroon)
      case LogStyle::Error:
        return "\033[91m";  // red
      case LogStyle::Final:
        return "\033[34m";  // blue
      case LogStyle::Plain:
        break;
    }
    return "";
  }
  void write(const QString& line, LogStyle style) {
    clearStatus();
    const QByteArray text = line.toUtf8();
    const char* on = colour_ && !line.isEmpty() ? colourOf(style) : "";
    std::fprintf(stdout, "%s%s%s\n", on, text.constData(), *on ? "\033[0m" : "");
    std::fflush(stdout);  // the log is complete up to the last step, whatever happens next
  }
  void clearStatus() {
    if (!statusShown_) return;
    std::fputs("\r\033[K", stdout);
    statusShown_ = false;
  }

  const bool terminal_;
  const bool colour_;
  std::mutex mutex_;
  QByteArray stem_;
  int percent_ = -1;
  bool statusShown_ = false;
  bool closed_ = false;
};

// SIGINT, SIGTERM, SIGHUP (and a private wake-up signal) are blocked in every
// thread of the process and taken by one thread with sigwait, which may then
// log and act without the limits of a signal handler.
// - SIGINT (Ctrl+C) stops the batch between files: the current file is finished.
// - SIGTERM and SIGHUP end the process now: the current job is undone (its
//   temporary file and backup name removed, the original as it was) and the
//   log is closed.
class InterruptWatch {
 public:
  InterruptWatch(std::atomic<bool>& abort, TerminalSink& sink) {
    sigemptyset(&set_);
    for (int sig : {SIGINT, SIGTERM, SIGHUP, SIGUSR1}) sigaddset(&set_, sig);
    pthread_sigmask(SIG_BLOCK, &set_, &old_);
    thread_ = std::thread([this, &abort, &sink] {
      for (;;) {
        int sig = 0;
        if (sigwait(&set_, &sig) != 0 || sig == SIGUSR1) return;
        abort.store(true);
        interrupted_.store(true);
        sink.cancelling();
        if (sig != SIGINT) stopNow(sig, sink);
      }
    });
  }
  ~InterruptWatch() {
    pthread_kill(thread_.native_handle(), SIGUSR1);
    thread_.join();
    // A signal that arrived after the wake-up is still pending; taking it here
    // keeps it from ending the process once the mask is restored.
    sigset_t pending;
    sigpending(&pending);
    for (int sig : {SIGINT, SIGTERM, SIGHUP}) {
      if (!sigismember(&pending, sig)) continue;
      interrupted_.store(true);
      const timespec none{};
      sigset_t only;
      sigemptyset(&only);
      sigaddset(&only, sig);
      sigtimedwait(&only, nullptr, &none);
    }
    pthread_sigmask(SIG_SETMASK, &old_, nullptr);
  }
  InterruptWatch(const InterruptWatch&) = delete;
  InterruptWatch& operator=(const InterruptWatch&) = delete;
  bool interrupted() const { return interrupted_.load(); }
  // The batch that SIGTERM and SIGHUP stop; none before and after it runs
  // (then they stop like SIGINT).
  void watch(BatchRunner* runner) {
    const std::lock_guard lock(mutex_);
    runner_ = runner;
  }

 private:
  void stopNow(int sig, TerminalSink& sink) {
    const std::lock_guard lock(mutex_);
    if (!runner_) return;
    const QByteArray undone = runner_->stopNow();
    if (!undone.isEmpty()) {
      sink.log(QStringLiteral("Error... Unable to process file!"), LogStyle::Error);
      sink.log(QStringLiteral("Cause: stopped by %1; the file was left as it was")
                   .arg(QLatin1String(sig == SIGTERM ? "SIGTERM" : "SIGHUP")),
               LogStyle::Error);
    }
    sink.finish();
    sink.close(QStringLiteral("Done."), LogStyle::Final);
    std::_Exit(kExitFailed);
  }

  sigset_t set_{};
  sigset_t old_{};
  std::atomic<bool> interrupted_{false};
  std::mutex mutex_;
  BatchRunner* runner_ = nullptr;
  std::thread thread_;
};

}  // namespace

int runCrypt(std::span<char* const> args) {
  const std::string command = args[0];
  ignoreFileSizeSignal();
  Options opt;
  if (std::optional<int> done = parse(args, opt)) return *done;

  std::vector<BatchRow> rows;
  if (!buildRows(command, opt.paths, rows)) return kExitUsage;

  BatchSettings settings;
  opt.cipher.password.confirm = opt.encrypt;
  PasswordAndKeys read;
  if (std::optional<int> failed = readPasswordAndKeys(command, opt.cipher, opt.keys, read)) return *failed;
  const std::string& password = read.password.text;
  if (opt.encrypt && !opt.keys.any()) warnIfWeak(opt.cipher, password);
  settings.recipients = std::move(read.recipients);
  settings.identities = std::move(read.identities);

  settings.encrypt = opt.encrypt;
  settings.algorithm = opt.cipher.algorithm;
  settings.format = opt.cipher.age || !settings.recipients.empty() ? FileFormat::Age : FileFormat::Classic;
  settings.workFactor = opt.cipher.workFactor;
  settings.hex = opt.hex;
  settings.backup = opt.backup;
  settings.password = QString::fromUtf8(password);
  if (opt.outputDir) {
    // Made absolute against the current folder when relative; otherwise as given.
    QByteArray dir = opt.outputDir->startsWith('/') ? *opt.outputDir : currentFolder() + '/' + *opt.outputDir;
    if (!dir.endsWith('/')) dir += '/';
    settings.outputFolder = dir;
  }
  // The password file is never encrypted by the run that reads it.
  if (opt.cipher.password.file) {
    if (const std::optional<FileFacts> facts = factsOf(QByteArray::fromStdString(*opt.cipher.password.file), true))
      settings.excluded.push_back(
          {facts->id, QStringLiteral("the password file of this run is never processed by it")});
  }

  TerminalSink sink;
  std::atomic<bool> abort{false};
  BatchResult result;
  bool interrupted = false;
  {
    // Signals are blocked first, so that every thread the engine starts inherits the mask.
    InterruptWatch watch(abort, sink);
    ThvCipher cipher;
    cipher.SetOverwrite(true);
    BatchRunner runner(cipher, sink);
    watch.watch(&runner);
    result = runner.run(rows, settings, abort);
    watch.watch(nullptr);
    sink.finish();
    sink.log(QStringLiteral("Done."), LogStyle::Final);
    interrupted = watch.interrupted();
  }
  settings.password.fill(QLatin1Char(' '));

  int status = (result.failed > 0 || result.warnings > 0 || interrupted || result.aborted) ? kExitFailed : kExitOk;
  if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
    std::fprintf(stderr, "%s: cannot write the log: %s\n", kProgram, std::strerror(errno));
    status = kExitFailed;
  }
  return status;
}

}  // namespace halvane::cli
