/*
 * Reads every byte left on a descriptor into a growing string, a large piece at a time, and waits
 * in poll() whenever a descriptor that is not blocking has nothing yet.
 */
#include "cli/bounded_file.h"

#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace halvane::cli {

namespace {
constexpr size_t kReadPiece = size_t{1} << 20;  // read 1 MiB at a time
}  // namespace

void waitFor(int fd, short events) {
  // Waits with no timeout; the result is ignored, because the caller simply tries read() again.
  pollfd p{fd, events, 0};
  ::poll(&p, 1, -1);
}

bool readRest(int fd, std::string& bytes) {
  struct stat st {};
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
    const off_t at = ::lseek(fd, 0, SEEK_CUR);
    // For a regular file, room is reserved up front for what lies past the current offset.
    if (at >= 0 && st.st_size > at) bytes.reserve(bytes.size() + static_cast<size_t>(st.st_size - at));
  }
  for (;;) {
    const size_t had = bytes.size();
    // Capacity at least doubles, so the number of reallocations grows only with the logarithm of
    // the input's size.
    if (bytes.capacity() - had < kReadPiece) bytes.reserve(std::max(bytes.capacity() * 2, had + kReadPiece));
    bytes.resize(had + kReadPiece);
    const ssize_t n = ::read(fd, bytes.data() + had, kReadPiece);
    // Shrinks back to what was read; a failed read adds nothing.
    bytes.resize(had + static_cast<size_t>(std::max<ssize_t>(n, 0)));
    if (n == 0) return true;
    if (n > 0) continue;
    // EAGAIN waits for input and EINTR retries; any other error returns false, with errno still
    // set by read().
    if (errno == EAGAIN)
      waitFor(fd, POLLIN);
    else if (errno != EINTR)
      return false;
  }
}

}  // namespace halvane::cli
