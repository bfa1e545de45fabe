#include "checksum/multi_digest.h"

#include "base/ascii.h"
#include "base/usable_cores.h"
#include "engine/digest.h"
#include "engine/engine_core.h"
#include "engine/file_io.h"
#include "engine/hex.h"
#include "engine/hvhash.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstring>
#include <exception>
#include <mutex>
#include <span>
#include <thread>
#include <vector>

namespace halvane {

namespace {

// The reader's checksums: the panel's five through the hash engine
// component, the others through the engine's digests.
struct ChecksumFacts {
  ChecksumKind kind;
  int algorithm;  // ThvhashTAlgorithm, or an id after the engine's last
  engine::DigestKind digest;
  const char* cliName;
  const char* shownName;
  // Time per byte on one core, in relative units (hundredths of a second per
  // GiB, measured with SHA-1 and SHA-256 on the processor's SHA
  // instructions; the seven after the five measured later against MD5 and
  // SHA-512 on the same machine), to share the checksums out between the
  // threads.
  int cost;
};

// Ids after the hash engine's last (haSHA3_512).
constexpr int kFirstLocal = haSHA3_512 + 1;

constexpr std::array<ChecksumFacts, kDigestCount> kChecksums{{
    {ChecksumKind::MD5, haMD5, engine::DigestKind::MD5, "md5", "MD5", 118},
    {ChecksumKind::SHA1, haSHA1, engine::DigestKind::SHA1, "sha1", "SHA-1", 50},
    {ChecksumKind::SHA256, haSHA256, engine::DigestKind::SHA256, "sha256", "SHA-256", 52},
    {ChecksumKind::SHA384, haSHA384, engine::DigestKind::SHA384, "sha384", "SHA-384", 88},
    {ChecksumKind::SHA512, haSHA512, engine::DigestKind::SHA512, "sha512", "SHA-512", 87},
    {ChecksumKind::BLAKE2b512, kFirstLocal, engine::DigestKind::BLAKE2b512, "blake2b-512", "BLAKE2b-512", 86},
    {ChecksumKind::BLAKE2s256, kFirstLocal + 1, engine::DigestKind::BLAKE2s256, "blake2s-256", "BLAKE2s-256", 143},
    {ChecksumKind::SHA512_256, kFirstLocal + 2, engine::DigestKind::SHA512_256, "sha512-256", "SHA-512/256", 87},
    {ChecksumKind::CRC32, kFirstLocal + 3, engine::DigestKind::CRC32, "crc32", "CRC32", 17},
    {ChecksumKind::XXH64, kFirstLocal + 4, engine::DigestKind::XXH64, "xxh64", "XXH64", 5},
    {ChecksumKind::XXH3, kFirstLocal + 5, engine::DigestKind::XXH3, "xxh3", "XXH3-64", 5},
    {ChecksumKind::XXH128, kFirstLocal + 6, engine::DigestKind::XXH128, "xxh128", "XXH3-128", 5},
}};
static_assert(
    [] {
      for (size_t i = 0; i < kChecksums.size(); ++i)
        if (static_cast<size_t>(kChecksums[i].kind) != i) return false;
      return true;
    }(),
    "the table is indexed by ChecksumKind");

const ChecksumFacts& facts(ChecksumKind kind) { return kChecksums[static_cast<size_t>(kind)]; }

// In the table's units: reading a file out of the page cache, and copying
// a chunk that is still in the cache into the helper's ring.
constexpr int kReadCost = 37;
constexpr int kCopyCost = 5;

// Whether any wanted checksum costs more per byte than handing each chunk
// over from the read-ahead thread's core does.
bool worthReadingAhead(const ChecksumSet& wanted) {
  constexpr int kHandOverCost = 10;
  for (size_t i = 0; i < kDigestCount; ++i)
    if (wanted[i] && kChecksums[i].cost > kHandOverCost) return true;
  return false;
}
bool viaComponent(size_t i) { return i < kChecksumCount; }

// One checksum of a run, fed the same bytes as the others.
class Part {
 public:
  virtual ~Part() = default;
  // A fresh state.
  virtual void start() = 0;
  virtual void feed(const uint8_t* data, size_t n, bool last) = 0;
  // The upper-case hexadecimal value, after the last feed.
  virtual QByteArray value() = 0;
};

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

class ComponentPart final : public Part {
 public:
  explicit ComponentPart(ThvhashTAlgorithm algorithm) : algorithm_(algorithm) {}
  void start() override { component_.SetAlgorithm(algorithm_); }
  void feed(const uint8_t* data, size_t n, bool last) override { component_.feed(data, n, last); }
  QByteArray value() override { return QByteArray::fromStdString(component_.HashValueB()); }  // hexadecimal text
  DigestComponent& component() { return component_; }

