// halvane-cli: the subcommands and what they share.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace halvane::cli {

inline constexpr const char* kProgram = "halvane-cli";

// Exit statuses of every subcommand.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailed = 1;  // some input could not be processed
inline constexpr int kExitUsage = 2;   // the command line is wrong

// A subcommand gets its own name in args[0] and its arguments after it.
int runHash(std::span<char* const> args);
// encrypt and decrypt: the file batch; args[0] tells which.
int runCrypt(std::span<char* const> args);

// Command-line text (UTF-8) as the UTF-16 text the engine components take;
// a byte that is not valid UTF-8 becomes U+FFFD.
std::u16string utf16FromUtf8(std::string_view text);

// "--name=VALUE" split into the option and its value; any other argument
// comes back whole, without a value.
struct OptionArg {
  std::string option;
  std::optional<std::string> value;
};
OptionArg splitOption(const std::string& arg);

// Writes "halvane-cli: MESSAGE" and a hint to the help to stderr; returns kExitUsage.
int usageError(std::string_view command, std::string_view message);

}  // namespace halvane::cli
