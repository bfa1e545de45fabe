// halvane-cli's command lines: each command declares its options once, as a
// table of Option; the code here reads the arguments against that table,
// refuses what it does not hold, and writes the options part of the --help.
#pragma once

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

// Writes "halvane-cli: MESSAGE" and a hint to the help to stderr; returns kExitUsage.
int usageError(std::string_view command, std::string_view message);

// An option's effect: it takes the value (empty for a flag) into the
// command's options. An exit status when the command is done (after a usage
// error: a value it refuses), none to go on.
using TakeOption = std::function<std::optional<int>(const std::string& value)>;

// One option of a command.
struct Option {
  char shortName = 0;     // 'a' for "-a"; 0 when there is none
  std::string longName;   // "algorithm" for "--algorithm"
  std::string valueName;  // "NAME" for an option with a value; empty for a flag
  std::string help;       // its text in --help, '\n' between its lines
  TakeOption take;
};

// `value` as a whole number from `lowest` to `highest` (decimal digits only);
// none otherwise.
std::optional<int> wholeNumber(std::string_view value, int lowest, int highest);

// A flag that sets `field` to `to`.
Option flagOption(std::string longName, std::string help, bool& field, bool to = true);

// A command's arguments: what it accepts and where they go.
struct CommandLine {
  std::string command;  // "hash", for the messages; empty for the program itself
  std::vector<Option> options;
  // Writes the whole --help (the options part through optionsHelp).
  std::function<void(const CommandLine& line)> help;
  // Where the arguments that are no options go, as their bytes: "-", those
  // not beginning with '-', and every one after "--". Null when the command
  // takes none: then "--" is no option either, and an argument is refused as
  // "unexpected argument 'ARG'", followed by ": " and `noOperands` if given.
  std::vector<QByteArray>* operands = nullptr;
  std::string operandName;  // "PATH", for the help's "--" line
  std::string noOperands;
  // A reason of its own for an option the table does not hold ("--password"
  // ...), instead of "unknown option"; none for the usual message.
  std::function<std::optional<std::string>(const std::string& option)> refuse;
};

// Reads args[1...] (args[0] is the command's name) in order:
// - an option with a value takes "--name=VALUE", "--name VALUE" or "-x VALUE"
//   (the next argument, whatever it is); "option '--name' needs a value" when
//   there is none. A flag refuses "--name=VALUE": "option '--name' takes no value".
// - "-h" and "--help" write the help and end with kExitOk.
// - any other argument beginning with '-' is "unknown option 'ARG'".
// The first usage error, or the exit status an option's take() gives, ends
// the parse and comes back; none when every argument was taken. Options may
// be repeated: each is taken in turn.
std::optional<int> parseCommandLine(std::span<char* const> args, const CommandLine& line);

// The options part of the --help: "Options:", a line per option (its help
// lines in a column of their own), "-h, --help" and, for a command with
// operands, "--".
std::string optionsHelp(const CommandLine& line);

}  // namespace halvane::cli
