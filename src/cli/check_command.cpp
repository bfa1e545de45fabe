// halvane-cli check: the files that checksum files list, checked against
// them from a terminal, with the lines, warnings and exit statuses of
// sha256sum -c, so that scripts written for one serve the other.
#include "checksum/checksum_list.h"
#include "checksum/checksum_verify.h"
#include "checksum/list_signature.h"
#include "checksum/multi_digest.h"
#include "checksum/sidecar.h"
#include "cli/cli.h"
#include "cli/work_ahead.h"
#include "core/file_system.h"
#include "core/folder_walk.h"

#include <QByteArray>
#include <QString>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

namespace halvane::cli {

namespace {

constexpr const char* kCommand = "check";

void printHelp(const CommandLine& line) {
  std::printf(
      "Usage: %s check [OPTION]... CHECKSUM-FILE...\n"
      "  or:  %s check --find [OPTION]... FILE...\n\n"
      "Reads each CHECKSUM-FILE (\"-\" is standard input) and checks the files it\n"
      "lists, in the order listed, writing one line per file as sha256sum -c does:\n"
      "  NAME: OK                    every checksum listed for it matches\n"
      "  NAME: FAILED                a checksum does not match\n"
      "  NAME: FAILED open or read   it is missing or cannot be read (the reason\n"
      "                              goes to standard error)\n"
      "A file listed under a digest this program does not compute (BLAKE2b,\n"
      "BLAKE3, SM3 ...) is not verified: \"NAME: digest not supported\" goes to\n"
      "standard error, never FAILED to standard output.\n"
      "NAME is written as the list writes it; a name holding a newline is written\n"
      "with \"\\\\\" and \"\\n\" for the backslashes and newlines and a backslash\n"
      "before the line. A name ends at a zero byte, as sha256sum -c reads it.\n\n"
      "The forms read:\n"
      "  this program's export (\"%s checksum\", \"Generate and export\"):\n"
      "    blocks of the file's name and/or path and its checksums (\"SHA-256: HEX\"\n"
      "    or the bare value), each block ended by an empty line; every checksum\n"
      "    of a block is checked. The first line of a block names the file; a\n"
      "    name or path line that begins with a backslash is escaped, as GNU\n"
      "    names are. A block without any checksum is named on standard error\n"
      "    and is not a failure.\n"
      "  GNU lines, as sha256sum and its siblings write them: \"HEX  NAME\" or\n"
      "    \"HEX *NAME\", a backslash before the line for an escaped NAME, \"#\"\n"
      "    starting a comment. The digest is the one --algorithm names, else the\n"
      "    one the list's own name tells (SHA256SUMS, x.sha512, B2SUMS, x.b2,\n"
      "    x.xxh128 ...), else the usual one of the value's length (MD5, SHA1,\n"
      "    SHA224, SHA256, SHA384, SHA512); a value of another length (XXH64 and\n"
      "    XXH3 alike) is never guessed at. A list named for a digest this program\n"
      "    does not compute (B3SUMS ...) is not read by the value's length.\n"
      "  BSD tagged lines, as \"sha256sum --tag\", b2sum --tag, xxhsum and openssl\n"
      "    write them: \"SHA256 (NAME) = HEX\", \"BLAKE2b (NAME) = HEX\",\n"
      "    \"XXH64 (NAME) = HEX\"; the tag names the digest.\n"
      "  .sfv files (a name ending in .sfv, or a text that begins with \";\"\n"
      "    comments): \"NAME CRC32\", \";\" starting a comment.\n"
      "  The lines of an OpenPGP clear-signed list are read without its armor\n"
      "  (the signature is checked only with --keyring).\n"
      "Whether a CHECKSUM-FILE is an export or a file of lines is told by its\n"
      "first block (the lines before its first empty line). A line longer than\n"
      "%lld bytes is named on standard error (\"line N: too long\") and counted\n"
      "as improperly formatted; the list is read a line at a time, whatever its\n"
      "length.\n"
      "Lines may end with LF or CR LF; the letter case of the values is free. A\n"
      "relative NAME is taken from the folder of the CHECKSUM-FILE, or from the\n"
      "current folder for standard input. Each file is read once for the\n"
      "checksums of \"%s hash\" but the SHA-224, SHA-3, RIPEMD, MD4 and MD2\n"
      "ones, once more for each of those.\n\n"
      "With --find, each argument is a FILE to check against the list that came\n"
      "with it: the first of FILE.sha256, FILE.sha256sum, FILE.sha512, FILE.sha1,\n"
      "FILE.md5, FILE.b2, FILE.sfv (which may hold the value alone) and SHA256SUMS,\n"
      "SHA512SUMS, B2SUMS, MD5SUMS, CHECKSUM in its folder that names FILE:\n"
      "  FILE: OK (LIST)   or   FILE: FAILED (LIST)\n"
      "A FILE that no list names is said so on standard error (exit status 1).\n\n"
      "With --keyring or --minisign-key, each CHECKSUM-FILE's signature is checked\n"
      "before any of its lines is trusted, and only the signed text is read:\n"
      "  OpenPGP (--keyring FILE: an exported public key, armored or binary, or a\n"
      "    keyring .gpg or .kbx as gpg keeps it, only read): the list clear-signed,\n"
      "    or a detached signature beside it, LIST.asc, LIST.sig or LIST.gpg (the\n"
      "    first that exists). GnuPG works in a folder of its own in the temporary\n"
      "    folder, removed afterwards, never in ~/.gnupg.\n"
      "  minisign (--minisign-key FILE, a minisign public key): LIST.minisig\n"
      "    beside the list, legacy or prehashed, its trusted comment checked too.\n"
      "  LIST: signature: good (KEY)   on standard output (not with --quiet)\n"
      "A bad or missing signature, or one by a key not given, fails the whole\n"
      "list: \"LIST: signature: CAUSE\" goes to standard error (even with --status),\n"
      "no file is checked, and the exit status is 1.\n\n"
      "%s\n"
      "After each CHECKSUM-FILE, standard error gets the count of lines that are\n"
      "improperly formatted, of listed files that could not be read, of computed\n"
      "checksums that did not match and of files not verified, when not zero.\n\n"
      "Exit status: 0 when every listed file matched; 1 when any did not, could not\n"
      "be read, is missing (unless --ignore-missing) or has a digest that is not\n"
      "supported, when a CHECKSUM-FILE has no properly formatted line or no file\n"
      "of it was verified, with --unlisted when a file is not listed, or with\n"
      "--strict when a line is improperly formatted;\n"
      "2 when the command line is wrong or a CHECKSUM-FILE cannot be read.\n",
      kProgram, kProgram, kProgram, static_cast<long long>(kMaxListLine), kProgram, optionsHelp(line).c_str());
}

struct Options {
  int algorithm = -1;  // the engine id --algorithm names
  bool quiet = false;
  bool status = false;
  bool ignoreMissing = false;
  bool strict = false;
  bool unlisted = false;
  bool find = false;
  SignatureKeys keys;             // --keyring, --minisign-key
  std::vector<QByteArray> lists;  // as given: the file system's bytes (--find: the files)
};

// Parses the arguments; returns an exit status when the command is done with them.
std::optional<int> parse(std::span<char* const> args, Options& opt) {
  CommandLine line;
  line.command = kCommand;
  line.help = printHelp;
  line.operands = &opt.lists;
  line.operandName = "CHECKSUM-FILE";
  std::string names;
  for (size_t i = kChecksumCount; i < kDigestCount; ++i)
    names += std::string(i == kChecksumCount ? "" : ", ") + checksumCliName(static_cast<ChecksumKind>(i));
  line.options = {
      {'a', "algorithm", "NAME",
       "the digest of GNU and .sfv lines, whatever their\nlist's name or length: md5, sha1, sha224, sha256,\n"
       "sha384, sha512, sha3-224, sha3-256, sha3-384,\nsha3-512, ripemd160, md4, md2, " +
           names + "\n(also as SHA-256, SHA2-256, BLAKE2b ...)",
       [&opt](const std::string& value) -> std::optional<int> {
         const QString name = QString::fromUtf8(value.data(), static_cast<qsizetype>(value.size()));
         opt.algorithm = digestByName(name);
         if (opt.algorithm < 0 && !unsupportedDigestName(name).isEmpty())
           return usageError(kCommand, "digest not supported: '" + value + "'");
         if (opt.algorithm < 0) return usageError(kCommand, "unknown digest '" + value + "'");
         return std::nullopt;
       }},
      flagOption("quiet", "do not write the OK lines", opt.quiet),
      flagOption("status",
                 "write no lines and no warnings: the exit status\ntells (what could not be read is still named "
                 "on\nstandard error)",
                 opt.status),
      flagOption("ignore-missing", "say nothing of listed files that do not exist and\ndo not count them as failures",
                 opt.ignoreMissing),
      flagOption("strict", "fail when a line is improperly formatted", opt.strict),
      flagOption("unlisted",
                 "also name every file below the list's folder that the\nlist does not hold (\"NAME: not listed\"), "
                 "but the\nlist itself and its signature (.asc, .sig, .gpg,\n.minisig)",
                 opt.unlisted),
      flagOption("find", "the arguments are FILEs: check each against the\nchecksum list beside it", opt.find),
      {0, "keyring", "FILE",
       "check each list's OpenPGP signature against the\nkeys of FILE (an exported key or a keyring) first",
       [&opt](const std::string& value) -> std::optional<int> {
         if (value.empty()) return usageError(kCommand, "--keyring needs a file");
         opt.keys.keyring = QByteArray::fromStdString(value);
         return std::nullopt;
       }},
      {0, "minisign-key", "FILE",
       "check each list's minisign signature (LIST.minisig)\nagainst the public key in FILE first",
       [&opt](const std::string& value) -> std::optional<int> {
         if (value.empty()) return usageError(kCommand, "--minisign-key needs a file");
         opt.keys.minisignKey = QByteArray::fromStdString(value);
         return std::nullopt;
       }},
  };
  if (const std::optional<int> done = parseCommandLine(args, line)) return done;
  if (opt.find && opt.lists.empty()) return usageError(kCommand, "no file given to --find");
  if (opt.find && opt.unlisted) return usageError(kCommand, "--find and --unlisted do not go together");
  if (opt.find && opt.keys.any())
    return usageError(kCommand, "--find does not check signatures: give the signed list instead");
  if (opt.lists.empty()) return usageError(kCommand, "no checksum file given (\"-\" reads standard input)");
  return std::nullopt;
}

// Opens a checksum file ("-": standard input); -1, with errno set, when it
// cannot be opened. A fifo is waited on, as a list made on the fly is.
int openList(const QByteArray& given) {
  if (given == "-") return STDIN_FILENO;
  return ::open(given.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
}

// A name as sha256sum -c writes it: as it is, unless it holds a newline; then
// escaped, with a backslash before it that marks the line as escaped.
QByteArray shownName(const QByteArray& name) { return name.contains('\n') ? escapedName(name) : name; }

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
  int64_t listed = 0;        // files listed with checksums, or with a digest not supported
  int64_t matched = 0;       // files whose every checksum matched
  int64_t mismatched = 0;    // checksums that did not
  int64_t unread = 0;        // files missing or unreadable
  int64_t notSupported = 0;  // files listed under a digest this program does not compute
  int64_t bad = 0;           // improperly formatted lines
};

// Checks the files a list names on every worker and hands each entry of the
// list back on the calling thread, in the list's order, with its result. At
// most kWindow entries are in work or waiting to be reported, so memory does
// not grow with the list.
void checkInOrder(ChecksumListReader& reader, std::deque<ChecksumVerifier>& verifiers,
                  const std::function<void(const ListEntry& entry, const FileResult& result)>& report) {
  constexpr size_t kWindow = 64;
  WorkAhead<ListEntry, FileResult, ChecksumVerifier> work(
      verifiers, [](ChecksumVerifier& verifier, const ListEntry& entry) { return verifier.check(entry.file); },
      kWindow);
  for (bool more = true;;) {
    // More of the list once half the window is free, so that the helpers
    // find a batch of work at a time.
    for (size_t room = more && work.waiting() <= kWindow / 2 ? kWindow - work.waiting() : 0; room > 0; --room) {
      ListEntry entry;
      if (!reader.next(entry)) {
        more = false;
        break;
      }
      std::optional<FileResult> known;
      if (entry.kind == ListEntry::Kind::File) known = resultWithoutReading(entry.file);
      if (entry.kind != ListEntry::Kind::File || known)
        work.pushDone(std::move(entry), known ? std::move(*known) : FileResult{});
      else
        work.push(std::move(entry));
    }
    if (work.waiting() == 0) break;  // the list is done
    const auto [entry, result] = work.take();
    report(entry, result);
  }
}

class Checker {
 public:
  explicit Checker(const Options& opt) : opt_(opt) {
    // The files are checked on every core (a small file costs mostly system
    // calls, which run side by side), and reported in the list's order.
    verifiers_.resize(std::min(usableCores(), kMostWorkers));
  }

