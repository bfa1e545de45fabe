// The hash engine: 21 digests, plain and keyed, of a file or a message, with
// the result as upper-case hexadecimal text or raw bytes.
#include "engine/boundary.h"
#include "engine/digest.h"
#include "engine/engine_core.h"
#include "engine/file_io.h"
#include "engine/hex.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>

namespace halvane::engine {

namespace {

enum class Family { Plain, Hmac, Md5Sha1, Sha3 };

struct AlgorithmInfo {
  int id;
  const char* name;  // enumerator of the component's algorithm type
  size_t bytes;      // digest size
  Family family;
  DigestKind kind;  // for Sha3: the FIPS 202 digest; for Md5Sha1: the first of the pair
};

constexpr std::array<AlgorithmInfo, 21> kAlgorithms{{
    {0, "haSHA1", 20, Family::Plain, DigestKind::SHA1},
    {1, "haSHA224", 28, Family::Plain, DigestKind::SHA224},
    {2, "haSHA256", 32, Family::Plain, DigestKind::SHA256},
    {3, "haSHA384", 48, Family::Plain, DigestKind::SHA384},
    {4, "haSHA512", 64, Family::Plain, DigestKind::SHA512},
    {5, "haMD2", 16, Family::Plain, DigestKind::MD2},
    {6, "haMD4", 16, Family::Plain, DigestKind::MD4},
    {7, "haMD5", 16, Family::Plain, DigestKind::MD5},
    {8, "haRIPEMD160", 20, Family::Plain, DigestKind::RIPEMD160},
    {9, "haMD5SHA1", 36, Family::Md5Sha1, DigestKind::MD5},
    {10, "haHMACMD5", 16, Family::Hmac, DigestKind::MD5},
    {11, "haHMACSHA1", 20, Family::Hmac, DigestKind::SHA1},
    {12, "haHMACSHA224", 28, Family::Hmac, DigestKind::SHA224},
    {13, "haHMACSHA256", 32, Family::Hmac, DigestKind::SHA256},
    {14, "haHMACSHA384", 48, Family::Hmac, DigestKind::SHA384},
    {15, "haHMACSHA512", 64, Family::Hmac, DigestKind::SHA512},
    {16, "haHMACRIPEMD160", 20, Family::Hmac, DigestKind::RIPEMD160},
    {17, "haSHA3_224", 28, Family::Sha3, DigestKind::SHA3_224},
    {18, "haSHA3_256", 32, Family::Sha3, DigestKind::SHA3_256},
    {19, "haSHA3_384", 48, Family::Sha3, DigestKind::SHA3_384},
    {20, "haSHA3_512", 64, Family::Sha3, DigestKind::SHA3_512},
}};
static_assert(kAlgorithms.size() == 21);
static_assert(
    [] {
      for (size_t i = 0; i < kAlgorithms.size(); ++i)
        if (kAlgorithms[i].id != static_cast<int>(i)) return false;
      return true;
    }(),
    "the table is indexed by algorithm id");

// The Keccak digest with the pre-standard padding and the same output size.
constexpr DigestKind keccakOf(DigestKind sha3) {
  return static_cast<DigestKind>(static_cast<int>(sha3) - static_cast<int>(DigestKind::SHA3_224) +
                                 static_cast<int>(DigestKind::Keccak224));
}
static_assert(keccakOf(DigestKind::SHA3_512) == DigestKind::Keccak512);

constexpr uint32_t kHashMagic = 0x48764853;  // "SHvH"

// MD5 and SHA-1 over the same bytes, the two digests concatenated.
class Md5Sha1Digest final : public Digest {
 public:
  Md5Sha1Digest() : md5_(makeDigest(DigestKind::MD5)), sha1_(makeDigest(DigestKind::SHA1)) {}
  void update(const void* data, size_t n) override {
    md5_->update(data, n);
    sha1_->update(data, n);
  }
  void finish(uint8_t* out) override {
    md5_->finish(out);
    sha1_->finish(out + md5_->size());
  }
  size_t size() const override { return md5_->size() + sha1_->size(); }

 private:
  std::unique_ptr<Digest> md5_;
  std::unique_ptr<Digest> sha1_;
};

}  // namespace

class HashEngine final : public EngineBase {
 public:
  static constexpr uint32_t kMagic = kHashMagic;

  HashEngine(HalvaneEngineEventSink sink, void* userData) : EngineBase(kMagic, sink, userData) {
    reset();
    sha3Version_ = 1;
  }

