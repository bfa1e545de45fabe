// halvane-cli: a small dispatcher over the subcommands.
#include "age/age_format.h"
#include "cli/cli.h"
#include "engine/engine_core.h"
#include "engine/hvcipher.h"
#include "batch/output_naming.h"

#include <QString>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string>
#include <unistd.h>

namespace halvane::cli {

namespace {

struct Command {
  const char* name;
  const char* summary;
  int (*run)(std::span<char* const> args);
};

constexpr std::array kCommands{
    Command{"encrypt", "encrypt files and folders with a password, as the Files tab does", &runCrypt},
    Command{"decrypt", "decrypt files and folders encrypted by encrypt or by the window", &runCrypt},
    Command{"encrypt-text", "encrypt standard input into hexadecimal text, as the Text tab does", &runText},
    Command{"decrypt-text", "decrypt hexadecimal text from standard input, as the Text tab does", &runText},
    Command{"hash", "print checksums of files (MD5, SHA-1, SHA-2, SHA-3, HMAC and more)", &runHash},
    Command{"checksum", "export names, paths and checksums of files and folders, as the window does", &runChecksum},
    Command{"check", "check files against checksum files (sha256sum -c lists and the export)", &runCheck},
    Command{"clean-up", "list or remove what stopped runs of encrypt and decrypt left in folders", &runCleanUp},
};

void printHelp() {
  std::printf("Usage: %s COMMAND [OPTION]... [ARGUMENT]...\n\n", kProgram);
  std::printf("Encrypts files and text with a password and computes checksums.\n\nCommands:\n");
  for (const Command& c : kCommands) std::printf("  %-13s %s\n", c.name, c.summary);
  std::printf("\nOptions:\n"
              "  -h, --help     show this help and exit\n"
              "  --version      show the version and exit\n\n"
              "Run '%s COMMAND --help' for the options of a command.\n",
              kProgram);
}

// The system's own reading of a folder path ("lnk/.." is the parent of the
// folder the link leads to, not the link's own folder); empty when it has none.
QByteArray resolvedFolder(const QByteArray& path) {
  struct Freer {
    void operator()(char* p) const { std::free(p); }
  };
  const std::unique_ptr<char, Freer> real(::realpath(path.constData(), nullptr));
  return real ? QByteArray(real.get()) : QByteArray();
}

}  // namespace

QByteArray currentFolder() {
  std::string buffer(4096, '\0');
  while (::getcwd(buffer.data(), buffer.size()) == nullptr) {
    if (errno != ERANGE) return "/";
    buffer.resize(buffer.size() * 2);
  }
  return QByteArray(buffer.c_str());
}

QByteArray rowPath(const QByteArray& given, const QByteArray& cwd) {
  QByteArray path = given.startsWith('/') ? given : cwd + '/' + given;
  while (path.size() > 1 && path.endsWith('/')) path.chop(1);
  const QByteArray last = fileNameOf(path);
  if (last == "." || last == "..") {
    const QByteArray real = resolvedFolder(path);
    return real.isEmpty() ? path : real;
  }
  const QByteArray real = resolvedFolder(folderOf(path));
  if (real.isEmpty()) return path;
  return (real.endsWith('/') ? real : real + '/') + last;
}

std::u16string utf16FromUtf8(std::string_view text) {
  std::u16string out;
  engine::utf16FromBytes(65001, text, out);  // malformed bytes become U+FFFD
  return out;
}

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
  for (int i = 0; i < kAlgorithmCount; ++i) names += std::string(i ? ", " : "") + std::string(AlgorithmName(i));
  return names;
}

OptionArg splitOption(const std::string& arg) {
  if (size_t eq = arg.find('='); arg.starts_with("--") && eq != std::string::npos)
    return {arg.substr(0, eq), arg.substr(eq + 1)};
  return {arg, std::nullopt};
}

std::optional<int> parseArguments(std::span<char* const> args, std::vector<QByteArray>& operands,
                                  const std::function<void()>& help, const OptionHandler& option) {
  bool optionsEnded = false;
  for (size_t i = 1; i < args.size(); ++i) {
    const std::string arg = args[i];
    if (optionsEnded || arg == "-" || !arg.starts_with('-')) {
      operands.push_back(QByteArray::fromStdString(arg));
      continue;
    }
    if (arg == "--") {
      optionsEnded = true;
      continue;
    }
    if (arg == "-h" || arg == "--help") {
      help();
      return kExitOk;
    }
    if (const std::optional<int> done = option(splitOption(arg), i)) return done;
  }
  return std::nullopt;
}