 private:
  ThvhashTAlgorithm algorithm_;
  DigestComponent component_;
};

class EnginePart final : public Part {
 public:
  explicit EnginePart(engine::DigestKind kind) : digest_(engine::makeDigest(kind)) {}
  void start() override { digest_->finish(scratch_.data()); }  // finishing starts over
  void feed(const uint8_t* data, size_t n, bool) override { digest_->update(data, n); }
  QByteArray value() override {
    digest_->finish(scratch_.data());
    return QByteArray::fromStdString(
        engine::hexEncode(std::string_view(reinterpret_cast<const char*>(scratch_.data()), digest_->size())));
  }

 private:
  std::unique_ptr<engine::Digest> digest_;
  std::array<uint8_t, 64> scratch_{};
};

std::unique_ptr<Part> makePart(size_t i) {
  if (viaComponent(i)) return std::make_unique<ComponentPart>(static_cast<ThvhashTAlgorithm>(kChecksums[i].algorithm));
  return std::make_unique<EnginePart>(kChecksums[i].digest);
}

using Parts = std::vector<Part*>;

// Feeds the same bytes to each part; stops at the first failure. The parts
// take turns on slices small enough to stay in the core's cache, so that each
// slice comes from memory once however many parts read it.
void feedParts(const Parts& parts, const uint8_t* data, size_t n, bool last) {
  constexpr size_t kSlice = 32 * 1024;
  if (parts.size() < 2 || last) {
    for (Part* part : parts) part->feed(data, n, last);
    return;
  }
  for (size_t at = 0; at < n; at += kSlice)
    for (Part* part : parts) part->feed(data + at, std::min(kSlice, n - at), false);
}

// The second thread and the chunks it is behind by. The reading thread copies
// each chunk into the next free slot of a ring and goes on with its own parts;
// the helper feeds its parts from the ring at its own pace. A slot is free
// again once the helper has passed it, so the two threads only wait for each
// other when one is a whole ring ahead, and then they sleep instead of
// spinning.
class Helper {
 public:
  ~Helper() {
    if (!thread_.joinable()) return;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      stop_ = true;
    }
    helperCv_.notify_one();
    thread_.join();
  }

  // Before the first chunk of a run.
  void begin(const Parts& parts) {
    if (!thread_.joinable()) {
      for (Slot& slot : slots_) slot.data.resize(engine::kChunkSize);
      thread_ = std::thread([this] { run(); });
    }
    std::lock_guard<std::mutex> lock(mutex_);
    parts_ = &parts;
    failure_ = nullptr;
  }

  // Hands a copy of a chunk (or the end, with `last`) to the helper; waits
  // while every slot is still ahead of it. False once the helper has failed.
  bool post(const uint8_t* data, size_t n, bool last) {
    std::unique_lock<std::mutex> lock(mutex_);
    if (posted_ - finished_ == kSlots) {
      readerWaits_ = true;
      readerCv_.wait(lock, [&] { return posted_ - finished_ < kSlots; });
      readerWaits_ = false;
    }
    if (failure_) return false;
    Slot& slot = slots_[posted_ % kSlots];
    lock.unlock();
    if (n > 0) std::memcpy(slot.data.data(), data, n);
    slot.length = n;
    slot.last = last;
    lock.lock();
    ++posted_;
    if (helperWaits_) helperCv_.notify_one();
    return true;
  }

  // Waits until the helper has fed every chunk posted; hands back its failure.
  std::exception_ptr finish() {
    std::unique_lock<std::mutex> lock(mutex_);
    readerWaits_ = true;
    readerCv_.wait(lock, [&] { return finished_ == posted_; });
    readerWaits_ = false;
    return failure_;
  }