 protected:
  enum Property { kAlgorithm = 1, kEncodeHash, kHashValue, kInputFile, kInputMessage, kKey };
  enum Method { kComputeHash = 2, kConfig, kHashBlock, kReset };

  bool propertyKind(int index, PropKind& kind) const override {
    switch (index) {
      case kAlgorithm:
        kind = PropKind::Int;
        return true;
      case kEncodeHash:
        kind = PropKind::Bool;
        return true;
      case kHashValue:
        kind = PropKind::ReadOnlyBytes;
        return true;
      case kInputFile:
      case kInputMessage:
      case kKey:
        kind = PropKind::Bytes;
        return true;
      default:
        return false;
    }
  }

  void setInt(int index, int64_t value) override {
    if (index == kEncodeHash) {
      encodeHash_ = value != 0;
      return;
    }
    // Algorithm: the id is kept even when it is refused; the digest state
    // stays with the algorithm that was in effect.
    algorithm_ = static_cast<int32_t>(value);
    if (algorithm_ < 0 || algorithm_ >= static_cast<int32_t>(kAlgorithms.size()))
      throw EngineError{kUnsupported, kTextUnsupportedAlgorithm};
    effective_ = &kAlgorithms[static_cast<size_t>(algorithm_)];
    restart();
  }

  void setBytes(int index, std::string value) override {
    switch (index) {
      case kInputFile:
        inputFile_ = std::move(value);
        break;
      case kInputMessage:
        inputMessage_ = std::move(value);
        break;
      case kKey:
        key_ = std::move(value);
        break;
      default:
        throw EngineError{kFailed, nullptr};
    }
  }

  int64_t getInt(int index) override { return index == kAlgorithm ? algorithm_ : (encodeHash_ ? 1 : 0); }

  const std::string& getBytes(int index) override {
    switch (index) {
      case kHashValue:
        return hashValueOut();
      case kInputFile:
        return inputFile_;
      case kInputMessage:
        return inputMessage_;
      default:
        return key_;
    }
  }

  bool methodShape(int id, int& argCount, bool& firstIsString, int& resultSlot) const override {
    switch (id) {
      case kComputeHash:
      case kReset:
        argCount = 0;
        firstIsString = false;
        resultSlot = -1;
        return true;
      case kConfig:
        argCount = 1;
        firstIsString = true;
        resultSlot = 1;
        return true;
      case kHashBlock:
        argCount = 2;
        firstIsString = true;
        resultSlot = 2;
        return true;
      default:
        return false;
    }
  }

  void invoke(MethodCall& call) override {
    switch (call.id) {
      case kComputeHash:
        computeHash();
        break;
      case kConfig:
        config(std::string(call.text), call.result);
        break;
      case kHashBlock: {
        const std::string_view bytes = call.text;
        bool last = call.intArgs[1] != 0;
        hashBlock(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), last);
        if (last) call.result = hashValueOut();
        break;
      }
      case kReset:
        reset();
        break;
      default:
        throw EngineError{kFailed, nullptr};
    }
  }

  bool configRead(const std::string& name, std::string& reply) override {
    if (name == "hashsize") {
      reply = decimal(static_cast<int64_t>(effective_->bytes * 8));
      return true;
    }
    if (name == "sha3version") {
      reply = decimal(sha3Version_);
      return true;
    }
    return false;
  }

  bool configWrite(const std::string& name, const std::string& value) override {
    if (name != "sha3version") return false;  // "HashSize" is read only
    sha3Version_ = static_cast<int32_t>(parseConfigInt(value));
    return true;
  }

 private:
  enum class Mode { Ready, Running, Finished };

  // Drops the digest state; the next bytes fed start a new computation.
  void restart() {
    digest_.reset();
    mode_ = Mode::Ready;
  }

  // Creates the digest state for the algorithm in effect. An HMAC takes the
  // key as it is now, and SHA-3 the padding variant as it is now.
  void start() {
    const AlgorithmInfo& a = *effective_;
    switch (a.family) {
      case Family::Plain:
        digest_ = spare_ && spareFor_ == &a ? std::move(spare_) : makeDigest(a.kind);
        break;
      case Family::Hmac:
        digest_ = makeHmac(a.kind, key_);
        break;
      case Family::Md5Sha1:
        digest_ = std::make_unique<Md5Sha1Digest>();
        break;
      case Family::Sha3:
        digest_ = makeDigest(sha3Version_ == 1 ? keccakOf(a.kind) : a.kind);
        break;
    }
    mode_ = Mode::Running;
  }

