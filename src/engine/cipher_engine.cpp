// The cipher engine: properties, preparation of the cipher, the block step
// with its modes and paddings, and whole-input operations over files and
// messages.
#include "engine/boundary.h"
#include "engine/cipher_suite.h"
#include "engine/code_page.h"
#include "engine/engine_core.h"
#include "engine/file_io.h"
#include "engine/hex.h"
#include "engine/key_derivation.h"

#include <openssl/rand.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace halvane::engine {

namespace {

// The CipherMode property's numbers; process and finalStep throw kBadMode for any other value.
enum Mode : int { kCBC = 0, kECB = 1, kOFB = 2, kCFB = 3, kCTS = 4 };
// The PaddingMode numbers. pad treats any unlisted value as PKCS7, and unpad checks any such value
// as PKCS7 too.
enum Padding : int { kPKCS7 = 0, kZeros = 1, kNone = 2, kANSIX923 = 3, kISO10126 = 4 };

// This engine's own result codes. The codes in the 2000s are thrown without a text, and the others
// go with the kText strings below.
enum : int {
  kNoKey = 102,
  kNoIv = 103,
  kBadBlockSize = 107,
  kBadKeySize = 108,
  kOutputExists = 111,
  kEmptyInput = 112,
  kBadPadding = 119,
  kBadIvSize = 123,
  kBadMode = 2002,
  kNotWholeBlocks = 2003,
  kBadPadCount = 2004,
  kKeySizeRefused = 2005,
  kCtsTooShort = 2007,
};

constexpr const char* kTextNoKey = "No Key specified.";
constexpr const char* kTextNoIv = "IV must be specified.";
constexpr const char* kTextBadBlockSize = "Block size is not valid for this algorithm.";
constexpr const char* kTextBadKeySize = "Specified key is not a valid size for this algorithm.";
constexpr const char* kTextOutputExists = "OutputFile already exists and Overwrite is False.";
constexpr const char* kTextEmptyInput = "Input cannot be empty.";
constexpr const char* kTextBadPadding = "Invalid PaddingMode.";
constexpr const char* kTextBadIvSize = "Specified IV is not a valid size for this algorithm.";

// Property indices, consecutive from 1. The Bool properties are stored through setInt and getInt.
enum Prop : int {
  pAlgorithm = 1,
  pCipherMode,
  pInputFile,
  pInputMessage,
  pIV,
  pKey,
  pKeyPassword,
  pOutputFile,
  pOutputMessage,
  pOverwrite,
  pPaddingMode,
  pUseHex
};
// Method ids, consecutive from 2.
enum Method : int { mConfig = 2, mDecrypt, mDecryptBlock, mEncrypt, mEncryptBlock, mReset };

// A failure of RAND_bytes is reported as out-of-memory; n = 0 skips the call.
void randomBytes(uint8_t* out, size_t n) {
  if (n && RAND_bytes(out, static_cast<int>(n)) != 1) throw EngineError{kOutOfMemory, kTextOutOfMemory};
}

}  // namespace

// Each call on this engine goes through Boundary<CipherEngine>. Properties and configuration
// settings are held until a block step finds the state Idle, and that step prepares the cipher
// afresh.
class CipherEngine final : public EngineBase {
 public:
  static constexpr uint32_t kMagic = 0x48764331;  // "HvC1"

  CipherEngine(HalvaneEngineEventSink sink, void* userData) : EngineBase(kMagic, sink, userData) {}

 protected:
  // Returns false for any index not listed, so that index is not taken as a property.
  bool propertyKind(int index, PropKind& kind) const override {
    switch (index) {
      case pAlgorithm:
      case pCipherMode:
      case pPaddingMode:
        kind = PropKind::Int;
        return true;
      case pOverwrite:
      case pUseHex:
        kind = PropKind::Bool;
        return true;
      case pInputFile:
      case pInputMessage:
      case pIV:
      case pKey:
      case pKeyPassword:
      case pOutputFile:
        kind = PropKind::Bytes;
        return true;
      case pOutputMessage:
        kind = PropKind::ReadOnlyBytes;
        return true;
      default:
        return false;
    }
  }

  // Algorithm goes through selectAlgorithm, which may throw. Mode and padding are stored unchecked
  // and are only checked once the cipher runs. For Overwrite and UseHex, any nonzero value means
  // true.
  void setInt(int index, int64_t value) override {
    switch (index) {
      case pAlgorithm:
        selectAlgorithm(static_cast<int>(value));
        break;
      case pCipherMode:
        mode_ = static_cast<int>(value);
        break;
      case pPaddingMode:
        padding_ = static_cast<int>(value);
        break;
      case pOverwrite:
        overwrite_ = value != 0;
        break;
      case pUseHex:
        useHex_ = value != 0;
        break;
      default:
        break;
    }
  }

