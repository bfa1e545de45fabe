// Streaming encryption and decryption of age v1 files with one scrypt
// passphrase recipient, binary or ASCII-armored.
//
// The payload goes through in batches of up to 32 chunks of 64 KiB, two
// buffers of about 2 MiB in all: while one batch is encrypted or decrypted in
// place (on the calling thread and one helper thread, which take chunks in
// turn), the calling thread writes the batch before it and reads the batch
// after it. A batch is read with one chunk more than it holds, so that the
// last chunk of the stream is known when it is reached; that extra chunk opens
// the next batch. A decrypted chunk is written only once its tag verified.
// Encryption into a regular file does not wait for scrypt: the payload goes
// in behind the header's known length while scrypt runs on a thread of its
// own, and the header is written last.
#include "age/age_format.h"

#include "base/ascii.h"

#include "age/age_header.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>

#include <openssl/crypto.h>
#include <openssl/rand.h>

namespace halvane::age {

using namespace detail;

namespace {

constexpr std::size_t kSealedChunkSize = kChunkSize + kTagSize;
constexpr std::size_t kBatchChunks = 32;
constexpr std::size_t kHelperFrom = 4;  // chunks in a batch before the helper thread joins in
constexpr std::size_t kTextBufferSize = 64 * 1024;
constexpr std::size_t kArmorColumns = 64;
constexpr std::size_t kArmorLineBytes = kArmorColumns / 4 * 3;
constexpr std::size_t kNoFailure = SIZE_MAX;
constexpr const char* kCauseBadArmor = "the ASCII armor is damaged or was changed";
// Bytes a write call hands to the kernel at the most. Larger writes get the
// page cache's largest folios, which were often much slower to fill: on the
// benchmark machine, writes of 2 MiB took from 0.25 to 0.9 s a GiB, writes of
// 512 KiB and less a steady 0.24 s.
constexpr std::size_t kWriteSize = 512 * 1024;
constexpr int kWriteParts = 16;

// Thrown inside this file; the public functions return its outcome.
struct Stop {
  Outcome outcome;
};
[[noreturn]] void stop(Status status, std::string cause, int error = 0) {
  throw Stop{{status, std::move(cause), error}};
}
[[noreturn]] void stop(const Outcome& outcome) { throw Stop{outcome}; }
[[noreturn]] void damaged(const char* cause = kCauseDamaged) { stop(Status::Damaged, cause); }
[[noreturn]] void systemError(Status status, int error) { stop(status, std::strerror(error), error); }


// ---------------------------------------------------------------- input

class Source {
 public:
  virtual ~Source() = default;
  // Up to `size` bytes; 0 only at the end.
  virtual std::size_t read(unsigned char* data, std::size_t size) = 0;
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

class FdSource final : public RawSource {
 public:
  explicit FdSource(int fd) : fd_(fd) {}
  std::size_t read(unsigned char* data, std::size_t size) override {
    for (;;) {
      ssize_t got = ::read(fd_, data, size);
      if (got >= 0) {
        consumed_ += got;
        return static_cast<std::size_t>(got);
      }
      if (errno != EINTR) systemError(Status::ReadError, errno);
    }
  }