  // Reads the keys of --keyring and --minisign-key; false (said why) when they cannot be used.
  bool loadKeys() {
    if (!opt_.keys.any()) return true;
    signatures_ = std::make_unique<ListSignatureChecker>(opt_.keys);
    if (signatures_->keyError().isEmpty()) return true;
    error(signatures_->keyError().toUtf8());
    return false;
  }

  // Checks the files one checksum file lists: kExitOk when all matched, else
  // kExitFailed, or kExitUsage when the checksum file itself cannot be read.
  int checkList(const QByteArray& given) {
    const bool fromStdin = given == "-";
    const QByteArray shown = fromStdin ? QByteArray("standard input") : given;
    const int fd = openList(given);
    if (fd < 0) {
      const int why = errno;
      error(shown + ": " + systemError(why).toUtf8());
      return kExitUsage;
    }
    const QByteArray listPath = fromStdin ? QByteArray() : given;
    ListSource source = descriptorListSource(fd);
    if (signatures_) {
      // The signature first, on the bytes read once; then only the text it covers.
      QByteArray content;
      QString why;
      if (!readListForSignature(fd, content, why)) {
        if (!fromStdin) ::close(fd);
        error(shown + ": " + why.toUtf8());
        return kExitUsage;
      }
      SignedList list = signatures_->check(content, listPath);
      // A good signature is named only when the list stands: then every one is.
      for (const SignatureVerdict& v : list.verdicts) {
        if (v.status != SignatureStatus::Good)
          error(shown + ": signature: " + v.text().toUtf8());
        else if (list.good() && !opt_.quiet)
          line(shown, "signature: " + v.text().toUtf8());
      }
      if (!list.good()) {
        if (!fromStdin) ::close(fd);
        return kExitFailed;
      }
      source = textListSource(std::move(list.text));
    }
    ChecksumListReader reader(std::move(source), listPath, opt_.algorithm);
    const QByteArray folder = listPath.left(listPath.lastIndexOf('/') + 1);
    ListCounts counts;
    held_.clear();
    heldBytes_ = 0;
    listedIds_.clear();
    checkInOrder(reader, verifiers_, [&](const ListEntry& entry, const FileResult& result) {
      report(shown, folder, entry, result, counts);
    });
    const int readError = reader.readError();
    if (!fromStdin) ::close(fd);
    if (readError != 0) {
      error(shown + ": " + systemError(readError).toUtf8());
      return kExitUsage;
    }
    // A text without a single checksum (which the export's blocks would
    // take as names) is no checksum file.
    if (counts.listed == 0) {
      error(shown + ": no properly formatted checksum lines found");
      return kExitFailed;
    }

    const auto count = [this](int64_t n, const char* one, const char* many) {
      if (n > 0) warn("WARNING: " + QByteArray::number(static_cast<qlonglong>(n)) + ' ' + (n == 1 ? one : many));
    };
    count(counts.bad, "line is improperly formatted", "lines are improperly formatted");
    count(counts.unread, "listed file could not be read", "listed files could not be read");
    count(counts.mismatched, "computed checksum did NOT match", "computed checksums did NOT match");
    count(counts.notSupported, "listed file was not verified: digest not supported",
          "listed files were not verified: digest not supported");
    // With --ignore-missing a list whose files are all gone claims no success.
    const bool noneVerified = opt_.ignoreMissing && counts.matched == 0;
    if (noneVerified) warn(shown + ": no file was verified");
    const bool unlisted = opt_.unlisted && !reportUnlisted(listPath, folder);
    const bool failed = counts.mismatched > 0 || counts.unread > 0 || counts.notSupported > 0 || noneVerified ||
                        unlisted || (opt_.strict && counts.bad > 0);
    return failed ? kExitFailed : kExitOk;
  }

