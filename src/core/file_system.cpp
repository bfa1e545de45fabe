#include "core/file_system.h"

#include "base/unique_fd.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <system_error>
#include <vector>

namespace halvane {

namespace {

FileFacts factsFrom(const struct stat& st) {
  FileFacts f;
  f.id = {st.st_dev, st.st_ino};
  f.mode = st.st_mode;
  f.owner = st.st_uid;
  f.group = st.st_gid;
  f.links = st.st_nlink;
  f.size = static_cast<int64_t>(st.st_size);
  f.modified = st.st_mtim;
  return f;
}

// The longest name a folder entry may have here.
constexpr qsizetype kNameMax = 255;

}  // namespace

bool FileFacts::isRegular() const { return S_ISREG(mode); }
bool FileFacts::isFolder() const { return S_ISDIR(mode); }
bool FileFacts::isLink() const { return S_ISLNK(mode); }
bool FileFacts::contentDiffers(const FileFacts& later) const {
  return size != later.size || modified.tv_sec != later.modified.tv_sec || modified.tv_nsec != later.modified.tv_nsec;
}

std::optional<FileFacts> factsOf(const QByteArray& path, bool followLinks) {
  struct stat st {};
  const int rc = followLinks ? ::stat(path.constData(), &st) : ::lstat(path.constData(), &st);
  if (path.isEmpty() || rc != 0) return std::nullopt;
  return factsFrom(st);
}

std::optional<FileFacts> factsOf(int fd) {
  struct stat st {};
  if (::fstat(fd, &st) != 0) return std::nullopt;
  return factsFrom(st);
}

bool nameTaken(const QByteArray& path) { return factsOf(path, false).has_value(); }

int openForReading(const QByteArray& path, bool followLinks) {
  return ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | (followLinks ? 0 : O_NOFOLLOW));
}

bool tryLockExclusive(int fd) {
  while (::flock(fd, LOCK_EX | LOCK_NB) != 0)
    if (errno != EINTR) return false;
  return true;
}

int createTemporary(const QByteArray& folder, const QByteArray& name, const FileFacts& like, qsizetype longest,
                    QByteArray& path) {
  // ".NAME.halvane-XXXXXX", the name cut so that the whole stays a valid
  // entry name and path (at a character boundary, so that it still reads well).
  static constexpr char kMark[] = ".halvane-";
  static constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  constexpr qsizetype kRandom = 6;
  constexpr qsizetype kAdded = 1 + static_cast<qsizetype>(sizeof kMark - 1) + kRandom;
  const qsizetype room = std::min(kNameMax, longest - folder.size()) - kAdded;
  qsizetype keep = std::clamp<qsizetype>(room, 0, name.size());
  while (keep > 0 && keep < name.size() && (static_cast<unsigned char>(name.at(keep)) & 0xC0) == 0x80) --keep;
  const QByteArray stem = folder + '.' + name.left(keep) + kMark;

  const bool ours = like.owner == ::geteuid() && like.group == ::getegid();
  const mode_t mode = ours ? ((like.mode & 0777) | 0600) : 0600;
  thread_local std::mt19937_64 random{std::random_device{}()};
  for (int attempt = 0; attempt < 100; ++attempt) {
    QByteArray candidate = stem;
    for (qsizetype i = 0; i < kRandom; ++i) candidate += kLetters[random() % (sizeof kLetters - 1)];
    const int fd = ::open(candidate.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd < 0 && errno == EEXIST) continue;
    if (fd < 0) {
      // A creation that reports a failure may still have made the file: a
      // new empty file under this random name is that one.
      const int error = errno;
      struct stat st {};
      if (::lstat(candidate.constData(), &st) == 0 && S_ISREG(st.st_mode) && st.st_size == 0 &&
          st.st_uid == ::geteuid())
        static_cast<void>(::unlink(candidate.constData()));
      errno = error;
      return -1;
    }
    if (!ours && ::fchown(fd, like.owner, like.group) != 0 && ::fchown(fd, static_cast<uid_t>(-1), like.group) != 0)
      errno = 0;  // the process may set neither: the file stays its own, readable by its owner only
    // Nobody else can have it open yet; should a lock fail, the file works all the same.
    static_cast<void>(tryLockExclusive(fd));
    path = std::move(candidate);
    return fd;
  }
  errno = EEXIST;
  return -1;
}

namespace {

constexpr char kFolderMark[] = ".halvane-unpack-";

bool endsInRandomPart(const QByteArray& name) {
  for (qsizetype i = name.size() - 6; i < name.size(); ++i)
    if (!std::isalnum(static_cast<unsigned char>(name.at(i)))) return false;
  return true;
}

}  // namespace

