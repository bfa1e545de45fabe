// halvane-cli encrypt-text / decrypt-text: the Text tab of the window on
// standard input. encrypt-text turns the bytes of standard input into the
// tab's cipher text, upper-case hexadecimal digits and one line end;
// decrypt-text turns such text back into the bytes, with nothing added.
#include "cli/cli.h"
#include "core/file_system.h"
#include "text/text_crypt.h"
#include "text/text_stream.h"

#include <QString>

#include <unistd.h>

#include <cstdio>
#include <optional>
#include <string>

namespace halvane::cli {

namespace {

void printHelp(const CommandLine& line) {
  const std::string& command = line.command;
  const bool encrypt = command == "encrypt-text";
  std::printf(
      "Usage: %s %s [--algorithm NAME]%s [--password-file FILE | --password-stdin]\n"
      "       %s %s %s\n\n",
      kProgram, command.c_str(), encrypt ? " [--format classic|age [--work-factor N]]" : "", kProgram, command.c_str(),
      encrypt ? "(-r RECIPIENT | -R FILE)..." : "-i FILE...");
  if (encrypt)
    std::printf(
        "Encrypts standard input with a password, as the Text tab of the window does,\n"
        "and writes the cipher text as upper-case hexadecimal digits followed by one\n"
        "line end. Standard input is read as bytes, to its end; with --password-stdin\n"
        "its first line is the password and the rest is the text. When standard input\n"
        "is a terminal, the text is asked for after the password; end it with Ctrl+D.\n\n"
        "The window encrypts its text as UTF-8 with the lines joined by CR LF; this\n"
        "command takes the bytes as they are. The same text gives the window's cipher\n"
        "text when it is UTF-8 and its lines end in CR LF, for example\n"
        "  printf 'first line\\r\\nsecond line' | %s encrypt-text\n"
        "and a line end at the end (as echo adds one) is part of the text.\n\n"
        "With --format age the text is written in the age format instead, as age's\n"
        "ASCII armor (\"-----BEGIN AGE ENCRYPTED FILE-----\"), which \"age -d\" reads.\n"
        "With -r or -R it is encrypted to public keys in that armor, and no password is\n"
        "asked (recipients as for \"%s encrypt\").\n\n",
        kProgram, kProgram);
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
        "age file with a passphrase; any other as classic cipher text. Within age's\n"
        "armor, lines may end in LF or CR LF; a binary age text is read as it is.\n"
        "With -i an age text encrypted to public keys is opened with the identities of\n"
        "the identity files, and no password is asked; a text for none of them fails\n"
        "with \"no identity matched\".\n\n");
  std::printf(
      "%s\n"
      "Without --password-file or --password-stdin the password is read from the\n"
      "terminal without echo%s.\n"
      "It is never taken from the command line. It is used as typed; one of blanks\n"
      "only, or one that is not UTF-8 text or holds a zero byte, is refused. A\n"
      "password file must be a regular file of at most 1 MiB.\n\n"
      "A text of blanks and line breaks only is refused:\n"
      "\"Please enter a text to %s!\"\n\n"
      "A text of any length is worked on as a stream, in little memory. The first\n"
      "8 MiB of output are held back until the work has succeeded, so that a failure\n"
      "writes nothing; longer output is written as it is made, and a failure after\n"
      "that leaves what was written (with exit status 1).\n\n"
      "%s"
      "Exit status: 0 when the text was %s, 1 when it failed, 2 when the command\n"
      "line is wrong, the text is empty or no usable password was given.\n",
      optionsHelp(line).c_str(), encrypt ? ", twice, and both must match" : "", encrypt ? "encrypt" : "decrypt",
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
  KeyOptions keys;
};

// Parses the arguments; returns an exit status when the command is done with them.
std::optional<int> parse(std::span<char* const> args, Options& opt) {
  const std::string command = args[0];
  const bool encrypt = command == "encrypt-text";
  opt.direction = encrypt ? TextDirection::Encrypt : TextDirection::Decrypt;
  opt.cipher.password.confirm = encrypt;
  CommandLine line;
  line.command = command;
  line.help = printHelp;
  line.noOperands = "the text is read from standard input";
  line.refuse = refusePasswordOption;
  line.options = {algorithmOption(command, opt.cipher)};
  addPasswordOptions(line.options, opt.cipher);
  if (encrypt) {
    addFormatOptions(line.options, command, opt.cipher, false);
    addQuietOption(line.options, opt.cipher);
    addRecipientOptions(line.options, opt.keys);
  } else {
    addIdentityOption(line.options, opt.keys);
  }
  if (const std::optional<int> done = parseCommandLine(args, line)) return done;
  if (!cipherOptionsAgree(command, opt.cipher)) return kExitUsage;
  if (!keyOptionsAgree(command, opt.keys, opt.cipher)) return kExitUsage;
  return std::nullopt;
}

// Reads standard input up to its first byte above a blank (on a terminal
// after a prompt). Nothing when the text may be used; otherwise the exit
// status, with the reason printed: the window's refusal of a text that is
// empty after trimming, or a read that failed.
std::optional<int> takeText(TextDirection direction, TextInput& input) {
  if (::isatty(STDIN_FILENO) == 1) {
    std::fputs("Text (end with Ctrl+D):\n", stderr);
    std::fflush(stderr);
  }
  try {
    if (input.findText()) return std::nullopt;
  } catch (const StreamError& e) {
    std::fprintf(stderr, "%s: %s\n", kProgram, e.what());
    return kExitFailed;
  }
  // A stand-in password that passes, so that only the (blank) text is judged.
  const QString stand = QStringLiteral("-");
  std::fprintf(stderr, "%s: %s\n", kProgram, textProblem(direction, QString(), stand, stand).toUtf8().constData());
  return kExitUsage;
}

}  // namespace

int runText(std::span<char* const> args) {
  const std::string command = args[0];
  ignoreFileSizeSignal();  // a size limit on the output fails the write instead
  Options opt;
  if (std::optional<int> done = parse(args, opt)) return *done;

  // In the window's order, the text is judged before the password is asked
  // for, unless it follows the password on standard input or is typed after it.
  FdSource stdinSource(STDIN_FILENO, "standard input");
  TextInput input(stdinSource);
  const bool textFirst = !opt.cipher.password.fromStdin && ::isatty(STDIN_FILENO) != 1;
  if (textFirst)
    if (std::optional<int> refused = takeText(opt.direction, input)) return *refused;

  PasswordAndKeys read;
  if (std::optional<int> failed = readPasswordAndKeys(command, opt.cipher, opt.keys, read)) return *failed;
  const Wiped& password = read.password;
  const std::vector<age::Recipient>& recipients = read.recipients;
  const std::vector<age::Identity>& identities = read.identities;
  if (!textFirst)
    if (std::optional<int> refused = takeText(opt.direction, input)) return *refused;
  // Once the text is taken: a refused text needs no warning.
  if (opt.direction == TextDirection::Encrypt && !opt.keys.any()) warnIfWeak(opt.cipher, password.text);

  QString key = QString::fromUtf8(password.text);
  ThvCipher cipher;
  FdSink output(STDOUT_FILENO, "the output");
  QString error =
      runTextStream(opt.cipher.age ? FileFormat::Age : FileFormat::Classic, opt.cipher.workFactor, cipher,
                    opt.direction, opt.cipher.algorithm, input, output, key, TextKeys{recipients, identities});
  key.fill(QLatin1Char(' '));
  if (error.isEmpty() && opt.direction == TextDirection::Encrypt) {
    try {
      output.write("\n");
    } catch (const StreamError& e) {
      error = QString::fromUtf8(e.what());
    }
  }
  if (!error.isEmpty()) {
    std::fprintf(stderr, "%s: %s\n", kProgram, error.toUtf8().constData());
    return kExitFailed;
  }
  return kExitOk;
}

}  // namespace halvane::cli
