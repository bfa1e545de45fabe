// halvane-cli's command lines: the arguments read against a command's table
// of options, and the options part of its --help.
#include "cli/options.h"

#include <cstdio>

namespace halvane::cli {

namespace {

// The column where the help of every option begins.
constexpr size_t kHelpColumn = 25;
// The width the help's lines keep to where they can.
constexpr size_t kHelpWidth = 80;

// The option `name` ("--algorithm", "-a") names in `options`; null for none.
const Option* findOption(const std::vector<Option>& options, const std::string& name) {
  for (const Option& o : options) {
    if (name == "--" + o.longName) return &o;
    if (o.shortName && name == std::string{'-', o.shortName}) return &o;
  }
  return nullptr;
}

// One entry of the help: `names` in front, then the lines of `help`, each in
// the column; names too long for it are followed by two blanks instead.
void addHelpEntry(std::string& out, const std::string& names, const std::string& help) {
  std::string entry = "  " + names;
  if (entry.size() + 2 <= kHelpColumn)
    entry.resize(kHelpColumn, ' ');
  else
    entry += "  ";
  for (size_t from = 0;;) {
    const size_t end = help.find('\n', from);
    entry += help.substr(from, end == std::string::npos ? std::string::npos : end - from);
    if (end == std::string::npos) break;
    entry += "\n" + std::string(kHelpColumn, ' ');
    from = end + 1;
  }
  out += entry + "\n";
}

}  // namespace

int usageError(std::string_view command, std::string_view message) {
  std::string help = std::string(kProgram) + (command.empty() ? "" : " ") + std::string(command) + " --help";
  std::fprintf(stderr, "%s: %.*s\nTry '%s' for more information.\n", kProgram, static_cast<int>(message.size()),
               message.data(), help.c_str());
  return kExitUsage;
}

std::optional<int> wholeNumber(std::string_view value, int lowest, int highest) {
  if (value.empty() || value.size() > 9) return std::nullopt;
  int number = 0;
  for (char c : value) {
    if (c < '0' || c > '9') return std::nullopt;
    number = number * 10 + (c - '0');
  }
  if (number < lowest || number > highest) return std::nullopt;
  return number;
}

Option flagOption(std::string longName, std::string help, bool& field, bool to) {
  return {0, std::move(longName), {}, std::move(help), [&field, to](const std::string&) -> std::optional<int> {
            field = to;
            return std::nullopt;
          }};
}

std::optional<int> parseCommandLine(std::span<char* const> args, const CommandLine& line) {
  bool optionsEnded = false;
  for (size_t i = 1; i < args.size(); ++i) {
    const std::string arg = args[i];
    if (optionsEnded || arg == "-" || !arg.starts_with('-')) {
      if (!line.operands) {
        return usageError(line.command, "unexpected argument '" + arg + "'" +
                                            (line.noOperands.empty() ? "" : ": " + line.noOperands));
      }
      line.operands->push_back(QByteArray::fromStdString(arg));
      continue;
    }
    if (arg == "--" && line.operands) {
      optionsEnded = true;
      continue;
    }
    if (arg == "-h" || arg == "--help") {
      line.help(line);
      return kExitOk;
    }
    // "--name=VALUE": the name and its value. A short option has no such form.
    const size_t eq = arg.starts_with("--") ? arg.find('=') : std::string::npos;
    const std::string name = arg.substr(0, eq);
    const Option* option = findOption(line.options, name);
    if (!option) {
      if (line.refuse) {
        if (const std::optional<std::string> why = line.refuse(name)) return usageError(line.command, *why);
      }
      return usageError(line.command, "unknown option '" + arg + "'");
    }
    std::string value;
    if (option->valueName.empty()) {
      if (eq != std::string::npos) return usageError(line.command, "option '" + name + "' takes no value");
    } else if (eq != std::string::npos) {
      value = arg.substr(eq + 1);
    } else if (i + 1 < args.size()) {
      value = args[++i];
    } else {
      return usageError(line.command, "option '" + name + "' needs a value");
    }
    if (const std::optional<int> done = option->take(value)) return done;
  }
  return std::nullopt;
}

std::string optionsHelp(const CommandLine& line) {
  std::string out = "Options:\n";
  for (const Option& o : line.options) {
    const std::string shortName = o.shortName ? std::string{'-', o.shortName, ',', ' '} : "    ";
    addHelpEntry(out, shortName + "--" + o.longName + (o.valueName.empty() ? "" : " " + o.valueName), o.help);
  }
  addHelpEntry(out, "-h, --help", "show this help and exit");
  if (line.operands) {
    const std::string ended = "end of the options: every later argument is a";
    const bool fits = kHelpColumn + ended.size() + 1 + line.operandName.size() <= kHelpWidth;
    addHelpEntry(out, "    --", ended + (fits ? " " : "\n") + line.operandName);
  }
  return out;
}

}  // namespace halvane::cli
