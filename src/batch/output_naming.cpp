#include "output_naming.h"

#include "file_system.h"

#include <QFile>

#include <dirent.h>
#include <sys/stat.h>

#include <cerrno>
#include <memory>
#include <string_view>

namespace halvane {

namespace {

constexpr char kSep = '/';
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
    // Unknown and not even described: listed, so that its job reports why.
    if (lstat(path.constData(), &st) != 0) return EntryKind::Other;
    if (S_ISDIR(st.st_mode)) return EntryKind::Folder;
    if (!S_ISLNK(st.st_mode)) return EntryKind::Other;
  }
  // A link: one that leads to a folder is left out, any other is listed.
  if (stat(path.constData(), &st) == 0 && S_ISDIR(st.st_mode)) return EntryKind::FolderLink;
  return EntryKind::Other;
}

void walk(const QByteArray& folder, FolderListing& out) {
  const QByteArray base = folder.endsWith(kSep) ? folder : folder + kSep;
  // The entries are read in full and the folder closed before descending, so
  // a deep tree does not hold one descriptor per level. The order is the
  // file system's all the same.
  struct Entry {
    QByteArray path;
    EntryKind kind;
  };
  std::vector<Entry> entries;
  {
    DirHandle dir(opendir(base.constData()));
    if (!dir) {
      out.failures.push_back({folder, errno});
      return;
    }
    for (;;) {
      errno = 0;
      const dirent* e = readdir(dir.get());
      if (!e) {
        if (errno != 0) out.failures.push_back({folder, errno});
        break;
      }
      const std::string_view name(e->d_name);
      if (name == "." || name == "..") continue;
      QByteArray full = base + QByteArray(name.data(), static_cast<qsizetype>(name.size()));
      const EntryKind kind = kindOf(full, e->d_type);
      entries.push_back({std::move(full), kind});
    }
  }
  for (Entry& entry : entries) {
    switch (entry.kind) {
      case EntryKind::Folder:
        walk(entry.path, out);
        break;
      case EntryKind::FolderLink:
        break;
      case EntryKind::Other:
        out.files.push_back(std::move(entry.path));
        break;
    }
  }
}

// Index of the dot that starts the extension of the path's last element, or -1.
qsizetype extensionDot(const QByteArray& path) {
  const qsizetype dot = path.lastIndexOf('.');
  return dot > path.lastIndexOf(kSep) ? dot : -1;
}

}  // namespace

FolderListing ListFolderFiles(const QByteArray& folder) {
  FolderListing listing;
  if (folder.isEmpty())
    listing.failures.push_back({folder, ENOENT});
  else
    walk(folder, listing);
  return listing;
}

QByteArray NewName(const QByteArray& path, const QByteArray& name, const QByteArray& extension) {
  for (int n = 1; n <= kMaxCollisionNumber; ++n) {
    QByteArray candidate = name + '[' + QByteArray::number(n) + ']' + extension;
    if (!nameTaken(path + candidate)) return candidate;
  }
  return {};
}

QByteArray FileNameWithoutExt(const QByteArray& path) {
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
  const qsizetype parentLength = folder.lastIndexOf(kSep) + 1;
  return outputFolder + filePath.mid(parentLength);
}

QByteArray backupPathFor(const QByteArray& sourcePath) {
  return folderOf(sourcePath) + "_bak_" + fileNameOf(sourcePath);
}

}  // namespace halvane
