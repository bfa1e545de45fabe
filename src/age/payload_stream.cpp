// The payload STREAM of an age file.
//
// The payload goes through in batches of up to 32 chunks of 64 KiB, two
// buffers of about 2 MiB in all: while one batch is encrypted or decrypted in
// place (on the calling thread and one helper thread, which take chunks in
// turn), the calling thread writes the batch before it and reads the batch
// after it. A batch is read with one chunk more than it holds, so that the
// last chunk of the stream is known when it is reached; that extra chunk opens
// the next batch. A decrypted chunk is written only once its tag verified.
#include "age/payload_stream.h"

#include <sys/uio.h>

#include <climits>
#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <utility>

namespace halvane::age::detail {

namespace {

constexpr std::size_t kSealedChunkSize = kChunkSize + kTagSize;
constexpr std::size_t kBatchChunks = 32;
constexpr std::size_t kHelperFrom = 4;  // chunks in a batch before the helper thread joins in
constexpr std::size_t kNoFailure = SIZE_MAX;

// Input bytes of a full chunk, and the slot a chunk takes in a batch (where
// it is encrypted or decrypted in place; a sealed chunk fills its slot).
std::size_t fullInput(Direction d) { return d == Direction::Encrypt ? kChunkSize : kSealedChunkSize; }

struct Batch {
  std::unique_ptr<unsigned char[]> data{new unsigned char[(kBatchChunks + 1) * kSealedChunkSize]};
  std::size_t chunks = 0;
  std::size_t lastSize = 0;  // input bytes of the last chunk
  bool endsStream = false;   // its last chunk is the last of the stream
  uint64_t firstCounter = 0;
  int64_t consumed = 0;  // input bytes read once this batch was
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
      : direction_(direction),
        in_(in),
        out_(out),
        key_(key),
        cipher_(key),
        raw_(raw),
        total_(total),
        callbacks_(callbacks),
        helperAllowed_(helperAllowed) {}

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
      checkCancelled(callbacks_);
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
    for (std::size_t i = 0; i < count; ++i) parts[i] = {batch.slot(i), batch.inputSize(i, direction_) - kTagSize};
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

}  // namespace

void streamPayload(Direction direction, Source& in, Sink& out, const Key& key, const RawSource& raw, int64_t total,
                   const Callbacks& callbacks, const std::atomic<bool>* helperAllowed) {
  Payload(direction, in, out, key, raw, total, callbacks, helperAllowed).run();
}

}  // namespace halvane::age::detail
