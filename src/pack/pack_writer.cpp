// Packing: the tar stream written by libarchive on a thread of its own into a
// pipe, sealed by the age step on the calling thread into a hidden temporary
// file that takes the archive's name only when both ends succeeded.
#include "base/fd_io.h"
#include "base/unique_fd.h"
#include "core/count_text.h"
#include "core/file_system.h"
#include "pack/archive_handles.h"
#include "pack/pack_archive.h"

#include <archive.h>
#include <archive_entry.h>
#include <fcntl.h>
#include <limits.h>
#include <openssl/crypto.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <thread>

namespace halvane::pack {

namespace {

using namespace detail;

// This is the size of the reused read buffer and of each archive_write_data call, and so also how
// often cancel is checked inside a large file.
constexpr size_t kBlock = 256 * 1024;

struct ResolverFree {
  void operator()(archive_entry_linkresolver* r) const { archive_entry_linkresolver_free(r); }
};

QString libarchiveError(archive* a) { return errorOf(a, QT_TRANSLATE_NOOP("Pack", "the tar writer failed")); }

// Writes the tar of every path into `out`; false when the stream itself
// failed (the reader went away, libarchive refused), which ends the work.
class TarWriter {
 public:
  TarWriter(const PackRequest& request, int out, const FileId& archiveId)
      : request_(request),
        archive_(archive_write_new()),
        resolver_(archive_entry_linkresolver_new()),
        archiveId_(archiveId) {
    // On any setup failure, fail leaves ok_ false; packArchive checks ok() and never calls run.
    // Setting bytes_in_last_block to 1 stops libarchive padding the end of the stream out to a
    // full record.
    if (!archive_ || !resolver_ || archive_write_set_format_pax(archive_.get()) != ARCHIVE_OK ||
        archive_write_set_bytes_in_last_block(archive_.get(), 1) != ARCHIVE_OK ||
        archive_write_open_fd(archive_.get(), out) != ARCHIVE_OK) {
      fail(archive_ ? libarchiveError(archive_.get()) : QCoreApplication::translate("Pack", "out of memory"));
      return;
    }
    // The resolver decides how hard links are written based on the format set above (pax).
    archive_entry_linkresolver_set_strategy(resolver_.get(), archive_format(archive_.get()));
  }

  void run() {
    for (const QByteArray& path : request_.paths) {
      if (!ok_ || cancelled()) break;
      QByteArray name = request_.names == EntryNames::LastPart ? lastPart(path) : tarName(path);
      // A path that tarName empties completely, such as "/" or "a/..", is packed under the name
      // ".".
      if (name.isEmpty()) name = ".";
      add(path, name);
    }
    if (!ok_) return;
    // Hard links whose other names were not packed come out at the end.
    archive_entry* spare = nullptr;
    archive_entry* last = nullptr;
    // Passing a null entry asks the resolver for the entries it still holds. The loop repeats
    // until none is left, and each is written as a header with no data.
    archive_entry_linkify(resolver_.get(), &last, &spare);
    while (last) {
      writeHeader(last, QByteArray());
      archive_entry_free(last);
      last = nullptr;
      archive_entry_linkify(resolver_.get(), &last, &spare);
    }
    // Closing writes the end of the tar stream, and a failure there fails the whole pack. It is
    // skipped once anything has failed.
    if (ok_ && archive_write_close(archive_.get()) != ARCHIVE_OK) fail(libarchiveError(archive_.get()));
  }

  bool ok() const { return ok_; }
  const QString& failure() const { return failure_; }
  int problems() const { return problems_; }
  int entries() const { return entries_; }

 private:
  // Trailing slashes are dropped first. For example, "/home/a/docs//" becomes "docs", a bare name
  // returns itself, and "/" stays "/".
  static QByteArray lastPart(QByteArray path) {
    while (path.size() > 1 && path.endsWith('/')) path.chop(1);
    const qsizetype cut = path.lastIndexOf('/');
    return cut < 0 || path == "/" ? path : path.mid(cut + 1);
  }

  // A user's cancel is turned into a failure, so the single ok_ flag stops every loop. The method
  // also returns true when an earlier failure has already happened.
  bool cancelled() {
    if (request_.cancelled && request_.cancelled()) fail(QCoreApplication::translate("Pack", "cancelled"));
    return !ok_;
  }

  void fail(const QString& cause) {
    // Only the first cause is kept, because a later failure is usually a consequence of it.
    if (ok_) failure_ = cause;
    ok_ = false;
  }

  void problem(const QByteArray& path, const QString& cause) {
    // Problems do not stop the work: the entry is counted, reported and left out. Whether the
    // archive is kept is decided later by keepGoing.
    ++problems_;
    if (request_.problem) request_.problem(path, cause);
  }

