#include "batch/leftovers.h"

#include "base/fd_io.h"
#include "base/unique_fd.h"
#include "batch/output_naming.h"

#include <QList>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <map>
#include <optional>
#include <unordered_map>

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

constexpr char kMark[] = "halvane: ";
constexpr qsizetype kLongestPlaceholder = 128;

// What a placeholder says: none for a file that is not one, or that could not
// be read (then `error` is set).
struct PlaceholderState {
  bool exchanging = false;
  FileId output;  // while exchanging
};
std::optional<PlaceholderState> placeholderState(const QByteArray& path, const FileFacts& facts, int& error) {
  error = 0;
  if (facts.size <= 0 || facts.size > kLongestPlaceholder || facts.links != 1) return std::nullopt;
  const UniqueFd fd(openForReading(path, false));
  if (!fd.ok()) {
    error = errno;
    return std::nullopt;
  }
  char buffer[kLongestPlaceholder + 1];
  const ssize_t count = readFullAt(fd.get(), buffer, sizeof buffer, 0);
  if (count < 0) {
    error = errno;
    return std::nullopt;
  }
  const auto got = static_cast<std::size_t>(count);
  if (static_cast<int64_t>(got) != facts.size) {  // changed while it was read
    error = EAGAIN;
    return std::nullopt;
  }
  const QByteArray text(buffer, static_cast<qsizetype>(got));
  if (text == placeholderText()) return PlaceholderState{};
  if (!text.startsWith(kMark + QByteArray("exchange ")) || !text.endsWith('\n')) return std::nullopt;
  const QList<QByteArray> parts = text.mid(sizeof kMark - 1 + 9).trimmed().split(':');
  bool deviceOk = false, inodeOk = false;
  if (parts.size() != 2) return std::nullopt;
  const FileId output{static_cast<dev_t>(parts[0].toULongLong(&deviceOk)),
                      static_cast<ino_t>(parts[1].toULongLong(&inodeOk))};
  if (!deviceOk || !inodeOk || text != exchangeText(output)) return std::nullopt;
  return PlaceholderState{true, output};
}

}  // namespace

QByteArray placeholderText() { return QByteArray(kMark) + "this name is held for a backup\n"; }

QByteArray exchangeText(const FileId& output) {
  // As long as the placeholder's own text at least, so that writing it over
  // that text leaves nothing of it.
  QByteArray text = QByteArray(kMark) + "exchange " + QByteArray::number(static_cast<qulonglong>(output.device)) + ':' +
                    QByteArray::number(static_cast<qulonglong>(output.inode));
  const qsizetype wanted = placeholderText().size() - 1;
  if (text.size() < wanted) text += QByteArray(wanted - text.size(), ' ');
  return text + '\n';
}

