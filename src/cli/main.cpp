// halvane-cli: a small dispatcher over the subcommands.
#include "batch/output_naming.h"
#include "cli/cli.h"
#include "engine/code_page.h"
#include "engine/engine_core.h"
#include "engine/hvcipher.h"

#include <QString>

#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string>

namespace halvane::cli {

namespace {

// `run` receives the arguments from the command name onward.
struct Command {
  const char* name;
  const char* summary;
  int (*run)(std::span<char* const> args);
};

// encrypt and decrypt share runCrypt, and the two text commands share runText. Each run function
// gets the command name as its first argument.
constexpr std::array kCommands{
    Command{"encrypt", "encrypt files and folders with a password, as the Files tab does", &runCrypt},
    Command{"decrypt", "decrypt files and folders encrypted by encrypt or by the window", &runCrypt},
    Command{"encrypt-text", "encrypt standard input into hexadecimal text, as the Text tab does", &runText},
    Command{"decrypt-text", "decrypt hexadecimal text from standard input, as the Text tab does", &runText},
    Command{"hash", "print checksums of files (MD5, SHA-1, SHA-2, SHA-3, HMAC and more)", &runHash},
    Command{"checksum", "export names, paths and checksums of files and folders, as the window does", &runChecksum},
    Command{"check", "check files against checksum files (sha256sum -c lists and the export)", &runCheck},
    Command{"generate-password", "print a random passphrase of words, or a password of characters",
            &runGeneratePassword},
    Command{"pack", "seal files and folders as one age file holding a tar", &runPack},
    Command{"unpack", "open archives made by pack (or tar | age) into a folder, safely", &runUnpack},
    Command{"keygen", "make a new age identity (a key pair), or print an identity file's public keys", &runKeygen},
    Command{"clean-up", "list or remove what stopped runs of encrypt and decrypt left in folders", &runCleanUp},
};

// The program's own options, before any command.
CommandLine programLine() {
  // The only option is --version. Its handler returns kExitOk, which ends parsing with status 0.
  CommandLine line;
  line.options = {{0, "version", {}, "show the version and exit", [](const std::string&) -> std::optional<int> {
                     std::printf("%s %s\n", kProgram, HALVANE_VERSION);
                     return kExitOk;
                   }}};
  // The list of commands is printed from kCommands, so adding a Command adds it to the help.
  line.help = [](const CommandLine& self) {
    std::printf("Usage: %s COMMAND [OPTION]... [ARGUMENT]...\n\n", kProgram);
    std::printf("Encrypts files and text with a password and computes checksums.\n\nCommands:\n");
    for (const Command& c : kCommands) std::printf("  %-18s %s\n", c.name, c.summary);
    std::printf("\n%s\nRun '%s COMMAND --help' for the options of a command.\n", optionsHelp(self).c_str(), kProgram);
  };
  return line;
}

// The system's own reading of a folder path ("lnk/.." is the parent of the
// folder the link leads to, not the link's own folder); empty when it has none.
QByteArray resolvedFolder(const QByteArray& path) {
  // realpath with a null buffer allocates its result with malloc, which is why std::free releases
  // it.
  struct Freer {
    void operator()(char* p) const { std::free(p); }
  };
  const std::unique_ptr<char, Freer> real(::realpath(path.constData(), nullptr));
  // realpath fails for a path that does not exist or cannot be reached, and then an empty array is
  // returned.
  return real ? QByteArray(real.get()) : QByteArray();
}

}  // namespace

QByteArray currentFolder() {
  std::string buffer(4096, '\0');
  // The buffer starts at 4096 bytes and doubles on each ERANGE (4096, then 8192, and so on). Any
  // other getcwd failure yields "/".
  while (::getcwd(buffer.data(), buffer.size()) == nullptr) {
    if (errno != ERANGE) return "/";
    buffer.resize(buffer.size() * 2);
  }
  return QByteArray(buffer.c_str());
}

// A relative path is joined to `cwd`, and trailing slashes are dropped while keeping a lone "/".
// For example, "a/b/" with cwd "/home/x" becomes "/home/x/a/b". Its parent "/home/x/a" is then
// resolved and "b" appended.
QByteArray rowPath(const QByteArray& given, const QByteArray& cwd) {
  QByteArray path = given.startsWith('/') ? given : cwd + '/' + given;
  while (path.size() > 1 && path.endsWith('/')) path.chop(1);
  const QByteArray last = fileNameOf(path);
  // "." or ".." can only be read through the whole path, so the whole path is resolved. If that
  // fails, the unresolved path is kept.
  if (last == "." || last == "..") {
    const QByteArray real = resolvedFolder(path);
    return real.isEmpty() ? path : real;
  }
  // Only the parent folder is resolved, so a last component that is a link, or does not exist,
  // keeps its own name.
  const QByteArray real = resolvedFolder(folderOf(path));
  if (real.isEmpty()) return path;
  return (real.endsWith('/') ? real : real + '/') + last;
}

std::u16string utf16FromUtf8(std::string_view text) {
  std::u16string out;
  // 65001 is the code page number of UTF-8.
  engine::utf16FromBytes(65001, text, out);  // malformed bytes become U+FFFD
  return out;
}

// Returns the index of the name in the engine's algorithm table, ignoring letter case. "AES
// (default)" is taken as index 0.
std::optional<int> findAlgorithm(std::string_view name) {
  const QString wanted = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
  if (wanted.compare(QStringLiteral("AES (default)"), Qt::CaseInsensitive) == 0) return 0;
  for (int i = 0; i < kAlgorithmCount; ++i) {
    const std::string_view known = AlgorithmName(i);
    if (wanted.compare(QLatin1String(known.data(), static_cast<qsizetype>(known.size())), Qt::CaseInsensitive) == 0)
      return i;
  }
  return std::nullopt;
}

std::string algorithmNames() {
  std::string names;
  // Names are joined with ", ", as in "A, B, C".
  for (int i = 0; i < kAlgorithmCount; ++i) names += std::string(i ? ", " : "") + std::string(AlgorithmName(i));
  return names;
}

}  // namespace halvane::cli

int main(int argc, char** argv) {
  using namespace halvane::cli;
  std::span<char* const> args(argv, static_cast<size_t>(argc));
  // With no command at all, a usage error is printed.
  if (args.size() < 2) return usageError("", "no command given");
  // A lone "-" is not taken as a program option. It reaches the command search and is reported as
  // an unknown command.
  const std::string first = args[1];
  // An option of the program itself comes first and alone; "--clean-up
  // FOLDER" is the clean-up command.
  if (first.size() > 1 && first.starts_with('-') && first != "--clean-up")
    return parseCommandLine(args.first(2), programLine()).value_or(kExitOk);
  // "--clean-up" is another way to name the clean-up command.
  const std::string wanted = first == "--clean-up" ? "clean-up" : first;
  for (const Command& c : kCommands) {
    if (wanted != c.name) continue;
    // An exception escaping a command ends the program with status 1 and its message on standard
    // error.
    try {
      return c.run(args.subspan(1));
    } catch (const std::exception& e) {
      std::fprintf(stderr, "%s: %s\n", kProgram, e.what());
      return kExitFailed;
    }
  }
  // The message says "option" for an argument starting with '-' and "command" otherwise.
  return usageError("", first.starts_with('-') ? "unknown option '" + first + "'" : "unknown command '" + first + "'");
}
