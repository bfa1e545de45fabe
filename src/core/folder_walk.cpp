#include "core/folder_walk.h"

#include <dirent.h>
#include <sys/stat.h>

#include <cerrno>
#include <memory>
#include <string_view>

namespace halvane {

namespace {

constexpr char kSep = '/';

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
        out.folders.push_back(entry.path);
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

}  // namespace

FolderListing ListFolderFiles(const QByteArray& folder) {
  FolderListing listing;
  if (folder.isEmpty())
    listing.failures.push_back({folder, ENOENT});
  else
    walk(folder, listing);
  return listing;
}

}  // namespace halvane