 private:
  static constexpr uint64_t kSlots = 8;
  struct Slot {
    std::vector<uint8_t> data;
    size_t length = 0;
    bool last = false;
  };

  void run() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
      if (!stop_ && finished_ == posted_) {
        helperWaits_ = true;
        helperCv_.wait(lock, [&] { return stop_ || finished_ != posted_; });
        helperWaits_ = false;
      }
      if (stop_) return;
      const Slot& slot = slots_[finished_ % kSlots];
      const Parts& parts = *parts_;
      const bool skip = failure_ != nullptr;  // after a failure the chunks are only passed
      lock.unlock();
      std::exception_ptr failure;
      if (!skip) {
        try {
          feedParts(parts, slot.data.data(), slot.length, slot.last);
        } catch (...) {
          failure = std::current_exception();
        }
      }
      lock.lock();
      if (failure) failure_ = failure;
      ++finished_;
      if (readerWaits_) readerCv_.notify_one();
    }
  }

  std::array<Slot, kSlots> slots_;
  std::thread thread_;
  std::mutex mutex_;
  std::condition_variable readerCv_, helperCv_;
  const Parts* parts_ = nullptr;
  std::exception_ptr failure_;
  uint64_t posted_ = 0, finished_ = 0;  // chunks handed over and fed
  bool readerWaits_ = false, helperWaits_ = false;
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

int checksumAlgorithm(ChecksumKind kind) { return facts(kind).algorithm; }

std::optional<ChecksumKind> checksumOfAlgorithm(int algorithm) {
  for (const ChecksumFacts& f : kChecksums)
    if (f.algorithm == algorithm) return f.kind;
  return std::nullopt;
}

QString checksumName(ChecksumKind kind) { return QString::fromLatin1(facts(kind).shownName); }
const char* checksumCliName(ChecksumKind kind) { return facts(kind).cliName; }

std::optional<ChecksumKind> checksumByCliName(std::string_view name) {
  for (const ChecksumFacts& f : kChecksums)
    if (equalsNoCase(name, f.cliName)) return f.kind;
  return std::nullopt;
}

struct MultiDigestReader::State {
  State() {
    for (size_t i = 0; i < kDigestCount; ++i) parts[i] = makePart(i);
  }
  std::array<std::unique_ptr<Part>, kDigestCount> parts;
  DigestComponent single;  // hashFileAs
  Helper helper;
  Parts here, there;  // the parts fed on the reading thread and on the helper

  // Shares the wanted checksums out between the two threads so that the
  // busier thread has the least work; `ownCost` is this thread's work besides
  // its checksums (reading, and copying for the helper). An input of one
  // chunk stays on this thread, as does everything when the process may use
  // only one core.
  void plan(const ChecksumSet& wanted, bool split, int ownCost) {
    // Pinned to one core, a second thread would only take turns with the first.
    static const bool twoCores = usableCores() > 1;
    const unsigned share = split && twoCores ? helperShare(wanted, ownCost) : 0;
    here.clear();
    there.clear();
    for (size_t i = 0; i < kDigestCount; ++i)
      if (wanted[i]) (share & (1u << i) ? there : here).push_back(parts[i].get());
  }

  // The wanted checksums that go to the helper (bit i: checksum i), found
  // among every way of sharing them out; kept for the next input, which
  // usually wants the same.
  unsigned helperShare(const ChecksumSet& wanted, int ownCost) {
    unsigned wantedBits = 0;
    for (size_t i = 0; i < kDigestCount; ++i)
      if (wanted[i]) wantedBits |= 1u << i;
    if (wantedBits == shareFor_ && ownCost == shareCost_) return share_;
    unsigned best = 0;
    int bestLoad = 0;
    for (unsigned mask = wantedBits;; mask = (mask - 1) & wantedBits) {  // every subset, down to none
      int load[2] = {mask != 0 ? ownCost : 0, 0};
      for (size_t i = 0; i < kDigestCount; ++i)
        if (wantedBits & (1u << i)) load[(mask >> i) & 1u] += kChecksums[i].cost;
      const int busier = std::max(load[0], load[1]);
      if (mask == wantedBits || busier <= bestLoad) {  // ties go to fewer on the helper
        best = mask;
        bestLoad = busier;
      }
      if (mask == 0) break;
    }
    shareFor_ = wantedBits;
    shareCost_ = ownCost;
    share_ = best;
    return best;
  }
  unsigned shareFor_ = ~0u, share_ = 0;
  int shareCost_ = 0;

