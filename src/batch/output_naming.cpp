#include "output_naming.h"

#include <QFile>

#include <dirent.h>
#include <sys/stat.h>

#include <memory>
#include <string>
#include <vector>

namespace halvane {

namespace {

constexpr QChar kSep = u'/';
constexpr int kMaxCollisionNumber = 999;

struct DirCloser {
  void operator()(DIR* d) const { closedir(d); }
};
using DirHandle = std::unique_ptr<DIR, DirCloser>;

// What the walk does with one entry of a folder.
enum class EntryKind { Folder, FolderLink, Other };

EntryKind kindOf(const QByteArray& path, unsigned char type) {
  if (type == DT_DIR) return EntryKind::Folder;
  if (type != DT_LNK && type != DT_UNKNOWN) return EntryKind::Other;
  struct stat st {};
  if (type == DT_UNKNOWN) {
    if (lstat(path.constData(), &st) != 0) return EntryKind::Other;
    if (S_ISDIR(st.st_mode)) return EntryKind::Folder;
    if (!S_ISLNK(st.st_mode)) return EntryKind::Other;
  }
  // A link: one that leads to a folder is left out, any other is listed.
  if (stat(path.constData(), &st) == 0 && S_ISDIR(st.st_mode)) return EntryKind::FolderLink;
  return EntryKind::Other;
}

void walk(const QString& folder, QStringList& out) {
  const QString base = folder.endsWith(kSep) ? folder : folder + kSep;
  // The entries are read in full and the folder closed before descending, so
  // a deep tree does not hold one descriptor per level. The order is the
  // file system's all the same.
  struct Entry {
    QString path;
    EntryKind kind;
  };
  std::vector<Entry> entries;
  {
    const QByteArray encoded = QFile::encodeName(base);
    DirHandle dir(opendir(encoded.constData()));
    if (!dir) return;
    while (const dirent* e = readdir(dir.get())) {
      const std::string_view name(e->d_name);
      if (name == "." || name == "..") continue;
      const QByteArray full = encoded + QByteArray(name.data(), static_cast<qsizetype>(name.size()));
      entries.push_back({base + QFile::decodeName(QByteArray(name.data(), static_cast<qsizetype>(name.size()))),
                         kindOf(full, e->d_type)});
    }
  }
  for (const Entry& entry : entries) {
    switch (entry.kind) {
      case EntryKind::Folder:
        walk(entry.path, out);
        break;
      case EntryKind::FolderLink:
        break;
      case EntryKind::Other:
        out.append(entry.path);
        break;
    }
  }
}

// Index of the dot that starts the extension of the path's last element, or -1.
qsizetype extensionDot(const QString& path) {
  const qsizetype dot = path.lastIndexOf(u'.');
  return dot > path.lastIndexOf(kSep) ? dot : -1;
}

}  // namespace

QStringList ListFolderFiles(const QString& folder) {
  QStringList files;
  if (!folder.isEmpty()) walk(folder, files);
  return files;
}

bool nameTaken(const QString& path) {
  struct stat st {};
  return lstat(QFile::encodeName(path).constData(), &st) == 0;
}

QString NewName(const QString& path, const QString& name, const QString& extension) {
  for (int n = 1; n <= kMaxCollisionNumber; ++n) {
    QString candidate = name + u'[' + QString::number(n) + u']' + extension;
    if (!nameTaken(path + candidate)) return candidate;
  }
  return {};
}

QString FileNameWithoutExt(const QString& path) {
  const qsizetype start = path.lastIndexOf(kSep) + 1;
  const qsizetype dot = extensionDot(path);
  return dot < 0 ? path.mid(start) : path.mid(start, dot - start);
}

QString FileExt(const QString& path) {
  const qsizetype dot = extensionDot(path);
  return dot < 0 ? QString() : path.mid(dot);
}

QString folderOf(const QString& path) { return path.left(path.lastIndexOf(kSep) + 1); }

QString fileNameOf(const QString& path) { return path.mid(path.lastIndexOf(kSep) + 1); }

QString outputPathForRow(const QString& rowPath, const QString& rowName, const QString& outputFolder) {
  return outputFolder.isEmpty() ? rowPath : outputFolder + rowName;
}

QString outputPathForFolderFile(const QString& filePath, const QString& folderRowPath, const QString& outputFolder) {
  if (outputFolder.isEmpty()) return filePath;
  // Keep the folder's own name and everything below it: drop the folder's
  // parent path, separator included.
  QString folder = folderRowPath;
  while (folder.size() > 1 && folder.endsWith(kSep)) folder.chop(1);
  const qsizetype parentLength = folder.lastIndexOf(kSep) + 1;
  return outputFolder + filePath.mid(parentLength);
}

QString backupPathFor(const QString& sourcePath, const QString& fileName) {
  const QString folder = folderOf(sourcePath);
  const QString backupName = QStringLiteral("_bak_") + fileName;
  if (!nameTaken(folder + backupName)) return folder + backupName;
  const QString free = NewName(folder, FileNameWithoutExt(backupName), FileExt(backupName));
  return free.isEmpty() ? QString() : folder + free;
}

}  // namespace halvane
