// halvane-cli encrypt-text / decrypt-text: the Text tab of the window on
// standard input. encrypt-text turns the bytes of standard input into the
// tab's cipher text, upper-case hexadecimal digits and one line end;
// decrypt-text turns such text back into the bytes, with nothing added.
#include "bounded_file.h"
#include "cli.h"
#include "file_system.h"
#include "text_crypt.h"

#include <QString>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <poll.h>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace halvane::cli {

namespace {


void printHelp(const std::string& command, bool encrypt) {
  std::printf("Usage: %s %s [--algorithm NAME]%s [--password-file FILE | --password-stdin]\n\n", kProgram,
              command.c_str(), encrypt ? " [--format classic|age [--work-factor N]]" : "");
  if (encrypt)
    std::printf(
        "Encrypts standard input with a password, as the Text tab of the window does,\n"
        "and writes the cipher text as upper-case hexadecimal digits followed by one\n"
        "line end. Standard input is read whole, as bytes; with --password-stdin its\n"
        "first line is the password and the rest is the text. When standard input is a\n"
        "terminal, the text is asked for after the password; end it with Ctrl+D.\n\n"
        "The window encrypts its text as UTF-8 with the lines joined by CR LF; this\n"
        "command takes the bytes as they are. The same text gives the window's cipher\n"
        "text when it is UTF-8 and its lines end in CR LF, for example\n"
        "  printf 'first line\\r\\nsecond line' | %s encrypt-text\n"
        "and a line end at the end (as echo adds one) is part of the text.\n\n"
        "With --format age the text is written in the age format instead, as age's\n"
        "ASCII armor (\"-----BEGIN AGE ENCRYPTED FILE-----\"), which \"age -d\" reads.\n\n",
        kProgram);
  else
    std::printf(
        "Decrypts the hexadecimal cipher text on standard input with a password, as the\n"
        "Text tab of the window does, and writes the plain bytes, with nothing added.\n"
        "Blanks, tabs and line breaks in the cipher text are ignored, so wrapped text\n"
        "and a line end after it decrypt. With --password-stdin the first line of\n"
        "standard input is the password and the rest is the cipher text. When standard\n"
        "input is a terminal, the text is asked for after the password; end it with\n"
        "Ctrl+D.\n\n"
        "A text from the window is UTF-8 with its lines separated by CR LF (tr -d '\\r'\n"
        "removes the CRs).\n\n"
        "A text that begins as age does (its armor, or its header) is decrypted as an\n"
        "age file with a passphrase; any other as classic cipher text.\n\n");
  std::printf(
      "Options:\n"
      "  -a, --algorithm NAME   the cipher (default %s), letter case ignored:\n"
      "                         %s\n"
      "      --password-file FILE  the password is the first line of FILE, without its\n"
      "                         line end\n"
      "      --password-stdin   the password is the first line of standard input\n"
      "%s"
      "  -h, --help             show this help and exit\n\n"
      "Without --password-file or --password-stdin the password is read from the\n"
      "terminal without echo%s.\n"
      "It is never taken from the command line. It is used as typed; one of blanks\n"
      "only, or one that is not UTF-8 text or holds a zero byte, is refused. A\n"
      "password file must be a regular file of at most 1 MiB.\n\n"
      "A text of blanks and line breaks only is refused:\n"
      "\"Please enter a text to %s!\"\n\n"
      "%s"
      "Exit status: 0 when the text was %s, 1 when it failed, 2 when the command\n"
      "line is wrong, the text is empty or no usable password was given.\n",
      AlgorithmName(0).data(), algorithmNames().c_str(), encrypt ? kFormatHelp : "",
      encrypt ? ", twice, and both must match" : "", encrypt ? "encrypt" : "decrypt",
      encrypt ? "A failure is reported on standard error in the window's words:\n"
                "\"Unable to encrypt text.\"\n\n"
              : "A failure is reported on standard error in the window's words: \"Wrong\n"
                "password.\" (a wrong password is noticed through the padding: not with RC4,\n"
                "and not always with the others, which then give unreadable bytes),\n"
                "\"Unsupported algorithm.\" (cipher text of another algorithm, cut short, or\n"
                "holding a character that is not a hexadecimal digit, a blank or a line\n"
                "break), \"Unable to decrypt text.\" otherwise. An age text that the password\n"
                "does not open gives \"Wrong password.\"; one that is damaged or changed,\n"
                "\"Unsupported algorithm.\".\n\n",
      encrypt ? "encrypted" : "decrypted");
}

struct Options {
  TextDirection direction = TextDirection::Encrypt;
  CipherOptions cipher;
};

// Parses the arguments; returns an exit status when the command is done with them.
std::optional<int> parse(std::span<char* const> args, Options& opt) {
  const std::string command = args[0];
  const bool encrypt = command == "encrypt-text";
  opt.direction = encrypt ? TextDirection::Encrypt : TextDirection::Decrypt;
  opt.cipher.password.confirm = encrypt;
  for (size_t i = 1; i < args.size(); ++i) {
    const std::string arg = args[i];
    if (arg == "-h" || arg == "--help") {
      printHelp(command, encrypt);
      return kExitOk;
    }
    if (!arg.starts_with('-') || arg == "-")
      return usageError(command, "unexpected argument '" + arg + "': the text is read from standard input");
    switch (parseCipherOption(command, splitOption(arg), args, i, opt.cipher)) {
      case OptionParse::Taken: continue;
      case OptionParse::Wrong: return kExitUsage;
      case OptionParse::Other: return usageError(command, "unknown option '" + arg + "'");
    }
  }
  if (!cipherOptionsAgree(command, opt.cipher)) return kExitUsage;
  return std::nullopt;
}



// The text from standard input; on a terminal after a prompt. False (with the
// reason printed) when it could not be read.
bool readText(std::string& text) {
  if (::isatty(STDIN_FILENO) == 1) {
    std::fputs("Text (end with Ctrl+D):\n", stderr);
    std::fflush(stderr);
  }
  if (readRest(STDIN_FILENO, text)) return true;
  std::fprintf(stderr, "%s: cannot read standard input: %s\n", kProgram, std::strerror(errno));
  return false;
}

// The window's refusal of a text that is empty after trimming, or empty when
// the text may be used. Only the text up to its first byte above a blank
// decides, so a large text is not converted for the check (a byte above 0x7F
// starts a character above a blank, or is malformed and read as U+FFFD, which
// is not trimmed either).
QString textRefusal(TextDirection direction, std::string_view text) {
  const auto firstKept = std::ranges::find_if(text, [](unsigned char c) { return c > 0x20; });
  const size_t deciding = std::min(text.size(), static_cast<size_t>(firstKept - text.begin()) + 1);
  // A stand-in password that passes, so that only the text is judged.
  const QString stand = QStringLiteral("-");
  return textProblem(direction, QString::fromUtf8(text.data(), static_cast<qsizetype>(deciding)), stand, stand);
}

// Writes all of `bytes` to standard output; false (with errno set) when it fails.
bool writeAll(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(STDOUT_FILENO, bytes.data(), bytes.size());
    if (n > 0) {
      bytes.remove_prefix(static_cast<size_t>(n));
      continue;
    }
    if (n < 0 && errno == EAGAIN) waitFor(STDOUT_FILENO, POLLOUT);
    else if (n < 0 && errno != EINTR) return false;
  }
  return true;
}

}  // namespace

