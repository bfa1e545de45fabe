// A pipe read to its end on a thread of its own, each piece handed to a
// visitor: lets a test check gigabytes of output as it streams, without
// storing them. The write end goes to the code under test, as a descriptor
// or as a path (/proc/self/fd/N opens the same pipe).
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <thread>

namespace halvane::test {

class PipeDrain {
 public:
  // `visit` gets each piece and its offset in the stream.
  explicit PipeDrain(std::function<void(std::string_view piece, int64_t offset)> visit) : visit_(std::move(visit)) {
    int fds[2];
    if (pipe(fds) != 0) return;
    read_ = fds[0];
    write_ = fds[1];
    widen(write_);
    thread_ = std::thread([this] { loop(); });
  }
  ~PipeDrain() { finish(); }
  PipeDrain(const PipeDrain&) = delete;
  PipeDrain& operator=(const PipeDrain&) = delete;

  // A pipe of 1 MiB instead of 64 KiB: fewer turns between writer and reader.
  static void widen(int fd) { fcntl(fd, F_SETPIPE_SZ, 1 << 20); }

  bool ok() const { return read_ >= 0; }
  int writeEnd() const { return write_; }
  std::string writePath() const { return "/proc/self/fd/" + std::to_string(write_); }

  // Closes the test's write end, waits for the end of the stream (every
  // other write end closed too) and returns the number of bytes read.
  int64_t finish() {
    if (write_ >= 0) ::close(write_);
    write_ = -1;
    if (thread_.joinable()) thread_.join();
    if (read_ >= 0) ::close(read_);
    read_ = -1;
    return total_;
  }

 private:
  void loop() {
    std::unique_ptr<char[]> buffer(new char[kBuffer]);
    for (;;) {
      ssize_t n = ::read(read_, buffer.get(), kBuffer);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) return;
      visit_(std::string_view(buffer.get(), static_cast<size_t>(n)), total_);
      total_ += n;
    }
  }

  static constexpr size_t kBuffer = 1 << 20;
  std::function<void(std::string_view, int64_t)> visit_;
  int read_ = -1, write_ = -1;
  int64_t total_ = 0;
  std::thread thread_;
};

}  // namespace halvane::test
