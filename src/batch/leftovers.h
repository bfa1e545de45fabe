// What runs that were stopped (killed, or their machine lost power) leave
// behind in a folder: their hidden temporary outputs (".NAME.halvane-XXXXXX")
// and "_bak_" names that are still a second name of the unchanged original.
// Neither holds anything that is not also elsewhere, except in one case the
// manual describes (a temporary file on a file system without hard links,
// stopped in the moment after its output took the name: it then holds the
// original). A file that a live run holds locked is in work and never listed.
#pragma once

#include "file_system.h"

#include <QByteArray>

#include <vector>

namespace halvane {

struct Leftover {
  enum class Kind { Temporary, BackupLink };
  Kind kind;
  QByteArray path;      // the leftover itself
  QByteArray original;  // BackupLink: the name that still holds the same file
  FileId id;
  int64_t size = 0;
  // Temporary: an empty "_bak_" name waits beside it for the same file, as
  // where a run without hard links was stopped after the exchange of names:
  // it may hold the original, so it is listed but never removed.
  QByteArray emptyBackup;
};

struct LeftoverScan {
  std::vector<Leftover> found;
  std::vector<std::pair<QByteArray, int>> failures;  // folders that could not be read, with errno
};

// Every leftover in `folder` and the folders below it.
LeftoverScan findLeftovers(const QByteArray& folder);

// Removes a leftover once it is sure it still is one: the name holds the same
// file, no run holds it, and a backup link's original still has its own name.
// False with errno set otherwise (EBUSY when a run holds it, ESTALE when the
// name changed since it was listed, EEXIST for a temporary file that may hold
// an original).
bool removeLeftover(const Leftover& leftover);

}  // namespace halvane
