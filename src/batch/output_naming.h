// Output paths of batch jobs: folder expansion, names beside or below an
// output folder, "_bak_" backups and "[n]" collision names. Paths are the
// file system's bytes; they become text only to be shown.
#pragma once

#include "core/folder_walk.h"

#include <QByteArray>
#include <QString>

namespace halvane {

// The first of Name[1]Extension ... Name[999]Extension not taken in `path`
// (which ends with "/"); empty when all 999 are taken.
QByteArray NewName(const QByteArray& path, const QByteArray& name, const QByteArray& extension);

// The path's last element without its extension.
QByteArray FileNameWithoutExt(const QByteArray& path);
// The extension of the path's last element, with its dot; empty when none.
QByteArray FileExt(const QByteArray& path);

// The path up to and including its last "/"; empty when it has none.
QByteArray folderOf(const QByteArray& path);
// The path's last element.
QByteArray fileNameOf(const QByteArray& path);
// A path as text, to be shown (bytes that are not UTF-8 show as U+FFFD).
QString displayPath(const QByteArray& path);

// Output path of a file row.
QByteArray outputPathForRow(const QByteArray& rowPath, const QByteArray& outputFolder);
// Output path of a file found below the folder row `folderRowPath`.
QByteArray outputPathForFolderFile(const QByteArray& filePath, const QByteArray& folderRowPath,
                                   const QByteArray& outputFolder);

// "_bak_" + the file's name, beside it.
QByteArray backupPathFor(const QByteArray& sourcePath);

}  // namespace halvane
