// halvane-cli's shared command-line reading: value forms, flags, unknown
// options, missing values, "--", operands, the help and its options part.
#include "cli/options.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace halvane::cli {
namespace {

// What a parse did: its status, what the options took (in order, "name=value"),
// the operands and whatever went to stderr.
struct Outcome {
  // Empty when parsing finished without choosing an exit status; otherwise the status the command
  // should exit with.
  std::optional<int> status;
  std::vector<std::string> taken;
  std::vector<std::string> operands;
  std::string error;
  bool helped = false;
};

// A command "demo" with "-a NAME" (refusing the value "bad"), "--flag", and
// operands unless `withOperands` is false; "--secret..." gets a reason of its own.
Outcome parse(std::vector<std::string> words, bool withOperands = true) {
  Outcome out;
  // Filled only when line.operands points here; without operands any operand word becomes a usage
  // error.
  std::vector<QByteArray> operands;
  bool flag = false;
  CommandLine line;
  line.command = "demo";
  // Records the call instead of printing help. The tests expect kExitOk to follow it.
  line.help = [&](const CommandLine&) { out.helped = true; };
  line.operands = withOperands ? &operands : nullptr;
  line.operandName = "FILE";
  // Appended to the unexpected-argument error, as in "unexpected argument 'x': the text is read
  // from standard input".
  line.noOperands = withOperands ? "" : "the text is read from standard input";
  // Sees each option word, so both "--secret=x" and "--secretive" are refused, and the returned
  // text becomes the usage message.
  line.refuse = [](const std::string& option) -> std::optional<std::string> {
    if (option.starts_with("--secret")) return "never on the command line";
    return std::nullopt;
  };
  line.options = {
      {'a', "algorithm", "NAME", "the digest",
       [&](const std::string& value) -> std::optional<int> {
         if (value == "bad") return usageError("demo", "unknown algorithm 'bad'");
         out.taken.push_back("algorithm=" + value);
         return std::nullopt;
       }},
      flagOption("flag", "a flag", flag),
      {0, "stop", {}, "ends the command", [](const std::string&) -> std::optional<int> { return kExitOk; }},
  };
  // The command name fills argv[0], since parseCommandLine is given the whole argument vector.
  words.insert(words.begin(), "demo");
  std::vector<char*> args;
  // The pointers refer into words' buffers, which stay alive until the parse returns.
  for (std::string& w : words) args.push_back(w.data());
  // stderr is captured so that error text can be compared exactly, including when it is empty.
  testing::internal::CaptureStderr();
  out.status = parseCommandLine(args, line);
  out.error = testing::internal::GetCapturedStderr();
  // The flag is recorded once after parsing, so a repeated --flag shows up only once.
  if (flag) out.taken.push_back("flag");
  for (const QByteArray& o : operands) out.operands.push_back(o.toStdString());
  return out;
}

// The exact stderr text of a usage error: the message, then a hint naming the command's help.
std::string usage(const std::string& message) {
  return "halvane-cli: " + message + "\nTry 'halvane-cli demo --help' for more information.\n";
}

using Strings = std::vector<std::string>;

TEST(CommandLineParse, ValuesFlagsAndOperandsInEveryAcceptedForm) {
  struct Case {
    Strings args;
    Strings taken;
    Strings operands;
  };
  // "--" ends the options, so every later word is an operand, including a second "--" and "-h".
  const Case cases[] = {
      {{"--algorithm", "md5", "x"}, {"algorithm=md5"}, {"x"}},
      {{"--algorithm=md5"}, {"algorithm=md5"}, {}},
      {{"--algorithm=a=b"}, {"algorithm=a=b"}, {}},  // only the first '=' splits
      {{"--algorithm="}, {"algorithm="}, {}},        // an empty value is a value
      {{"-a", "md5"}, {"algorithm=md5"}, {}},
      {{"-a", "--flag"}, {"algorithm=--flag"}, {}},  // the next argument, whatever it is
      {{"-a", "-"}, {"algorithm=-"}, {}},
      {{"-a", "x", "--algorithm", "y"}, {"algorithm=x", "algorithm=y"}, {}},  // repeated: each in turn
      {{"x", "--flag", "y"}, {"flag"}, {"x", "y"}},
      {{"--flag", "--flag"}, {"flag"}, {}},
      {{"-"}, {}, {"-"}},
      {{"--", "-a", "--flag", "--", "-h"}, {}, {"-a", "--flag", "--", "-h"}},
      {{"x", "--", "--bogus"}, {}, {"x", "--bogus"}},
      {{}, {}, {}},
  };
  // Every accepted form must leave no status, no stderr output and no help call.
  for (const Case& c : cases) {
    const Outcome out = parse(c.args);
    const std::string shown = ::testing::PrintToString(c.args);
    EXPECT_EQ(out.status, std::nullopt) << shown;
    EXPECT_EQ(out.taken, c.taken) << shown;
    EXPECT_EQ(out.operands, c.operands) << shown;
    EXPECT_EQ(out.error, "") << shown;
    EXPECT_FALSE(out.helped) << shown;
  }
}

TEST(CommandLineParse, UsageErrorsNameTheArgumentAndStopThere) {
  struct Case {
    Strings args;
    std::string message;
    bool withOperands = true;
  };
  // The first bad argument decides the message, and nothing after it is examined; for example,
  // "--bogus" wins over a later "-a bad".
  const Case cases[] = {
      {{"--bogus"}, "unknown option '--bogus'"},
      {{"--bogus=1", "x"}, "unknown option '--bogus=1'"},
      {{"-x"}, "unknown option '-x'"},
      {{"-amd5"}, "unknown option '-amd5'"},  // a short option's value is a word of its own
      {{"-a=md5"}, "unknown option '-a=md5'"},
      {{"---"}, "unknown option '---'"},
      {{"--=x"}, "unknown option '--=x'"},
      {{"--help=1"}, "unknown option '--help=1'"},
      {{"-a"}, "option '-a' needs a value"},
      {{"x", "--algorithm"}, "option '--algorithm' needs a value"},
      {{"--flag=1"}, "option '--flag' takes no value"},
      {{"--flag=", "--bogus"}, "option '--flag' takes no value"},
      {{"-a", "bad", "--bogus"}, "unknown algorithm 'bad'"},  // the option's own refusal
      {{"--bogus", "-a", "bad"}, "unknown option '--bogus'"},
      {{"--secret=x"}, "never on the command line"},
      {{"--secretive"}, "never on the command line"},
      {{"x"}, "unexpected argument 'x': the text is read from standard input", false},
      {{"-"}, "unexpected argument '-': the text is read from standard input", false},
      {{"--"}, "unknown option '--'", false},  // no operands, so "--" is no option either
      {{"--flag", "--", "x"}, "unknown option '--'", false},
  };
  for (const Case& c : cases) {
    const Outcome out = parse(c.args, c.withOperands);
    const std::string shown = ::testing::PrintToString(c.args);
    EXPECT_EQ(out.status, kExitUsage) << shown;
    EXPECT_EQ(out.error, usage(c.message)) << shown;
    EXPECT_FALSE(out.helped) << shown;
  }
}

TEST(CommandLineParse, HelpAndAnOptionsOwnStatusEndTheParse) {
  // -h anywhere before "--" gives help and kExitOk, even when a bogus option follows.
  for (const Strings& args : {Strings{"-h"}, Strings{"--help", "--bogus"}, Strings{"x", "--help"}}) {
    const Outcome out = parse(args);
    EXPECT_EQ(out.status, kExitOk) << ::testing::PrintToString(args);
    EXPECT_TRUE(out.helped);
    EXPECT_EQ(out.error, "");
  }
  // After "--", "-h" is an operand, not a request for help.
  EXPECT_FALSE(parse({"--", "-h"}).helped);

  // Only the flag before --stop is taken; "--bogus" and "-a x" after it are never reached.
  const Outcome stopped = parse({"--flag", "--stop", "--bogus", "-a", "x"});
  EXPECT_EQ(stopped.status, kExitOk);
  EXPECT_EQ(stopped.taken, Strings{"flag"});
  EXPECT_EQ(stopped.error, "");
  // An option without a value name refuses an attached value, even one that stops the parse.
  EXPECT_EQ(parse({"--stop=1"}).status, kExitUsage);
}

TEST(CommandLineHelp, OneColumnForEveryOptionAndTheEndOfOptionsLine) {
  bool unused = false;
  CommandLine line;
  line.options = {
      {'a', "algorithm", "NAME", "the digest\nsecond line", {}},
      flagOption("yes", "remove them", unused),
      {0, "password-file", "FILE", "too long for the column\nnext line", {}},
  };
  std::vector<QByteArray> operands;
  line.operands = &operands;
  line.operandName = "PATH";
  // Descriptions start at column 25; "  -a, --algorithm NAME" is 22 characters, so three spaces
  // follow it. The 26-character "--password-file FILE" label gets two spaces instead, while
  // continuation lines still indent by 25.
  EXPECT_EQ(optionsHelp(line),
            "Options:\n"
            "  -a, --algorithm NAME   the digest\n"
            "                         second line\n"
            "      --yes              remove them\n"
            "      --password-file FILE  too long for the column\n"
            "                         next line\n"
            "  -h, --help             show this help and exit\n"
            "      --                 end of the options: every later argument is a PATH\n");

  // Past 80 columns the operand's name takes a line of its own; without
  // operands there is no "--".
  line.operandName = "CHECKSUM-FILE";
  // The longer operand name would run past 80 columns, so it moves to its own line at the
  // description column.
  EXPECT_NE(optionsHelp(line).find("      --                 end of the options: every later argument is a\n"
                                   "                         CHECKSUM-FILE\n"),
            std::string::npos);
  // Without operands, the "--" line is left out and help is the last entry.
  line.operands = nullptr;
  EXPECT_EQ(optionsHelp(line).find("  --  "), std::string::npos);
  EXPECT_TRUE(optionsHelp(line).ends_with("  -h, --help             show this help and exit\n"));
}

// Accepts decimal digits only, with leading zeros allowed ("007" gives 7), within 1 to 64. Signs,
// spaces, exponents, trailing text and overflowing numbers give nullopt.
TEST(WholeNumber, DecimalDigitsWithinTheRangeOnly) {
  const std::pair<const char*, std::optional<int>> cases[] = {
      {"1", 1},
      {"64", 64},
      {"007", 7},
      {"0", std::nullopt},
      {"65", std::nullopt},
      {"", std::nullopt},
      {"-1", std::nullopt},
      {"+5", std::nullopt},
      {" 5", std::nullopt},
      {"5x", std::nullopt},
      {"1e1", std::nullopt},
      {"99999999999999999999", std::nullopt},
  };
  for (const auto& [value, want] : cases) EXPECT_EQ(wholeNumber(value, 1, 64), want) << value;
}

}  // namespace
}  // namespace halvane::cli
