// halvane-cli check: the files that checksum files list, checked against
// them from a terminal, with the lines, warnings and exit statuses of
// sha256sum -c, so that scripts written for one serve the other.
#include "checksum_list.h"
#include "checksum_verify.h"
#include "bounded_file.h"
#include "cli.h"
#include "file_system.h"

#include <QByteArray>
#include <QString>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace halvane::cli {

namespace {

constexpr const char* kCommand = "check";

void printHelp() {
  std::printf(
      "Usage: %s check [OPTION]... CHECKSUM-FILE...\n\n"
      "Reads each CHECKSUM-FILE (\"-\" is standard input) and checks the files it\n"
      "lists, in the order listed, writing one line per file as sha256sum -c does:\n"
      "  NAME: OK                    every checksum listed for it matches\n"
      "  NAME: FAILED                a checksum does not match\n"
      "  NAME: FAILED open or read   it is missing or cannot be read (the reason\n"
      "                              goes to standard error)\n"
      "NAME is written as the list writes it; a name holding a newline is written\n"
      "with \"\\\\\" and \"\\n\" for the backslashes and newlines and a backslash\n"
      "before the line.\n\n"
      "The forms read:\n"
      "  this program's export (\"%s checksum\", \"Generate and export\"):\n"
      "    blocks of the file's name and/or path and its checksums (\"SHA-256: HEX\"\n"
      "    or the bare value), each block ended by an empty line; every checksum\n"
      "    of a block is checked. A block without any checksum is named on\n"
      "    standard error and is not a failure.\n"
      "  GNU lines, as sha256sum and its siblings write them: \"HEX  NAME\" or\n"
      "    \"HEX *NAME\", a backslash before the line for an escaped NAME, \"#\"\n"
      "    starting a comment. The digest is the one --algorithm names, else the\n"
      "    one the list's own name tells (SHA256SUMS, x.sha512, MD5SUMS ...), else\n"
      "    the usual one of the value's length (MD5, SHA1, SHA224, SHA256, SHA384,\n"
      "    SHA512).\n"
      "  BSD tagged lines, as \"sha256sum --tag\" and openssl write them:\n"
      "    \"SHA256 (NAME) = HEX\"; the tag names the digest.\n"
      "Lines may end with LF or CR LF; the letter case of the values is free. A\n"
      "relative NAME is taken from the folder of the CHECKSUM-FILE, or from the\n"
      "current folder for standard input. Each file is read once for the\n"
      "program's five checksums (MD5, SHA-1, SHA-256, SHA-384, SHA-512), once more\n"
      "for any other digest.\n\n"
      "Options:\n"
      "  -a, --algorithm NAME   the digest of GNU lines, whatever their list's name\n"
      "                         or length: md5, sha1, sha224, sha256, sha384,\n"
      "                         sha512, sha3-224, sha3-256, sha3-384, sha3-512,\n"
      "                         ripemd160, md4, md2 (also as SHA-256, SHA2-256 ...)\n"
      "      --quiet            do not write the OK lines\n"
      "      --status           write no lines and no warnings: the exit status\n"
      "                         tells (what could not be read is still named on\n"
      "                         standard error)\n"
      "      --ignore-missing   say nothing of listed files that do not exist and\n"
      "                         do not count them as failures\n"
      "      --strict           fail when a line is improperly formatted\n"
      "  -h, --help             show this help and exit\n"
      "      --                 end of the options: every later argument is a\n"
      "                         CHECKSUM-FILE\n\n"
      "After each CHECKSUM-FILE, standard error gets the count of lines that are\n"
      "improperly formatted, of listed files that could not be read and of\n"
      "computed checksums that did not match, when not zero.\n\n"
      "Exit status: 0 when every listed file matched; 1 when any did not, could not\n"
      "be read or is missing (unless --ignore-missing), when a CHECKSUM-FILE has no\n"
      "properly formatted line or no file of it was verified, or with --strict\n"
      "when a line is improperly formatted; 2 when the command line is wrong or a\n"
      "CHECKSUM-FILE cannot be read.\n",
      kProgram, kProgram);
}

struct Options {
  int algorithm = -1;  // the engine id --algorithm names
  bool quiet = false;
  bool status = false;
  bool ignoreMissing = false;
  bool strict = false;
  std::vector<QByteArray> lists;  // as given: the file system's bytes
};

struct Flag {
  const char* option;
  bool Options::*field;
};
constexpr std::array<Flag, 4> kFlags{{
    {"--quiet", &Options::quiet},
    {"--status", &Options::status},
    {"--ignore-missing", &Options::ignoreMissing},
    {"--strict", &Options::strict},
}};

// Parses the arguments; returns an exit status when the command is done with them.
std::optional<int> parse(std::span<char* const> args, Options& opt) {
  const std::optional<int> done =
      parseArguments(args, opt.lists, printHelp, [&](const OptionArg& split, size_t& i) -> std::optional<int> {
        const std::string& option = split.option;
        if (option == "--algorithm" || option == "-a") {
          const std::optional<std::string> value = optionValue(kCommand, split, args, i);
          if (!value) return kExitUsage;
          opt.algorithm = digestByName(QString::fromUtf8(value->data(), static_cast<qsizetype>(value->size())));
          if (opt.algorithm < 0) return usageError(kCommand, "unknown digest '" + *value + "'");
          return std::nullopt;
        }
        for (const Flag& f : kFlags) {
          if (option != f.option) continue;
          if (split.value) return usageError(kCommand, "option '" + option + "' takes no value");
          opt.*f.field = true;
          return std::nullopt;
        }
        return usageError(kCommand, "unknown option '" + std::string(args[i]) + "'");
      });
  if (done) return done;
  if (opt.lists.empty()) return usageError(kCommand, "no checksum file given (\"-\" reads standard input)");
  return std::nullopt;
}

// The text of a checksum file ("-": standard input); none, with errno set,
// when it cannot be read. A pipe is waited on, as a list made on the fly is.
std::optional<QByteArray> readList(const QByteArray& given) {
  std::string text;
  if (given == "-") return readRest(STDIN_FILENO, text) ? std::optional(QByteArray::fromStdString(text)) : std::nullopt;
  const int fd = ::open(given.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return std::nullopt;
  const bool read = readRest(fd, text);
  const int error = errno;
  ::close(fd);
  errno = error;
  return read ? std::optional(QByteArray::fromStdString(text)) : std::nullopt;
}

// A name as sha256sum -c writes it: as it is, unless it holds a newline; then
// escaped, with a backslash before it that marks the line as escaped.
QByteArray shownName(const QByteArray& name) {
  if (!name.contains('\n')) return name;
  QByteArray out("\\");
  for (const char c : name) {
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      default: out += c;
    }
  }
  return out;
}

// The bytes of the name a list gives for a file. The reader keeps them as the
// path to read: the name itself when absolute or when the list has no folder,
// else the list's folder and the name.
QByteArray listedName(const ListedFile& file, const QByteArray& listFolder) {
  if (file.name.startsWith(u'/') || listFolder.isEmpty()) return file.path;
  if (file.path.startsWith(listFolder)) return file.path.mid(listFolder.size());
  return file.name.toUtf8();
}

// Why a listed file was not read, in the system's words where it has them;
// `missing` only when nothing has its name (as sha256sum --ignore-missing).
struct ReadFailure {
  bool missing = false;
  QString reason;
};
ReadFailure readFailure(const QByteArray& path, const QString& engineError) {
  const std::optional<FileFacts> facts = factsOf(path, true);
  if (!facts) return {errno == ENOENT, systemError(errno)};
  if (facts->isFolder()) return {false, systemError(EISDIR)};
  if (!facts->isRegular()) return {false, QStringLiteral("not a regular file")};
  const int fd = openForReading(path, true);
  if (fd < 0) return {false, systemError(errno)};
  ::close(fd);
  return {false, engineError.isEmpty() ? QStringLiteral("cannot be read") : engineError};
}

// The counts of one checksum file, as sha256sum keeps them.
struct ListCounts {
  int matched = 0;     // files whose every checksum matched
  int mismatched = 0;  // checksums that did not
  int unread = 0;      // files missing or unreadable
};

class Checker {
 public:
  explicit Checker(const Options& opt) : opt_(opt) {
    // The files are checked on every core (a small file costs mostly system
    // calls, which run side by side), and reported in the list's order.
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    verifiers_.resize(std::min(cores, kMostWorkers));
  }

