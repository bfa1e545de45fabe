#include "leftovers.h"

#include "output_naming.h"
#include "unique_fd.h"

#include <cerrno>
#include <optional>
#include <sys/file.h>
#include <map>

namespace halvane {

namespace {

constexpr char kBackupPrefix[] = "_bak_";

// True when `backupName` is a backup name of `name`: "_bak_NAME", or
// "_bak_STEM[n]EXT" as a taken backup name is numbered.
bool isBackupNameOf(const QByteArray& backupName, const QByteArray& name) {
  if (!backupName.startsWith(kBackupPrefix)) return false;
  const QByteArray rest = backupName.mid(sizeof kBackupPrefix - 1);
  if (rest == name) return true;
  const QByteArray stem = FileNameWithoutExt(name);
  const QByteArray ext = FileExt(name);
  if (!rest.startsWith(stem + '[') || !rest.endsWith(']' + ext)) return false;
  const QByteArray number = rest.mid(stem.size() + 1, rest.size() - stem.size() - ext.size() - 2);
  if (number.isEmpty() || number.size() > 3) return false;
  for (char c : number)
    if (c < '0' || c > '9') return false;
  return true;
}

// Opens a name without following a link and locks it: the open file when no
// run holds it, none (errno EBUSY when one does).
UniqueFd openUnlocked(const QByteArray& path) {
  UniqueFd fd(openForReading(path, false));
  if (!fd.ok()) return fd;
  if (!tryLockExclusive(fd.get())) {
    if (errno == EWOULDBLOCK) errno = EBUSY;
    return UniqueFd();
  }
  return fd;
}

}  // namespace

LeftoverScan findLeftovers(const QByteArray& folder) {
  LeftoverScan scan;
  const FolderListing listing = ListFolderFiles(folder);
  for (const FolderListing::Failure& f : listing.failures) scan.failures.emplace_back(f.folder, f.error);

  // The files of each folder by inode, to find what a "_bak_" name is a second name of.
  std::map<QByteArray, std::vector<std::pair<QByteArray, FileFacts>>> byFolder;
  for (const QByteArray& path : listing.files) {
    const std::optional<FileFacts> facts = factsOf(path, false);
    if (facts && facts->isRegular()) byFolder[folderOf(path)].emplace_back(fileNameOf(path), *facts);
  }
  for (const auto& [dir, files] : byFolder) {
    for (const auto& [name, facts] : files) {
      std::optional<Leftover> leftover;
      if (isTemporaryName(name)) {
        leftover = Leftover{Leftover::Kind::Temporary, dir + name, {}, facts.id, facts.size, {}};
        // ".NAME.halvane-XXXXXX" (NAME perhaps cut short).
        const QByteArray stem = name.mid(1, name.size() - 1 - 15);
        for (const auto& [other, otherFacts] : files) {
          if (otherFacts.size == 0 && otherFacts.links == 1 && other.startsWith(kBackupPrefix) &&
              (isBackupNameOf(other, stem) || other.mid(sizeof kBackupPrefix - 1).startsWith(stem))) {
            leftover->emptyBackup = dir + other;
            break;
          }
        }
      } else if (name.startsWith(kBackupPrefix) && facts.links > 1) {
        for (const auto& [other, otherFacts] : files) {
          if (other != name && otherFacts.id == facts.id && isBackupNameOf(name, other)) {
            leftover = Leftover{Leftover::Kind::BackupLink, dir + name, dir + other, facts.id, facts.size, {}};
            break;
          }
        }
      }
      if (!leftover) continue;
      // Locked: a live run has it in work.
      const UniqueFd held(openUnlocked(leftover->path));
      if (held.ok()) scan.found.push_back(std::move(*leftover));
    }
  }
  return scan;
}

bool removeLeftover(const Leftover& leftover) {
  if (!leftover.emptyBackup.isEmpty()) {
    errno = EEXIST;
    return false;
  }
  const UniqueFd held(openUnlocked(leftover.path));
  if (!held.ok()) return false;
  const std::optional<FileFacts> facts = factsOf(held.get());
  const std::optional<FileFacts> named = factsOf(leftover.path, false);
  if (!facts || !named) return false;
  if (facts->id != leftover.id || named->id != leftover.id) {
    errno = ESTALE;
    return false;
  }
  if (leftover.kind == Leftover::Kind::BackupLink) {
    const std::optional<FileFacts> original = factsOf(leftover.original, false);
    if (!original || original->id != leftover.id) {
      errno = ESTALE;
      return false;
    }
  }
  // Held locked while it goes, so no run starts on it meanwhile.
  return removeName(leftover.path);
}

}  // namespace halvane