 private:
  int fd_;
};

class MemorySource final : public RawSource {
 public:
  explicit MemorySource(std::string_view bytes) : rest_(bytes) {}
  std::size_t read(unsigned char* data, std::size_t size) override {
    std::size_t n = std::min(size, rest_.size());
    if (n > 0) std::memcpy(data, rest_.data(), n);
    rest_.remove_prefix(n);
    consumed_ += static_cast<int64_t>(n);
    return n;
  }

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
  bool refill() {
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
  // Appends through the next line feed to `line`; false at the end of the
  // input before one, or once `line` is longer than `limit`.
  bool readLine(std::string& line, std::size_t limit) {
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

  std::size_t read(unsigned char* data, std::size_t size) override {
    if (begin_ == end_) {
      if (size >= kTextBufferSize) return in_.read(data, size);
      if (!refill()) return 0;
    }
    std::size_t n = std::min(size, end_ - begin_);
    std::memcpy(data, buffer_.get() + begin_, n);
    begin_ += n;
    return n;
  }

 private:
  Source& in_;
  std::unique_ptr<char[]> buffer_;
  std::size_t begin_ = 0, end_ = 0;
};

// The bytes inside the ASCII armor. Blanks may come before the begin line
// and after the end line; in between, lines end in LF or CR LF, every line of
// base64 but the last has 64 columns, and the base64 is canonical and padded.
class ArmorSource final : public Source {
 public:
  explicit ArmorSource(BufferedSource& text) : text_(text) {
    if (!skipBlanks()) damaged(kCauseNotAge);
    std::string_view line;
    bool terminated = false;
    takeLine(line, terminated);
    if (line != kArmorBegin || !terminated)
      damaged(line.starts_with(kArmorBegin.substr(0, 14)) ? kCauseBadArmor : kCauseNotAge);
  }

  std::size_t read(unsigned char* data, std::size_t size) override {
    std::size_t done = 0;
    while (done < size) {
      if (pendingBegin_ < pendingEnd_) {
        std::size_t n = std::min(size - done, pendingEnd_ - pendingBegin_);
        std::memcpy(data + done, pending_ + pendingBegin_, n);
        pendingBegin_ += n;
        done += n;
      } else if (ended_) {
        break;
      } else if (size - done >= kArmorLineBytes) {
        done += nextLine(data + done);
      } else {
        pendingBegin_ = 0;
        pendingEnd_ = nextLine(pending_);
      }
    }
    return done;
  }

 private:
  // Skips blanks; false when only blanks were left.
  bool skipBlanks() {
    for (;;) {
      std::string_view have = text_.available();
      std::size_t n = 0;
      while (n < have.size() && isBlankOrLineEnd(have[n])) ++n;
      text_.consume(n);
      if (n < have.size()) return true;
      if (!text_.refill()) return false;
    }
  }

  // The next line without its LF or CR LF; `terminated` false when the input
  // ended without one. False at the end of the input.
  bool takeLine(std::string_view& line, bool& terminated) {
    constexpr std::size_t kLongest = kArmorColumns + 2;  // longer than the begin and end lines too
    for (;;) {
      std::string_view have = text_.available();
      std::size_t feed = have.substr(0, kLongest).find('\n');
      if (feed != std::string_view::npos) {
        line = have.substr(0, feed);
        if (line.ends_with('\r')) line.remove_suffix(1);
        text_.consume(feed + 1);
        terminated = true;
        return true;
      }
      if (have.size() >= kLongest) damaged(kCauseBadArmor);
      if (!text_.refill()) {
        if (have.empty()) return false;
        line = have;
        text_.consume(have.size());
        terminated = false;
        return true;
      }
    }
  }

  // Decodes the next line to `out` (room for kArmorLineBytes); 0 at the end line.
  std::size_t nextLine(unsigned char* out) {
    std::string_view line;
    bool terminated = false;
    if (!takeLine(line, terminated)) damaged(kCauseTruncated);
    if (line == kArmorEnd) {
      // Only blanks may follow, up to the end of the input.
      if (skipBlanks()) damaged("there is text after the end of the ASCII armor");
      ended_ = true;
      return 0;
    }
    // A short or padded line is the last one, right before the end line.
    if (sawLastLine_ || !terminated || line.empty() || line.size() > kArmorColumns) damaged(kCauseBadArmor);
    sawLastLine_ = line.size() < kArmorColumns || line.ends_with('=');
    std::ptrdiff_t n = decodeBase64To(line, out, true);
    if (n < 0) damaged(kCauseBadArmor);
    return static_cast<std::size_t>(n);
  }

  BufferedSource& text_;
  unsigned char pending_[kArmorLineBytes];
  std::size_t pendingBegin_ = 0, pendingEnd_ = 0;
  bool sawLastLine_ = false;
  bool ended_ = false;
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
// (without moving the file's position).
class FdSink final : public Sink {
 public:
  explicit FdSink(int fd, std::optional<off_t> at = std::nullopt) : fd_(fd), at_(at) {}
  void write(const unsigned char* data, std::size_t size) override {
    iovec part{const_cast<unsigned char*>(data), size};
    write(&part, 1);
  }
  // Writes every part, again after short writes and interruptions, at most
  // kWriteSize bytes a call.
  void write(iovec* parts, int count) override {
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

// Base64 lines of 64 columns between the begin and end lines, as the armor wants them.
class ArmorSink final : public Sink {
 public:
  explicit ArmorSink(Sink& out) : out_(out), text_(new char[kTextBufferSize]) {
    append(kArmorBegin);
    append("\n");
  }
  void write(const unsigned char* data, std::size_t size) override {
    while (size > 0) {
      if (pending_ > 0 || size < kArmorLineBytes) {
        std::size_t n = std::min(size, kArmorLineBytes - pending_);
        std::memcpy(line_ + pending_, data, n);
        pending_ += n;
        data += n;
        size -= n;
        if (pending_ == kArmorLineBytes) line(line_, kArmorLineBytes);
      } else {
        line(data, kArmorLineBytes);
        data += kArmorLineBytes;
        size -= kArmorLineBytes;
      }
    }
  }
  void finish() override {
    if (pending_ > 0) line(line_, pending_);
    append(kArmorEnd);
    append("\n");
    flush();
    out_.finish();
  }
  using Sink::write;

 private:
  void line(const unsigned char* data, std::size_t size) {
    if (used_ + kArmorColumns + 1 > kTextBufferSize) flush();
    used_ += encodeBase64To(data, size, text_.get() + used_, true);
    text_[used_++] = '\n';
    pending_ = 0;
  }
  void append(std::string_view s) {
    if (used_ + s.size() > kTextBufferSize) flush();
    std::memcpy(text_.get() + used_, s.data(), s.size());
    used_ += s.size();
  }
  void flush() {
    out_.write(reinterpret_cast<const unsigned char*>(text_.get()), used_);
    used_ = 0;
  }

  Sink& out_;
  std::unique_ptr<char[]> text_;
  std::size_t used_ = 0;
  unsigned char line_[kArmorLineBytes];
  std::size_t pending_ = 0;
};

// ---------------------------------------------------------------- payload

enum class Direction { Encrypt, Decrypt };

// Input bytes of a full chunk, and the slot a chunk takes in a batch (where
// it is encrypted or decrypted in place; a sealed chunk fills its slot).
std::size_t fullInput(Direction d) { return d == Direction::Encrypt ? kChunkSize : kSealedChunkSize; }

struct Batch {
  std::unique_ptr<unsigned char[]> data{new unsigned char[(kBatchChunks + 1) * kSealedChunkSize]};
  std::size_t chunks = 0;
  std::size_t lastSize = 0;  // input bytes of the last chunk
  bool endsStream = false;   // its last chunk is the last of the stream
  uint64_t firstCounter = 0;
  int64_t consumed = 0;      // input bytes read once this batch was
  std::atomic<std::size_t> next{0};
  std::atomic<std::size_t> firstFailure{kNoFailure};

  unsigned char* slot(std::size_t i) { return data.get() + i * kSealedChunkSize; }
  std::size_t inputSize(std::size_t i, Direction d) const { return i + 1 == chunks ? lastSize : fullInput(d); }
  bool isLast(std::size_t i) const { return endsStream && i + 1 == chunks; }
};

// Encrypts or decrypts the chunks of a batch that no other thread took.
void work(Batch& batch, ChunkCipher& cipher, Direction direction) {
  for (std::size_t i; (i = batch.next.fetch_add(1)) < batch.chunks;) {
    uint64_t counter = batch.firstCounter + i;
    std::size_t size = batch.inputSize(i, direction);
    bool last = batch.isLast(i);
    bool ok = direction == Direction::Encrypt
                  ? cipher.seal(counter, last, batch.slot(i), size)
                  // an empty last chunk only for an empty file
                  : !(last && size == kTagSize && counter != 0) && cipher.open(counter, last, batch.slot(i), size);
    if (!ok) {
      std::size_t seen = batch.firstFailure.load();
      while (i < seen && !batch.firstFailure.compare_exchange_weak(seen, i)) {
      }
    }
  }
}

// Why chunk i did not open: a chunk that opens with the other last-chunk flag
// shows a stream cut at a chunk's end, or one that goes on after its end.
const char* explainFailure(Batch& batch, std::size_t i, ChunkCipher& cipher) {
  uint64_t counter = batch.firstCounter + i;
  std::size_t size = batch.inputSize(i, Direction::Decrypt);
  bool last = batch.isLast(i);
  if (size < kTagSize) return kCauseTruncated;
  if (last && size == kTagSize && counter != 0) return kCauseDamaged;
  // The failed attempt left the chunk XORed with its key stream; a seal with
  // the same nonce XORs it back (and writes a tag, so the stored one is kept).
  unsigned char* data = batch.slot(i);
  std::size_t plain = size - kTagSize;
  unsigned char tag[kTagSize];
  std::memcpy(tag, data + plain, kTagSize);
  bool restored = cipher.seal(counter, last, data, plain);
  std::memcpy(data + plain, tag, kTagSize);
  if (restored && cipher.open(counter, !last, data, size)) return last ? kCauseTruncated : kCauseExtended;
  return kCauseDamaged;
}

// The second thread: works on the batch it is given, with its own cipher.
class Helper {
 public:
  Helper(const Key& key, Direction direction) : cipher_(key), direction_(direction), thread_([this] { loop(); }) {}
  ~Helper() {
    {
      std::lock_guard lock(mutex_);
      quit_ = true;
    }
    changed_.notify_all();
    thread_.join();
  }
  void start(Batch& batch) {
    {
      std::lock_guard lock(mutex_);
      job_ = &batch;
    }
    changed_.notify_all();
  }
  void wait() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return job_ == nullptr; });
  }

 private:
  void loop() {
    for (;;) {
      Batch* batch;
      {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return job_ != nullptr || quit_; });
        if (job_ == nullptr) return;
        batch = job_;
      }
      work(*batch, cipher_, direction_);
      {
        std::lock_guard lock(mutex_);
        job_ = nullptr;
      }
      changed_.notify_all();
    }
  }