  // Checks the files one checksum file lists: kExitOk when all matched, else
  // kExitFailed, or kExitUsage when the checksum file itself cannot be read.
  int checkList(const QByteArray& given) {
    const bool fromStdin = given == "-";
    const QByteArray shown = fromStdin ? QByteArray("standard input") : given;
    const std::optional<QByteArray> text = readList(given);
    if (!text) {
      const int why = errno;
      error(shown + ": " + systemError(why).toUtf8());
      return kExitUsage;
    }
    const QByteArray listPath = fromStdin ? QByteArray() : given;
    const ChecksumList list = parseChecksumList(*text, listPath, opt_.algorithm);
    const QByteArray folder = listPath.left(listPath.lastIndexOf('/') + 1);

    // A text without a single checksum (which the export's blocks would
    // take as names) is no checksum file.
    if (std::ranges::all_of(list.files, [](const ListedFile& f) { return f.digests.empty(); })) {
      error(shown + ": no properly formatted checksum lines found");
      return kExitFailed;
    }
    ListCounts counts;
    checkAll(list.files, [&](const ListedFile& file, const FileResult& result) {
      report(shownName(listedName(file, folder)), file, result, counts);
    });

    const auto count = [this](qsizetype n, const char* one, const char* many) {
      if (n > 0) warn("WARNING: " + QByteArray::number(n) + ' ' + (n == 1 ? one : many));
    };
    const qsizetype bad = static_cast<qsizetype>(list.badLines.size());
    count(bad, "line is improperly formatted", "lines are improperly formatted");
    count(counts.unread, "listed file could not be read", "listed files could not be read");
    count(counts.mismatched, "computed checksum did NOT match", "computed checksums did NOT match");
    // With --ignore-missing a list whose files are all gone claims no success.
    const bool noneVerified = opt_.ignoreMissing && counts.matched == 0;
    if (noneVerified) warn(shown + ": no file was verified");
    const bool failed = counts.mismatched > 0 || counts.unread > 0 || noneVerified || (opt_.strict && bad > 0);
    return failed ? kExitFailed : kExitOk;
  }

