// halvane-cli hash: checksum lines "HEX  FILE" that sha256sum -c and its
// siblings accept, computed by the hash engine component.
#include "base/ascii.h"
#include "checksum/checksum_list.h"
#include "checksum/multi_digest.h"
#include "cli/bounded_file.h"
#include "cli/cli.h"
#include "engine/hvhash.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace halvane::cli {

namespace {

enum class Group { Classic, Sha3, Keccak, Hmac, Modern };

struct DigestName {
  const char* name;
  ThvhashTAlgorithm algorithm;
  int sha3Version;  // 0: not a SHA-3 digest
  Group group;
};

constexpr std::array<DigestName, 25> kDigests{{
    {"md2", haMD2, 0, Group::Classic},
    {"md4", haMD4, 0, Group::Classic},
    {"md5", haMD5, 0, Group::Classic},
    {"sha1", haSHA1, 0, Group::Classic},
    {"sha224", haSHA224, 0, Group::Classic},
    {"sha256", haSHA256, 0, Group::Classic},
    {"sha384", haSHA384, 0, Group::Classic},
    {"sha512", haSHA512, 0, Group::Classic},
    {"ripemd160", haRIPEMD160, 0, Group::Classic},
    {"md5sha1", haMD5SHA1, 0, Group::Classic},
    {"sha3-224", haSHA3_224, 2, Group::Sha3},
    {"sha3-256", haSHA3_256, 2, Group::Sha3},
    {"sha3-384", haSHA3_384, 2, Group::Sha3},
    {"sha3-512", haSHA3_512, 2, Group::Sha3},
    {"keccak-224", haSHA3_224, 1, Group::Keccak},
    {"keccak-256", haSHA3_256, 1, Group::Keccak},
    {"keccak-384", haSHA3_384, 1, Group::Keccak},
    {"keccak-512", haSHA3_512, 1, Group::Keccak},
    {"hmac-md5", haHMACMD5, 0, Group::Hmac},
    {"hmac-sha1", haHMACSHA1, 0, Group::Hmac},
    {"hmac-sha224", haHMACSHA224, 0, Group::Hmac},
    {"hmac-sha256", haHMACSHA256, 0, Group::Hmac},
    {"hmac-sha384", haHMACSHA384, 0, Group::Hmac},
    {"hmac-sha512", haHMACSHA512, 0, Group::Hmac},
    {"hmac-ripemd160", haHMACRIPEMD160, 0, Group::Hmac},
}};

constexpr const char* kDefaultDigest = "sha256";
constexpr const char* kCommand = "hash";

// The modern digests, named by the one-pass reader's table: those after its
// first five (which are the engine's, listed above).
std::vector<ChecksumKind> modernDigests() {
  std::vector<ChecksumKind> out;
  for (size_t i = kChecksumCount; i < kDigestCount; ++i) out.push_back(static_cast<ChecksumKind>(i));
  return out;
}

struct GroupText {
  Group group;
  const char* title;
};
constexpr std::array<GroupText, 5> kGroups{{
    {Group::Classic, "MD2, MD4, MD5, SHA-1, SHA-2, RIPEMD-160; md5sha1 is MD5 followed by SHA-1"},
    {Group::Sha3, "SHA-3 (FIPS 202)"},
    {Group::Keccak, "Keccak with its original padding (as before FIPS 202)"},
    {Group::Hmac, "HMAC (RFC 2104), keyed with --key-file"},
    {Group::Modern, "BLAKE2, SHA-512/256, CRC32 (as zlib and .sfv files), xxHash (as xxhsum)"},
}};

void printHelp(const CommandLine& line) {
  std::printf(
      "Usage: %s hash [--algorithm NAME]... [--key-file FILE] FILE...\n\n"
      "Prints a line \"HEX  FILE\" for each FILE and each digest, with the digest in\n"
      "upper-case hexadecimal. The lines are in the form that sha256sum -c, md5sum -c\n"
      "and their siblings check; a name holding a backslash or a line break is written\n"
      "escaped, with a backslash at the start of the line, as those tools do.\n\n"
      "%s\n"
      "Digests (letter case is ignored):\n",
      kProgram, optionsHelp(line).c_str());
  for (const GroupText& g : kGroups) {
    std::printf("  %s:\n   ", g.title);
    for (const DigestName& d : kDigests)
      if (d.group == g.group) std::printf(" %s", d.name);
    if (g.group == Group::Modern)
      for (ChecksumKind kind : modernDigests()) std::printf(" %s", checksumCliName(kind));
    std::printf("\n");
  }
  std::printf(
      "\nExit status: 0 when every line was printed, 1 when a FILE or the key file\n"
      "could not be read (the reason goes to standard error and the other files are\n"
      "still done), 2 when the command line is wrong or the key file is not a regular\n"
      "file of at most 1 MiB.\n");
}

const DigestName* findDigest(std::string_view name) {
  for (const DigestName& d : kDigests)
    if (equalsNoCase(name, d.name)) return &d;
  return nullptr;
}

// One digest asked for: of the engine's table, or of the reader's.
struct Wanted {
  const DigestName* engine = nullptr;
  std::optional<ChecksumKind> reader;
};

struct Options {
  std::vector<Wanted> digests;
  std::optional<std::string> keyFile;
  std::vector<std::string> files;
};

// Parses the arguments; returns an exit status when the command is done with them.
std::optional<int> parse(std::span<char* const> args, Options& opt) {
  std::vector<QByteArray> operands;  // "-" is a file name like any other
  CommandLine line;
  line.command = kCommand;
  line.help = printHelp;
  line.operands = &operands;
  line.operandName = "FILE";
  line.options = {
      {'a', "algorithm", "NAME",
       std::string("the digest to compute (default ") + kDefaultDigest +
           "); repeat the option\nfor several digests, printed in the order given",
       [&opt](const std::string& value) -> std::optional<int> {
         // The one-pass reader's digests come from one read of each file.
         if (const std::optional<ChecksumKind> kind = checksumByCliName(value)) {
           opt.digests.push_back({nullptr, kind});
           return std::nullopt;
         }
         const DigestName* d = findDigest(value);
         if (!d) return usageError(kCommand, "unknown algorithm '" + value + "'");
         opt.digests.push_back({d, std::nullopt});
         return std::nullopt;
       }},
      {'k', "key-file", "FILE",
       "the HMAC key: the bytes of FILE as they are, a regular\nfile of at most 1 MiB; required by the hmac-* "
       "digests,\nand not even opened for the others",
       [&opt](const std::string& value) -> std::optional<int> {
         opt.keyFile = value;
         return std::nullopt;
       }},
  };
  if (const std::optional<int> done = parseCommandLine(args, line)) return done;
  for (const QByteArray& operand : operands) opt.files.push_back(operand.toStdString());
  if (opt.files.empty()) return usageError(kCommand, "no file given");
  if (opt.digests.empty()) opt.digests.push_back({nullptr, checksumByCliName(kDefaultDigest)});
  for (const Wanted& w : opt.digests)
    if (w.engine && w.engine->group == Group::Hmac && !opt.keyFile)
      return usageError(kCommand, std::string("the digest '") + w.engine->name + "' needs --key-file");
  return std::nullopt;
}

}  // namespace