  ChunkCipher cipher_;
  Direction direction_;
  std::mutex mutex_;
  std::condition_variable changed_;
  Batch* job_ = nullptr;
  bool quit_ = false;
  std::thread thread_;  // last: starts once the rest is ready
};

class Payload {
 public:
  // `helperAllowed`, when given, says when the second core is free for the helper thread.
  Payload(Direction direction, Source& in, Sink& out, const Key& key, const RawSource& raw, int64_t total,
          const Callbacks& callbacks, const std::atomic<bool>* helperAllowed = nullptr)
      : direction_(direction), in_(in), out_(out), key_(key), cipher_(key), raw_(raw), total_(total),
        callbacks_(callbacks), helperAllowed_(helperAllowed) {}

  void run() {
    Batch first, second;
    std::optional<Helper> helper;  // after the batches: it stops before they go
    bool helperFailed = false;
    Batch* current = &first;
    Batch* spare = &second;
    bool spareToWrite = false;
    fill(*current, nullptr);
    uint64_t counter = 0;
    for (;;) {
      current->firstCounter = counter;
      bool helped = false;
      if (current->chunks >= kHelperFrom && !helperFailed && (!helperAllowed_ || helperAllowed_->load())) {
        try {
          if (!helper) helper.emplace(key_, direction_);
          helper->start(*current);
          helped = true;
        } catch (const std::system_error&) {
          helperFailed = true;  // no second thread: the calling one does it all
        }
      }
      if (spareToWrite) write(*spare, spare->chunks);
      if (!current->endsStream) fill(*spare, current);
      work(*current, cipher_, direction_);
      if (helped) helper->wait();

      std::size_t failure = current->firstFailure.load();
      if (failure != kNoFailure && direction_ == Direction::Encrypt) stop(Status::Failed, "the encryption failed");
      if (failure != kNoFailure) {
        write(*current, failure);  // the chunks before it did verify
        damaged(explainFailure(*current, failure, cipher_));
      }
      counter += current->chunks;
      if (callbacks_.progress) callbacks_.progress(current->consumed, total_);
      if (current->endsStream) {
        write(*current, current->chunks);
        return;
      }
      if (callbacks_.cancelled && callbacks_.cancelled()) stop(Status::Cancelled, "cancelled");
      std::swap(current, spare);
      spareToWrite = true;
    }
  }