std::optional<std::vector<QByteArray>> folderEntries(int fd) {
  const int own = ::openat(fd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (own < 0) return std::nullopt;
  DIR* dir = ::fdopendir(own);
  if (!dir) {
    const int error = errno;
    ::close(own);
    errno = error;
    return std::nullopt;
  }
  std::vector<QByteArray> names;
  errno = 0;
  while (const dirent* e = ::readdir(dir)) {
    const QByteArray name(e->d_name);
    if (name != "." && name != "..") names.push_back(name);
    errno = 0;
  }
  const int error = errno;
  ::closedir(dir);
  errno = error;
  if (error != 0) return std::nullopt;
  std::sort(names.begin(), names.end());
  return names;
}

int createTemporaryFolder(const QByteArray& folder, QByteArray& path) {
  QByteArray candidate = folder + kFolderMark + "XXXXXX";
  if (!::mkdtemp(candidate.data())) return -1;
  const int fd = ::open(candidate.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) {
    const int error = errno;
    ::rmdir(candidate.constData());
    errno = error;
    return -1;
  }
  static_cast<void>(tryLockExclusive(fd));
  path = std::move(candidate);
  return fd;
}

bool isTemporaryFolderName(const QByteArray& name) {
  return name.size() == static_cast<qsizetype>(sizeof kFolderMark - 1) + 6 && name.startsWith(kFolderMark) &&
         endsInRandomPart(name);
}

bool removeTreeAt(int parentFd, const QByteArray& name) {
  struct stat st {};
  if (::fstatat(parentFd, name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0) return false;
  if (!S_ISDIR(st.st_mode)) return ::unlinkat(parentFd, name.constData(), 0) == 0;
  if ((st.st_mode & 0700) != 0700 && ::fchmodat(parentFd, name.constData(), st.st_mode | 0700, 0) != 0) return false;
  bool all = true;
  {
    UniqueFd fd(::openat(parentFd, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!fd.ok()) return false;
    const std::optional<std::vector<QByteArray>> children = folderEntries(fd.get());
    if (!children) return false;
    for (const QByteArray& child : *children) all = removeTreeAt(fd.get(), child) && all;
  }
  return ::unlinkat(parentFd, name.constData(), AT_REMOVEDIR) == 0 && all;
}

bool isTemporaryName(const QByteArray& fileName) {
  static constexpr char kMark[] = ".halvane-";
  const qsizetype mark = fileName.size() - 6 - static_cast<qsizetype>(sizeof kMark - 1);
  if (!fileName.startsWith('.') || mark < 1 || fileName.mid(mark, sizeof kMark - 1) != kMark) return false;
  for (qsizetype i = fileName.size() - 6; i < fileName.size(); ++i)
    if (!std::isalnum(static_cast<unsigned char>(fileName.at(i)))) return false;
  return true;
}

bool addLink(const QByteArray& from, const QByteArray& to) { return ::link(from.constData(), to.constData()) == 0; }

bool renameNoReplace(const QByteArray& from, const QByteArray& to) {
  if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0) return true;
  if (errno != EINVAL && errno != ENOSYS) return false;
  // Without the exclusive rename: a second name (which is never made over a
  // taken one), then the first one goes. Without links either: check, then
  // rename.
  if (addLink(from, to)) return removeName(from);
  if (errno == EEXIST) return false;
  if (nameTaken(to)) {
    errno = EEXIST;
    return false;
  }
  return std::rename(from.constData(), to.constData()) == 0;
}

bool renameReplacing(const QByteArray& from, const QByteArray& to) {
  return std::rename(from.constData(), to.constData()) == 0;
}

bool exchangeNames(const QByteArray& first, const QByteArray& second) {
  return ::renameat2(AT_FDCWD, first.constData(), AT_FDCWD, second.constData(), RENAME_EXCHANGE) == 0;
}

bool removeName(const QByteArray& path) { return ::unlink(path.constData()) == 0; }

bool makeFolders(const QByteArray& folder) {
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(folder.toStdString()), ec);
  if (!ec) return true;
  errno = ec.value();
  return false;
}

bool matchOwnerAndMode(int fd, const FileFacts& now, const FileFacts& like) {
  // Another user's file keeps its owner when root processes it; a user's own
  // file keeps its group where the user belongs to it. Otherwise the new
  // file stays the process's, which is what the system allows.
  if ((now.owner != like.owner || now.group != like.group) && ::fchown(fd, like.owner, like.group) != 0 &&
      ::fchown(fd, static_cast<uid_t>(-1), like.group) != 0)
    errno = 0;  // a refusal of both is no error
  // A change of owner may clear bits: set them whenever the owner changed.
  if ((now.mode & 07777) == (like.mode & 0777) && now.owner == like.owner && now.group == like.group) return true;
  return ::fchmod(fd, like.mode & 0777) == 0;
}

bool syncFile(int fd) { return ::fsync(fd) == 0; }

bool syncFolder(const QByteArray& folder, int fdOnSameFileSystem) {
  UniqueFd dir(::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.ok()) return ::fsync(dir.get()) == 0 && dir.close();
  if (errno != EACCES) return false;
  return ::syncfs(fdOnSameFileSystem) == 0;
}

void ignoreFileSizeSignal() { std::signal(SIGXFSZ, SIG_IGN); }

QString systemError(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

}  // namespace halvane
