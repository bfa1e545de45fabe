// halvane-cli pack / unpack: files and folders sealed as one age file holding
// a POSIX tar, and such files (also `tar -c | age` ones) opened into a folder.
#include "age/age_format.h"
#include "age/age_keys.h"
#include "cli/cli.h"
#include "pack/pack_archive.h"

#include <QString>

#include <cstdio>
#include <optional>
#include <string>

namespace halvane::cli {

namespace {

// The help that parseCommandLine calls for -h and --help. Its "Options:" part comes from
// optionsHelp(line), so it lists whatever table runPack built, including the password, recipient
// and work-factor options added there.
void printPackHelp(const CommandLine& line) {
  std::printf(
      "Usage: %s pack [--password-file FILE | --password-stdin | -r RECIPIENT... | -R FILE...]\n"
      "       [--hex] -o ARCHIVE PATH...\n\n"
      "Packs every PATH (a folder with its whole tree) into one POSIX (pax) tar and\n"
      "seals it in the age format with a password, or with -r and -R for public keys\n"
      "(age1..., ssh-ed25519, ssh-rsa; no password is asked then): names, sizes and\n"
      "the number of files are hidden with the content. \"age -d ARCHIVE | tar -x\" gives the tree\n"
      "back, and so does \"%s unpack ARCHIVE\". Each PATH is named in the tar as\n"
      "\"tar -c PATH\" names it (without a leading \"/\" or \"../\"); symbolic links are\n"
      "packed as links, never followed; modes and times are kept.\n\n"
      "The archive is written to a hidden temporary file beside ARCHIVE and takes its\n"
      "name only when it is complete; an existing ARCHIVE is never replaced. A file\n"
      "or folder that cannot be read is reported on standard error and nothing is\n"
      "written, unless --keep-going is given: then the archive holds the rest.\n\n"
      "%s\n"
      "Exit status: 0 when everything was packed, 1 when something could not be\n"
      "(with --keep-going the archive is still written), 2 when the command line is\n"
      "wrong or no usable password was given.\n",
      kProgram, kProgram, optionsHelp(line).c_str());
}

// The help for unpack. kProgram is passed once because the text names the program only in its
// usage line; the options part is again taken from the table that runUnpack built.
void printUnpackHelp(const CommandLine& line) {
  std::printf(
      "Usage: %s unpack [--password-file FILE | --password-stdin] [-i FILE...] [-C DIR]\n"
      "       ARCHIVE...\n\n"
      "Opens each ARCHIVE (an age file holding a tar, as pack writes it or as\n"
      "\"tar -c ... | age -p\" does; gzip, bzip2, xz and zstd tars too) into DIR (by\n"
      "default the current folder). With -i an archive for public keys is opened with\n"
      "the identities of the identity files, as decrypt does; a password is then taken\n"
      "only from --password-file or --password-stdin.\n\n"
      "An archive is treated as hostile: nothing is written outside DIR (names that\n"
      "are absolute, hold \"..\" or lead through a symbolic link of the archive are\n"
      "refused, as are hard links to names outside the archive, device files and\n"
      "fifos), nothing in DIR is replaced (an entry whose name is taken there is\n"
      "refused; folders are merged), set-user-id and set-group-id bits are dropped,\n"
      "and owners are only restored for root with --same-owner. Each refused entry\n"
      "is reported on standard error; the sound ones are unpacked.\n\n"
      "Nothing appears in DIR until the whole archive has been authenticated: the\n"
      "entries go into a hidden folder inside DIR first, and a wrong password or an\n"
      "archive cut short or changed leaves DIR as it was.\n\n"
      "%s\n"
      "Exit status: 0 when every entry was unpacked, 1 when an archive could not be\n"
      "opened or an entry was refused, 2 when the command line is wrong or no usable\n"
      "password was given.\n",
      kProgram, optionsHelp(line).c_str());
}

// The problem callback given to both pack and unpack requests: one "halvane-cli: NAME: CAUSE" line
// on stderr for each reported entry. The whole-archive failure is printed separately by the
// callers.
void report(const QByteArray& name, const QString& cause) {
  std::fprintf(stderr, "%s: %s: %s\n", kProgram, name.constData(), cause.toUtf8().constData());
}

}  // namespace

// args[0] is the subcommand's name. It is used both as CommandLine.command for messages and as the
// command passed to the option checks and the password reading.
int runPack(std::span<char* const> args) {
  const std::string command = args[0];
  CipherOptions cipher;
  // A password typed at the terminal is asked for twice when packing. readPassword refuses the
  // password unless both entries are the same bytes.
  cipher.password.confirm = true;
  bool armor = false;
  bool keepGoing = false;
  std::optional<QByteArray> archive;
  std::vector<QByteArray> paths;
  CommandLine line;
  line.command = command;
  line.help = printPackHelp;
  line.operands = &paths;
  line.operandName = "PATH";
  line.refuse = refusePasswordOption;
  // The output option only stores its value and lets the parse go on. When -o is repeated, each
  // value is taken in turn, so the last one names the archive.
  line.options = {{'o', "output", "ARCHIVE", "the archive to write (required)",
                   [&archive](const std::string& value) -> std::optional<int> {
                     archive = QByteArray::fromStdString(value);
                     return std::nullopt;
                   }},
                  flagOption("hex", "write age's ASCII armor instead of binary", armor),
                  flagOption("keep-going", "write the archive without what cannot be read", keepGoing)};
  KeyOptions keys;
  addPasswordOptions(line.options, cipher);
  addRecipientOptions(line.options, keys);
  // addFormatOptions fills a scratch table. Only its "work-factor" option is moved into pack's
  // table; the others are dropped with `format`.
  std::vector<Option> format;
  addFormatOptions(format, command, cipher, false);
  for (Option& option : format)
    if (option.longName == "work-factor") line.options.push_back(std::move(option));
  addQuietOption(line.options, cipher);
  // Parsing returns kExitOk after --help or kExitUsage after a usage error; either ends the
  // command with that status.
  if (const std::optional<int> done = parseCommandLine(args, line)) return *done;
  // These checks come after parsing, so that options that exclude each other are judged whatever
  // order they were given in.
  if (!cipherOptionsAgree(command, cipher) || !keyOptionsAgree(command, keys, cipher)) return kExitUsage;
  // Both a missing -o and an empty one, such as "--output=", are refused here.
  if (!archive || archive->isEmpty()) return usageError(command, "the archive is named with -o ARCHIVE");
  if (paths.empty()) return usageError(command, "nothing to pack: name at least one PATH");

  PasswordAndKeys read;
  if (std::optional<int> failed = readPasswordAndKeys(command, cipher, keys, read)) return *failed;
  const std::string& password = read.password.text;
  const std::vector<age::Recipient>& recipients = read.recipients;
  // The weakness warning is given only when no key options were given, that is, when the archive
  // is sealed with a password.
  if (!keys.any()) warnIfWeak(cipher, password);

  pack::PackRequest request;
  request.paths = paths;
  request.archive = *archive;
  request.keepGoing = keepGoing;
  request.problem = report;
  // With no recipients the archive is sealed with the password and the work factor; otherwise it
  // is sealed for the public keys. The lambda holds references to `read` and `cipher`, which live
  // until runPack returns.
  request.seal = [&](int in, int out) {
    return recipients.empty() ? age::encryptFile(in, out, password, cipher.workFactor, armor)
                              : age::encryptFile(in, out, recipients, armor);
  };
  const pack::PackResult result = pack::packArchive(request);
  // A non-empty failure means the archive as a whole failed and is reported against its name. A
  // positive problems count means some entries were reported through `report`; both give
  // kExitFailed.
  if (!result.failure.isEmpty()) {
    std::fprintf(stderr, "%s: %s: %s\n", kProgram, archive->constData(), result.failure.toUtf8().constData());
    return kExitFailed;
  }
  return result.problems > 0 ? kExitFailed : kExitOk;
}

int runUnpack(std::span<char* const> args) {
  const std::string command = args[0];
  CipherOptions cipher;
  // Without -C, archives are unpacked into the current folder.
  QByteArray folder(".");
  bool sameOwner = false;
  std::vector<QByteArray> archives;
  CommandLine line;
  line.command = command;
  line.help = printUnpackHelp;
  line.operands = &archives;
  line.operandName = "ARCHIVE";
  line.refuse = refusePasswordOption;
  line.options = {{'C', "directory", "DIR", "unpack into DIR (default: the current folder)",
                   [&folder](const std::string& value) -> std::optional<int> {
                     folder = QByteArray::fromStdString(value);
                     return std::nullopt;
                   }},
                  flagOption("same-owner", "restore owners and groups (root only)", sameOwner)};
  KeyOptions keys;
  addPasswordOptions(line.options, cipher);
  addIdentityOption(line.options, keys);
  if (const std::optional<int> done = parseCommandLine(args, line)) return *done;
  if (!cipherOptionsAgree(command, cipher)) return kExitUsage;
  if (archives.empty()) return usageError(command, "nothing to unpack: name at least one ARCHIVE");

  PasswordAndKeys read;
  if (std::optional<int> failed = readPasswordAndKeys(command, cipher, keys, read)) return *failed;
  // The password is left out only when key options were given and no password was; otherwise it is
  // passed along with the identities. For example, with -i alone the archives are opened with the
  // identities only, while without -i the password read above is used.
  const age::Unlock unlock{read.identities, keys.any() && !read.passwordGiven
                                                ? std::nullopt
                                                : std::optional<std::string_view>(read.password.text)};

  int status = kExitOk;
  // Each archive is tried even after an earlier one fails. With three archives where the second
  // fails, all three are attempted, and the status stays kExitFailed from the second on.
  for (const QByteArray& archive : archives) {
    pack::UnpackRequest request;
    request.archive = archive;
    request.folder = folder;
    request.restoreOwners = sameOwner;
    request.problem = report;
    // The lambda refers to `unlock`, which outlives every request in the loop.
    request.open = [&](int in, int out) { return age::decryptFile(in, out, unlock); };
    const pack::UnpackResult result = pack::unpackArchive(request);
    if (!result.failure.isEmpty()) {
      std::fprintf(stderr, "%s: %s: %s\n", kProgram, archive.constData(), result.failure.toUtf8().constData());
      status = kExitFailed;
    } else if (result.problems > 0) {
      status = kExitFailed;
    }
  }
  return status;
}

}  // namespace halvane::cli