 private:
  // Reads the next batch; `previous` hands over the chunk it read ahead.
  void fill(Batch& batch, Batch* previous) {
    std::size_t full = fullInput(direction_);
    std::size_t slot = 0, partial = 0;
    if (previous) std::memcpy(batch.slot(slot++), previous->slot(kBatchChunks), full);
    for (; slot <= kBatchChunks; ++slot) {
      partial = in_.readFull(batch.slot(slot), full);
      if (partial < full) break;
    }
    batch.endsStream = slot <= kBatchChunks;
    if (!batch.endsStream) {
      batch.chunks = kBatchChunks;
      batch.lastSize = full;
    } else if (partial > 0 || slot == 0) {  // an empty stream still has one (empty) chunk
      batch.chunks = slot + 1;
      batch.lastSize = partial;
    } else {
      batch.chunks = slot;
      batch.lastSize = full;
    }
    batch.consumed = raw_.consumed();
    batch.next = 0;
    batch.firstFailure = kNoFailure;
  }

  // Writes the first `count` chunks of a processed batch.
  void write(Batch& batch, std::size_t count) {
    if (count == 0) return;
    if (direction_ == Direction::Encrypt) {
      // Sealed chunks fill their slots: the output is one run.
      out_.write(batch.slot(0), (count - 1) * kSealedChunkSize + batch.inputSize(count - 1, direction_) + kTagSize);
      return;
    }
    // A last batch may hold the chunk read ahead as well: up to one more.
    iovec parts[kBatchChunks + 1];
    for (std::size_t i = 0; i < count; ++i)
      parts[i] = {batch.slot(i), batch.inputSize(i, direction_) - kTagSize};
    out_.write(parts, static_cast<int>(count));
  }