int usageError(std::string_view command, std::string_view message) {
  std::string help = std::string(kProgram) + (command.empty() ? "" : " ") + std::string(command) + " --help";
  std::fprintf(stderr, "%s: %.*s\nTry '%s' for more information.\n", kProgram, static_cast<int>(message.size()),
               message.data(), help.c_str());
  return kExitUsage;
}

std::optional<std::string> optionValue(const std::string& command, const OptionArg& arg,
                                       std::span<char* const> args, size_t& i) {
  if (arg.value) return arg.value;
  if (i + 1 >= args.size()) {
    usageError(command, "option '" + arg.option + "' needs a value");
    return std::nullopt;
  }
  return std::string(args[++i]);
}

// Below this, scrypt protects a password too little to be offered.
constexpr int kMinCliWorkFactor = 10;

OptionParse parseCipherOption(const std::string& command, const OptionArg& arg, std::span<char* const> args,
                              size_t& i, CipherOptions& opt) {
  const std::string& option = arg.option;
  if (option == "--password-stdin") {
    if (arg.value) {
      usageError(command, "option '" + option + "' takes no value");
      return OptionParse::Wrong;
    }
    opt.password.fromStdin = true;
    return OptionParse::Taken;
  }
  if (option.starts_with("--password") && option != "--password-file") {
    usageError(command, "the password is never taken from the command line; use --password-file FILE, "
                        "--password-stdin or type it when asked");
    return OptionParse::Wrong;
  }
  if ((option == "--format" || option == "--work-factor") && command.starts_with("encrypt")) {
    const std::optional<std::string> value = optionValue(command, arg, args, i);
    if (!value) return OptionParse::Wrong;
    if (option == "--format") {
      if (*value != "classic" && *value != "age") {
        usageError(command, "unknown format '" + *value + "' (classic or age)");
        return OptionParse::Wrong;
      }
      opt.age = *value == "age";
      return OptionParse::Taken;
    }
    const bool digits = !value->empty() && value->size() <= 2 &&
                        std::all_of(value->begin(), value->end(), [](char c) { return c >= '0' && c <= '9'; });
    const int factor = digits ? std::stoi(*value) : 0;
    if (factor < kMinCliWorkFactor || factor > halvane::age::kMaxWorkFactor) {
      usageError(command, "the work factor must be a whole number from " + std::to_string(kMinCliWorkFactor) +
                              " to " + std::to_string(halvane::age::kMaxWorkFactor));
      return OptionParse::Wrong;
    }
    opt.workFactor = factor;
    return OptionParse::Taken;
  }
  const bool isAlgorithm = option == "--algorithm" || option == "-a";
  if (!isAlgorithm && option != "--password-file") return OptionParse::Other;
  const std::optional<std::string> value = optionValue(command, arg, args, i);
  if (!value) return OptionParse::Wrong;
  if (!isAlgorithm) {
    opt.password.file = *value;
    return OptionParse::Taken;
  }
  const std::optional<int> id = findAlgorithm(*value);
  if (!id) {
    usageError(command, "unknown algorithm '" + *value + "'");
    return OptionParse::Wrong;
  }
  opt.algorithm = *id;
  return OptionParse::Taken;
}

const char* const kFormatHelp =
    "      --format NAME      the format of the new files: classic (the default) or\n"
    "                         age (age v1 with a scrypt passphrase: salted and\n"
    "                         authenticated; the age tool reads it); --hex then\n"
    "                         writes age's ASCII armor\n"
    "      --work-factor N    age: scrypt's work factor, 10 to 22 (default 18)\n";

bool cipherOptionsAgree(const std::string& command, const CipherOptions& opt) {
  if (!opt.password.file || !opt.password.fromStdin) return true;
  usageError(command, "--password-file and --password-stdin exclude each other");
  return false;
}

}  // namespace halvane::cli

int main(int argc, char** argv) {
  using namespace halvane::cli;
  std::span<char* const> args(argv, static_cast<size_t>(argc));
  if (args.size() < 2) return usageError("", "no command given");
  const std::string first = args[1];
  if (first == "-h" || first == "--help") {
    printHelp();
    return kExitOk;
  }
  if (first == "--version") {
    std::printf("%s %s\n", kProgram, HALVANE_VERSION);
    return kExitOk;
  }
  // "--clean-up FOLDER" is the clean-up command.
  const std::string wanted = first == "--clean-up" ? "clean-up" : first;
  for (const Command& c : kCommands) {
    if (wanted != c.name) continue;
    try {
      return c.run(args.subspan(1));
    } catch (const std::exception& e) {
      std::fprintf(stderr, "%s: %s\n", kProgram, e.what());
      return kExitFailed;
    }
  }
  return usageError("", first.starts_with('-') ? "unknown option '" + first + "'" : "unknown command '" + first + "'");
}
