/*
 * Derives output, backup and numbered collision names by cutting and joining byte paths at "/".
 * All of it is string work except NewName, which asks the file system through nameTaken for each
 * candidate in turn. The name splitters here are also what leftover scanning uses to match "_bak_"
 * names.
 */
#include "batch/output_naming.h"

#include "core/file_system.h"

#include <QFile>

namespace halvane {

namespace {

constexpr char kSep = '/';
// Keeps collision numbers to at most three digits; once all are taken, NewName gives an empty
// name.
constexpr int kMaxCollisionNumber = 999;

// Index of the dot that starts the extension of the path's last element, or -1.
qsizetype extensionDot(const QByteArray& path) {
  const qsizetype dot = path.lastIndexOf('.');
  // A dot at or before the last "/" belongs to a folder, so "a.d/file" has no extension (-1),
  // while "x.tar.gz" gives the last dot, ".gz".
  return dot > path.lastIndexOf(kSep) ? dot : -1;
}

}  // namespace

QByteArray NewName(const QByteArray& path, const QByteArray& name, const QByteArray& extension) {
  for (int n = 1; n <= kMaxCollisionNumber; ++n) {
    QByteArray candidate = name + '[' + QByteArray::number(n) + ']' + extension;
    if (!nameTaken(path + candidate)) return candidate;
  }
  return {};
}

QByteArray FileNameWithoutExt(const QByteArray& path) {
  // With no "/", lastIndexOf gives -1, so the name starts at 0 and the whole path is the name.
  const qsizetype start = path.lastIndexOf(kSep) + 1;
  const qsizetype dot = extensionDot(path);
  return dot < 0 ? path.mid(start) : path.mid(start, dot - start);
}

QByteArray FileExt(const QByteArray& path) {
  const qsizetype dot = extensionDot(path);
  return dot < 0 ? QByteArray() : path.mid(dot);
}

QByteArray folderOf(const QByteArray& path) { return path.left(path.lastIndexOf(kSep) + 1); }

QByteArray fileNameOf(const QByteArray& path) { return path.mid(path.lastIndexOf(kSep) + 1); }

QString displayPath(const QByteArray& path) { return QFile::decodeName(path); }

QByteArray outputPathForRow(const QByteArray& rowPath, const QByteArray& outputFolder) {
  return outputFolder.isEmpty() ? rowPath : outputFolder + fileNameOf(rowPath);
}

QByteArray outputPathForFolderFile(const QByteArray& filePath, const QByteArray& folderRowPath,
                                   const QByteArray& outputFolder) {
  if (outputFolder.isEmpty()) return filePath;
  // Keep the folder's own name and everything below it: drop the folder's
  // parent path, separator included.
  QByteArray folder = folderRowPath;
  while (folder.size() > 1 && folder.endsWith(kSep)) folder.chop(1);
  // Example: folderRowPath "/a/b/" is trimmed to "/a/b", parentLength is 3, so "/a/b/c.txt"
  // becomes outputFolder + "b/c.txt".
  const qsizetype parentLength = folder.lastIndexOf(kSep) + 1;
  return outputFolder + filePath.mid(parentLength);
}

QByteArray backupPathFor(const QByteArray& sourcePath) {
  return folderOf(sourcePath) + "_bak_" + fileNameOf(sourcePath);
}

}  // namespace halvane
