// Files for the tests: a temporary folder, whole-file reads and writes, and
// files in memory, among them sparse ones that stand for very large inputs.
#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace halvane::test {

// A fresh folder below the system's temporary folder ($TMPDIR), removed with
// its content.
class TempDir {
 public:
  explicit TempDir(std::string_view stem = "halvane-test") {
    std::string pattern = (std::filesystem::temp_directory_path() / (std::string(stem) + "-XXXXXX")).string();
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (char* made = mkdtemp(buffer.data())) path_ = made;
  }
  ~TempDir() {
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  bool ok() const { return !path_.empty(); }
  const std::string& path() const { return path_; }
  std::string path(std::string_view name) const { return path_ + "/" + std::string(name); }
  // `data` as the file `name` in the folder; returns its path.
  std::string write(std::string_view name, std::string_view data) const;

 private:
  std::string path_;
};

inline void writeFile(const std::string& path, std::string_view data) {
  std::ofstream f(path, std::ios::binary | std::ios::trunc);
  f.write(data.data(), static_cast<std::streamsize>(data.size()));
  f.close();
  EXPECT_TRUE(f.good()) << "cannot write " << path;
}

inline std::string TempDir::write(std::string_view name, std::string_view data) const {
  std::string file = path(name);
  writeFile(file, data);
  return file;
}

// The whole file; `unreadable` (empty by default) when it cannot be opened.
// Read through stdio, whose reads bypass read() as read_fault.h interposes
// it: the file can be checked while a fault is armed.
inline std::string readFile(const std::string& path, std::string_view unreadable = {}) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return std::string(unreadable);
  std::string out;
  char buffer[1 << 16];
  for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;) out.append(buffer, n);
  std::fclose(f);
  return out;
}

// A file in memory (memfd, a regular file to the code under test): from
// `bytes`, or of `size` bytes that are zeros, held as a hole that takes no
// memory, and then `tail`. It stands for inputs of gigabytes without their
// room on a disk or in the page cache. Code that takes a path opens path().
class MemoryFile {
 public:
  explicit MemoryFile(std::string_view bytes = {}) : fd_(memfd_create("halvane-test", MFD_CLOEXEC)) {
    if (fd_ < 0) {
      problem_ = std::string("memfd_create: ") + std::strerror(errno);
    } else if (!bytes.empty() && ::write(fd_, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) {
      problem_ = std::string("cannot fill a file in memory: ") + std::strerror(errno);
    }
    rewind();
  }
  MemoryFile(int64_t size, std::string_view tail) : MemoryFile() {
    const auto at = static_cast<off_t>(size - static_cast<int64_t>(tail.size()));
    if (problem_.empty() && ftruncate(fd_, static_cast<off_t>(size)) != 0)
      problem_ = "no file of " + std::to_string(size) + " bytes in memory: " + std::strerror(errno);
    else if (problem_.empty() && pwrite(fd_, tail.data(), tail.size(), at) != static_cast<ssize_t>(tail.size()))
      problem_ = std::string("cannot write behind the hole: ") + std::strerror(errno);
  }
  ~MemoryFile() {
    if (fd_ >= 0) ::close(fd_);
  }
  MemoryFile(const MemoryFile&) = delete;
  MemoryFile& operator=(const MemoryFile&) = delete;

  // Why the file could not be made (for a skip message); empty when it was.
  const std::string& problem() const { return problem_; }
  int fd() const { return fd_; }
  std::string path() const { return "/proc/self/fd/" + std::to_string(fd_); }
  void rewind() const { lseek(fd_, 0, SEEK_SET); }
  std::string content() const {
    std::string out(static_cast<size_t>(std::max<off_t>(lseek(fd_, 0, SEEK_END), 0)), '\0');
    EXPECT_EQ(pread(fd_, out.data(), out.size(), 0), static_cast<ssize_t>(out.size()));
    return out;
  }

 private:
  int fd_;
  std::string problem_;
};

}  // namespace halvane::test