  void add(const QByteArray& path, const QByteArray& name) {
    if (request_.entered) request_.entered(path);
    struct stat st {};
    // lstat is used so that symbolic links are described, not followed.
    if (::lstat(path.constData(), &st) != 0) return problem(path, systemError(errno));
    // The archive being written is never packed into itself.
    if (st.st_dev == archiveId_.device && st.st_ino == archiveId_.inode) return;
    if (S_ISSOCK(st.st_mode)) return problem(path, QCoreApplication::translate("Pack", "a socket cannot be packed"));
    if (S_ISDIR(st.st_mode)) return addFolder(path, name, st);
    UniqueFd fd;
    QByteArray target;
    if (S_ISREG(st.st_mode)) {
      // The file is opened and then checked with fstat to be the same regular file that lstat saw.
      // A file swapped in between, such as a link or another file, is reported instead of packed.
      // st = now makes the header carry the size at the time of opening.
      fd = UniqueFd(openForReading(path, false));
      struct stat now {};
      if (!fd.ok()) return problem(path, systemError(errno));
      if (::fstat(fd.get(), &now) != 0) return problem(path, systemError(errno));
      if (now.st_dev != st.st_dev || now.st_ino != st.st_ino || !S_ISREG(now.st_mode))
        return problem(path, QCoreApplication::translate("Pack", "the file was replaced while it was packed"));
      st = now;
    } else if (S_ISLNK(st.st_mode)) {
      // The buffer is one byte larger than lstat's size. For a 10-byte target, an 11-byte read
      // means the link grew in between.
      target.resize(std::max<qsizetype>(st.st_size, 0) + 1);
      const ssize_t n = ::readlink(path.constData(), target.data(), static_cast<size_t>(target.size()));
      if (n < 0) return problem(path, systemError(errno));
      if (n >= target.size())
        return problem(path, QCoreApplication::translate("Pack", "the link was changed while it was packed"));
      target.truncate(n);
    }
    Entry entry(describe(name, st));
    // A failed describe is a failure of the whole pack, not a problem with one entry.
    if (!entry) return fail(QCoreApplication::translate("Pack", "out of memory"));
    if (!target.isNull()) archive_entry_copy_symlink(entry.get(), target.constData());
    archive_entry* spare = nullptr;
    archive_entry* out = entry.release();
    archive_entry_linkify(resolver_.get(), &out, &spare);
    // The resolver may keep the entry (to be written later) and hand back
    // another; a hard link to a name already written carries no data.
    if (out) {
      // An entry whose size the resolver set to zero, such as a hard link after its first name,
      // gets -1, so only its header is written.
      const bool data = fd.ok() && archive_entry_size(out) > 0;
      writeEntry(out, data ? fd.get() : -1, path);
      archive_entry_free(out);
    }
    // The spare entry is freed here so that the next call starts with a null spare.
    if (spare) archive_entry_free(spare);
  }

  archive_entry* describe(const QByteArray& name, const struct stat& st) {
    archive_entry* entry = archive_entry_new();
    if (!entry) return nullptr;
    archive_entry_copy_pathname(entry, name.constData());
    // The atime, ctime and birthtime values are dropped, so of the times only mtime goes into the
    // header. Non-regular entries get size 0 so they carry no data section.
    archive_entry_copy_stat(entry, &st);
    archive_entry_unset_atime(entry);
    archive_entry_unset_ctime(entry);
    archive_entry_unset_birthtime(entry);
    if (!S_ISREG(st.st_mode)) archive_entry_set_size(entry, 0);
    return entry;
  }

