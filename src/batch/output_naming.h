// Output paths of batch jobs: folder expansion, names beside or below an
// output folder, "_bak_" backups and "[n]" collision names.
#pragma once

#include <QString>
#include <QStringList>

namespace halvane {

// Depth-first list of the files below `folder`, in the order the file system
// returns the entries; hidden entries included. Folder links are neither
// entered nor listed; links to files are listed. A folder that cannot be read
// contributes nothing.
QStringList ListFolderFiles(const QString& folder);

// The first of Name[1]Extension ... Name[999]Extension not taken in `path`
// (which ends with "/"); empty when all 999 are taken.
QString NewName(const QString& path, const QString& name, const QString& extension);

// The path's last element without its extension.
QString FileNameWithoutExt(const QString& path);
// The extension of the path's last element, with its dot; empty when none.
QString FileExt(const QString& path);

// True when anything has this path: a file, a folder, or a link (even one
// that leads nowhere). Links are not followed.
bool nameTaken(const QString& path);
// The path up to and including its last "/"; empty when it has none.
QString folderOf(const QString& path);
// The path's last element.
QString fileNameOf(const QString& path);

// Output path of a file row.
QString outputPathForRow(const QString& rowPath, const QString& rowName, const QString& outputFolder);
// Output path of a file found below the folder row `folderRowPath`.
QString outputPathForFolderFile(const QString& filePath, const QString& folderRowPath, const QString& outputFolder);

// The backup path of an in-place job: "_bak_" + the file name in the same
// folder, or the first free "_bak_name[n].ext" when that is taken; empty when
// no free name exists.
QString backupPathFor(const QString& sourcePath, const QString& fileName);

}  // namespace halvane
