// halvane-cli generate-password: one passphrase of words from the EFF large
// word list, or one password of characters, from OpenSSL's random bytes,
// printed with one line end and nothing else.
#include "cli/cli.h"
#include "password/password_generator.h"

#include <QString>

#include <openssl/crypto.h>

#include <cstdio>
#include <optional>
#include <string>

namespace halvane::cli {

namespace {

// The command's name, which printHelp and every usage error of this file show.
constexpr const char* kCommand = "generate-password";

// The default word count is taken from a default WordOptions, so the help states the same number
// the generator uses when --words is absent.
void printHelp(const CommandLine& line) {
  std::printf(
      "Usage: %s %s [--words N [--separator S]] [--length N [--no-symbols]]\n\n"
      "Prints one random password and a line end, nothing else. By default it is a\n"
      "passphrase of %d words from the EFF large word list (7776 words, about 12.9 bits\n"
      "each), joined by \"-\". With --length it is N characters instead, from lower-case\n"
      "and upper-case letters, digits and the ASCII punctuation, with at least one of\n"
      "each. The randomness is OpenSSL's, drawn without bias. Nothing is stored.\n\n"
      "%s\n"
      "The word list is read from beside the program, or from ../share/halvane, and is\n"
      "used only when it is the published list byte for byte.\n\n"
      "Exit status: 0 when a password was printed, 1 when the word list is missing\n"
      "or damaged or no random numbers could be had, 2 when the command line is wrong.\n",
      kProgram, kCommand, WordOptions{}.words, optionsHelp(line).c_str());
}

// Each optional field stays empty unless its option was given. parse uses that to reject mixed
// options, and runGeneratePassword fills the empty ones from WordOptions defaults.
struct Options {
  std::optional<int> words;
  std::optional<QString> separator;
  std::optional<int> length;
  bool noSymbols = false;
};

// A numeric option's effect: `field` takes a whole number from `lowest` to `highest`.
TakeOption number(std::optional<int>& field, int lowest, int highest, std::string what) {
  // The lambda holds `field` by reference, so the Options it points into must outlive the option
  // table. `field` takes whatever wholeNumber returns; when that is empty, the value was out of
  // range or not a number, and a usage status is returned to stop parsing.
  return [&field, lowest, highest, what](const std::string& value) -> std::optional<int> {
    field = wholeNumber(value, lowest, highest);
    if (field) return std::nullopt;
    return usageError(kCommand, "the " + what + " must be a whole number from " + std::to_string(lowest) + " to " +
                                    std::to_string(highest));
  };
}

std::optional<int> parse(std::span<char* const> args, Options& opt) {
  CommandLine line;
  line.command = kCommand;
  line.help = printHelp;
  line.options = {
      {0, "words", "N", "a passphrase of N words, " + std::to_string(kMinWords) + " to " + std::to_string(kMaxWords),
       number(opt.words, kMinWords, kMaxWords, "number of words")},
      {0, "separator", "S", "put S between the words (default \"-\"; may be empty)",
       [&opt](const std::string& value) -> std::optional<int> {
         // The separator is accepted only if decoding to QString and re-encoding gives back the
         // same bytes. Qt replaces malformed UTF-8 on decoding, so invalid input fails this
         // comparison. An empty separator passes both checks.
         const QString separator = QString::fromUtf8(value);
         bool control = separator.toUtf8() != QByteArray::fromStdString(value);  // not UTF-8
         // Any character of category Cc, such as a tab or a line feed, makes the separator a usage
         // error.
         for (QChar c : separator) control = control || c.category() == QChar::Other_Control;
         if (control) return usageError(kCommand, "the separator must be UTF-8 text without control characters");
         opt.separator = separator;
         return std::nullopt;
       }},
      {0, "length", "N",
       "a password of N characters instead, " + std::to_string(kMinLength) + " to " + std::to_string(kMaxLength),
       number(opt.length, kMinLength, kMaxLength, "length")},
      flagOption("no-symbols", "with --length: letters and digits only", opt.noSymbols),
  };
  // A status here means help was printed or an option was refused, and the command is finished.
  if (const std::optional<int> done = parseCommandLine(args, line)) return done;
  // These checks run after every option has been read, so the order of the options on the command
  // line does not matter.
  if (opt.words && opt.length) return usageError(kCommand, "--words and --length exclude each other");
  if (opt.separator && opt.length) return usageError(kCommand, "--separator goes with words, not with --length");
  if (opt.noSymbols && !opt.length) return usageError(kCommand, "--no-symbols goes with --length only");
  return std::nullopt;
}

}  // namespace

int runGeneratePassword(std::span<char* const> args) {
  Options opt;
  if (std::optional<int> done = parse(args, opt)) return *done;
  GeneratedPassword generated;
  // --length selects a character password. Otherwise a passphrase is made, and any field not given
  // keeps its WordOptions default.
  if (opt.length) {
    CharacterOptions characters;
    characters.length = *opt.length;
    characters.symbols = !opt.noSymbols;
    generated = generateCharacters(characters);
  } else {
    WordOptions words;
    words.words = opt.words.value_or(words.words);
    words.separator = opt.separator.value_or(words.separator);
    generated = generateWords(words);
  }
  // A non-empty error means nothing was generated, so only the message goes to standard error and
  // standard output stays empty.
  if (!generated.error.isEmpty()) {
    std::fprintf(stderr, "%s: %s\n", kProgram, generated.error.toUtf8().constData());
    return kExitFailed;
  }
  QByteArray text = generated.text.toUtf8() + '\n';
  // Once the bytes are in `text`, the password in the QString is overwritten with spaces.
  generated.text.fill(QLatin1Char(' '));
  // Writing counts as done only when every byte was accepted and the flush succeeded. A buffered
  // write can fail only at the flush.
  const bool written =
      std::fwrite(text.constData(), 1, static_cast<size_t>(text.size()), stdout) == static_cast<size_t>(text.size()) &&
      std::fflush(stdout) == 0;
  // `text` is wiped before the result is checked, so the bytes are cleared on the failure path as
  // well.
  OPENSSL_cleanse(text.data(), static_cast<size_t>(text.size()));
  if (!written) {
    std::fprintf(stderr, "%s: the password could not be written to standard output\n", kProgram);
    return kExitFailed;
  }
  return kExitOk;
}

}  // namespace halvane::cli
