// What runs that were stopped (killed, or their machine lost power) leave
// behind in a folder: their hidden temporary outputs (".NAME.halvane-XXXXXX"),
// "_bak_" names that are still a second name of the unchanged original, and,
// where the file system has no hard links, the placeholders that held a
// backup name. None of them holds anything that is not also elsewhere, except
// in one case: without hard links, a run stopped in the moment after its
// output took the name leaves the original under the temporary name; that
// original is given the backup name. A placeholder says which case it is: it
// holds a line of its own, and just before the names are exchanged, the
// device and inode of the output. A file that a live run holds locked is in
// work and never listed.
#pragma once

#include "core/file_system.h"

#include <QByteArray>

#include <utility>
#include <vector>

namespace halvane {

struct Leftover {
  enum class Kind {
    Temporary,         // a partial output, or the hidden folder of a stopped unpacking: removed
    BackupLink,        // a second name of the original: removed
    Placeholder,       // a placeholder of a backup name: removed
    StrandedOriginal,  // the original under a temporary name: renamed to `other`
    Undecided,         // a temporary file that may be the original: left alone
  };
  Kind kind;
  QByteArray path;   // the leftover itself
  QByteArray other;  // BackupLink: the name that still holds the same file;
                     // StrandedOriginal, Undecided: the placeholder
  FileId id;
  int64_t size = 0;
};

struct LeftoverScan {
  std::vector<Leftover> found;
  // Folders and files that could not be read or examined, with errno: what
  // they hide is not known (a temporary file whose placeholder cannot be
  // read is listed as undecided).
  std::vector<std::pair<QByteArray, int>> failures;
};

// What a placeholder holds while it waits for the original, and once the
// exchange of names with the output `output` is under way.
QByteArray placeholderText();
QByteArray exchangeText(const FileId& output);

// Every leftover in `folder` and the folders below it, stranded originals first.
LeftoverScan findLeftovers(const QByteArray& folder);

// Removes a leftover (or gives a stranded original its backup name) once it
// is sure it still is one: the names hold the same files, no run holds them,
// and a backup link's original still has its own name. False with errno set
// otherwise (EBUSY when a run holds it, ESTALE when a name changed since it
// was listed, EEXIST for an undecided one).
bool removeLeftover(const Leftover& leftover);

}  // namespace halvane
