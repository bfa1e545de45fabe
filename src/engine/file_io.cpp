#include "engine/file_io.h"

#include "base/fd_io.h"
#include "engine/hex.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace halvane::engine {

namespace {
EngineError readError(int error) { return {kReadFile, kTextReadFile, error}; }
EngineError openError(int error) { return {kOpenFile, kTextOpenFile, error}; }
EngineError createError(int error) { return {kCreateFile, kTextCreateFile, error}; }
}  // namespace

FileReader::~FileReader() { close(); }

void FileReader::open(const std::string& path, bool prefetch, bool regularOnly) {
  close();
  hexCode_ = nextHexCode_;  // for this file only, opened or not
  nextHexCode_ = 0;
  // Without waiting for a fifo's writer when only a regular file will do.
  // The flag stays set: reads of a regular file do not heed it (only pipes,
  // sockets and devices do, and those are refused here).
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | (regularOnly ? O_NONBLOCK : 0));
  if (fd < 0) throw openError(errno);
  struct stat st {};
  if (fstat(fd, &st) != 0 || S_ISDIR(st.st_mode) || (regularOnly && !S_ISREG(st.st_mode))) {
    const int error = S_ISDIR(st.st_mode) ? EISDIR : !S_ISREG(st.st_mode) && regularOnly ? 0 : errno;
    ::close(fd);
    throw openError(error);
  }
  fd_ = fd;
  regular_ = S_ISREG(st.st_mode);
  size_ = regular_ ? static_cast<int64_t>(st.st_size) : 0;
  filled_ = 0;
  dev_ = st.st_dev;
  ino_ = st.st_ino;
  holding_ = ended_ = stop_ = false;
  head_ = tail_ = count_ = 0;
  hex_ = HexDecoder();
  consumed_ = 0;
  async_ = prefetch && size_ > static_cast<int64_t>(kChunkSize);
  if (async_) {
    posix_fadvise(fd_, 0, 0, POSIX_FADV_SEQUENTIAL);
    for (auto& s : slots_) s.data.resize(kChunkSize);
    thread_ = std::thread([this] { readAhead(); });
  } else {
    // A small file gets a buffer of its own size (at least 1 KiB): a batch of
    // many small files does not clear and fault in a whole chunk for each.
    const auto wanted = static_cast<size_t>(std::clamp<int64_t>(size_ + 1, 1024, static_cast<int64_t>(kChunkSize)));
    slots_[0].data.resize(wanted);
  }
}

bool FileReader::sameFileAs(const struct stat& st) const { return fd_ >= 0 && st.st_dev == dev_ && st.st_ino == ino_; }

bool FileReader::fill(Slot& slot) {
  size_t got = 0;
  const size_t room = slot.data.size();
  while (got < room) {
    ssize_t r = ::read(fd_, slot.data.data() + got, room - got);
    if (r < 0) {
      if (errno == EINTR) continue;
      slot.length = got;
      slot.failed = true;
      slot.error = errno;
      return false;
    }
    if (r == 0) break;
    got += static_cast<size_t>(r);
    // A regular file that came short of the room once its size was read is
    // at its end: the read that would give 0 is left to the next chunk, which
    // ends the file there (or reads on, should the file have grown).
    if (regular_ && got < room && filled_ + static_cast<int64_t>(got) >= size_) break;
  }
  filled_ += static_cast<int64_t>(got);
  slot.length = slot.raw = got;
  slot.failed = slot.badText = false;
  if (hexCode_ != 0 && got > 0) {
    // In place: each byte is written behind the text it comes from.
    const size_t n = hex_.feed(slot.data.data(), got, slot.data.data());
    if (n == HexDecoder::kInvalid) {
      slot.length = 0;
      slot.badText = true;
      return false;
    }
    slot.length = n;
  }
  return got > 0;
}

void FileReader::readAhead() {
  for (;;) {
    std::unique_lock<std::mutex> lock(mutex_);
    cv_.wait(lock, [&] { return stop_ || count_ < kSlots; });
    if (stop_) return;
    Slot& slot = slots_[tail_];
    lock.unlock();
    bool more = fill(slot);
    lock.lock();
    tail_ = (tail_ + 1) % kSlots;
    ++count_;
    cv_.notify_all();
    if (!more) return;
  }
}

