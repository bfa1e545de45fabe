// halvane-cli clean-up: lists, and with --yes removes, what runs that were
// stopped left behind in folders (see leftovers.h).
#include "batch/leftovers.h"
#include "batch/output_naming.h"
#include "cli/cli.h"
#include "core/file_system.h"

#include <QString>

#include <cstdio>
#include <cstring>

namespace halvane::cli {

namespace {

// optionsHelp(line) supplies the option list, so the text above it only describes the leftover
// kinds and the exit status.
void printHelp(const CommandLine& line) {
  std::printf(
      "Usage: %s clean-up [--yes] FOLDER...\n\n"
      "Lists what runs of encrypt, decrypt, pack and unpack that were stopped\n"
      "(killed, or their machine lost power) left behind in each FOLDER and the\n"
      "folders below it:\n"
      "  temporary   a hidden temporary output (.NAME.halvane-XXXXXX) or unpacking\n"
      "              folder (.halvane-unpack-XXXXXX) that no run holds any more\n"
      "  backup-link a \"_bak_\" name that is still a second name of the unchanged\n"
      "              original (the file itself stays under its own name)\n"
      "  placeholder an empty \"_bak_\" file that held a backup name on a file system\n"
      "              without hard links\n"
      "  original    the original under a temporary name, beside its empty \"_bak_\"\n"
      "              file, where a run without hard links was stopped in the moment\n"
      "              after its output took the name: --yes renames it to the\n"
      "              \"_bak_\" name\n"
      "  undecided   a temporary file whose placeholder or folder could not be read:\n"
      "              it may be an original and is never removed\n"
      "A file that a running encrypt or decrypt holds is never listed.\n\n"
      "%s\n"
      "Exit status: 0 when every FOLDER and file in it could be examined (and, with\n"
      "--yes, everything listed was removed or renamed), 1 otherwise (each failure\n"
      "has a line on standard error), 2 when the command line is wrong.\n",
      kProgram, optionsHelp(line).c_str());
}

}  // namespace

// The exit status starts at kExitOk and becomes kExitFailed on any per-folder, per-file or output
// failure. Processing continues after a failure, so every FOLDER is still reported.
int runCleanUp(std::span<char* const> args) {
  const std::string command = "clean-up";
  bool remove = false;
  std::vector<QByteArray> folders;
  CommandLine line;
  line.command = command;
  line.help = printHelp;
  line.operands = &folders;
  line.operandName = "FOLDER";
  // Without --yes the command only lists what it finds; with it, each listed leftover is removed
  // or renamed.
  line.options = {flagOption("yes", "remove what is listed (and rename a stranded original)", remove)};
  // parseCommandLine returns a status when the command is already done, for example after help or
  // a usage error.
  if (const std::optional<int> done = parseCommandLine(args, line)) return *done;
  // An empty operand list is a usage error; kExitUsage is returned rather than a scan of the
  // current folder.
  if (folders.empty()) return usageError(command, "no folder given");

  int status = kExitOk;
  for (const QByteArray& given : folders) {
    const std::optional<FileFacts> facts = factsOf(given, true);
    if (!facts || !facts->isFolder()) {
      // errno is read at once, before any other call can change it. A path that exists but is not
      // a folder reports ENOTDIR; for example, a regular file prints "Not a directory".
      const int error = facts ? ENOTDIR : errno;
      std::fprintf(stderr, "%s: %s: %s\n", kProgram, given.constData(), std::strerror(error));
      status = kExitFailed;
      continue;
    }
    // Failures to examine subfolders do not stop the scan. They are reported first, and everything
    // in scan.found is still listed or handled.
    const LeftoverScan scan = findLeftovers(given);
    for (const auto& [folder, error] : scan.failures) {
      std::fprintf(stderr, "%s: cannot examine %s: %s\n", kProgram, folder.constData(), std::strerror(error));
      status = kExitFailed;
    }
    for (const Leftover& leftover : scan.found) {
      const QByteArray& path = leftover.path;
      // The size is cast to long long to match %lld on every platform.
      const auto size = static_cast<long long>(leftover.size);
      // The listing shows only the file name of the target, while the success line prints its full
      // path.
      const QByteArray otherName = fileNameOf(leftover.other);
      const char* other = otherName.constData();
      switch (leftover.kind) {
        // Undecided is never passed to removeLeftover, even with --yes, and it leaves the status
        // unchanged.
        case Leftover::Kind::Undecided:
          // Never touched: it may be the only copy of an original.
          std::printf("undecided   %s (%lld bytes; may be an original, as what would tell could not be read: kept)\n",
                      path.constData(), size);
          continue;
        // This kind is handled apart from the others because --yes renames it to its "_bak_" name
        // instead of removing it. strerror(errno) reports why that rename failed.
        case Leftover::Kind::StrandedOriginal:
          if (!remove) {
            std::printf("original    %s (%lld bytes; to be renamed to %s)\n", path.constData(), size, other);
          } else if (removeLeftover(leftover)) {
            std::printf("renamed     %s to %s\n", path.constData(), leftover.other.constData());
          } else {
            std::fprintf(stderr, "%s: cannot rename %s: %s\n", kProgram, path.constData(), std::strerror(errno));
            status = kExitFailed;
          }
          continue;
        // Temporary, BackupLink and Placeholder go on to the shared list-or-remove path below.
        default:
          break;
      }
      // Any kind not named before this point is labelled "placeholder". %-11s pads each label to
      // the width of the fixed labels above, so the paths line up.
      const char* kind = leftover.kind == Leftover::Kind::Temporary    ? "temporary"
                         : leftover.kind == Leftover::Kind::BackupLink ? "backup-link"
                                                                       : "placeholder";
      if (!remove) {
        std::printf("%-11s %s (%lld bytes)\n", kind, path.constData(), size);
      } else if (removeLeftover(leftover)) {
        std::printf("removed     %s\n", path.constData());
      } else {
        std::fprintf(stderr, "%s: cannot remove %s: %s\n", kProgram, path.constData(), std::strerror(errno));
        status = kExitFailed;
      }
    }
  }
  // A failed flush, for example on a closed pipe or a full disk, fails the command even when every
  // removal succeeded.
  if (std::fflush(stdout) != 0) status = kExitFailed;
  return status;
}

}  // namespace halvane::cli