  void hashBlock(const uint8_t* data, size_t n, bool last) {
    hashValue_.clear();
    if (mode_ == Mode::Finished) restart();
    if (mode_ == Mode::Ready) start();
    digest_->update(data, n);
    if (last) {
      std::string raw(digest_->size(), '\0');
      digest_->finish(reinterpret_cast<uint8_t*>(raw.data()));
      // A plain digest starts over when it finishes: kept for the next
      // input of the same algorithm (a run over many small files).
      if (effective_->family == Family::Plain) {
        spare_ = std::move(digest_);
        spareFor_ = effective_;
      }
      digest_.reset();
      hashValue_ = std::move(raw);
      mode_ = Mode::Finished;
    }
  }

  // Feeds one chunk of the input and reports it.
  void feedChunk(const uint8_t* data, size_t n) {
    hashBlock(data, n, false);
    bytesProcessed_ += static_cast<int64_t>(n);
    fireProgress(bytesProcessed_, progressPercent(bytesProcessed_, totalSize_));
  }

  void computeHash() {
    hashValue_.clear();
    bytesProcessed_ = 0;
    if (!inputFile_.empty()) {
      if (inputFile_.size() > kMaxPathBytes) throw EngineError{kPathTooLong, kTextPathTooLong};
      FileReader reader;
      // Digests keep pace with the page cache; reading on this thread keeps
      // each chunk hot in the cache that the digest then runs over.
      reader.open(pathFor(inputFile_), false);
      totalSize_ = reader.size();
      try {
        for (auto chunk = reader.next(); !chunk.empty(); chunk = reader.next()) feedChunk(chunk.data(), chunk.size());
      } catch (...) {
        // A read that failed part-way must not leave half a file in the digest.
        restart();
        throw;
      }
      hashBlock(nullptr, 0, true);
    } else {
      totalSize_ = static_cast<int64_t>(inputMessage_.size());
      // The size is checked on every round: a progress handler may change the message.
      for (size_t offset = 0; offset < inputMessage_.size();) {
        size_t n = std::min(kChunkSize, inputMessage_.size() - offset);
        feedChunk(reinterpret_cast<const uint8_t*>(inputMessage_.data()) + offset, n);
        offset += n;
      }
      hashBlock(nullptr, 0, true);
    }
  }

  // HashValue in the form EncodeHash asks for now: a stored value as long as
  // the digest counts as raw bytes, any other length as hexadecimal text.
  const std::string& hashValueOut() {
    bool raw = hashValue_.size() == effective_->bytes;
    if (raw == !encodeHash_) return hashValue_;
    if (encodeHash_) {
      hashOut_ = hexEncode(hashValue_);
    } else {
      hashOut_.assign((hashValue_.size() + 1) / 2, '\0');
      size_t n = hexDecodeChunk(reinterpret_cast<const uint8_t*>(hashValue_.data()), hashValue_.size(),
                                reinterpret_cast<uint8_t*>(hashOut_.data()));
      hashOut_.resize(n);
    }
    return hashOut_;
  }

  void reset() {
    algorithm_ = 0;
    effective_ = &kAlgorithms[0];
    restart();
    encodeHash_ = true;
    key_.clear();
    inputMessage_.clear();
    inputFile_.clear();
    hashValue_.clear();
    hashOut_.clear();
    bytesProcessed_ = 0;
    totalSize_ = 0;
  }

  int32_t algorithm_ = 0;                             // as last set, even when refused
  const AlgorithmInfo* effective_ = &kAlgorithms[0];  // the algorithm of the digest state
  bool encodeHash_ = true;
  int32_t sha3Version_ = 1;
  std::string inputFile_;
  std::string inputMessage_;
  std::string key_;
  std::string hashValue_;  // as stored: the raw digest after a computation
  std::string hashOut_;    // the converted form handed out
  std::unique_ptr<Digest> digest_;
  Mode mode_ = Mode::Ready;
  std::unique_ptr<Digest> spare_;  // a finished plain digest, fresh again
  const AlgorithmInfo* spareFor_ = nullptr;
  int64_t bytesProcessed_ = 0;
  int64_t totalSize_ = 0;
};

}  // namespace halvane::engine

HALVANE_DEFINE_ENTRY_POINTS(Hash, halvane::engine::HashEngine)
