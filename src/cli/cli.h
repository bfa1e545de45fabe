// halvane-cli: the subcommands and what they share.
#pragma once

#include "cli/password_input.h"

#include <QByteArray>

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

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
// encrypt-text and decrypt-text: the Text tab on standard input; args[0] tells which.
int runText(std::span<char* const> args);
// checksum: the checksum export of the given paths.
int runChecksum(std::span<char* const> args);
// check: the files that checksum files list, checked as sha256sum -c checks them.
int runCheck(std::span<char* const> args);
// clean-up: what stopped runs of encrypt and decrypt left in folders.
int runCleanUp(std::span<char* const> args);

// The cipher algorithm id of a name as the Settings tab lists it ("AES" also
// as "AES (default)"), letter case ignored; none for an unknown name.
std::optional<int> findAlgorithm(std::string_view name);
// Every algorithm's name, in id order, separated by ", " (for the help).
std::string algorithmNames();

// Command-line text (UTF-8) as the UTF-16 text the engine components take;
// a byte that is not valid UTF-8 becomes U+FFFD.
std::u16string utf16FromUtf8(std::string_view text);

// The current folder as the system names it ("/" when it has no name).
QByteArray currentFolder();
// An argument (the file system's bytes) as an absolute path, as the file list
// holds it. Only the system resolves "." and "..": the folder part goes
// through realpath and the last element is kept as given (a link stays a
// link), unless it is "." or "..". A path whose folder cannot be resolved
// stays as given, made absolute against `cwd`.
QByteArray rowPath(const QByteArray& given, const QByteArray& cwd);

// "--name=VALUE" split into the option and its value; any other argument
// comes back whole, without a value.
struct OptionArg {
  std::string option;
  std::optional<std::string> value;
};
OptionArg splitOption(const std::string& arg);

// One option of a command (args[i], split), a separate value moving `i` on:
// an exit status when the command is done, none to go on.
using OptionHandler = std::function<std::optional<int>(const OptionArg& arg, size_t& i)>;
// The argument loop of the commands that take paths: an operand ("-", an
// argument not beginning with '-', or anything after "--") is appended to
// `operands` as its bytes; "-h" and "--help" call `help` and end with kExitOk;
// every other option goes to `option`.
std::optional<int> parseArguments(std::span<char* const> args, std::vector<QByteArray>& operands,
                                  const std::function<void()>& help, const OptionHandler& option);

// Writes "halvane-cli: MESSAGE" and a hint to the help to stderr; returns kExitUsage.
int usageError(std::string_view command, std::string_view message);

// The value of an option: its own "=VALUE", or else the next argument, which
// `i` then moves to. None, after a usage error, when there is neither.
std::optional<std::string> optionValue(const std::string& command, const OptionArg& arg,
                                       std::span<char* const> args, size_t& i);

// The options that encrypt, decrypt, encrypt-text and decrypt-text share.
struct CipherOptions {
  int algorithm = 0;        // -a, --algorithm NAME
  PasswordSource password;  // --password-file FILE, --password-stdin
  bool age = false;         // --format classic|age (encrypting commands only)
  int workFactor = 18;      // --work-factor N (age)
};
// The lines of --format and --work-factor in an encrypting command's help.
extern const char* const kFormatHelp;
enum class OptionParse {
  Other,  // none of the shared options: the command's own, or unknown
  Taken,  // stored in the CipherOptions
  Wrong,  // a usage error has been written
};
// Takes `arg` (args[i], split) when it is a shared option, with a separate
// value moving `i` on. Any other option beginning with "--password" is wrong:
// a password is never taken from the command line.
OptionParse parseCipherOption(const std::string& command, const OptionArg& arg, std::span<char* const> args,
                              size_t& i, CipherOptions& opt);
// After the last option: --password-file and --password-stdin exclude each
// other. False after a usage error.
bool cipherOptionsAgree(const std::string& command, const CipherOptions& opt);

}  // namespace halvane::cli