std::span<const uint8_t> FileReader::next() {
  if (fd_ < 0 || ended_) return {};
  if (!async_) {
    Slot& slot = slots_[0];
    if (!fill(slot) && (slot.failed || slot.badText)) {
      ended_ = true;
      if (slot.badText) throw EngineError{hexCode_, nullptr};
      throw readError(slot.error);
    }
    if (slot.raw == 0) ended_ = true;
    consumed_ += static_cast<int64_t>(slot.raw);
    return {slot.data.data(), slot.length};
  }
  std::unique_lock<std::mutex> lock(mutex_);
  if (holding_) {
    head_ = (head_ + 1) % kSlots;
    --count_;
    holding_ = false;
    cv_.notify_all();
  }
  cv_.wait(lock, [&] { return count_ > 0; });
  Slot& slot = slots_[head_];
  holding_ = true;
  if (slot.failed || slot.badText) {
    ended_ = true;
    if (slot.badText) throw EngineError{hexCode_, nullptr};
    throw readError(slot.error);
  }
  if (slot.raw == 0) ended_ = true;
  consumed_ += static_cast<int64_t>(slot.raw);
  return {slot.data.data(), slot.length};
}

void FileReader::close() {
  if (thread_.joinable()) {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      stop_ = true;
    }
    cv_.notify_all();
    thread_.join();
  }
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  for (auto& s : slots_) std::vector<uint8_t>().swap(s.data);
}

FileWriter::~FileWriter() { abandon(); }

void FileWriter::create(const std::string& path, const FileReader* input, bool async, bool hex) {
  abandon();
  struct stat st {};
  if (input && ::stat(path.c_str(), &st) == 0 && input->sameFileAs(st)) throw createError(0);
  // Truncated only when it holds something: truncating a file that is
  // already empty (as the batch creates its outputs) would make some file
  // systems (ext4) flush the whole new content when it is closed.
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
  if (fd < 0) throw createError(errno);
  struct stat now {};
  if (fstat(fd, &now) != 0 || S_ISDIR(now.st_mode) || (now.st_size > 0 && ftruncate(fd, 0) != 0)) {
    const int error = S_ISDIR(now.st_mode) ? EISDIR : errno;
    ::close(fd);
    throw createError(error);
  }
  fd_ = fd;
  failed_ = stop_ = false;
  error_ = 0;
  head_ = tail_ = count_ = 0;
  async_ = async;
  hex_ = hex;
  if (async_) thread_ = std::thread([this] { writeBehind(); });
}

bool FileWriter::writeAll(const uint8_t* p, size_t n) {
  if (halvane::writeAll(fd_, p, n)) return true;
  error_ = errno;
  return false;
}

bool FileWriter::writeOut(const uint8_t* p, size_t n) {
  if (!hex_) return writeAll(p, n);
  constexpr size_t kPiece = 131072;
  if (staging_.size() < 2 * std::min(kPiece, n)) staging_.resize(2 * std::min(kPiece, n));
  for (size_t done = 0; done < n; done += kPiece) {
    size_t piece = std::min(kPiece, n - done);
    hexEncode(p + done, piece, staging_.data());
    if (!writeAll(reinterpret_cast<const uint8_t*>(staging_.data()), 2 * piece)) return false;
  }
  return true;
}

void FileWriter::writeBehind() {
  for (;;) {
    std::unique_lock<std::mutex> lock(mutex_);
    cv_.wait(lock, [&] { return stop_ || count_ > 0; });
    if (count_ == 0) return;  // stopped and drained
    Slot& slot = slots_[head_];
    bool failed = failed_;
    lock.unlock();
    bool ok = failed || writeOut(slot.data.data(), slot.length);
    lock.lock();
    if (!ok) failed_ = true;
    head_ = (head_ + 1) % kSlots;
    --count_;
    cv_.notify_all();
  }
}

uint8_t* FileWriter::buffer(size_t capacity) {
  Slot* slot = &slots_[0];
  if (async_) {
    std::unique_lock<std::mutex> lock(mutex_);
    cv_.wait(lock, [&] { return count_ < kSlots; });
    slot = &slots_[tail_];
  }
  if (slot->data.size() < capacity) slot->data.resize(capacity);
  return slot->data.data();
}

void FileWriter::commit(size_t length) {
  if (!async_) {
    if (!writeOut(slots_[0].data.data(), length)) failed_ = true;
    if (failed_) throw EngineError{kFailed, nullptr, error_};
    return;
  }
  std::lock_guard<std::mutex> lock(mutex_);
  if (failed_) throw EngineError{kFailed, nullptr, error_};
  slots_[tail_].length = length;
  tail_ = (tail_ + 1) % kSlots;
  ++count_;
  cv_.notify_all();
}

void FileWriter::stopThread() {
  if (!thread_.joinable()) return;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stop_ = true;
  }
  cv_.notify_all();
  thread_.join();
}

void FileWriter::finish() {
  stopThread();
  bool ok = !failed_;
  if (fd_ >= 0 && ::close(fd_) != 0 && ok) {
    ok = false;
    error_ = errno;
  }
  fd_ = -1;
  for (auto& s : slots_) std::vector<uint8_t>().swap(s.data);
  if (!ok) throw EngineError{kFailed, nullptr, error_};
}

void FileWriter::abandon() {
  stopThread();
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  for (auto& s : slots_) std::vector<uint8_t>().swap(s.data);
}

}  // namespace halvane::engine
