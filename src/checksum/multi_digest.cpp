#include "checksum/multi_digest.h"

#include "engine/engine_core.h"
#include "engine/file_io.h"
#include "engine/hvhash.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <span>
#include <thread>
#include <vector>

namespace halvane {

namespace {

constexpr std::array<ThvhashTAlgorithm, kChecksumCount> kAlgorithms{haMD5, haSHA1, haSHA256, haSHA384, haSHA512};
constexpr std::array<const char*, kChecksumCount> kNames{"MD5", "SHA-1", "SHA-256", "SHA-384", "SHA-512"};

// Time per byte of each checksum on one core, in relative units (measured:
// hundredths of a second per GiB, with SHA-1 and SHA-256 on the processor's
// SHA instructions), to share them out between the threads.
constexpr std::array<int, kChecksumCount> kCost{118, 50, 52, 88, 87};

// A hash engine component fed with raw bytes. The component's own HashBlock
// takes text, which the engine converts and cuts at the first zero byte; the
// byte form of the same method takes the chunk as it is.
class DigestComponent final : public ThvHash {
 public:
  void feed(const uint8_t* data, size_t n, bool last) {
    if (!m_entry.Do) return;
    void* args[3] = {const_cast<uint8_t*>(data), reinterpret_cast<void*>(static_cast<intptr_t>(last ? 1 : 0)), nullptr};
    int lengths[3] = {static_cast<int>(n), 0, 0};
    check(m_entry.Do(m_ctl, HALVANE_HASH_HASHBLOCK, 2, args, lengths));
  }
};

using Parts = std::vector<DigestComponent*>;

// Feeds the same bytes to each part; stops at the first failure. The parts
// take turns on slices small enough to stay in the core's cache, so that each
// slice comes from memory once however many parts read it.
void feedParts(const Parts& parts, const uint8_t* data, size_t n, bool last) {
  constexpr size_t kSlice = 32 * 1024;
  if (parts.size() < 2 || last) {
    for (DigestComponent* part : parts) part->feed(data, n, last);
    return;
  }
  for (size_t at = 0; at < n; at += kSlice)
    for (DigestComponent* part : parts) part->feed(data + at, std::min(kSlice, n - at), false);
}

// The second thread: feeds its parts each chunk the reading thread posts.
class Helper {
 public:
  ~Helper() {
    if (!thread_.joinable()) return;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      stop_ = true;
    }
    cv_.notify_all();
    thread_.join();
  }

  void post(const Parts& parts, const uint8_t* data, size_t n, bool last) {
    if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
    std::lock_guard<std::mutex> lock(mutex_);
    parts_ = &parts;
    data_ = data;
    n_ = n;
    last_ = last;
    failure_ = nullptr;
    posted_.fetch_add(1);
    cv_.notify_all();
  }

  // Waits until the posted chunk has been fed; hands back its failure.
  std::exception_ptr wait() {
    spinWhile([&] { return finished_.load() != posted_.load(); });
    std::unique_lock<std::mutex> lock(mutex_);
    cv_.wait(lock, [&] { return finished_ == posted_; });
    return failure_;
  }

 private:
  // Both threads have about the same work per chunk, so the other one is
  // usually a few microseconds away: a short spin saves two sleeps and
  // wake-ups per chunk.
  template <typename Busy>
  static void spinWhile(Busy&& busy) {
    for (int i = 0; i < 4096 && busy(); ++i) std::this_thread::yield();
  }

  void run() {
    for (;;) {
      spinWhile([&] { return finished_.load() == posted_.load(); });
      std::unique_lock<std::mutex> lock(mutex_);
      cv_.wait(lock, [&] { return stop_ || finished_ != posted_; });
      if (stop_) return;
      lock.unlock();
      std::exception_ptr failure;
      try {
        feedParts(*parts_, data_, n_, last_);
      } catch (...) {
        failure = std::current_exception();
      }
      lock.lock();
      failure_ = failure;
      finished_.fetch_add(1);
      cv_.notify_all();
    }
  }

