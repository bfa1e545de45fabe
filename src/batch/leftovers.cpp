#include "leftovers.h"

#include "output_naming.h"
#include "unique_fd.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <tuple>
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

// When a file came to be, where the file system records it.
struct Birth {
  int64_t seconds;
  uint32_t nanoseconds;
  bool operator<(const Birth& o) const { return std::tie(seconds, nanoseconds) < std::tie(o.seconds, o.nanoseconds); }
};
std::optional<Birth> bornAt(const QByteArray& path) {
  struct statx sx {};
  if (::statx(AT_FDCWD, path.constData(), AT_SYMLINK_NOFOLLOW, STATX_BTIME, &sx) != 0 || !(sx.stx_mask & STATX_BTIME))
    return std::nullopt;
  return Birth{sx.stx_btime.tv_sec, sx.stx_btime.tv_nsec};
}

}  // namespace

LeftoverScan findLeftovers(const QByteArray& folder) {
  LeftoverScan scan;
  const FolderListing listing = ListFolderFiles(folder);
  for (const FolderListing::Failure& f : listing.failures) scan.failures.emplace_back(f.folder, f.error);

  // The files of each folder, to find what a leftover belongs to.
  std::map<QByteArray, std::vector<std::pair<QByteArray, FileFacts>>> byFolder;
  for (const QByteArray& path : listing.files) {
    const std::optional<FileFacts> facts = factsOf(path, false);
    if (facts && facts->isRegular()) byFolder[folderOf(path)].emplace_back(fileNameOf(path), *facts);
  }
  std::vector<Leftover> later;  // after the stranded originals, which need their "_bak_" files
  for (const auto& [dir, files] : byFolder) {
    std::vector<QByteArray> claimed;  // empty "_bak_" files a temporary file waits for
    auto emptyBackupFor = [&](const QByteArray& stem) -> const std::pair<QByteArray, FileFacts>* {
      for (const auto& entry : files) {
        const auto& [other, otherFacts] = entry;
        if (otherFacts.size == 0 && otherFacts.links == 1 && other.startsWith(kBackupPrefix) &&
            (isBackupNameOf(other, stem) || other.mid(sizeof kBackupPrefix - 1).startsWith(stem)))
          return &entry;
      }
      return nullptr;
    };
    for (const auto& [name, facts] : files) {
      std::optional<Leftover> leftover;
      if (isTemporaryName(name)) {
        leftover = Leftover{Leftover::Kind::Temporary, dir + name, {}, facts.id, facts.size};
        // ".NAME.halvane-XXXXXX" (NAME perhaps cut short).
        if (const auto* empty = emptyBackupFor(name.mid(1, name.size() - 1 - 15))) {
          const std::optional<Birth> born = bornAt(dir + name);
          const std::optional<Birth> emptyBorn = bornAt(dir + empty->first);
          leftover->other = dir + empty->first;
          if (!born || !emptyBorn)
            leftover->kind = Leftover::Kind::Undecided;
          else if (*born < *emptyBorn)  // there before the run began: the original
            leftover->kind = Leftover::Kind::StrandedOriginal;
          if (leftover->kind != Leftover::Kind::Temporary) claimed.push_back(empty->first);
        }
      } else if (name.startsWith(kBackupPrefix) && facts.links > 1) {
        for (const auto& [other, otherFacts] : files) {
          if (other != name && otherFacts.id == facts.id && isBackupNameOf(name, other)) {
            leftover = Leftover{Leftover::Kind::BackupLink, dir + name, dir + other, facts.id, facts.size};
            break;
          }
        }
      }
      if (!leftover) continue;
      // Locked: a live run has it in work.
      const UniqueFd held(openUnlocked(leftover->path));
      if (!held.ok()) continue;
      if (leftover->kind == Leftover::Kind::StrandedOriginal || leftover->kind == Leftover::Kind::Undecided)
        scan.found.push_back(std::move(*leftover));
      else
        later.push_back(std::move(*leftover));
    }
    // An empty "_bak_" file made after the file it is named for: the run
    // made it (a real backup of an empty file is older than the output).
    for (const auto& [name, facts] : files) {
      if (facts.size != 0 || facts.links != 1 || !name.startsWith(kBackupPrefix) ||
          std::find(claimed.begin(), claimed.end(), name) != claimed.end())
        continue;
      for (const auto& [other, otherFacts] : files) {
        if (other == name || !isBackupNameOf(name, other)) continue;
        const std::optional<Birth> born = bornAt(dir + name);
        const std::optional<Birth> originalBorn = bornAt(dir + other);
        if (born && originalBorn && *originalBorn < *born) {
          const UniqueFd held(openUnlocked(dir + name));
          if (held.ok()) later.push_back({Leftover::Kind::Placeholder, dir + name, dir + other, facts.id, 0});
        }
        break;
      }
    }
  }
  for (Leftover& l : later) scan.found.push_back(std::move(l));
  return scan;
}

bool removeLeftover(const Leftover& leftover) {
  if (leftover.kind == Leftover::Kind::Undecided) {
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
  switch (leftover.kind) {
    case Leftover::Kind::BackupLink: {
      const std::optional<FileFacts> original = factsOf(leftover.other, false);
      if (!original || original->id != leftover.id) {
        errno = ESTALE;
        return false;
      }
      break;
    }
    case Leftover::Kind::StrandedOriginal: {
      // Over the empty file that still holds the backup name, and only that.
      const UniqueFd empty(openUnlocked(leftover.other));
      const std::optional<FileFacts> emptyFacts = empty.ok() ? factsOf(empty.get()) : std::nullopt;
      const std::optional<FileFacts> emptyNamed = factsOf(leftover.other, false);
      if (!emptyFacts || !emptyNamed) return false;
      if (emptyFacts->size != 0 || emptyFacts->id != emptyNamed->id) {
        errno = ESTALE;
        return false;
      }
      return renameReplacing(leftover.path, leftover.other);
    }
    default:
      break;
  }
  // Held locked while it goes, so no run starts on it meanwhile.
  return removeName(leftover.path);
}

}  // namespace halvane