  // --find: FILE against the list that came with it; kExitOk when it matched.
  int checkBeside(const QByteArray& given) {
    const QByteArray name = shownName(given);
    if (!factsOf(given, true)) {
      error(name + ": " + systemError(errno).toUtf8());
      return kExitFailed;
    }
    const std::optional<Sidecar> found = findSidecar(given);
    if (!found) {
      error(name + ": no checksum list beside it names it");
      return kExitFailed;
    }
    const QByteArray list = " (" + found->listPath + ')';
    const FileResult result = verifiers_[0].check(found->entry);
    switch (result.verdict) {
      case FileVerdict::OK:
        if (!opt_.quiet) line(name, "OK" + list);
        return kExitOk;
      case FileVerdict::Failed:
        line(name, "FAILED" + list);
        return kExitFailed;
      case FileVerdict::Missing:
      case FileVerdict::Unreadable:
        error(name + ": " + readFailure(given, result.error).reason.toUtf8());
        line(name, "FAILED open or read" + list);
        return kExitFailed;
      case FileVerdict::NotSupported:
        error(name + ": digest not supported (" + found->entry.unsupportedDigest.toUtf8() + ')' + list);
        return kExitFailed;
      case FileVerdict::NothingToCheck:
        break;
    }
    error(name + ": no checksum listed" + list);
    return kExitFailed;
  }

