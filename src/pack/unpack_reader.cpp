// Unpacking: the age step decrypts on the calling thread into a pipe; a
// thread of its own reads the tar from it with libarchive and writes the
// sound entries into a hidden folder inside the target. Only when the age
// layer has verified the last chunk do the entries move into the target,
// none of them over a name that is taken there.
#include "base/fd_io.h"
#include "base/unique_fd.h"
#include "core/file_system.h"
#include "pack/archive_handles.h"
#include "pack/pack_archive.h"

#include <archive.h>
#include <archive_entry.h>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <thread>
#include <unordered_set>

namespace halvane::pack {

namespace {

using namespace detail;

QString errorOf(archive* a) { return detail::errorOf(a, QT_TRANSLATE_NOOP("Pack", "the tar reader failed")); }

// The tar reader side of unpacking. It reads headers from the pipe, checks each name and type, and
// writes accepted entries under temp_ with archive_write_disk. Four name sets track what is
// already there, so that duplicates and entries beneath links or files are refused.
class Extractor {
 public:
  Extractor(const UnpackRequest& request, const QByteArray& temp) : request_(request), temp_(temp) {
    struct statvfs room {};
    // The free space and free inodes of the temporary folder's file system become budgets that
    // each entry uses up. If statvfs fails, or reports 0 free inodes, that budget stays INT64_MAX.
    if (::statvfs(temp.constData(), &room) == 0) {
      bytesLeft_ = static_cast<int64_t>(room.f_bavail) * static_cast<int64_t>(room.f_frsize);
      entriesLeft_ = room.f_favail > 0 ? static_cast<int64_t>(room.f_favail) : INT64_MAX;
    }
  }

  void run(int in) {
    ReadArchive reader(archive_read_new());
    WriteArchive writer(archive_write_disk_new());
    if (!reader || !writer) return fail(QCoreApplication::translate("Pack", "out of memory"));
    archive_read_support_format_tar(reader.get());
    archive_read_support_filter_gzip(reader.get());
    archive_read_support_filter_bzip2(reader.get());
    archive_read_support_filter_xz(reader.get());
    archive_read_support_filter_zstd(reader.get());
    // These flags add libarchive's own checks against links, "..", and overwriting on top of the
    // checks in whyRefused.
    int flags = ARCHIVE_EXTRACT_TIME | ARCHIVE_EXTRACT_PERM | ARCHIVE_EXTRACT_SECURE_SYMLINKS |
                ARCHIVE_EXTRACT_SECURE_NODOTDOT | ARCHIVE_EXTRACT_NO_OVERWRITE;
    if (restoreOwners()) flags |= ARCHIVE_EXTRACT_OWNER;
    archive_write_disk_set_options(writer.get(), flags);
    if (restoreOwners()) archive_write_disk_set_standard_lookup(writer.get());
    // The reader pulls the decrypted tar from the pipe 64 KiB at a time.
    if (archive_read_open_fd(reader.get(), in, 64 * 1024) != ARCHIVE_OK)
      return fail(
          QCoreApplication::translate("Pack", "not a tar archive, or a damaged one: %1").arg(errorOf(reader.get())));
    reader_ = reader.get();
    writer_ = writer.get();
    for (;;) {
      archive_entry* entry = nullptr;
      const int status = archive_read_next_header(reader_, &entry);
      if (status == ARCHIVE_EOF) break;
      // A warning goes on to extract; only ARCHIVE_FAILED or ARCHIVE_FATAL treat the stream as
      // damaged and stop everything.
      if (status < ARCHIVE_WARN)
        return fail(
            QCoreApplication::translate("Pack", "not a tar archive, or a damaged one: %1").arg(errorOf(reader_)));
      if (!extract(entry)) return;
    }
    // Closing lets archive_write_disk apply the folder modes and times it holds back until the
    // end.
    if (archive_write_close(writer_) != ARCHIVE_OK) fail(errorOf(writer_));
  }

  bool ok() const { return ok_; }
  const QString& failure() const { return failure_; }
  int problems() const { return problems_; }
  int entries() const { return entries_; }
  // This is public because moveInto reports through the extractor too.
  void addProblem(const QByteArray& name, const QString& cause) {
    ++problems_;
    if (request_.problem) request_.problem(name, cause);
  }

 private:
  bool restoreOwners() const { return request_.restoreOwners && ::geteuid() == 0; }

  void fail(const QString& cause) {
    if (ok_) failure_ = cause;
    ok_ = false;
  }

  // False when the whole unpacking has to stop.
  bool refuse(const QByteArray& name, const QString& cause) {
    addProblem(name, cause);
    // Skipping the entry's data moves the reader to the next header. A failure to skip means the
    // stream is damaged.
    return skipData();
  }

