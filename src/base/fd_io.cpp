/*
 * One loop, moveAll, serves all four calls. Each call passes a lambda that does one read, write,
 * pread or pwrite for the bytes still missing, and the loop adds up the progress. EINTR is
 * retried, and on EAGAIN the loop blocks in poll until the descriptor is ready. Reads stop early
 * at the end of the file, while a write that moves nothing is reported as ENOSPC.
 */
#include "base/fd_io.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

namespace halvane {

namespace {

// Waits until the descriptor is ready for `events`; a pipe left non-blocking
// by another program answers EAGAIN instead of waiting itself.
void waitFor(int fd, short events) {
  pollfd p{fd, events, 0};
  // poll's result is not checked further; control goes back to the transfer, which reports its own
  // error if the descriptor is still not usable.
  while (::poll(&p, 1, -1) < 0 && errno == EINTR) {
  }
}

// The shared loop: `transfer(buffer, count, done)` moves up to `count` bytes
// and answers as read()/write() do.
template <typename Transfer>
ssize_t moveAll(int fd, char* buffer, std::size_t size, short events, bool stopAtZero, Transfer&& transfer) {
  std::size_t done = 0;
  while (done < size) {
    // done is passed so that the positional calls advance their offset: at offset 100, after a
    // first pwrite of 30 bytes, the next call writes at 130.
    const ssize_t n = transfer(buffer + done, size - done, done);
    if (n > 0) {
      done += static_cast<std::size_t>(n);
    } else if (n == 0) {
      // For reads, zero means the end of the file: asking for 10 bytes of a 4-byte file returns 4.
      if (stopAtZero) break;
      errno = ENOSPC;
      return -1;
    } else if (errno == EAGAIN || errno == EWOULDBLOCK) {
      waitFor(fd, events);
    } else if (errno != EINTR) {
      return -1;
    }
  }
  return static_cast<ssize_t>(done);
}

}  // namespace

bool writeAll(int fd, const void* data, std::size_t size) {
  char* bytes = static_cast<char*>(const_cast<void*>(data));
  return moveAll(fd, bytes, size, POLLOUT, false,
                 [fd](char* p, std::size_t n, std::size_t) { return ::write(fd, p, n); }) >= 0;
}

bool writeAllAt(int fd, const void* data, std::size_t size, off_t offset) {
  char* bytes = static_cast<char*>(const_cast<void*>(data));
  return moveAll(fd, bytes, size, POLLOUT, false, [fd, offset](char* p, std::size_t n, std::size_t done) {
           return ::pwrite(fd, p, n, offset + static_cast<off_t>(done));
         }) >= 0;
}

ssize_t readFull(int fd, void* buffer, std::size_t size) {
  return moveAll(fd, static_cast<char*>(buffer), size, POLLIN, true,
                 [fd](char* p, std::size_t n, std::size_t) { return ::read(fd, p, n); });
}

ssize_t readFullAt(int fd, void* buffer, std::size_t size, off_t offset) {
  return moveAll(fd, static_cast<char*>(buffer), size, POLLIN, true,
                 [fd, offset](char* p, std::size_t n, std::size_t done) {
                   return ::pread(fd, p, n, offset + static_cast<off_t>(done));
                 });
}

}  // namespace halvane