  void addFolder(const QByteArray& path, const QByteArray& name, const struct stat& st) {
    // O_NOFOLLOW refuses a folder that was replaced by a link after lstat. The children are listed
    // before recursing and the descriptor is closed, so a deep tree does not hold one descriptor
    // per level.
    UniqueFd fd(::open(path.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!fd.ok()) return problem(path, systemError(errno));
    const std::optional<std::vector<QByteArray>> children = folderEntries(fd.get());
    if (!children) return problem(path, systemError(errno));
    fd.close();

    // Only "." gets no trailing '/'. For example, "docs" gives the header "docs/" and children
    // "docs/a", while "." gives "./a".
    Entry entry(describe(name == "." ? name : name + '/', st));
    if (!entry) return fail(QCoreApplication::translate("Pack", "out of memory"));
    // A folder whose header was refused is not descended into.
    if (!writeHeader(entry.get(), path)) return;
    const QByteArray base = path.endsWith('/') ? path : path + '/';
    const QByteArray prefix = name == "." ? QByteArray("./") : (name.endsWith('/') ? name : name + '/');
    for (const QByteArray& child : *children) {
      if (!ok_ || cancelled()) return;
      add(base + child, prefix + child);
    }
  }

  bool writeHeader(archive_entry* entry, const QByteArray& path) {
    const int status = archive_write_header(archive_.get(), entry);
    if (status == ARCHIVE_OK) {
      ++entries_;
      return true;
    }
    // A warning still counts as written.
    if (status == ARCHIVE_WARN) {
      ++entries_;
      return true;
    }
    // ARCHIVE_FAILED skips only this entry, as a problem, under its entry name when no path is
    // given. Any other status fails the whole pack.
    if (status == ARCHIVE_FAILED) {
      problem(path.isEmpty() ? QByteArray(archive_entry_pathname(entry)) : path, libarchiveError(archive_.get()));
      return false;
    }
    fail(libarchiveError(archive_.get()));
    return false;
  }

  // The entry's header and, for a file, exactly its size in bytes: a file
  // that shrank while it was read is filled up with zeros, as tar does, and
  // reported; one that grew is cut at the size the header gave.
  void writeEntry(archive_entry* entry, int fd, const QByteArray& path) {
    // The loop writes exactly the size that the header gave, not the file's current size.
    if (!writeHeader(entry, path) || fd < 0) return;
    int64_t left = archive_entry_size(entry);
    if (!buffer_) buffer_ = std::make_unique<char[]>(kBlock);
    bool shrank = false;
    int readError = 0;
    while (left > 0 && ok_) {
      if (cancelled()) return;
      // For example, a 600 KiB file is written as 256, 256 and 88 KiB blocks.
      const size_t want = static_cast<size_t>(std::min<int64_t>(left, kBlock));
      size_t got = 0;
      // After the first short read or read error, no more reads happen, and every remaining block
      // is zeros.
      if (!shrank && readError == 0) {
        const ssize_t n = readFull(fd, buffer_.get(), want);
        if (n < 0) readError = errno;
        got = n > 0 ? static_cast<size_t>(n) : 0;
        if (n >= 0 && got < want) shrank = true;
      }
      // Only the part past what was read is zeroed, so a short last read is padded out to the
      // block.
      std::fill(buffer_.get() + got, buffer_.get() + want, '\0');
      if (archive_write_data(archive_.get(), buffer_.get(), want) != static_cast<la_ssize_t>(want))
        return fail(libarchiveError(archive_.get()));
      left -= static_cast<int64_t>(want);
    }
    if (readError != 0)
      problem(path, QCoreApplication::translate("Pack", "reading failed, the rest of the file is zeros: %1")
                        .arg(systemError(readError)));
    else if (shrank)
      problem(path,
              QCoreApplication::translate("Pack", "the file became shorter while it was packed; the rest is zeros"));
  }

  // This is a reference, so the request must outlive the writer, as it does in packArchive.
  const PackRequest& request_;
  WriteArchive archive_;
  std::unique_ptr<archive_entry_linkresolver, ResolverFree> resolver_;
  // This holds the identity of the temporary file being written, so add can skip it when it
  // appears among the paths.
  FileId archiveId_;
  // The buffer is allocated at the first file with data and reused for every later one.
  std::unique_ptr<char[]> buffer_;
  bool ok_ = true;
  QString failure_;
  int problems_ = 0;
  int entries_ = 0;
};

}  // namespace

QByteArray tarName(const QByteArray& path) {
  QByteArray name = path;
  // Everything up to the last ".." element goes, as tar drops it.
  qsizetype from = 0;
  // The loop runs to the end of the string inclusive, so the last element is seen too. For
  // example, in "../a/../b/c" the last ".." ends at index 7, which leaves "/b/c" and then "b/c".
  for (qsizetype at = 0; at <= name.size();) {
    qsizetype end = name.indexOf('/', at);
    if (end < 0) end = name.size();
    if (name.mid(at, end - at) == "..") from = end;
    at = end + 1;
  }
  name = name.mid(from);
  while (name.startsWith('/')) name.remove(0, 1);
  return name;
}

namespace {

std::shared_ptr<const std::string> wipedCopy(const QString& text) {
  // Copies of an AgeStep share this one string. The deleter wipes it with OPENSSL_cleanse before
  // freeing it, once the last copy is gone. toStdString gives UTF-8.
  return std::shared_ptr<const std::string>(new std::string(text.toStdString()), [](const std::string* copy) {
    OPENSSL_cleanse(const_cast<char*>(copy->data()), copy->size());
    delete copy;
  });
}

// The temporary file took the archive's name: the rename said so, or said
// it failed although the name now holds the file (a call that did its work
// and then reported an error).
bool renamedTo(const QByteArray& from, const QByteArray& to, const std::optional<FileFacts>& made) {
  if (renameNoReplace(from, to)) return true;
  const int error = errno;
  const std::optional<FileFacts> now = factsOf(to, false);
  // This counts as success only when the target now has the temporary file's identity and the
  // temporary name is gone. errno is restored so that the caller reports the rename's own error.
  if (made && now && now->id == made->id && !nameTaken(from)) return true;
  errno = error;
  return false;
}

}  // namespace

AgeStep sealWithPassphrase(const QString& passphrase, int workFactor) {
  return [secret = wipedCopy(passphrase), workFactor](int in, int out) {
    return age::encryptFile(in, out, *secret, workFactor, false);
  };
}

AgeStep openWithPassphrase(const QString& passphrase) {
  return [secret = wipedCopy(passphrase)](int in, int out) { return age::decryptFile(in, out, *secret); };
}

PackResult packArchive(const PackRequest& request) {
  PackResult result;
  const QByteArray& target = request.archive;
  const qsizetype cut = target.lastIndexOf('/');
  // The folder keeps its trailing '/'. For example, "out/a.age" gives "out/" and "a.age", "a.age"
  // gives "./", and "out/" gives an empty name.
  const QByteArray folder = cut < 0 ? QByteArray("./") : target.left(cut + 1);
  const QByteArray name = target.mid(cut + 1);
  if (name.isEmpty()) {
    result.failure = QCoreApplication::translate("Pack", "the archive needs a file name");
    return result;
  }
  // This is an early check. The final rename through renameNoReplace still refuses to replace a
  // name that appeared in the meantime.
  if (nameTaken(target)) {
    result.failure =
        QCoreApplication::translate("Pack", "%1 exists; it is not replaced").arg(QString::fromLocal8Bit(target));
    return result;
  }
  FileFacts like;
  like.owner = ::geteuid();
  like.group = ::getegid();
  like.mode = 0600;  // sealed content: for its owner only
  QByteArray tempPath;
  UniqueFd temp(createTemporary(folder, name, like, std::max<qsizetype>(target.size(), PATH_MAX - 1), tempPath));
  if (!temp.ok()) {
    result.failure = systemError(errno);
    return result;
  }
  const std::optional<FileFacts> made = factsOf(temp.get());
  // This removes the temporary file on every return, including the early ones below. Its path is
  // cleared only after a successful rename.
  struct RemoveTemp {
    QByteArray path;
    ~RemoveTemp() {
      if (!path.isEmpty()) removeName(path);
    }
  } removeTemp{tempPath};

  UniqueFd readEnd, writeEnd;
  if (!makePipe(readEnd, writeEnd)) {
    result.failure = systemError(errno);
    return result;
  }
  TarWriter writer(request, writeEnd.get(), made ? made->id : FileId{});
  // The lambda captures by reference. join happens before any captured local goes, so writer,
  // writeEnd and request stay valid for the thread.
  std::thread tar([&] {
    // Should the sealing stop reading, the writes fail with EPIPE instead of
    // ending the process.
    sigset_t pipeSignal;
    sigemptyset(&pipeSignal);
    sigaddset(&pipeSignal, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipeSignal, nullptr);
    if (writer.ok()) writer.run();
    // Closing the write end gives the sealing step its end of input. Without it, seal would wait
    // for more data forever.
    writeEnd.close();
  });
  const age::Outcome sealed = request.seal(readEnd.get(), temp.get());
  // Closing the read end before join makes the writer's next write fail with EPIPE if seal stopped
  // early, so the thread does not block on a full pipe.
  readEnd.close();
  tar.join();

  result.problems = writer.problems();
  result.entries = writer.entries();
  // The failure causes are checked in order: the tar side, including a cancel, then sealing, then
  // refused entries without keepGoing, and only then syncing and renaming.
  if (!writer.ok()) {
    result.failure = writer.failure();
  } else if (!sealed.ok()) {
    result.failure = QString::fromStdString(sealed.cause);
  } else if (result.problems > 0 && !request.keepGoing) {
    result.failure = countText("Pack", "1 entry could not be packed",
                               QT_TRANSLATE_N_NOOP("Pack", "%n entries could not be packed"), result.problems);
  } else if (!syncFile(temp.get()) || !renamedTo(tempPath, target, made)) {
    result.failure = systemError(errno);
  } else {
    removeTemp.path.clear();
    // Syncing the folder makes the rename itself durable.
    syncFolder(folder, temp.get());
    result.written = true;
  }
  return result;
}

}  // namespace halvane::pack