  bool skipData() {
    if (archive_read_data_skip(reader_) == ARCHIVE_OK) return true;
    fail(QCoreApplication::translate("Pack", "not a tar archive, or a damaged one: %1").arg(errorOf(reader_)));
    return false;
  }

  QString whyRefused(const QByteArray& name, archive_entry* entry, QByteArray& linkTarget) {
    const char* hardlink = archive_entry_hardlink(entry);
    if (hardlink) {
      QString cause;
      linkTarget = safeEntryName(QByteArray(hardlink), cause);
      // files_ holds only regular files that were really written. A hard link to a folder, a link
      // or a refused entry is therefore refused.
      if (linkTarget.isEmpty() || !files_.contains(linkTarget))
        return QCoreApplication::translate("Pack", "a hard link to %1, which is no file of the archive")
            .arg(QString::fromLocal8Bit(hardlink));
    } else {
      const mode_t type = archive_entry_filetype(entry);
      if (type != AE_IFREG && type != AE_IFDIR && type != AE_IFLNK)
        return QCoreApplication::translate("Pack", "device files, fifos and sockets are not unpacked");
    }
    // Every ancestor is checked; for "a/b/c" these are "a" and "a/b". A name beneath a link could
    // lead out of temp_, and one beneath a file cannot exist.
    for (qsizetype at = name.indexOf('/'); at > 0; at = name.indexOf('/', at + 1)) {
      const QByteArray above = name.left(at);
      if (links_.contains(above))
        return QCoreApplication::translate("Pack", "it lies beneath the symbolic link %1")
            .arg(QString::fromLocal8Bit(above));
      if (files_.contains(above))
        return QCoreApplication::translate("Pack", "it lies beneath the file %1").arg(QString::fromLocal8Bit(above));
    }
    const bool folder = archive_entry_filetype(entry) == AE_IFDIR && !hardlink;
    // A folder that repeats an existing folder is allowed. Anything else under a taken name is
    // refused; for example, file "a" followed by folder "a/" is refused.
    if (taken_.contains(name) && !(folder && folders_.contains(name)))
      return QCoreApplication::translate("Pack", "the archive holds this name twice");
    if (!folder && folders_.contains(name))
      return QCoreApplication::translate("Pack", "the archive holds this name twice");
    return {};
  }

  bool extract(archive_entry* entry) {
    const char* given = archive_entry_pathname(entry);
    const QByteArray raw = given ? QByteArray(given) : QByteArray();
    QString cause;
    const QByteArray name = safeEntryName(raw, cause);
    // An empty name with no cause is the folder itself ("./"). Its data is skipped without
    // counting a problem.
    if (name.isEmpty()) return cause.isEmpty() ? skipData() : refuse(raw, cause);
    if (request_.entered) request_.entered(name);
    QByteArray linkTarget;
    if (const QString why = whyRefused(name, entry, linkTarget); !why.isEmpty()) return refuse(raw, why);

    const bool regular = archive_entry_filetype(entry) == AE_IFREG && !archive_entry_hardlink(entry);
    // Every entry, of any type, uses one inode of the budget. Running out fails the whole unpack
    // instead of refusing one entry.
    if (--entriesLeft_ < 0) {
      fail(QCoreApplication::translate("Pack", "the archive holds more entries than the disk has room for"));
      return false;
    }
    // Only regular files with data count against the space budget, and a negative size counts as
    // 0.
    if (regular && (bytesLeft_ -= std::max<int64_t>(archive_entry_size(entry), 0)) < 0) {
      fail(QCoreApplication::translate("Pack", "the archive needs more room than the disk has"));
      return false;
    }
    // The setuid and setgid bits are always cleared, whatever the archive says.
    archive_entry_set_perm(entry, archive_entry_perm(entry) & ~static_cast<mode_t>(S_ISUID | S_ISGID));
    // The name is rewritten under temp_, so "docs/a" becomes temp_ followed by "docs/a". A hard
    // link's target is rewritten the same way.
    archive_entry_copy_pathname(entry, (temp_ + name).constData());
    if (!linkTarget.isEmpty()) archive_entry_copy_hardlink(entry, (temp_ + linkTarget).constData());

    const int status = archive_write_header(writer_, entry);
    if (status < ARCHIVE_WARN) {
      if (status == ARCHIVE_FATAL) {
        fail(errorOf(writer_));
        return false;
      }
      // A file the failed step may still have made is no part of the result.
      const QString why = errorOf(writer_);
      // Folders are left in place, because other entries may already lie in them.
      if (archive_entry_filetype(entry) != AE_IFDIR) ::unlink((temp_ + name).constData());
      return refuse(raw, why);
    }
    // Regular files with data are copied block by block. Any copy failure ends the whole unpack.
    if (regular && archive_entry_size(entry) > 0 && !copyData(raw)) return false;
    const int finished = archive_write_finish_entry(writer_);
    if (finished < ARCHIVE_WARN) {
      fail(errorOf(writer_));
      return false;
    }
    // The entry is there, but its mode or times could not be set.
    if (finished != ARCHIVE_OK) addProblem(raw, errorOf(writer_));
    // Names are recorded only once the entry is finished, so refused entries never enter the sets,
    // and later links to them are refused.
    ++entries_;
    taken_.insert(name);
    if (archive_entry_filetype(entry) == AE_IFDIR) folders_.insert(name);
    if (archive_entry_filetype(entry) == AE_IFLNK) links_.insert(name);
    if (archive_entry_filetype(entry) == AE_IFREG) files_.insert(name);
    return true;
  }