 private:
  static constexpr unsigned kMostWorkers = 4;

  using Report = std::function<void(const ListedFile& file, const FileResult& result)>;
  // Checks every file, the workers taking the next unchecked one in turn;
  // `done` gets each result on this thread, in the files' order, as soon as
  // it and all before it are in.
  void checkAll(const std::vector<ListedFile>& files, const Report& done) {
    const size_t n = files.size();
    std::vector<FileResult> results(n);
    std::vector<std::atomic<bool>> ready(n);
    std::atomic<size_t> next{0};
    size_t reported = 0;
    const auto reportReady = [&](bool wait) {
      for (; reported < n; ++reported) {
        if (wait) ready[reported].wait(false, std::memory_order_acquire);
        else if (!ready[reported].load(std::memory_order_acquire)) return;
        done(files[reported], results[reported]);
        results[reported] = {};  // a long list keeps no value it has reported
      }
    };
    // A worker checks the next file not taken yet until none is left; the
    // one on this thread also reports between its files.
    const auto work = [&](ChecksumVerifier& verifier, bool reporting) {
      for (size_t i; (i = next.fetch_add(1)) < n;) {
        results[i] = verifier.check(files[i]);
        ready[i].store(true, std::memory_order_release);
        ready[i].notify_one();
        if (reporting) reportReady(false);
      }
    };
    std::vector<std::jthread> helpers;
    for (size_t w = 1; w < verifiers_.size() && w < n; ++w)
      helpers.emplace_back([&work, &verifier = verifiers_[w]] { work(verifier, false); });
    work(verifiers_[0], true);
    reportReady(true);
  }

  // One file's line and its share of the counts.
  void report(const QByteArray& name, const ListedFile& file, const FileResult& result, ListCounts& counts) const {
    switch (result.verdict) {
      case FileVerdict::OK:
        ++counts.matched;
        if (!opt_.quiet) line(name, "OK");
        break;
      case FileVerdict::Failed:
        for (size_t i = 0; i < file.digests.size(); ++i)
          counts.mismatched += result.actual[i] != file.digests[i].expected ? 1 : 0;
        line(name, "FAILED");
        break;
      case FileVerdict::Missing:
      case FileVerdict::Unreadable: {
        const ReadFailure why = readFailure(file.path, result.error);
        if (why.missing && opt_.ignoreMissing) break;
        ++counts.unread;
        error(name + ": " + why.reason.toUtf8());
        line(name, "FAILED open or read");
        break;
      }
      case FileVerdict::NothingToCheck:
        warn(name + ": no checksum listed, nothing to check");
        break;
    }
  }

  // "NAME: VERDICT" on standard output, unless --status.
  void line(const QByteArray& name, const char* verdict) const {
    if (opt_.status) return;
    std::fwrite(name.constData(), 1, static_cast<size_t>(name.size()), stdout);
    std::fprintf(stdout, ": %s\n", verdict);
  }
  // A warning on standard error, unless --status.
  void warn(const QByteArray& message) const {
    if (!opt_.status) error(message);
  }
  // "halvane-cli: MESSAGE" on standard error, after what stdout holds so far.
  static void error(const QByteArray& message) {
    std::fflush(stdout);
    std::fprintf(stderr, "%s: %s\n", kProgram, message.constData());
  }

  const Options& opt_;
  // One per worker for the whole run: its engines are set up once.
  std::deque<ChecksumVerifier> verifiers_;
};

}  // namespace

int runCheck(std::span<char* const> args) {
  Options opt;
  if (const std::optional<int> done = parse(args, opt)) return *done;
  Checker checker(opt);
  int status = kExitOk;
  for (const QByteArray& given : opt.lists) status = std::max(status, checker.checkList(given));
  if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
    std::fprintf(stderr, "%s: cannot write to standard output\n", kProgram);
    status = std::max(status, kExitFailed);
  }
  return status;
}

}  // namespace halvane::cli
