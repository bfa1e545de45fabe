// What runs that were stopped (killed, or their machine lost power) leave
// behind in a folder: their hidden temporary outputs (".NAME.halvane-XXXXXX"),
// "_bak_" names that are still a second name of the unchanged original, and,
// where the file system has no hard links, the empty "_bak_" files that held
// a backup name. None of them holds anything that is not also elsewhere,
// except in one case: without hard links, a run stopped in the moment after
// its output took the name leaves the original under the temporary name,
// beside the empty "_bak_" file; that original is given the backup name. A
// file that a live run holds locked is in work and never listed. Which of two
// files came first is told by their birth times; where the file system does
// not record them, a temporary file beside an empty "_bak_" file is listed as
// undecided and left alone.
#pragma once

#include "file_system.h"

#include <QByteArray>

#include <utility>
#include <vector>

namespace halvane {

struct Leftover {
  enum class Kind {
    Temporary,         // a partial output: removed
    BackupLink,        // a second name of the original: removed
    Placeholder,       // an empty "_bak_" file made by the run: removed
    StrandedOriginal,  // the original under a temporary name: renamed to `other`
    Undecided,         // a temporary file that may be the original: left alone
  };
  Kind kind;
  QByteArray path;   // the leftover itself
  QByteArray other;  // BackupLink: the name that still holds the same file;
                     // StrandedOriginal, Undecided: the empty "_bak_" file
  FileId id;
  int64_t size = 0;
};

struct LeftoverScan {
  std::vector<Leftover> found;
  std::vector<std::pair<QByteArray, int>> failures;  // folders that could not be read, with errno
};

// Every leftover in `folder` and the folders below it, stranded originals first.
LeftoverScan findLeftovers(const QByteArray& folder);

// Removes a leftover (or gives a stranded original its backup name) once it
// is sure it still is one: the names hold the same files, no run holds them,
// and a backup link's original still has its own name. False with errno set
// otherwise (EBUSY when a run holds it, ESTALE when a name changed since it
// was listed, EEXIST for an undecided one).
bool removeLeftover(const Leftover& leftover);

}  // namespace halvane