  std::thread thread_;
  std::mutex mutex_;
  std::condition_variable cv_;
  const Parts* parts_ = nullptr;
  const uint8_t* data_ = nullptr;
  size_t n_ = 0;
  bool last_ = false;
  std::exception_ptr failure_;
  std::atomic<uint64_t> posted_{0}, finished_{0};  // changed under the mutex, read without it to spin
  bool stop_ = false;
};

bool anyWanted(const ChecksumSet& wanted) {
  return std::any_of(wanted.begin(), wanted.end(), [](bool w) { return w; });
}

void setFailure(ChecksumValues& out, const EHalvaneEngine& e) {
  out.values = {};
  out.error = QString::fromUtf8(e.what());
  out.errorCode = e.Code;
}

// A failure of the engine's file reader, as the component would raise it.
void setFailure(ChecksumValues& out, const engine::EngineError& e) {
  setFailure(out, EhvHash(e.code, e.text ? e.text : ""));
}

}  // namespace

int checksumAlgorithm(ChecksumKind kind) { return kAlgorithms[static_cast<size_t>(kind)]; }
QString checksumName(ChecksumKind kind) { return QString::fromLatin1(kNames[static_cast<size_t>(kind)]); }

struct MultiDigestReader::State {
  std::array<DigestComponent, kChecksumCount> components;
  DigestComponent single;  // hashFileAs
  Helper helper;
  Parts here, there;  // the parts fed on the reading thread and on the helper

  // Shares the wanted checksums out between the two threads so that the
  // busier thread has the least work; an input of one chunk stays on this one.
  void plan(const ChecksumSet& wanted, bool split) {
    unsigned best = 0;  // bit i: checksum i on the helper
    int bestLoad = 0;
    for (unsigned mask = 0; mask < (split ? 1u << kChecksumCount : 1u); ++mask) {
      int load[2] = {0, 0};
      bool valid = true;
      for (size_t i = 0; i < kChecksumCount; ++i) {
        const bool onHelper = mask & (1u << i);
        if (wanted[i])
          load[onHelper] += kCost[i];
        else
          valid = valid && !onHelper;
      }
      const int busier = std::max(load[0], load[1]);
      if (valid && (mask == 0 || busier < bestLoad)) {
        best = mask;
        bestLoad = busier;
      }
    }
    here.clear();
    there.clear();
    for (size_t i = 0; i < kChecksumCount; ++i)
      if (wanted[i]) (best & (1u << i) ? there : here).push_back(&components[i]);
  }

  void feed(const uint8_t* data, size_t n, bool last) {
    if (there.empty()) {
      feedParts(here, data, n, last);
      return;
    }
    helper.post(there, data, n, last);
    std::exception_ptr failure;
    try {
      feedParts(here, data, n, last);
    } catch (...) {
      failure = std::current_exception();
    }
    // The helper is done with the chunk before it may be replaced.
    std::exception_ptr helperFailure = helper.wait();
    if (failure) std::rethrow_exception(failure);
    if (helperFailure) std::rethrow_exception(helperFailure);
  }

  // One pass over the input: `next` hands out chunks, empty at the end, and
  // throws the engine's failure. Any failure is that of the first wanted
  // checksum, whose ComputeHash would have failed the same way, so it and
  // every later one stay empty.
  template <typename Next>
  ChecksumValues run(int64_t total, Next&& next, const ChecksumSet& wanted, const ChecksumProgress& progress) {
    ChecksumValues out;
    if (!anyWanted(wanted)) return out;
    try {
      plan(wanted, total > static_cast<int64_t>(engine::kChunkSize));
      for (size_t i = 0; i < kChecksumCount; ++i)
        if (wanted[i]) components[i].SetAlgorithm(kAlgorithms[i]);  // a fresh digest state
      int64_t done = 0;
      for (std::span<const uint8_t> chunk = next(); !chunk.empty(); chunk = next()) {
        feed(chunk.data(), chunk.size(), false);
        done += static_cast<int64_t>(chunk.size());
        if (progress) progress(done, engine::progressPercent(done, total));
      }
      feed(nullptr, 0, true);
      for (size_t i = 0; i < kChecksumCount; ++i)
        if (wanted[i]) out.values[i] = QByteArray::fromStdString(components[i].HashValueB());  // hexadecimal text
    } catch (const EHalvaneEngine& e) {
      setFailure(out, e);
    } catch (const engine::EngineError& e) {
      setFailure(out, e);
    }
    return out;
  }
};