  int64_t getInt(int index) override {
    switch (index) {
      case pAlgorithm:
        return algorithm_;
      case pCipherMode:
        return mode_;
      case pPaddingMode:
        return padding_;
      case pOverwrite:
        return overwrite_ ? 1 : 0;
      case pUseHex:
        return useHex_ ? 1 : 0;
      default:
        return 0;
    }
  }

  // Every change of input, key, IV or output puts the block state back to Idle, so the next block
  // step prepares the cipher again. KeyPassword leaves the state as it is.
  void setBytes(int index, std::string value) override {
    switch (index) {
      case pInputFile:
        inputFile_ = std::move(value);
        state_ = State::Idle;
        break;
      case pInputMessage:
        inputMessage_ = std::move(value);
        state_ = State::Idle;
        break;
      case pIV:
        iv_ = std::move(value);
        state_ = State::Idle;
        break;
      case pKey:
        key_ = std::move(value);
        state_ = State::Idle;
        break;
      case pKeyPassword:
        password_ = std::move(value);
        break;
      case pOutputFile:
        outputFile_ = std::move(value);
        state_ = State::Idle;
        break;
      default:
        break;
    }
  }

  // When no IV was set, the working IV is returned, which may be the random one prepare generated.
  const std::string& getBytes(int index) override {
    switch (index) {
      case pInputFile:
        return inputFile_;
      case pInputMessage:
        return inputMessage_;
      case pIV:
        return iv_.empty() ? workingIv_ : iv_;
      case pKey:
        return key_;
      case pKeyPassword:
        return password_;
      case pOutputFile:
        return outputFile_;
      case pOutputMessage:
        return outputMessage_;
      default:
        return empty_;
    }
  }

  // Config takes the name string with its result in slot 1. The block methods take the data string
  // plus a flag, with the result in slot 2. Encrypt, Decrypt and Reset take nothing.
  bool methodShape(int id, int& argCount, bool& firstIsString, int& resultSlot) const override {
    switch (id) {
      case mConfig:
        argCount = 1;
        firstIsString = true;
        resultSlot = 1;
        return true;
      case mDecryptBlock:
      case mEncryptBlock:
        argCount = 2;
        firstIsString = true;
        resultSlot = 2;
        return true;
      case mDecrypt:
      case mEncrypt:
      case mReset:
        argCount = 0;
        firstIsString = false;
        resultSlot = -1;
        return true;
      default:
        return false;
    }
  }

  // For the block methods, the output room is sized by outputCapacity. A nonzero second int
  // argument marks the last piece, which flushes the padding or stealing.
  void invoke(MethodCall& call) override {
    switch (call.id) {
      case mConfig:
        config(std::string(call.text), call.result);
        break;
      case mEncrypt:
        whole(false);
        break;
      case mDecrypt:
        whole(true);
        break;
      case mEncryptBlock:
      case mDecryptBlock: {
        const std::string_view in = call.text;
        bool decrypt = call.id == mDecryptBlock;
        uint8_t* out = outputBuffer(call, outputCapacity(in.size()));
        call.outputLength =
            blockStep(reinterpret_cast<const uint8_t*>(in.data()), in.size(), call.intArgs[1] != 0, decrypt, out);
        break;
      }
      case mReset:
        reset();
        break;
      default:
        break;
    }
  }

  // blocksize is not answered for RC4, which has no block. An unknown name returns false.
  bool configRead(const std::string& name, std::string& reply) override {
    if (name == "keysize")
      reply = decimal(keyBits_);
    else if (name == "blocksize" && selected_ != kRC4)
      reply = decimal(blockBits_);
    else if (name == "keypasswordalgorithm")
      reply = kpa_;
    else if (name == "teaalgorithm")
      reply = decimal(teaVariant_);
    else if (name == "tearounds")
      reply = decimal(teaRounds_);
    else if (name == "xteaalgorithm")
      reply = decimal(xteaForm_);
    else if (name == "includeiv")
      reply = decimal(includeIv_ ? 1 : 0);
    else if (name == "ciphermode")
      reply = decimal(mode_);
    else
      return false;
    return true;
  }