LeftoverScan findLeftovers(const QByteArray& folder) {
  LeftoverScan scan;
  const FolderListing listing = ListFolderFiles(folder);
  // A folder not read in full may hide the placeholder that tells what a
  // temporary file in it holds: its temporary files are left undecided.
  std::vector<QByteArray> unsureFolders;
  for (const FolderListing::Failure& f : listing.failures) {
    scan.failures.emplace_back(f.folder, f.error);
    unsureFolders.push_back(f.folder.endsWith('/') ? f.folder : f.folder + '/');
  }

  // The files of each folder, to find what a leftover belongs to.
  std::map<QByteArray, std::vector<std::pair<QByteArray, FileFacts>>> byFolder;
  for (const QByteArray& path : listing.files) {
    const std::optional<FileFacts> facts = factsOf(path, false);
    if (!facts) {
      scan.failures.emplace_back(path, errno);
      unsureFolders.push_back(folderOf(path));
    } else if (facts->isRegular()) {
      byFolder[folderOf(path)].emplace_back(fileNameOf(path), *facts);
    }
  }
  // A leftover that cannot be opened and locked (but for one in work) is a
  // failure to report, not a silent gap.
  auto unlocked = [&scan](const QByteArray& path) {
    UniqueFd held(openUnlocked(path));
    if (!held.ok() && errno != EBUSY) scan.failures.emplace_back(path, errno);
    return held.ok();
  };
  std::vector<Leftover> later;  // after the stranded originals, which need their placeholders
  for (const auto& [dir, files] : byFolder) {
    const bool folderUnsure = std::find(unsureFolders.begin(), unsureFolders.end(), dir) != unsureFolders.end();
    // The placeholders first: an exchange under way tells its temporary file's part.
    std::map<QByteArray, FileId> exchangedTo;  // placeholder name -> the output it names, after the exchange
    // a temporary file holding an original -> its placeholder
    std::unordered_map<FileId, QByteArray, FileIdHash> originals;
    std::vector<QByteArray> kept;    // placeholders a stranded original goes to
    std::vector<QByteArray> unsure;  // "_bak_" names that could not be read
    for (const auto& [name, facts] : files) {
      if (!name.startsWith(kBackupPrefix)) continue;
      int error = 0;
      const std::optional<PlaceholderState> state = placeholderState(dir + name, facts, error);
      if (error) {
        scan.failures.emplace_back(dir + name, error);
        unsure.push_back(name);
      }
      if (!state) continue;
      if (state->exchanging) {
        // The original's name holds the output: the exchange took place, and
        // the temporary file beside it holds the original. The output still
        // under its temporary name: it did not. Neither to be seen: the
        // placeholder stays, and so does what it could tell about.
        bool before = false;
        for (const auto& [other, otherFacts] : files) {
          if (isBackupNameOf(name, other) && otherFacts.id == state->output) exchangedTo[name] = state->output;
          if (isTemporaryName(other) && otherFacts.id == state->output) before = true;
        }
        if (!exchangedTo.contains(name) && !before) {
          unsure.push_back(name);
          continue;
        }
        if (exchangedTo.contains(name)) {
          // Kept whatever is seen: it goes only when the original takes its name.
          kept.push_back(name);
          for (const auto& [other, otherFacts] : files) {
            if (isTemporaryName(other) && otherFacts.id != state->output &&
                isBackupNameOf(name, other.mid(1, other.size() - 16)))
              originals[otherFacts.id] = name;
          }
        }
      }
      if (std::find(kept.begin(), kept.end(), name) == kept.end() && unlocked(dir + name))
        later.push_back({Leftover::Kind::Placeholder, dir + name, {}, facts.id, facts.size});
    }
    for (const auto& [name, facts] : files) {
      std::optional<Leftover> leftover;
      if (isTemporaryName(name)) {
        leftover = Leftover{Leftover::Kind::Temporary, dir + name, {}, facts.id, facts.size};
        const QByteArray stem = name.mid(1, name.size() - 16);
        if (const auto found = originals.find(facts.id); found != originals.end()) {
          leftover->kind = Leftover::Kind::StrandedOriginal;
          leftover->other = dir + found->second;
        } else if (folderUnsure || std::any_of(unsure.begin(), unsure.end(), [&](const QByteArray& p) {
                     return isBackupNameOf(p, stem) || p.mid(sizeof kBackupPrefix - 1).startsWith(stem);
                   })) {
          leftover->kind = Leftover::Kind::Undecided;  // what could tell is not to be read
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
      if (leftover->kind != Leftover::Kind::Undecided && !unlocked(leftover->path)) continue;
      if (leftover->kind == Leftover::Kind::StrandedOriginal || leftover->kind == Leftover::Kind::Undecided)
        scan.found.push_back(std::move(*leftover));
      else
        later.push_back(std::move(*leftover));
    }
  }
  // The hidden folders of unpacking that was stopped, when no run holds them.
  for (const QByteArray& path : listing.folders) {
    if (!isTemporaryFolderName(fileNameOf(path))) continue;
    const std::optional<FileFacts> facts = factsOf(path, false);
    if (facts && facts->isFolder() && unlocked(path))
      later.push_back({Leftover::Kind::Temporary, path, {}, facts->id, 0});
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
      // Over the placeholder that still holds the backup name, and only that.
      const std::optional<FileFacts> placeholder = factsOf(leftover.other, false);
      if (!placeholder) return false;
      int error = 0;
      const std::optional<PlaceholderState> state = placeholderState(leftover.other, *placeholder, error);
      if (error) {
        errno = error;
        return false;
      }
      if (!state || !state->exchanging) {
        errno = ESTALE;
        return false;
      }
      return renameReplacing(leftover.path, leftover.other);
    }
    case Leftover::Kind::Placeholder: {
      int error = 0;
      const std::optional<PlaceholderState> state = placeholderState(leftover.path, *named, error);
      if (error) {
        errno = error;
        return false;
      }
      if (!state) {
        errno = ESTALE;
        return false;
      }
      break;
    }
    default:
      break;
  }
  // Held locked while it goes, so no run starts on it meanwhile.
  if (named->isFolder()) {
    const QByteArray path = leftover.path.endsWith('/') ? leftover.path.chopped(1) : leftover.path;
    const UniqueFd parent(
        ::open(folderOf(path).isEmpty() ? "." : folderOf(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return parent.ok() && removeTreeAt(parent.get(), fileNameOf(path));
  }
  return removeName(leftover.path);
}

}  // namespace halvane