  bool copyData(const QByteArray& raw) {
    for (;;) {
      const void* block = nullptr;
      size_t size = 0;
      la_int64_t offset = 0;
      // The offset travels with each block, so holes in a sparse file are placed where libarchive
      // reports them.
      const int status = archive_read_data_block(reader_, &block, &size, &offset);
      if (status == ARCHIVE_EOF) return true;
      if (status < ARCHIVE_WARN) {
        fail(QCoreApplication::translate("Pack", "not a tar archive, or a damaged one: %1").arg(errorOf(reader_)));
        return false;
      }
      // A write that failed is only a warning to libarchive, which would then
      // leave the file short or filled up with zeros.
      if (archive_write_data_block(writer_, block, size, offset) != ARCHIVE_OK) {
        fail(QString::fromLocal8Bit(raw) + QStringLiteral(": ") + errorOf(writer_));
        return false;
      }
    }
  }

  const UnpackRequest& request_;
  // Only the names of written entries are kept, each in the form safeEntryName gives.
  QByteArray temp_;  // ends with '/'
  archive* reader_ = nullptr;
  archive* writer_ = nullptr;
  // These budgets are decremented per entry and start unlimited when statvfs gave nothing.
  int64_t bytesLeft_ = INT64_MAX;
  int64_t entriesLeft_ = INT64_MAX;
  // taken_ holds every written name, and the other three split the names by type for whyRefused.
  std::unordered_set<QByteArray> taken_, folders_, links_, files_;
  bool ok_ = true;
  QString failure_;
  int problems_ = 0;
  int entries_ = 0;
};

// Moves everything from `from` into `to` without replacing anything: a name
// that is free there takes the whole entry; a folder whose name is a folder
// there too is merged; any other name that is taken stays behind, reported.
void moveInto(int fromFd, int toFd, const QByteArray& shown, Extractor& extractor) {
  const std::optional<std::vector<QByteArray>> names = folderEntries(fromFd);
  if (!names) {
    // The top level has an empty prefix and is reported as "."; deeper levels drop the trailing
    // '/'.
    extractor.addProblem(shown.isEmpty() ? QByteArray(".") : shown.chopped(1), systemError(errno));
    return;
  }
  for (const QByteArray& name : *names) {
    const QByteArray path = shown + name;
    // RENAME_NOREPLACE makes the rename fail with EEXIST instead of replacing anything. A free
    // name takes the entry in one step, whole subtree included.
    if (::renameat2(fromFd, name.constData(), toFd, name.constData(), RENAME_NOREPLACE) == 0) continue;
    const int error = errno;
    struct stat here {
    }, there{};
    // AT_SYMLINK_NOFOLLOW means that a link to a folder on either side is not merged into.
    if (error == EEXIST && ::fstatat(fromFd, name.constData(), &here, AT_SYMLINK_NOFOLLOW) == 0 &&
        ::fstatat(toFd, name.constData(), &there, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(here.st_mode) &&
        S_ISDIR(there.st_mode)) {
      UniqueFd sub(::openat(fromFd, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
      UniqueFd target(::openat(toFd, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
      if (sub.ok() && target.ok())
        moveInto(sub.get(), target.get(), path + '/', extractor);
      else
        extractor.addProblem(path, systemError(errno));
      continue;
    }
    // Entries that stay behind here are removed with the temporary folder by RemoveTemp.
    extractor.addProblem(path, error == EEXIST ? QCoreApplication::translate(
                                                     "Pack", "the name is taken in the folder; nothing was replaced")
                                               : systemError(error));
  }
}

}  // namespace

QByteArray safeEntryName(const QByteArray& name, QString& cause) {
  cause.clear();
  if (name.isEmpty()) {
    cause = QCoreApplication::translate("Pack", "an entry without a name");
    return {};
  }
  if (name.startsWith('/')) {
    cause = QCoreApplication::translate("Pack", "an absolute name");
    return {};
  }
  QByteArray safe;
  // For example, "./a//b/." gives "a/b", "a/../b" is refused, "/" is refused as absolute, and "./"
  // gives an empty name with no cause.
  for (const QByteArray& part : name.split('/')) {
    if (part.isEmpty() || part == ".") continue;
    if (part == "..") {
      cause = QCoreApplication::translate("Pack", "a name that leads out of the folder (\"..\")");
      return {};
    }
    if (!safe.isEmpty()) safe += '/';
    safe += part;
  }
  return safe;
}

AgeStep plainTar() {
  return [](int in, int out) -> age::Outcome {
    char buffer[64 * 1024];
    for (;;) {
      const ssize_t n = ::read(in, buffer, sizeof buffer);
      // A read interrupted by a signal is retried. End of input returns a default Outcome.
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) return {age::Status::ReadError, "cannot read the file", errno};
      if (n == 0) return {};
      if (!writeAll(out, buffer, static_cast<size_t>(n)))
        return {age::Status::WriteError, "cannot write the tar stream", errno};
    }
  };
}

bool isTarFile(const QByteArray& path) {
  // O_NONBLOCK keeps the open from hanging on a FIFO. A file shorter than one 512-byte header is
  // not a tar.
  UniqueFd fd(::open(path.constData(), O_RDONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC));
  char header[512];
  if (!fd.ok() || readFull(fd.get(), header, sizeof header) != static_cast<ssize_t>(sizeof header)) return false;
  // "ustar\0" (POSIX) or "ustar " (GNU) at offset 257.
  return std::memcmp(header + 257, "ustar", 5) == 0 && (header[262] == '\0' || header[262] == ' ');
}

UnpackResult unpackArchive(const UnpackRequest& request) {
  UnpackResult result;
  char resolved[PATH_MAX];
  // The folder is resolved once, so the temporary folder and every move use the same real path.
  if (!::realpath(request.folder.constData(), resolved)) {
    result.failure = systemError(errno);
    return result;
  }
  const QByteArray folder = QByteArray(resolved);
  UniqueFd folderFd(::open(resolved, O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!folderFd.ok()) {
    result.failure = systemError(errno);
    return result;
  }
  // The archive is opened before the temporary folder is made, so a missing archive leaves nothing
  // behind.
  UniqueFd input(::open(request.archive.constData(), O_RDONLY | O_NOCTTY | O_CLOEXEC));
  if (!input.ok()) {
    result.failure = systemError(errno);
    return result;
  }
  // Locked while the work lasts, so that clean-up knows it is in work.
  QByteArray temp;
  UniqueFd tempFd(createTemporaryFolder(folder.endsWith('/') ? folder : folder + '/', temp));
  if (!tempFd.ok()) {
    result.failure = systemError(errno);
    return result;
  }
  // The name relative to folderFd is what removeTreeAt needs.
  const QByteArray tempName = temp.mid(temp.lastIndexOf('/') + 1);
  struct RemoveTemp {
    int folder;
    QByteArray name;
    // This runs on every return, including after moveInto, and removes whatever stayed behind.
    ~RemoveTemp() { removeTreeAt(folder, name); }
  } removeTemp{folderFd.get(), tempName};

  UniqueFd readEnd, writeEnd;
  if (!makePipe(readEnd, writeEnd)) {
    result.failure = systemError(errno);
    return result;
  }
  // The '/' added here matches temp_, which must end with '/'.
  Extractor extractor(request, temp + '/');
  std::thread tar([&] {
    extractor.run(readEnd.get());
    // Whatever the tar reader made of it, the age layer reads to the end.
    char sink[64 * 1024];
    for (;;) {
      const ssize_t n = ::read(readEnd.get(), sink, sizeof sink);
      // The sink ends at end of file, which comes once writeEnd is closed after open returns.
      if (n == 0 || (n < 0 && errno != EINTR)) break;
    }
  });
  // Decryption runs on this thread and must read the whole archive for the last chunk to be
  // authenticated.
  result.age = request.open(input.get(), writeEnd.get());
  // Closing the write end gives the tar thread its end of file, which must happen before join.
  writeEnd.close();
  tar.join();

  result.problems = extractor.problems();
  // An age failure comes first: even if the extractor finished, nothing moves into the folder, and
  // the temporary folder is removed.
  if (!result.age.ok()) {
    result.failure = QString::fromStdString(result.age.cause);
    return result;
  }
  result.authenticated = true;
  if (!extractor.ok()) {
    result.failure = extractor.failure();
    return result;
  }
  // Entries move only when the archive is authenticated and the extractor succeeded.
  moveInto(tempFd.get(), folderFd.get(), QByteArray(), extractor);
  // The problems are read again, because moveInto may have added some.
  result.problems = extractor.problems();
  result.unpacked = extractor.entries();
  return result;
}

}  // namespace halvane::pack