  // keysize is checked at once against the selected cipher. blocksize is only stored here and is
  // checked in prepare. teaalgorithm re-selects TEA at once when TEA is current and the variant is
  // between 0 and 2.
  bool configWrite(const std::string& name, const std::string& value) override {
    if (name == "keysize") {
      int64_t bits = parseConfigInt(value);
      if (!keyBitsAccepted(selected_, bits)) throw EngineError{kKeySizeRefused, nullptr};
      keyBits_ = static_cast<unsigned>(bits);
    } else if (name == "blocksize" && selected_ != kRC4) {
      blockSizeSetting_ = parseConfigInt(value);
    } else if (name == "keypasswordalgorithm") {
      kpa_ = value;
    } else if (name == "teaalgorithm") {
      teaVariant_ = parseConfigInt(value);
      if (selected_ == kTEA && teaVariant_ >= 0 && teaVariant_ <= 2) selectTea();
    } else if (name == "tearounds") {
      teaRounds_ = parseConfigInt(value);
    } else if (name == "xteaalgorithm") {
      xteaForm_ = parseConfigInt(value);
    } else if (name == "includeiv") {
      includeIv_ = parseConfigBool(value);
    } else if (name == "ciphermode") {
      mode_ = static_cast<int>(parseConfigInt(value));
    } else {
      return false;
    }
    return true;
  }

 private:
  // CollectingIv holds a decryption with includeiv until it has received a whole IV. Idle makes
  // the next block step prepare the cipher.
  enum class State { Idle, CollectingIv, Encrypting, Decrypting };

  // --- algorithm selection -------------------------------------------------

  void selectAlgorithm(int id) {
    // Selecting the current algorithm again returns early, so a keysize set through Config
    // survives.
    if (id == algorithm_) return;
    algorithm_ = id;
    // TEA is accepted only with a variant from 0 to 2, the values selectTea casts to TeaVariant.
    if (id < 0 || id >= kCipherCount || (id == kTEA && (teaVariant_ < 0 || teaVariant_ > 2)))
      throw EngineError{kUnsupported, kTextUnsupportedAlgorithm};
    auto previousBlock = blockBits_;
    selected_ = static_cast<CipherId>(id);
    const CipherInfo& c = kCiphers[static_cast<size_t>(id)];
    keyBits_ = c.defaultKeyBits;
    // RC4 has no block, so it keeps the previous block length, which sizing and the includeiv IV
    // length still read. The key size returns to the cipher's default on every change.
    blockBits_ = id == kRC4 ? previousBlock : c.blockBits;
    if (id == kTEA) selectTea();
  }

  // The TEA family starts at a 64-bit block; a blocksize setting may still replace it in prepare.
  void selectTea() {
    selectedTea_ = static_cast<TeaVariant>(teaVariant_);
    blockBits_ = 64;
  }

  // --- preparing the cipher ------------------------------------------------

