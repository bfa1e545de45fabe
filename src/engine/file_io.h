// Chunked file input and output for the engines. Files larger than one chunk
// are read ahead and written behind on helper threads, so that the disk and
// the cipher or digest work at the same time; memory stays fixed.
#pragma once

#include "engine/engine_core.h"
#include "engine/hex.h"

#include <sys/stat.h>
#include <sys/types.h>

#include <array>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <span>
#include <thread>
#include <vector>

namespace halvane::engine {

class FileReader {
 public:
  FileReader() = default;
  ~FileReader();
  FileReader(const FileReader&) = delete;
  FileReader& operator=(const FileReader&) = delete;

  // Opens a regular file for reading; throws 4 when it cannot be opened.
  // With `prefetch`, a file of more than one chunk is read on a helper
  // thread while the caller works on the previous chunk. Without it, each
  // chunk is read on the caller's thread, which keeps it in that core's cache:
  // better for work that is faster than the copy between cores.
  // With `regularOnly`, anything but a regular file (a fifo, a device, a
  // socket) is refused with 4 instead of being read; opening does not wait
  // for a fifo's writer.
  void open(const std::string& path, bool prefetch = true, bool regularOnly = false);
  int64_t size() const { return size_; }
  bool sameFileAs(const struct stat& st) const;
  // The next chunk of at most kChunkSize bytes, empty at the end of the file
  // (when decoding, also for text that gave no bytes: see atEnd()).
  // Valid until the next call. Throws 5 when a read fails.
  std::span<const uint8_t> next();
  bool atEnd() const { return ended_; }
  void close();

  // Makes the next open() read hexadecimal text (HexDecoder's rules) and
  // decode it where it is read, on the helper thread when there is one:
  // next() then gives the bytes, and throws `invalidCode` at text that is not
  // hexadecimal. Only that file: open() ends it.
  void decodeHexWith(int invalidCode) { nextHexCode_ = invalidCode; }
  // Bytes of the file handed out so far (of its text, when decoding).
  int64_t consumed() const { return consumed_; }
  // When decoding, after the end: true when the digits paired up.
  bool hexEven() const { return hex_.even(); }

 private:
  static constexpr size_t kSlots = 4;
  struct Slot {
    std::vector<uint8_t> data;
    size_t length = 0;  // bytes to hand out
    size_t raw = 0;     // bytes read from the file
    bool failed = false;
    bool badText = false;  // decoding: the text is not hexadecimal
    int error = 0;         // errno of the failed read
  };
  void readAhead();
  bool fill(Slot& slot);

  int fd_ = -1;
  int64_t size_ = 0;
  bool regular_ = false;
  int64_t filled_ = 0;  // bytes read from the file (by the thread that fills the slots)
  dev_t dev_ = 0;
  ino_t ino_ = 0;
  bool async_ = false;
  bool holding_ = false;
  bool ended_ = false;
  int nextHexCode_ = 0, hexCode_ = 0;  // 0: no decoding
  HexDecoder hex_;
  int64_t consumed_ = 0;
  std::array<Slot, kSlots> slots_;
  size_t head_ = 0, tail_ = 0, count_ = 0;
  bool stop_ = false;
  std::mutex mutex_;
  std::condition_variable cv_;
  std::thread thread_;
};

class FileWriter {
 public:
  FileWriter() = default;
  ~FileWriter();
  FileWriter(const FileWriter&) = delete;
  FileWriter& operator=(const FileWriter&) = delete;

  // Creates (or truncates) the file; throws 3 when it cannot be created or
  // names the same file as `input`. With `async`, writes happen behind.
  // With `hex`, every byte committed is written as two upper-case hexadecimal
  // digits (encoded piecewise on the writing thread, in a buffer that stays in
  // that core's cache).
  void create(const std::string& path, const FileReader* input, bool async, bool hex = false);
  bool isOpen() const { return fd_ >= 0; }
  // A buffer of at least `capacity` bytes for the next piece of output.
  uint8_t* buffer(size_t capacity);
  // Queues the first `length` bytes of the buffer; throws -1 after a failed write.
  void commit(size_t length);
  // Writes everything still queued and closes; throws -1 when anything failed.
  void finish();
  // Stops and closes without reporting (after another failure).
  void abandon();

 private:
  static constexpr size_t kSlots = 4;
  struct Slot {
    std::vector<uint8_t> data;
    size_t length = 0;
  };
  void writeBehind();
  bool writeAll(const uint8_t* p, size_t n);
  bool writeOut(const uint8_t* p, size_t n);
  void stopThread();

  int fd_ = -1;
  bool async_ = false;
  bool failed_ = false;
  int error_ = 0;  // errno of the first failed write or close
  bool hex_ = false;
  std::vector<char> staging_;
  std::array<Slot, kSlots> slots_;
  size_t head_ = 0, tail_ = 0, count_ = 0;
  bool stop_ = false;
  std::mutex mutex_;
  std::condition_variable cv_;
  std::thread thread_;
};

}  // namespace halvane::engine
