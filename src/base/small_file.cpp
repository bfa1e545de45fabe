/*
 * readSmallFile opens the path without blocking and uses fstat to check that it is a regular file
 * no larger than kMaxSmallFileBytes. It then reads the file with one readFull into a buffer one
 * byte larger than the limit. Each failure returns a SmallFileRead with a status, a reason in
 * plain words and, for open, fstat and read errors, errno. After a failed or oversized read, the
 * bytes read are zeroed before the buffer is cleared.
 */
#include "base/small_file.h"

#include "base/fd_io.h"
#include "base/unique_fd.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace halvane {

namespace {

const char* kindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a fifo";
  if (S_ISSOCK(mode)) return "a socket";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  return "not a file";
}

SmallFileRead failure(SmallFileStatus status, std::string reason, int error = 0) {
  return {status, std::move(reason), error};
}

}  // namespace

SmallFileRead readSmallFile(const std::string& path, std::string& bytes) {
  bytes.clear();
  UniqueFd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
  if (!fd.ok()) return failure(SmallFileStatus::Unreadable, std::strerror(errno), errno);
  struct stat st {};
  if (::fstat(fd.get(), &st) != 0) return failure(SmallFileStatus::Unreadable, std::strerror(errno), errno);
  if (!S_ISREG(st.st_mode))
    return failure(SmallFileStatus::NotRegular, std::string("it is ") + kindOf(st.st_mode) + ", not a regular file");
  const std::string tooLarge = std::string("it is larger than ") + kMaxSmallFileText;
  if (st.st_size > static_cast<off_t>(kMaxSmallFileBytes)) return failure(SmallFileStatus::TooLarge, tooLarge);

  // One byte more than allowed, to notice a file that grew since fstat.
  bytes.resize(kMaxSmallFileBytes + 1);
  const ssize_t count = readFull(fd.get(), bytes.data(), bytes.size());
  if (count < 0) {
    const int error = errno;
    explicit_bzero(bytes.data(), bytes.size());
    bytes.clear();
    return failure(SmallFileStatus::Unreadable, std::strerror(error), error);
  }
  const auto got = static_cast<size_t>(count);
  // A file that grew past the limit after fstat fills the extra byte, so got is kMaxSmallFileBytes
  // + 1 and the file is refused as TooLarge.
  if (got > kMaxSmallFileBytes) {
    explicit_bzero(bytes.data(), got);
    bytes.clear();
    return failure(SmallFileStatus::TooLarge, tooLarge);
  }
  // Shrinking only shortens the string; the file's bytes stay in the one buffer they were read
  // into.
  bytes.resize(got);
  return {};
}

}  // namespace halvane