 private:
  static constexpr unsigned kMostWorkers = 4;
  // Warnings of blocks without any checksum wait (up to this many bytes of
  // names) until the list shows it holds checksums at all.
  static constexpr qsizetype kMostHeld = 1 << 20;

  // One entry of the list: its line and its share of the counts.
  void report(const QByteArray& list, const QByteArray& folder, const ListEntry& entry, const FileResult& result,
              ListCounts& counts) {
    switch (entry.kind) {
      case ListEntry::Kind::BadLine:
        ++counts.bad;
        return;
      case ListEntry::Kind::LongLine:
        warn(list + ": line " + QByteArray::number(static_cast<qlonglong>(entry.line)) + ": too long (more than " +
             QByteArray::number(static_cast<qlonglong>(kMaxListLine)) + " bytes)");
        return;
      case ListEntry::Kind::File:
        break;
    }
    const ListedFile& file = entry.file;
    if (opt_.unlisted) {
      if (const std::optional<FileFacts> facts = factsOf(file.path, false)) listedIds_.insert(facts->id);
    }
    const QByteArray name = shownName(listedName(file, folder));
    if (result.verdict == FileVerdict::NothingToCheck) {
      holdOrWarn(name + ": no checksum listed, nothing to check", counts);
      return;
    }
    ++counts.listed;
    releaseHeld();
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
      case FileVerdict::NotSupported:
        // Named even with --status, as a file that cannot be read is: it was not verified.
        ++counts.notSupported;
        error(name + ": digest not supported (" + file.unsupportedDigest.toUtf8() + ')');
        break;
      case FileVerdict::NothingToCheck:
        break;
    }
  }

