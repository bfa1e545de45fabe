// The folder walk: every file below a folder, depth first, as the file
// system's bytes. Used by the batch and by the checksum export.
#pragma once

#include <QByteArray>

#include <vector>

namespace halvane {

// The files below a folder, and the folders that could not be read.
struct FolderListing {
  struct Failure {
    QByteArray folder;
    int error = 0;  // errno
  };
  std::vector<QByteArray> files;
  std::vector<QByteArray> folders;  // every folder entered below the one walked
  std::vector<Failure> failures;
};

// Depth-first list of the files below `folder`, in the order the file system
// returns the entries; hidden entries included. Folder links are neither
// entered nor listed; links to files are listed. A folder that cannot be
// opened or read to its end is a failure of the listing; the walk goes on.
FolderListing ListFolderFiles(const QByteArray& folder);

}  // namespace halvane