  // Whether a large input with these checksums is shared with the helper.
  bool splits(const ChecksumSet& wanted, int ownCost) {
    plan(wanted, true, ownCost);
    return !there.empty();
  }

  template <typename Next>
  void feedAll(int64_t total, Next&& next, const ChecksumProgress& progress) {
    int64_t done = 0;
    auto advance = [&](size_t n) {
      done += static_cast<int64_t>(n);
      if (progress) progress(done, engine::progressPercent(done, total));
    };
    if (there.empty()) {
      for (std::span<const uint8_t> chunk = next(); !chunk.empty(); chunk = next()) {
        feedParts(here, chunk.data(), chunk.size(), false);
        advance(chunk.size());
      }
      feedParts(here, nullptr, 0, true);
      return;
    }
    helper.begin(there);
    bool helperFailed = false;
    try {
      for (std::span<const uint8_t> chunk = next(); !chunk.empty() && !helperFailed; chunk = next()) {
        helperFailed = !helper.post(chunk.data(), chunk.size(), false);
        feedParts(here, chunk.data(), chunk.size(), false);
        advance(chunk.size());
      }
      if (!helperFailed) {
        helper.post(nullptr, 0, true);
        feedParts(here, nullptr, 0, true);
      }
    } catch (...) {
      helper.finish();  // the helper lets go of the ring before the failure leaves
      throw;
    }
    if (std::exception_ptr failure = helper.finish()) std::rethrow_exception(failure);
  }

  // One pass over the input: `next` hands out chunks, empty at the end, and
  // throws the engine's failure. Any failure is that of the first wanted
  // checksum, whose ComputeHash would have failed the same way, so it and
  // every later one stay empty.
  template <typename Next>
  ChecksumValues run(int64_t total, Next&& next, const ChecksumSet& wanted, int ownCost,
                     const ChecksumProgress& progress) {
    ChecksumValues out;
    if (!anyWanted(wanted)) return out;
    try {
      plan(wanted, total > static_cast<int64_t>(engine::kChunkSize), ownCost);
      for (size_t i = 0; i < kDigestCount; ++i)
        if (wanted[i]) parts[i]->start();  // a fresh digest state
      feedAll(total, next, progress);
      for (size_t i = 0; i < kDigestCount; ++i)
        if (wanted[i]) out.values[i] = parts[i]->value();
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
  return d_->run(static_cast<int64_t>(bytes.size()), next, wanted, kCopyCost, progress);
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
    // The read-ahead thread pays for digests slower than the copy of a chunk;
    // for the fast ones alone (xxHash) handing each chunk across costs more
    // than it saves: the chunk is hashed while it is still in this core's cache.
    // With a helper, this thread reads: the helper takes its copy of each
    // chunk from the ring, and the read-ahead thread would be a third.
    const bool prefetch = worthReadingAhead(wanted) && !d_->splits(wanted, kReadCost + kCopyCost);
    reader.open(path.toStdString(), prefetch, !readAnyFile_);  // a fifo or a device may never end
  } catch (const engine::EngineError& e) {
    ChecksumValues out;
    setFailure(out, e);
    return out;
  }
  return d_->run(reader.size(), next, wanted, kReadCost + kCopyCost, progress);
}

QByteArray MultiDigestReader::hashFileAs(const QByteArray& path, int algorithm, QString& error,
                                         const ChecksumProgress& progress) {
  error.clear();
  if (algorithm >= kFirstLocal) {
    const std::optional<ChecksumKind> kind = checksumOfAlgorithm(algorithm);
    if (!kind || path.isEmpty()) {
      error = QString::fromUtf8(EhvHash(engine::kOpenFile, engine::kTextOpenFile).what());
      return {};
    }
    ChecksumSet one{};
    one[static_cast<size_t>(*kind)] = true;
    ChecksumValues values = hashFile(path, one, progress);
    error = values.error;
    return values.value(*kind);
  }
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
  DigestComponent& converter = static_cast<ComponentPart&>(*d_->parts[0]).component();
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