  // A block without checksums is named once the list has shown a checksum
  // (a text with none is no checksum file, and says so instead).
  void holdOrWarn(const QByteArray& message, const ListCounts& counts) {
    if (counts.listed > 0 || heldBytes_ + message.size() > kMostHeld) {
      releaseHeld();
      warn(message);
      return;
    }
    held_.push_back(message);
    heldBytes_ += message.size();
  }
  // After the first checksum, or too many names to hold: every warning held
  // so far, and from then on each at once.
  void releaseHeld() {
    for (const QByteArray& message : held_) warn(message);
    held_.clear();
    heldBytes_ = kMostHeld;
  }

  // --unlisted: "NAME: not listed" for every file below the list's folder
  // that it does not hold, but the list and its signature files; false when
  // there is any, or a folder could not be read.
  bool reportUnlisted(const QByteArray& listPath, const QByteArray& folder) {
    for (const char* suffix : {"", ".asc", ".sig", ".gpg", ".minisig"}) {
      if (listPath.isEmpty()) break;
      if (const std::optional<FileFacts> facts = factsOf(listPath + suffix, false)) listedIds_.insert(facts->id);
    }
    const QByteArray walked = folder.isEmpty() ? QByteArray(".") : folder;
    const FolderListing listing = ListFolderFiles(walked);
    int64_t unlisted = 0;
    for (const QByteArray& path : listing.files) {
      const std::optional<FileFacts> facts = factsOf(path, false);
      if (facts && listedIds_.count(facts->id)) continue;
      ++unlisted;
      // Named as the list would name it: from the list's folder.
      line(shownName(folder.isEmpty() ? path.mid(2) : path.mid(folder.size())), "not listed");
    }
    for (const FolderListing::Failure& f : listing.failures)
      error(f.folder + ": cannot read the folder: " + systemError(f.error).toUtf8());
    if (unlisted > 0)
      warn("WARNING: " + QByteArray::number(static_cast<qlonglong>(unlisted)) +
           (unlisted == 1 ? " file is not listed" : " files are not listed"));
    return unlisted == 0 && listing.failures.empty();
  }