  void prepare(bool decrypt) {
    const bool rc4 = selected_ == kRC4;
    if (blockSizeSetting_ > 0) {
      if (!ivBitsAccepted(selected_, selectedTea_, blockSizeSetting_)) {
        // A refused setting is cleared, so the next attempt falls back to the cipher's own block.
        blockSizeSetting_ = 0;
        throw EngineError{kBadBlockSize, kTextBadBlockSize};
      }
      blockBits_ = static_cast<unsigned>(blockSizeSetting_);
    }
    // Counted paddings store their count in one byte, which is why XXTEA blocks beyond 2048 bits
    // refuse them.
    if (selected_ == kTEA && selectedTea_ == kXXTEA && blockBits_ > 2048 &&
        (padding_ == kPKCS7 || padding_ == kANSIX923 || padding_ == kISO10126))
      throw EngineError{kBadPadding, kTextBadPadding};
    const size_t keyBytes = keyBits_ / 8;
    const size_t blockBytes = blockBits_ / 8;
    if (!password_.empty()) {
      // The key and then the IV are cut from one derived stream. For example, a 256-bit key with a
      // 128-bit block derives 48 bytes: the first 32 become the key and the next 16 the IV. This
      // replaces any Key or IV that was set.
      std::string material = deriveKeyMaterial(kpa_, password_, keyBytes + blockBytes);
      key_ = material.substr(0, keyBytes);
      iv_ = material.substr(keyBytes, blockBytes);
    }
    if (key_.empty()) throw EngineError{kNoKey, kTextNoKey};
    if (!keyBitsAccepted(selected_, static_cast<int64_t>(key_.size()) * 8))
      throw EngineError{kBadKeySize, kTextBadKeySize};
    // The IV property stays as set; a generated IV lives only in workingIv_.
    workingIv_ = iv_;
    // RC4 and ECB use no IV. Encryption without an IV gets a random one of block length, while
    // decryption must be given one.
    const bool needsIv = !rc4 && mode_ != kECB;
    if (needsIv && workingIv_.empty()) {
      if (decrypt) throw EngineError{kNoIv, kTextNoIv};
      workingIv_.resize(blockBytes);
      randomBytes(reinterpret_cast<uint8_t*>(workingIv_.data()), blockBytes);
    }
    if (needsIv && !workingIv_.empty() &&
        !ivBitsAccepted(selected_, selectedTea_, static_cast<int64_t>(workingIv_.size()) * 8))
      throw EngineError{kBadIvSize, kTextBadIvSize};

    block_.reset();
    stream_.reset();
    if (rc4) {
      stream_ = makeRc4(key_);
      // For RC4 the unit is kept at 1 byte or more, because runnable and feed divide by it.
      blockBytes_ = std::max<size_t>(blockBytes, 1);
    } else {
      // OFB and CFB run the cipher forwards in both directions.
      bool inverse = decrypt && (mode_ == kCBC || mode_ == kECB || mode_ == kCTS);
      TeaParams tea{selectedTea_, teaRounds_, xteaForm_};
      block_ = makeBlockCipher(selected_, key_, blockBytes, inverse, tea);
      blockBytes_ = block_->blockBytes();
      // The chain starts from the IV, zero-filled or cut to the cipher's block length; for ECB it
      // is all zeros and goes unused.
      chain_.assign(workingIv_.begin(), workingIv_.end());
      chain_.resize(blockBytes_, 0);
    }
  }

  // --- the block step ------------------------------------------------------

  size_t outputCapacity(size_t inputLength) const {
    // The block in effect may still grow when the next step prepares the cipher.
    size_t b = std::max<size_t>(
        {blockBytes_, blockBits_ / 8, static_cast<size_t>(std::max<int64_t>(blockSizeSetting_, 0) / 8)});
    // Leaves room for pending bytes, an included IV and padding. For example, 100 input bytes with
    // 5 pending and a 16-byte block give 100 + 5 + 64 + 64 = 233.
    return inputLength + pending_.size() + 4 * b + 64;
  }

  // Runs `n` bytes through the cipher; writes what it produces to `out`
  // (at least outputCapacity(n) bytes) and returns its length.
  size_t blockStep(const uint8_t* in, size_t n, bool last, bool decrypt, uint8_t* out) {
    // A change of direction in the middle of a run starts over from Idle.
    if ((decrypt && state_ == State::Encrypting) ||
        (!decrypt && (state_ == State::Decrypting || state_ == State::CollectingIv)))
      state_ = State::Idle;
    size_t produced = 0;
    if (state_ == State::Idle || state_ == State::CollectingIv) {
      if (includeIv_ && decrypt) {
        // Example with a 16-byte IV: a first call of 10 bytes stores 10 and produces nothing. A
        // second call of 20 bytes takes 6 more, prepares the cipher and feeds the remaining 14.
        const size_t ivLength = std::max<size_t>(blockBits_ / 8, 1);
        // iv_ is cleared only when a run starts, so pieces of the IV collect across calls and
        // replace the IV property.
        if (state_ == State::Idle) iv_.clear();
        state_ = State::CollectingIv;
        size_t take = std::min(n, ivLength - std::min(ivLength, iv_.size()));
        iv_.append(reinterpret_cast<const char*>(in), take);
        in += take;
        n -= take;
        if (iv_.size() < ivLength) return 0;
      }
      prepare(decrypt);
      pending_.clear();
      // The working IV is written ahead of the cipher text, which outputCapacity leaves room for.
      if (includeIv_ && !decrypt) {
        std::memcpy(out, workingIv_.data(), workingIv_.size());
        produced = workingIv_.size();
      }
      state_ = decrypt ? State::Decrypting : State::Encrypting;
    }
    // Lets whole() tell input that never started a decryption apart from input that did.
    if (decrypt) reachedDecrypting_ = true;
    produced += feed(in, n, decrypt, out + produced);
    if (last) {
      produced += finalStep(decrypt, out + produced);
      // Back to Idle, so the next call prepares a fresh cipher with its chain reset to the IV.
      state_ = State::Idle;
    }
    return produced;
  }