int runText(std::span<char* const> args) {
  const std::string command = args[0];
  ignoreFileSizeSignal();  // a size limit on the output fails the write instead
  Options opt;
  if (std::optional<int> done = parse(args, opt)) return *done;

  // In the window's order, the text is judged before the password is asked
  // for, unless it follows the password on standard input or is typed after it.
  std::string text;
  const bool textFirst = !opt.cipher.password.fromStdin && ::isatty(STDIN_FILENO) != 1;
  auto takeText = [&]() -> std::optional<int> {
    if (!readText(text)) return kExitFailed;
    if (const QString refusal = textRefusal(opt.direction, text); !refusal.isEmpty()) {
      std::fprintf(stderr, "%s: %s\n", kProgram, refusal.toUtf8().constData());
      return kExitUsage;
    }
    return std::nullopt;
  };
  if (textFirst)
    if (std::optional<int> refused = takeText()) return *refused;

  Wiped password;
  switch (readPassword(command, opt.cipher.password, password.text)) {
    case PasswordOutcome::Ok: break;
    case PasswordOutcome::Refused: return kExitUsage;
    case PasswordOutcome::Interrupted: return kExitFailed;
  }
  if (!textFirst)
    if (std::optional<int> refused = takeText()) return *refused;

  QString key = QString::fromUtf8(password.text);
  ThvCipher cipher;
  TextBytesOutcome outcome =
      runTextBytesIn(opt.cipher.age ? FileFormat::Age : FileFormat::Classic, opt.cipher.workFactor, cipher,
                     opt.direction, opt.cipher.algorithm, text, key);
  key.fill(QLatin1Char(' '));
  if (!outcome.error.isEmpty()) {
    std::fprintf(stderr, "%s: %s\n", kProgram, outcome.error.toUtf8().constData());
    return kExitFailed;
  }
  // The line end is written on its own: the cipher text may be hundreds of MiB.
  if (!writeAll(outcome.output) || (opt.direction == TextDirection::Encrypt && !writeAll("\n"))) {
    std::fprintf(stderr, "%s: cannot write the output: %s\n", kProgram, std::strerror(errno));
    return kExitFailed;
  }
  return kExitOk;
}

}  // namespace halvane::cli