  // "NAME: VERDICT" on standard output, unless --status.
  void line(const QByteArray& name, const QByteArray& verdict) const {
    if (opt_.status) return;
    std::fwrite(name.constData(), 1, static_cast<size_t>(name.size()), stdout);
    std::fprintf(stdout, ": %s\n", verdict.constData());
  }
  // A warning on standard error, unless --status.
  void warn(const QByteArray& message) const {
    if (!opt_.status) error(message);
  }
  // "halvane-cli: MESSAGE" on standard error, after what stdout holds so far.
  static void error(const QByteArray& message) {
    std::fflush(stdout);
    std::fprintf(stderr, "%s: ", kProgram);
    std::fwrite(message.constData(), 1, static_cast<size_t>(message.size()), stderr);
    std::fputc('\n', stderr);
  }

  const Options& opt_;
  // One per worker for the whole run: its engines are set up once.
  std::deque<ChecksumVerifier> verifiers_;
  std::vector<QByteArray> held_;
  qsizetype heldBytes_ = 0;
  // --unlisted: the files the list holds (and the list itself), by identity,
  // however the list spells their names.
  std::unordered_set<FileId, FileIdHash> listedIds_;
  // --keyring, --minisign-key: the keys, read once for every list.
  std::unique_ptr<ListSignatureChecker> signatures_;
};

}  // namespace

int runCheck(std::span<char* const> args) {
  Options opt;
  if (const std::optional<int> done = parse(args, opt)) return *done;
  Checker checker(opt);
  if (!checker.loadKeys()) return kExitUsage;
  int status = kExitOk;
  for (const QByteArray& given : opt.lists)
    status = std::max(status, opt.find ? checker.checkBeside(given) : checker.checkList(given));
  if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
    std::fprintf(stderr, "%s: cannot write to standard output\n", kProgram);
    status = std::max(status, kExitFailed);
  }
  return status;
}

}  // namespace halvane::cli
