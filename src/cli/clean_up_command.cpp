// halvane-cli clean-up: lists, and with --yes removes, what runs that were
// stopped left behind in folders (see leftovers.h).
#include "cli.h"
#include "file_system.h"
#include "leftovers.h"
#include "output_naming.h"

#include <QString>

#include <cstdio>
#include <cstring>

namespace halvane::cli {

namespace {

void printHelp() {
  std::printf(
      "Usage: %s clean-up [--yes] FOLDER...\n\n"
      "Lists what runs of encrypt and decrypt that were stopped (killed, or their\n"
      "machine lost power) left behind in each FOLDER and the folders below it:\n"
      "  temporary   a hidden temporary output (.NAME.halvane-XXXXXX) that no run\n"
      "              holds any more\n"
      "  backup-link a \"_bak_\" name that is still a second name of the unchanged\n"
      "              original (the file itself stays under its own name)\n"
      "A file that a running encrypt or decrypt holds is never listed.\n\n"
      "On a file system without hard links a run stopped in the moment after its\n"
      "output took the file's name may leave the original in its temporary file,\n"
      "beside an empty \"_bak_\" file: such a temporary file is listed as one that may\n"
      "hold the original and never removed; look at it, and rename it to the\n"
      "\"_bak_\" name if it is the original.\n\n"
      "Options:\n"
      "      --yes              remove what is listed\n"
      "  -h, --help             show this help and exit\n\n"
      "Exit status: 0 when every FOLDER was read (and, with --yes, everything listed\n"
      "was removed), 1 otherwise, 2 when the command line is wrong.\n",
      kProgram);
}

}  // namespace

int runCleanUp(std::span<char* const> args) {
  const std::string command = "clean-up";
  bool remove = false;
  std::vector<QByteArray> folders;
  if (const std::optional<int> done =
          parseArguments(args, folders, printHelp, [&](const OptionArg& arg, size_t&) -> std::optional<int> {
            if (arg.option == "--yes" && !arg.value) {
              remove = true;
              return std::nullopt;
            }
            return usageError(command, "unknown option '" + arg.option + "'");
          }))
    return *done;
  if (folders.empty()) return usageError(command, "no folder given");

  int status = kExitOk;
  for (const QByteArray& given : folders) {
    const std::optional<FileFacts> facts = factsOf(given, true);
    if (!facts || !facts->isFolder()) {
      const int error = facts ? ENOTDIR : errno;
      std::fprintf(stderr, "%s: %s: %s\n", kProgram, given.constData(), std::strerror(error));
      status = kExitFailed;
      continue;
    }
    const LeftoverScan scan = findLeftovers(given);
    for (const auto& [folder, error] : scan.failures) {
      std::fprintf(stderr, "%s: cannot read %s: %s\n", kProgram, folder.constData(), std::strerror(error));
      status = kExitFailed;
    }
    for (const Leftover& leftover : scan.found) {
      const char* kind = leftover.kind == Leftover::Kind::Temporary ? "temporary" : "backup-link";
      if (!leftover.emptyBackup.isEmpty()) {
        // Never removed: it may be the only copy of an original.
        std::printf("%-11s %s (%lld bytes; may hold the original, whose backup name %s is empty: kept)\n", kind,
                    leftover.path.constData(), static_cast<long long>(leftover.size),
                    fileNameOf(leftover.emptyBackup).constData());
      } else if (!remove) {
        std::printf("%-11s %s (%lld bytes)\n", kind, leftover.path.constData(), static_cast<long long>(leftover.size));
      } else if (removeLeftover(leftover)) {
        std::printf("removed     %s\n", leftover.path.constData());
      } else {
        std::fprintf(stderr, "%s: cannot remove %s: %s\n", kProgram, leftover.path.constData(), std::strerror(errno));
        status = kExitFailed;
      }
    }
  }
  if (std::fflush(stdout) != 0) status = kExitFailed;
  return status;
}

}  // namespace halvane::cli
