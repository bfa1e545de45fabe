// Where the age format's bytes come from and go to: file descriptors and
// memory, read through a line buffer, written with vectored writes (also at
// an offset); and how a failure anywhere inside the format's code travels up
// to the public functions of age_format.h (a thrown Stop that carries the
// outcome). For the armor, the payload stream and age_format.cpp; not a
// public interface.
#pragma once

#include "age/age_format.h"
#include "age/age_header.h"

#include <sys/types.h>
#include <sys/uio.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace halvane::age::detail {

// The size of the line buffer in front of an input, and of the armor's text buffer.
inline constexpr std::size_t kTextBufferSize = 64 * 1024;

// Thrown inside the format's code; the public functions return its outcome.
struct Stop {
  Outcome outcome;
};
[[noreturn]] inline void stop(Status status, std::string cause, int error = 0) {
  throw Stop{{status, std::move(cause), error}};
}
[[noreturn]] inline void stop(const Outcome& outcome) { throw Stop{outcome}; }
[[noreturn]] inline void damaged(const char* cause = kCauseDamaged) { stop(Status::Damaged, cause); }
[[noreturn]] inline void systemError(Status status, int error) { stop(status, std::strerror(error), error); }
// Stops with Status::Cancelled when the caller's cancel check says so.
inline void checkCancelled(const Callbacks& callbacks) {
  if (callbacks.cancelled && callbacks.cancelled()) stop(Status::Cancelled, "cancelled");
}

// ---------------------------------------------------------------- input

class Source {
 public:
  virtual ~Source() = default;
  // Up to `size` bytes; 0 only at the end.
  virtual std::size_t read(unsigned char* data, std::size_t size) = 0;
  // `size` bytes, fewer only at the end.
  std::size_t readFull(unsigned char* data, std::size_t size) {
    std::size_t done = 0;
    while (done < size) {
      std::size_t got = read(data + done, size - done);
      if (got == 0) break;
      done += got;
    }
    return done;
  }
};

// The bytes as they come in, counted for the progress.
class RawSource : public Source {
 public:
  int64_t consumed() const { return consumed_; }

 protected:
  int64_t consumed_ = 0;
};

// A file descriptor, read from its position (a read failure stops with ReadError).
class FdSource final : public RawSource {
 public:
  explicit FdSource(int fd) : fd_(fd) {}
  std::size_t read(unsigned char* data, std::size_t size) override;

 private:
  int fd_;
};

class MemorySource final : public RawSource {
 public:
  explicit MemorySource(std::string_view bytes) : rest_(bytes) {}
  std::size_t read(unsigned char* data, std::size_t size) override;

 private:
  std::string_view rest_;
};

// A buffer in front of a source, for reading lines; large reads bypass it.
class BufferedSource final : public Source {
 public:
  explicit BufferedSource(Source& in) : in_(in), buffer_(new char[kTextBufferSize]) {}

  std::string_view available() const { return {buffer_.get() + begin_, end_ - begin_}; }
  void consume(std::size_t n) { begin_ += n; }
  // Reads more behind the unread bytes; false at the end of the input.
  bool refill();
  // Appends through the next line feed to `line`; false at the end of the
  // input before one, or once `line` is longer than `limit`.
  bool readLine(std::string& line, std::size_t limit);

  std::size_t read(unsigned char* data, std::size_t size) override;

 private:
  Source& in_;
  std::unique_ptr<char[]> buffer_;
  std::size_t begin_ = 0, end_ = 0;
};

// ---------------------------------------------------------------- output

class Sink {
 public:
  virtual ~Sink() = default;
  virtual void write(const unsigned char* data, std::size_t size) = 0;
  virtual void write(iovec* parts, int count) {
    for (int i = 0; i < count; ++i) write(static_cast<const unsigned char*>(parts[i].iov_base), parts[i].iov_len);
  }
  virtual void finish() {}
  void write(std::string_view text) { write(reinterpret_cast<const unsigned char*>(text.data()), text.size()); }
};

// Writes in order from the file's position, or with `at` from that offset on
// (without moving the file's position). A write failure stops with WriteError.
class FdSink final : public Sink {
 public:
  explicit FdSink(int fd, std::optional<off_t> at = std::nullopt) : fd_(fd), at_(at) {}
  void write(const unsigned char* data, std::size_t size) override {
    iovec part{const_cast<unsigned char*>(data), size};
    write(&part, 1);
  }
  // Writes every part, again after short writes and interruptions, a bounded
  // number of bytes a call (`parts` is used up on the way).
  void write(iovec* parts, int count) override;
  using Sink::write;
  int64_t written() const { return written_; }

 private:
  int fd_;
  std::optional<off_t> at_;
  int64_t written_ = 0;
};

class StringSink final : public Sink {
 public:
  explicit StringSink(std::string& out) : out_(out) {}
  void write(const unsigned char* data, std::size_t size) override {
    out_.append(reinterpret_cast<const char*>(data), size);
  }
  using Sink::write;

 private:
  std::string& out_;
};

}  // namespace halvane::age::detail