MultiDigestReader::MultiDigestReader() : d_(std::make_unique<State>()) {}
MultiDigestReader::~MultiDigestReader() = default;

ChecksumValues MultiDigestReader::hashBytes(std::string_view bytes, const ChecksumSet& wanted,
                                            const ChecksumProgress& progress) {
  size_t offset = 0;
  auto next = [&] {
    const size_t n = std::min(engine::kChunkSize, bytes.size() - offset);
    std::span<const uint8_t> chunk(reinterpret_cast<const uint8_t*>(bytes.data()) + offset, n);
    offset += n;
    return chunk;
  };
  return d_->run(static_cast<int64_t>(bytes.size()), next, wanted, progress);
}

ChecksumValues MultiDigestReader::hashFile(const QByteArray& path, const ChecksumSet& wanted,
                                           const ChecksumProgress& progress) {
  // No file named: the engine hashes its (empty) message instead.
  if (path.isEmpty()) return hashBytes({}, wanted, progress);
  if (!anyWanted(wanted)) return {};  // the file is not even opened
  if (static_cast<size_t>(path.size()) > engine::kMaxPathBytes) {
    ChecksumValues out;
    setFailure(out, EhvHash(engine::kPathTooLong, engine::kTextPathTooLong));
    return out;
  }
  // The components keep the default code page, in which the engine's bytes
  // of a path are the file system's. The chunks are read ahead on the
  // reader's own thread into a fixed ring of buffers.
  engine::FileReader reader;
  auto next = [&] { return reader.next(); };
  try {
    reader.open(path.toStdString(), true, true);  // a fifo or a device would never end
  } catch (const engine::EngineError& e) {
    ChecksumValues out;
    setFailure(out, e);
    return out;
  }
  return d_->run(reader.size(), next, wanted, progress);
}

QByteArray MultiDigestReader::hashFileAs(const QByteArray& path, int algorithm, QString& error,
                                         const ChecksumProgress& progress) {
  error.clear();
  ChecksumValues out;
  try {
    if (path.isEmpty() || static_cast<size_t>(path.size()) > engine::kMaxPathBytes)
      throw EhvHash(engine::kOpenFile, engine::kTextOpenFile);
    engine::FileReader reader;
    reader.open(path.toStdString(), true, true);
    DigestComponent& digest = d_->single;
    digest.Config(u"SHA3Version=2");  // SHA-3 as FIPS 202 has it, as other tools print it
    digest.SetAlgorithm(static_cast<ThvhashTAlgorithm>(algorithm));
    int64_t done = 0;
    for (std::span<const uint8_t> chunk = reader.next(); !chunk.empty(); chunk = reader.next()) {
      digest.feed(chunk.data(), chunk.size(), false);
      done += static_cast<int64_t>(chunk.size());
      if (progress) progress(done, engine::progressPercent(done, reader.size()));
    }
    digest.feed(nullptr, 0, true);
    return QByteArray::fromStdString(digest.HashValueB());
  } catch (const EHalvaneEngine& e) {
    setFailure(out, e);
  } catch (const engine::EngineError& e) {
    setFailure(out, e);
  }
  error = out.error;
  return {};
}

ChecksumValues MultiDigestReader::hashFile(const QString& path, const ChecksumSet& wanted,
                                           const ChecksumProgress& progress) {
  DigestComponent& converter = d_->components[0];
  QByteArray bytes;
  try {
    converter.SetInputFile(path.toStdU16String());
    bytes = QByteArray::fromStdString(converter.InputFileB());
    converter.SetInputFile(u"");
  } catch (const EHalvaneEngine& e) {
    ChecksumValues out;
    setFailure(out, e);
    return out;
  }
  return hashFile(bytes, wanted, progress);
}

}  // namespace halvane