  // Bytes to run now out of `total` held: everything but the last whole block
  // and any part block (CTS keeps two blocks' worth for the swap).
  size_t runnable(size_t total) const {
    // Example with a 16-byte block: 40 bytes run 16 and keep 24, and 48 bytes run 32 and keep 16.
    // With CTS, 48 bytes span 3 blocks, so 16 run and 32 are kept. Holding back the last block
    // leaves unpad and stealing their data.
    const size_t b = blockBytes_;
    size_t whole = total / b;
    if (stream_ || mode_ != kCTS) return whole >= 1 ? (whole - 1) * b : 0;
    size_t blocks = (total + b - 1) / b;
    return blocks >= 2 ? (blocks - 2) * b : 0;
  }

  // Example with a 16-byte block, 5 pending and 40 new bytes: run is 16, so 11 input bytes
  // complete the pending block, which is processed. The other 29 bytes become pending. With
  // nothing pending and 100 new bytes, 80 are processed straight from the input and 20 are kept.
  size_t feed(const uint8_t* in, size_t n, bool decrypt, uint8_t* out) {
    const size_t b = blockBytes_;
    size_t run = runnable(pending_.size() + n);
    size_t produced = 0;
    if (run > 0) {
      // Whole blocks first from what is pending (topped up to a block
      // boundary from the input), then straight from the input.
      size_t head = std::min(run, pending_.size() + (b - pending_.size() % b) % b);
      if (head > pending_.size() + n) head = run;
      size_t fromInput = head - std::min(head, pending_.size());
      if (head > 0) {
        pending_.insert(pending_.end(), in, in + fromInput);
        process(pending_.data(), head, decrypt, out);
        pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(head));
        produced += head;
      }
      size_t body = run - head;
      process(in + fromInput, body, decrypt, out + produced);
      produced += body;
      in += fromInput + body;
      n -= fromInput + body;
    }
    // The rest waits for the next call or for finalStep.
    pending_.insert(pending_.end(), in, in + n);
    return produced;
  }

  // `n` is a multiple of the block length (any length for RC4).
  void process(const uint8_t* in, size_t n, bool decrypt, uint8_t* out) {
    // An empty call leaves the chain untouched.
    if (n == 0) return;
    if (stream_) {
      stream_->process(in, out, n);
      return;
    }
    const size_t b = blockBytes_;
    const size_t blocks = n / b;
    switch (mode_) {
      case kCBC:
      case kCTS:
        block_->cbc(in, out, blocks, chain_.data());
        break;
      case kECB:
        block_->process(in, out, blocks);
        break;
      case kOFB:
        for (size_t i = 0; i < blocks; ++i) {
          // OFB's key stream is the chain encrypted in place, block after block, the same in both
          // directions.
          block_->process(chain_.data(), chain_.data(), 1);
          for (size_t j = 0; j < b; ++j) out[i * b + j] = in[i * b + j] ^ chain_[j];
        }
        break;
      case kCFB:
        for (size_t i = 0; i < blocks; ++i) {
          std::vector<uint8_t> ks(b);
          block_->process(chain_.data(), ks.data(), 1);
          for (size_t j = 0; j < b; ++j) out[i * b + j] = in[i * b + j] ^ ks[j];
          // CFB chains on the cipher text: the input block when decrypting, the output block when
          // encrypting.
          std::memcpy(chain_.data(), decrypt ? in + i * b : out + i * b, b);
        }
        break;
      default:
        throw EngineError{kBadMode, nullptr};
    }
  }

  // Takes everything still pending. RC4 runs whatever remains. OFB and CFB XOR a final part block
  // with one more key-stream block without advancing the chain, since the run ends here.
  size_t finalStep(bool decrypt, uint8_t* out) {
    const size_t b = blockBytes_;
    std::vector<uint8_t> rest(pending_.begin(), pending_.end());
    pending_.clear();
    if (stream_) {
      process(rest.data(), rest.size(), decrypt, out);
      return rest.size();
    }
    switch (mode_) {
      case kCBC:
      case kECB:
        return decrypt ? unpad(rest, out) : pad(rest, out);
      case kOFB:
      case kCFB: {
        size_t whole = rest.size() / b * b;
        process(rest.data(), whole, decrypt, out);
        size_t r = rest.size() - whole;
        if (r > 0) {
          std::vector<uint8_t> ks(b);
          block_->process(chain_.data(), ks.data(), 1);
          for (size_t j = 0; j < r; ++j) out[whole + j] = rest[whole + j] ^ ks[j];
        }
        return rest.size();
      }
      case kCTS:
        return stealing(rest, decrypt, out);
      default:
        throw EngineError{kBadMode, nullptr};
    }
  }

  // Example with a 16-byte block and 20 bytes: r is 4, so 12 bytes are added and PKCS7 fills them
  // with 12. With r = 0 a whole block is added, zero padding included; None requires whole blocks.
  size_t pad(std::vector<uint8_t>& data, uint8_t* out) {
    const size_t b = blockBytes_;
    size_t r = data.size() % b;
    if (padding_ == kNone) {
      if (r > 0) throw EngineError{kNotWholeBlocks, nullptr};
    } else {
      size_t n = b - r;
      size_t at = data.size();
      data.resize(at + n, 0);
      switch (padding_) {
        case kZeros:
          break;
        case kANSIX923:
          data.back() = static_cast<uint8_t>(n);
          break;
        case kISO10126:
          randomBytes(data.data() + at, n - 1);
          data.back() = static_cast<uint8_t>(n);
          break;
        default:
          std::fill(data.begin() + static_cast<std::ptrdiff_t>(at), data.end(), static_cast<uint8_t>(n));
          break;
      }
    }
    // Encrypts the padded blocks, whatever the direction of the run.
    process(data.data(), data.size(), false, out);
    return data.size();
  }

  // Decrypts everything held, then reads the padding from the plain text in out. Example with
  // PKCS7: if the last byte is 5, the four bytes before it must also be 5, and the result is m -
  // 5. Zero padding strips trailing zeros only within the last block.
  size_t unpad(std::vector<uint8_t>& data, uint8_t* out) {
    const size_t b = blockBytes_;
    if (data.size() % b != 0) throw EngineError{kNotWholeBlocks, nullptr};
    process(data.data(), data.size(), true, out);
    size_t m = data.size();
    if (m == 0) return 0;  // the empty last call of a block-wise decryption
    size_t lastStart = m - b;
    switch (padding_) {
      case kNone:
        return m;
      case kZeros: {
        size_t end = m;
        while (end > lastStart && out[end - 1] == 0) --end;
        return end;
      }
      default: {
        // Every padding adds 1 to b bytes, the last one their count. PKCS7
        // fills with copies of the count, ANSI X9.23 with zeros, ISO 10126
        // with random bytes (not checked).
        const size_t p = out[m - 1];
        // A count of 0, or one larger than a block, cannot have come from pad.
        if (p == 0 || p > b) throw EngineError{kBadPadCount, nullptr};
        if (padding_ != kISO10126) {
          const uint8_t filler = padding_ == kANSIX923 ? 0 : static_cast<uint8_t>(p);
          for (size_t i = m - p; i < m - 1; ++i)
            if (out[i] != filler) throw EngineError{kBadPadCount, nullptr};
        }
        return m - p;
      }
    }
  }

  // True when a padded block mode is about to finish a decryption that has
  // received no cipher text at all (every padded encryption is a block or more).
  bool decryptingNothing() const {
    // runnable always holds back the last block, so pending_ is empty at the end only when no
    // cipher text arrived after prepare.
    return state_ == State::Decrypting && !stream_ && (mode_ == kCBC || mode_ == kECB) && padding_ != kNone &&
           pending_.empty();
  }

  // CBC with ciphertext stealing, the last two blocks always swapped.
  size_t stealing(const std::vector<uint8_t>& data, bool decrypt, uint8_t* out) {
    const size_t b = blockBytes_;
    if (data.size() <= b) throw EngineError{kCtsTooShort, nullptr};
    const size_t r = data.size() - b;  // 1 .. b
    std::vector<uint8_t> x(b), y(b), z(b);
    if (!decrypt) {
      block_->cbc(data.data(), x.data(), 1, chain_.data());  // X; chain is now X
      std::vector<uint8_t> p(b, 0);
      std::memcpy(p.data(), data.data() + b, r);
      block_->cbc(p.data(), y.data(), 1, chain_.data());
      std::memcpy(out, y.data(), b);
      std::memcpy(out + b, x.data(), r);
      return data.size();
    }
    // data = Y || first r bytes of X
    block_->process(data.data(), z.data(), 1);  // Z = P padded XOR X
    std::memcpy(x.data(), data.data() + b, r);
    std::memcpy(x.data() + r, z.data() + r, b - r);
    block_->process(x.data(), y.data(), 1);
    for (size_t j = 0; j < b; ++j) out[j] = y[j] ^ chain_[j];
    for (size_t j = 0; j < r; ++j) out[b + j] = z[j] ^ x[j];
    chain_.assign(x.begin(), x.end());
    return data.size();
  }

  // --- whole-input operations ----------------------------------------------

  void whole(bool decrypt) {
    // A path that cannot be converted skips the existence check.
    if (!outputFile_.empty() && !overwrite_) {
      struct stat st {};
      std::string path;
      if (nativePath(codePage(), outputFile_, path) && ::stat(path.c_str(), &st) == 0)
        throw EngineError{kOutputExists, kTextOutputExists};
    }
    FileReader reader;
    int64_t total;
    const bool fromFile = !inputFile_.empty();
    if (fromFile) {
      if (inputFile_.size() > kMaxPathBytes) throw EngineError{kPathTooLong, kTextPathTooLong};
      // Encryption (and hex decoding) is slower than the copy from the page
      // cache, so the file is read ahead on a helper thread; plain CBC
      // decryption is faster, and reading on this thread keeps the chunk hot.
      // Hex text is decoded where it is read, on the helper thread.
      if (decrypt && useHex_) reader.decodeHexWith(kNotWholeBlocks);
      // Only plain decryption without hex reads on the calling thread, following the comment
      // above.
      reader.open(pathFor(inputFile_), !decrypt || useHex_);
      total = reader.size();
    } else {
      total = static_cast<int64_t>(inputMessage_.size());
    }
    FileWriter writer;
    const bool toFile = !outputFile_.empty();
    // Cipher text is never shorter than the input: an OutputMessage that
    // cannot be handed out is refused before any work.
    if (!toFile && !decrypt && static_cast<uint64_t>(total) > maxValueBytes() / (useHex_ ? 2 : 1))
      throw EngineError{kTooLong, kTextTooLong};
    if (toFile) {
      if (outputFile_.size() > kMaxPathBytes) throw EngineError{kPathTooLong, kTextPathTooLong};
      // The reader is passed only when reading from a file. The third flag says the input exceeds
      // one chunk, and the fourth asks the writer to hex-encode.
      writer.create(pathFor(outputFile_), fromFile ? &reader : nullptr, total > static_cast<int64_t>(kChunkSize),
                    !decrypt && useHex_);
    } else {
      outputMessage_.clear();
      messageMark_ = 0;
    }
    const bool hex = useHex_;
    std::vector<uint8_t> scratch;  // hex text decoded, or cipher output before hex encoding
    HexDecoder hexText;            // carries a digit from one chunk to the next

    // Emits one step's worth of output, hex-encoded when encrypting with hex
    // (for a file, the writer encodes as it writes).
    auto step = [&](const uint8_t* data, size_t n, bool last) {
      size_t capacity = outputCapacity(n);
      if (!decrypt && hex && !toFile) {
        if (scratch.size() < capacity) scratch.resize(capacity);
        size_t produced = blockStep(data, n, last, false, scratch.data());
        uint8_t* dst = reserveOutput(writer, toFile, produced * 2);
        hexEncode(scratch.data(), produced, reinterpret_cast<char*>(dst));
        commitOutput(writer, toFile, produced * 2);
      } else {
        uint8_t* dst = reserveOutput(writer, toFile, capacity);
        size_t produced = blockStep(data, n, last, decrypt, dst);
        commitOutput(writer, toFile, produced);
      }
    };

    // Reset for each operation, because block calls made earlier also set it.
    reachedDecrypting_ = false;
    int64_t processed = 0;
    size_t messageOffset = 0;
    try {
      for (;;) {
        std::span<const uint8_t> chunk;
        if (fromFile) {
          chunk = reader.next();
        } else {
          // Checked on every round: a progress handler may change the message.
          size_t left = messageOffset < inputMessage_.size() ? inputMessage_.size() - messageOffset : 0;
          size_t n = std::min(kChunkSize, left);
          chunk = {reinterpret_cast<const uint8_t*>(inputMessage_.data()) + messageOffset, n};
          messageOffset += n;
        }
        if (chunk.empty() && (!fromFile || reader.atEnd())) break;
        if (decrypt && hex && !fromFile) {
          // One extra byte of room for the digit carried from the previous chunk.
          if (scratch.size() < chunk.size() / 2 + 1) scratch.resize(chunk.size() / 2 + 1);
          size_t bytes = hexText.feed(chunk.data(), chunk.size(), scratch.data());
          if (bytes == HexDecoder::kInvalid) throw EngineError{kNotWholeBlocks, nullptr};
          step(scratch.data(), bytes, false);
        } else {
          step(chunk.data(), chunk.size(), false);
        }
        processed = fromFile ? reader.consumed() : processed + static_cast<int64_t>(chunk.size());
        fireProgress(processed, progressPercent(processed, total));
      }
      // An odd number of hex digits is refused.
      if (decrypt && hex && !(fromFile ? reader.hexEven() : hexText.even()))
        throw EngineError{kNotWholeBlocks, nullptr};
      // Empty input never reaches prepare, so it is refused, except for RC4, where the final step
      // prepares and produces nothing. A decryption that stops inside an included IV is refused
      // the same way.
      if (decrypt && !reachedDecrypting_ && selected_ != kRC4) throw EngineError{kEmptyInput, kTextEmptyInput};
      if (decrypt && decryptingNothing()) throw EngineError{kNotWholeBlocks, nullptr};
      // The last step flushes what is pending through the padding, stealing or part-block
      // handling.
      step(nullptr, 0, true);
      reader.close();
      if (toFile) writer.finish();
    } catch (...) {
      // Any failure abandons the output file and rethrows, so that Boundary's guard records the
      // error.
      writer.abandon();
      // OutputMessage keeps what was produced, not the room taken for a step that failed.
      if (!toFile) outputMessage_.resize(messageMark_);
      throw;
    }
  }

  // The message grows by the capacity at messageMark_; commitOutput trims it back to what was
  // produced.
  uint8_t* reserveOutput(FileWriter& writer, bool toFile, size_t capacity) {
    if (toFile) return writer.buffer(capacity);
    outputMessage_.resize(messageMark_ + capacity);
    return reinterpret_cast<uint8_t*>(outputMessage_.data()) + messageMark_;
  }

  void commitOutput(FileWriter& writer, bool toFile, size_t length) {
    if (toFile) {
      writer.commit(length);
    } else {
      // The new length is passed to checkValueLength before the mark advances.
      checkValueLength(messageMark_ + length);
      messageMark_ += length;
      outputMessage_.resize(messageMark_);
    }
  }

  // Clears data and properties, but keeps the algorithm, key size, block size setting, key
  // password algorithm and includeiv. TEA is re-selected because its variant returns to 0.
  void reset() {
    state_ = State::Idle;
    inputMessage_.clear();
    outputMessage_.clear();
    inputFile_.clear();
    outputFile_.clear();
    key_.clear();
    iv_.clear();
    workingIv_.clear();
    password_.clear();
    pending_.clear();
    overwrite_ = useHex_ = false;
    padding_ = 0;
    mode_ = 0;
    teaVariant_ = 0;
    teaRounds_ = 64;
    xteaForm_ = 0;
    if (selected_ == kTEA) selectTea();
  }

  // Properties.
  int algorithm_ = 0;
  int mode_ = kCBC;
  int padding_ = kPKCS7;
  bool overwrite_ = false;
  bool useHex_ = false;
  bool includeIv_ = false;
  std::string inputFile_, inputMessage_, iv_, key_, password_, outputFile_, outputMessage_;
  std::string workingIv_;
  const std::string empty_;

  // Suite state.
  CipherId selected_ = kAES;
  TeaVariant selectedTea_ = kXXTEA;
  unsigned keyBits_ = 256;
  unsigned blockBits_ = 128;
  // 0 means the cipher's own block; a positive value is checked and applied in prepare.
  int64_t blockSizeSetting_ = 0;
  // Passed to deriveKeyMaterial when a KeyPassword is set.
  std::string kpa_ = "MD5";
  int64_t teaVariant_ = 0;
  int64_t teaRounds_ = 64;
  int64_t xteaForm_ = 0;

  // Block state.
  State state_ = State::Idle;
  bool reachedDecrypting_ = false;
  // Bytes held back by runnable until more input arrives or the final step.
  std::vector<uint8_t> pending_;
  std::unique_ptr<BlockCipher> block_;
  std::unique_ptr<StreamCipher> stream_;
  // Before the first prepare, the 16 only sizes outputCapacity.
  size_t blockBytes_ = 16;
  // The CBC, OFB and CFB chain, one block long, reset from the working IV by prepare.
  std::vector<uint8_t> chain_;
  size_t messageMark_ = 0;  // OutputMessage bytes produced so far by the operation
};

}  // namespace halvane::engine

// Exports the HalvaneEngine_Cipher_ entry points over Boundary<CipherEngine>.
HALVANE_DEFINE_ENTRY_POINTS(Cipher, halvane::engine::CipherEngine)
