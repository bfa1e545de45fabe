// halvane-cli: a small dispatcher over the subcommands.
#include "cli.h"
#include "engine_core.h"

#include <array>
#include <cstdio>
#include <exception>
#include <string>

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
    Command{"hash", "print checksums of files (MD5, SHA-1, SHA-2, SHA-3, HMAC and more)", &runHash},
};

void printHelp() {
  std::printf("Usage: %s COMMAND [OPTION]... [ARGUMENT]...\n\n", kProgram);
  std::printf("Encrypts files and text with a password and computes checksums.\n\nCommands:\n");
  for (const Command& c : kCommands) std::printf("  %-10s %s\n", c.name, c.summary);
  std::printf("\nOptions:\n"
              "  -h, --help     show this help and exit\n"
              "  --version      show the version and exit\n\n"
              "Run '%s COMMAND --help' for the options of a command.\n",
              kProgram);
}

}  // namespace

std::u16string utf16FromUtf8(std::string_view text) {
  std::u16string out;
  engine::utf16FromBytes(65001, text, out);  // malformed bytes become U+FFFD
  return out;
}

OptionArg splitOption(const std::string& arg) {
  if (size_t eq = arg.find('='); arg.starts_with("--") && eq != std::string::npos)
    return {arg.substr(0, eq), arg.substr(eq + 1)};
  return {arg, std::nullopt};
}

int usageError(std::string_view command, std::string_view message) {
  std::string help = std::string(kProgram) + (command.empty() ? "" : " ") + std::string(command) + " --help";
  std::fprintf(stderr, "%s: %.*s\nTry '%s' for more information.\n", kProgram, static_cast<int>(message.size()),
               message.data(), help.c_str());
  return kExitUsage;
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
  for (const Command& c : kCommands) {
    if (first != c.name) continue;
    try {
      return c.run(args.subspan(1));
    } catch (const std::exception& e) {
      std::fprintf(stderr, "%s: %s\n", kProgram, e.what());
      return kExitFailed;
    }
  }
  return usageError("", first.starts_with('-') ? "unknown option '" + first + "'" : "unknown command '" + first + "'");
}