int runHash(std::span<char* const> args) {
  Options opt;
  if (std::optional<int> done = parse(args, opt)) return *done;

  // The key file is opened only when a digest needs it.
  std::string key;
  const bool keyed = std::any_of(opt.digests.begin(), opt.digests.end(),
                                 [](const Wanted& w) { return w.engine && w.engine->group == Group::Hmac; });
  // The reader's digests of a file come from one read of it.
  ChecksumSet fromReader{};
  for (const Wanted& w : opt.digests)
    if (w.reader) fromReader[static_cast<size_t>(*w.reader)] = true;
  const bool anyFromReader = std::find(fromReader.begin(), fromReader.end(), true) != fromReader.end();
  MultiDigestReader reader;
  reader.setReadAnyFile(true);  // "hash <(command)" reads the pipe, as sha256sum does
  if (keyed) {
    const SmallFileRead read = readSmallFile(*opt.keyFile, key);
    if (read.status != SmallFileStatus::Ok) {
      std::fprintf(stderr, "%s: %s: cannot read the key file: %s\n", kProgram, opt.keyFile->c_str(),
                   read.reason.c_str());
      // Naming something that is no small regular file is a wrong command line.
      return read.status == SmallFileStatus::Unreadable ? kExitFailed : kExitUsage;
    }
  }

  ThvHash hash;
  int status = kExitOk;
  for (const std::string& file : opt.files) {
    const QByteArray path = QByteArray::fromStdString(file);
    // As the coreutils write a name: escaped, with a backslash before the
    // line, when it holds a backslash or a line break.
    const bool escaped = file.find_first_of("\\\n\r") != std::string::npos;
    const QByteArray shown = escaped ? escapedName(path).mid(1) : path;
    const auto fail = [&](const char* message) {
      std::fflush(stdout);
      std::fprintf(stderr, "%s: %s: %s\n", kProgram, file.c_str(), message);
      status = kExitFailed;
    };
    ChecksumValues values;
    if (anyFromReader) {
      values = reader.hashFile(path, fromReader);
      if (!values.ok()) {
        fail(values.error.toUtf8().constData());
        continue;  // the engine's digests of this file would fail the same way
      }
    }
    for (const Wanted& w : opt.digests) {
      QByteArray hex;
      if (w.reader) {
        hex = values.value(*w.reader);
      } else {
        const DigestName* d = w.engine;
        try {
          hash.Reset();
          if (d->sha3Version)
            hash.Config(u"SHA3Version=" + std::u16string(1, static_cast<char16_t>(u'0' + d->sha3Version)));
          hash.SetAlgorithm(d->algorithm);
          if (d->group == Group::Hmac) hash.SetKey(key.data(), key.size());
          hash.SetInputFileB(file);  // the name's own bytes, whether or not they are UTF-8
          hash.ComputeHash();
        } catch (const EhvHash& e) {
          fail(e.what());
          break;  // the other digests of this file would fail the same way
        }
        hex = QByteArray::fromStdString(hash.HashValueB());
      }
      const QByteArray line = (escaped ? QByteArray("\\") : QByteArray()) + hex + "  " + shown + "\n";
      std::fwrite(line.constData(), 1, static_cast<size_t>(line.size()), stdout);
    }
  }
  if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
    std::fprintf(stderr, "%s: cannot write the output: %s\n", kProgram, std::strerror(errno));
    status = kExitFailed;
  }
  return status;
}

}  // namespace halvane::cli
