// halvane-cli check: the files that checksum files list, checked against
// them from a terminal, with the lines, warnings and exit statuses of
// sha256sum -c, so that scripts written for one serve the other.
#include "checksum_list.h"
#include "checksum_verify.h"
#include "cli.h"
#include "file_system.h"

#include <QByteArray>
#include <QString>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <optional>
#include <string>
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
      "  this program's export (\"%s checksum\", \"Generate and export\"): blocks of\n"
      "    the file's name and/or path and its checksums (\"SHA-256: HEX\" or the\n"
      "    bare value), each block ended by an empty line; every checksum of a\n"
      "    block is checked. A block without any checksum is named on standard\n"
      "    error and is not a failure.\n"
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
      "      --status           write nothing: the exit status tells (a wrong\n"
      "                         command line or a CHECKSUM-FILE that cannot be read\n"
      "                         is still reported)\n"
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

// All of `fd`; false (errno set) when a read fails.
bool readAll(int fd, QByteArray& text) {
  constexpr qsizetype kPiece = qsizetype{1} << 16;
  for (;;) {
    const qsizetype had = text.size();
    text.resize(had + kPiece);
    const ssize_t n = ::read(fd, text.data() + had, static_cast<size_t>(kPiece));
    text.resize(had + (n > 0 ? n : 0));
    if (n == 0) return true;
    if (n < 0 && errno != EINTR) return false;
  }
}

// The text of a checksum file ("-": standard input); none, with errno set,
// when it cannot be read. A pipe is waited on, as a list made on the fly is.
std::optional<QByteArray> readList(const QByteArray& given) {
  if (given == "-") {
    QByteArray text;
    return readAll(STDIN_FILENO, text) ? std::optional(text) : std::nullopt;
  }
  const int fd = ::open(given.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return std::nullopt;
  QByteArray text;
  const bool read = readAll(fd, text);
  const int error = errno;
  ::close(fd);
  errno = error;
  return read ? std::optional(text) : std::nullopt;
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

class Checker {
 public:
  explicit Checker(const Options& opt) : opt_(opt) {}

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

    int matched = 0;     // files whose every checksum matched
    int mismatched = 0;  // checksums that did not
    int unread = 0;      // files missing or unreadable
    for (const ListedFile& file : list.files) {
      const QByteArray name = shownName(listedName(file, folder));
      const FileResult result = verifier_.check(file);
      switch (result.verdict) {
        case FileVerdict::OK:
          ++matched;
          if (!opt_.quiet) line(name, "OK");
          break;
        case FileVerdict::Failed:
          for (size_t i = 0; i < file.digests.size(); ++i)
            mismatched += result.actual[i] != file.digests[i].expected ? 1 : 0;
          line(name, "FAILED");
          break;
        case FileVerdict::Missing:
        case FileVerdict::Unreadable: {
          const ReadFailure why = readFailure(file.path, result.error);
          if (why.missing && opt_.ignoreMissing) break;
          ++unread;
          warn(name + ": " + why.reason.toUtf8());
          line(name, "FAILED open or read");
          break;
        }
        case FileVerdict::NothingToCheck:
          warn(name + ": no checksum listed, nothing to check");
          break;
      }
    }

    if (list.files.empty()) {
      warn(shown + ": no properly formatted checksum lines found");
      return kExitFailed;
    }
    const auto count = [this](qsizetype n, const char* one, const char* many) {
      if (n > 0) warn("WARNING: " + QByteArray::number(n) + ' ' + (n == 1 ? one : many));
    };
    const qsizetype bad = static_cast<qsizetype>(list.badLines.size());
    count(bad, "line is improperly formatted", "lines are improperly formatted");
    count(unread, "listed file could not be read", "listed files could not be read");
    count(mismatched, "computed checksum did NOT match", "computed checksums did NOT match");
    // Nothing compared at all (every file skipped as missing or without a
    // checksum), or with --ignore-missing nothing matched: no success claimed.
    const bool noneVerified = matched == 0 && (opt_.ignoreMissing || (mismatched == 0 && unread == 0));
    if (noneVerified) warn(shown + ": no file was verified");
    const bool failed = mismatched > 0 || unread > 0 || noneVerified || (opt_.strict && bad > 0);
    return failed ? kExitFailed : kExitOk;
  }

 private:
  // "NAME: VERDICT" on standard output, unless --status.
  void line(const QByteArray& name, const char* verdict) const {
    if (opt_.status) return;
    std::fwrite(name.constData(), 1, static_cast<size_t>(name.size()), stdout);
    std::fprintf(stdout, ": %s\n", verdict);
  }
  // A warning or a file's failure on standard error, unless --status.
  void warn(const QByteArray& message) const {
    if (!opt_.status) error(message);
  }
  // "halvane-cli: MESSAGE" on standard error, after what stdout holds so far.
  static void error(const QByteArray& message) {
    std::fflush(stdout);
    std::fprintf(stderr, "%s: %s\n", kProgram, message.constData());
  }

  const Options& opt_;
  ChecksumVerifier verifier_;  // one for the run: its engines are set up once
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
