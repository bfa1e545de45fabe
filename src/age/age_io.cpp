// Reading and writing the age format's bytes: descriptors, memory, the line buffer.
#include "age/age_io.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace halvane::age::detail {

namespace {

// Bytes a write call hands to the kernel at the most. Larger writes get the
// page cache's largest folios, which were often much slower to fill: on the
// benchmark machine, writes of 2 MiB took from 0.25 to 0.9 s a GiB, writes of
// 512 KiB and less a steady 0.24 s.
constexpr std::size_t kWriteSize = 512 * 1024;
constexpr int kWriteParts = 16;

}  // namespace

// ---------------------------------------------------------------- input

std::size_t FdSource::read(unsigned char* data, std::size_t size) {
  for (;;) {
    ssize_t got = ::read(fd_, data, size);
    if (got >= 0) {
      consumed_ += got;
      return static_cast<std::size_t>(got);
    }
    if (errno != EINTR) systemError(Status::ReadError, errno);
  }
}

std::size_t MemorySource::read(unsigned char* data, std::size_t size) {
  std::size_t n = std::min(size, rest_.size());
  if (n > 0) std::memcpy(data, rest_.data(), n);
  rest_.remove_prefix(n);
  consumed_ += static_cast<int64_t>(n);
  return n;
}

bool BufferedSource::refill() {
  if (begin_ > 0) {
    std::memmove(buffer_.get(), buffer_.get() + begin_, end_ - begin_);
    end_ -= begin_;
    begin_ = 0;
  }
  if (end_ == kTextBufferSize) return true;
  std::size_t got = in_.read(reinterpret_cast<unsigned char*>(buffer_.get()) + end_, kTextBufferSize - end_);
  end_ += got;
  return got > 0;
}

bool BufferedSource::readLine(std::string& line, std::size_t limit) {
  for (;;) {
    std::string_view have = available();
    std::size_t feed = have.find('\n');
    if (feed != std::string_view::npos) {
      line.append(have.substr(0, feed + 1));
      consume(feed + 1);
      return line.size() <= limit;
    }
    line.append(have);
    consume(have.size());
    if (line.size() > limit || !refill()) return false;
  }
}

std::size_t BufferedSource::read(unsigned char* data, std::size_t size) {
  if (begin_ == end_) {
    if (size >= kTextBufferSize) return in_.read(data, size);
    if (!refill()) return 0;
  }
  std::size_t n = std::min(size, end_ - begin_);
  std::memcpy(data, buffer_.get() + begin_, n);
  begin_ += n;
  return n;
}

// ---------------------------------------------------------------- output

void FdSink::write(iovec* parts, int count) {
  for (;;) {
    while (count > 0 && parts->iov_len == 0) ++parts, --count;
    if (count == 0) return;
    iovec call[kWriteParts];
    int n = 0;
    for (std::size_t bytes = 0; n < count && n < kWriteParts && bytes < kWriteSize; ++n) {
      call[n] = {parts[n].iov_base, std::min(parts[n].iov_len, kWriteSize - bytes)};
      bytes += call[n].iov_len;
    }
    ssize_t done = at_ ? ::pwritev(fd_, call, n, *at_) : ::writev(fd_, call, n);
    if (done < 0 && errno == EINTR) continue;
    if (done <= 0) systemError(Status::WriteError, done < 0 ? errno : ENOSPC);
    written_ += done;
    if (at_) *at_ += done;
    auto left = static_cast<std::size_t>(done);
    for (; count > 0 && left >= parts->iov_len; ++parts, --count) left -= parts->iov_len;
    if (count > 0) {
      parts->iov_base = static_cast<char*>(parts->iov_base) + left;
      parts->iov_len -= left;
    }
  }
}

}  // namespace halvane::age::detail
