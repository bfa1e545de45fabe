// The file system facilities of the batch, one small function each, so that a
// port to another system touches this file and its .cpp only. Paths are the
// file system's bytes; every function that fails leaves errno set.
#pragma once

#include <QByteArray>
#include <QString>

#include <sys/types.h>
#include <time.h>

#include <cstddef>
#include <functional>
#include <optional>

namespace halvane {

// Which file a name leads to: device and inode.
struct FileId {
  dev_t device = 0;
  ino_t inode = 0;
  bool operator==(const FileId&) const = default;
};
struct FileIdHash {
  size_t operator()(const FileId& id) const noexcept {
    return std::hash<unsigned long long>()(static_cast<unsigned long long>(id.inode) * 1000003u ^
                                           static_cast<unsigned long long>(id.device));
  }
};

// What a name holds. With `followLinks` false a link is described itself.
struct FileFacts {
  FileId id;
  mode_t mode = 0;  // type and permission bits
  uid_t owner = 0;
  gid_t group = 0;
  nlink_t links = 0;
  int64_t size = 0;
  struct timespec modified {};  // time of the last change of the content
  bool isRegular() const;
  // The content may have changed between the two descriptions (size or time
  // of the last change differ).
  bool contentDiffers(const FileFacts& later) const;
  bool isFolder() const;
  bool isLink() const;
};
std::optional<FileFacts> factsOf(const QByteArray& path, bool followLinks);
std::optional<FileFacts> factsOf(int fd);
// True when anything has this name, a link that leads nowhere included.
bool nameTaken(const QByteArray& path);

// Opens a file for reading without waiting (a fifo never blocks the batch)
// and without taking it as the controlling terminal; -1 on failure. Without
// `followLinks` a link is not opened (errno ELOOP).
int openForReading(const QByteArray& path, bool followLinks);
// An exclusive advisory lock on an open file, without waiting: false (errno
// EWOULDBLOCK) while another process holds one.
bool tryLockExclusive(int fd);

// Creates a new, empty, hidden file in `folder` (which ends with "/") named
// "." + `name` + ".halvane-" + six random characters, open for writing and
// locked (tryLockExclusive) so that another run knows it is in work. It is
// made as like `like` as it can be at once without being open to more users
// than `like`: its permission bits and the owner's read and write when the
// process is `like`'s owner and group; otherwise readable and writable by its
// owner only, given `like`'s owner and group where the process may. Returns
// the descriptor and sets `path`; -1 on failure. The name part is cut (at a
// character boundary) as far as needed for a path of at most `longest` bytes.
int createTemporary(const QByteArray& folder, const QByteArray& name, const FileFacts& like, qsizetype longest,
                    QByteArray& path);
// True for a name that createTemporary makes.
bool isTemporaryName(const QByteArray& fileName);
// A new hidden folder in `folder` (which ends with "/") named
// ".halvane-unpack-" + six random characters, for the owner only, open and
// locked (tryLockExclusive) as long as the descriptor is; -1 on failure.
int createTemporaryFolder(const QByteArray& folder, QByteArray& path);
// The names in the folder open as `fd` ("." and ".." left out), sorted;
// none (errno set) when it cannot be read to its end. `fd` stays as it was.
std::optional<std::vector<QByteArray>> folderEntries(int fd);
// True for a name that createTemporaryFolder makes.
bool isTemporaryFolderName(const QByteArray& name);
// Removes the folder `name` of the folder open as `parentFd` with all it
// holds, never following a link; folders closed to their owner are opened up
// first. False (errno set) when something stayed.
bool removeTreeAt(int parentFd, const QByteArray& name);
// A second name for a file; fails when `to` is taken.
bool addLink(const QByteArray& from, const QByteArray& to);
// Renames without ever replacing a file at `to` (errno EEXIST when taken).
bool renameNoReplace(const QByteArray& from, const QByteArray& to);
// Renames, replacing what `to` holds.
bool renameReplacing(const QByteArray& from, const QByteArray& to);
// Swaps what two names hold, in one step (errno EINVAL or ENOSYS where the
// file system or the kernel cannot).
bool exchangeNames(const QByteArray& first, const QByteArray& second);
bool removeName(const QByteArray& path);
// Creates a folder with all its missing parents.
bool makeFolders(const QByteArray& folder);

// Gives the file `like`'s owner and group (where the process may set them; a
// refusal is not an error) and then its permission bits; `now` describes the
// file as it is, so that nothing already right is set again.
bool matchOwnerAndMode(int fd, const FileFacts& now, const FileFacts& like);
// The file's data on stable storage.
bool syncFile(int fd);
// The folder's entries on stable storage. A folder that may be written but
// not read cannot be opened for this; then the whole file system that holds
// `fdOnSameFileSystem` is synced instead.
bool syncFolder(const QByteArray& folder, int fdOnSameFileSystem);

// A write past the process's file size limit fails (like a full disk)
// instead of ending the process in the middle of a job.
void ignoreFileSizeSignal();

// The system's text for an error number ("Permission denied").
QString systemError(int error);

}  // namespace halvane