  Direction direction_;
  Source& in_;
  Sink& out_;
  const Key& key_;
  ChunkCipher cipher_;
  const RawSource& raw_;
  int64_t total_;
  const Callbacks& callbacks_;
  const std::atomic<bool>* helperAllowed_;
};

// ---------------------------------------------------------------- the two directions

void checkCancelled(const Callbacks& callbacks) {
  if (callbacks.cancelled && callbacks.cancelled()) stop(Status::Cancelled, "cancelled");
}

void randomBytes(unsigned char* data, std::size_t size) {
  if (RAND_bytes(data, static_cast<int>(size)) != 1) stop(Status::Failed, "no random numbers");
}

void payloadKey(const FileKey& fileKey, const unsigned char (&nonce)[kNonceSize], Key& key) {
  if (!deriveKey(fileKey, std::string_view(reinterpret_cast<const char*>(nonce), kNonceSize), "payload", key))
    stop(Status::Failed, "the payload key could not be derived");
}

// Erases a key when it goes out of scope, however that happens.
template <class K>
struct Wiped : K {
  ~Wiped() { OPENSSL_cleanse(this->data(), this->size()); }
};

// `positioned`: a regular file, written from its position onwards, where the
// payload may go in before the header. Then scrypt runs on a thread of its
// own while the calling thread encrypts the payload, which takes only the
// file key; the header is written last, before the payload, and the file's
// position is left at the end as if all had been written in order.
void encryptStream(RawSource& in, int64_t total, Sink& out, int positioned, std::string_view passphrase,
                   int workFactor, bool armor, const Callbacks& callbacks) {
  if (workFactor < kMinWorkFactor) stop(Status::Failed, "the work factor must be at least 1");
  if (workFactor > kMaxWorkFactor)
    stop(Status::TooCostly,
         "the work factor " + std::to_string(workFactor) + " is above " + std::to_string(kMaxWorkFactor));
  Wiped<FileKey> fileKey;
  randomBytes(fileKey.data(), fileKey.size());
  unsigned char nonce[kNonceSize];
  randomBytes(nonce, sizeof nonce);
  Wiped<Key> key;
  payloadKey(fileKey, nonce, key);
  std::string header;

  off_t start = positioned >= 0 && !armor ? lseek(positioned, 0, SEEK_CUR) : -1;
  if (start >= 0) {
    checkCancelled(callbacks);
    off_t payloadStart = start + static_cast<off_t>(headerSize(workFactor));
    FdSink payload(positioned, payloadStart);
    Outcome wrapped;
    std::atomic<bool> scryptDone{false};
    {
      std::jthread scrypt([&] {
        wrapped = buildHeader(fileKey, passphrase, workFactor, header);
        scryptDone = true;
      });
      payload.write(nonce, sizeof nonce);
      Payload(Direction::Encrypt, in, payload, key, in, total, callbacks, &scryptDone).run();
    }
    if (!wrapped.ok()) stop(wrapped);
    if (start + static_cast<off_t>(header.size()) != payloadStart) stop(Status::Failed, "the header size changed");
    FdSink(positioned, start).write(header);
    if (lseek(positioned, payloadStart + payload.written(), SEEK_SET) < 0) systemError(Status::WriteError, errno);
    return;
  }

  if (Outcome o = buildHeader(fileKey, passphrase, workFactor, header); !o.ok()) stop(o);
  checkCancelled(callbacks);
  std::optional<ArmorSink> armored;
  Sink& sink = armor ? armored.emplace(out) : out;
  sink.write(header);
  sink.write(nonce, sizeof nonce);
  Payload(Direction::Encrypt, in, sink, key, in, total, callbacks).run();
  sink.finish();
}

// The header, read line by line up to its MAC line.
std::string readHeader(BufferedSource& in) {
  std::string header;
  std::size_t limit = kVersionLine.size();
  bool complete = in.readLine(header, limit);
  if (!header.starts_with(kVersionPrefix)) damaged(kCauseNotAge);
  if (complete && header != kVersionLine) damaged(kCauseOtherVersion);
  for (limit = kMaxHeaderSize; complete;) {
    std::size_t start = header.size();
    complete = in.readLine(header, limit);
    if (complete && std::string_view(header).substr(start).starts_with("---")) return header;
  }
  damaged(header.size() > limit ? kCauseDamaged : kCauseTruncated);
}

void decryptStream(RawSource& raw, int64_t total, Sink& out, std::string_view passphrase, int maxWorkFactor,
                   const Callbacks& callbacks) {
  BufferedSource text(raw);
  if (!text.refill()) damaged(kCauseNotAge);
  std::optional<ArmorSource> armor;
  std::optional<BufferedSource> dearmored;
  BufferedSource* in = &text;
  char first = text.available()[0];
  if (first != kVersionPrefix[0]) {
    if (first != '-' && !isBlankOrLineEnd(first)) damaged(kCauseNotAge);
    in = &dearmored.emplace(armor.emplace(text));
  }

  Header header;
  if (Outcome o = parseHeader(readHeader(*in), header, maxWorkFactor); !o.ok()) stop(o);
  checkCancelled(callbacks);
  Wiped<FileKey> fileKey;
  if (Outcome o = unwrapFileKey(header, passphrase, fileKey); !o.ok()) stop(o);
  if (!macMatches(header, fileKey)) damaged();
  unsigned char nonce[kNonceSize];
  if (in->readFull(nonce, sizeof nonce) < sizeof nonce) damaged(kCauseTruncated);
  Wiped<Key> key;
  payloadKey(fileKey, nonce, key);
  checkCancelled(callbacks);
  Payload(Direction::Decrypt, *in, out, key, raw, total, callbacks).run();
}

template <class F>
Outcome guarded(F&& f) {
  try {
    f();
    return {};
  } catch (const Stop& s) {
    return s.outcome;
  } catch (const std::bad_alloc&) {
    return {Status::Failed, "out of memory"};
  } catch (const std::exception& e) {
    return {Status::Failed, e.what()};
  }
}

// The bytes left in a regular file from its current position; -1 for anything else.
int64_t remainingSize(int fd) {
  struct stat st {};
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return -1;
  off_t at = lseek(fd, 0, SEEK_CUR);
  return at < 0 || at > st.st_size ? int64_t{st.st_size} : int64_t{st.st_size - at};
}

// A regular file not opened for appending: writes may go to any offset.
bool canWriteAhead(int fd) {
  struct stat st {};
  int flags = fcntl(fd, F_GETFL);
  return fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && flags >= 0 && !(flags & O_APPEND);
}

}  // namespace

bool looksLikeAge(std::string_view head) {
  if (head.starts_with(kVersionLine)) return true;
  std::size_t start = 0;
  while (start < head.size() && isBlankOrLineEnd(head[start])) ++start;
  return head.substr(start).starts_with(kArmorBegin);
}

Outcome encryptFile(int in, int out, std::string_view passphrase, int workFactor, bool armor,
                    const Callbacks& callbacks) {
  FdSource source(in);
  FdSink sink(out);
  return guarded([&] {
    encryptStream(source, remainingSize(in), sink, canWriteAhead(out) ? out : -1, passphrase, workFactor, armor,
                  callbacks);
  });
}

Outcome decryptFile(int in, int out, std::string_view passphrase, const Callbacks& callbacks) {
  FdSource source(in);
  FdSink sink(out);
  return guarded([&] { decryptStream(source, remainingSize(in), sink, passphrase, kMaxWorkFactor, callbacks); });
}

Outcome encryptBytes(std::string_view plain, std::string& out, std::string_view passphrase, int workFactor,
                     bool armor) {
  std::string result;
  MemorySource source(plain);
  StringSink sink(result);
  Outcome o = guarded([&] {
    encryptStream(source, static_cast<int64_t>(plain.size()), sink, -1, passphrase, workFactor, armor, {});
  });
  out = o.ok() ? std::move(result) : std::string();
  return o;
}

Outcome decryptBytes(std::string_view data, std::string& out, std::string_view passphrase) {
  return detail::decryptBytes(data, out, passphrase, kMaxWorkFactor);
}

namespace detail {

Outcome decryptBytes(std::string_view data, std::string& out, std::string_view passphrase, int maxWorkFactor) {
  std::string result;
  MemorySource source(data);
  StringSink sink(result);
  Outcome o = guarded(
      [&] { decryptStream(source, static_cast<int64_t>(data.size()), sink, passphrase, maxWorkFactor, {}); });
  if (!o.ok()) OPENSSL_cleanse(result.data(), result.size());
  out = o.ok() ? std::move(result) : std::string();
  return o;
}

}  // namespace detail

}  // namespace halvane::age
