// The ten ciphers of the cipher engine: one table of their sizes, and keyed
// block and stream cipher objects over the backends.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

namespace halvane::engine {

enum class CipherBackend { OpenSsl, Cryptopp, Tea, Rc4 };

enum CipherId : int { kAES = 0, kBlowfish, kCAST, kDES, kIDEA, kRC2, kRC4, kTEA, kTripleDES, kTwofish, kCipherCount };

enum TeaVariant : int { kXXTEA = 0, kXTEA = 1, kTEAClassic = 2 };

struct CipherInfo {
  CipherId id;
  const char* name;
  unsigned blockBits;  // 0 for the stream cipher
  unsigned defaultKeyBits;
  unsigned keyMinBits, keyMaxBits, keyStepBits;
  unsigned ivMinBits, ivMaxBits, ivStepBits;  // ivMinBits 0: no IV; ivMaxBits 0: no upper bound
  CipherBackend backend;
};

inline constexpr std::array<CipherInfo, kCipherCount> kCiphers{{
    {kAES, "AES", 128, 256, 128, 256, 64, 128, 128, 1, CipherBackend::OpenSsl},
    {kBlowfish, "Blowfish", 64, 448, 1, 448, 1, 64, 64, 1, CipherBackend::Cryptopp},
    {kCAST, "CAST", 64, 128, 40, 128, 8, 64, 64, 1, CipherBackend::Cryptopp},
    {kDES, "DES", 64, 64, 64, 64, 8, 64, 64, 1, CipherBackend::Cryptopp},
    {kIDEA, "IDEA", 64, 128, 128, 128, 8, 64, 64, 1, CipherBackend::Cryptopp},
    {kRC2, "RC2", 64, 128, 8, 128, 8, 64, 64, 1, CipherBackend::Cryptopp},
    {kRC4, "RC4", 0, 2048, 8, 2048, 8, 0, 0, 1, CipherBackend::Rc4},
    {kTEA, "TEA", 64, 128, 128, 128, 8, 64, 0, 32, CipherBackend::Tea},
    {kTripleDES, "TripleDES", 64, 192, 128, 192, 64, 64, 64, 1, CipherBackend::OpenSsl},
    {kTwofish, "Twofish", 128, 256, 128, 256, 8, 128, 128, 1, CipherBackend::Cryptopp},
}};
static_assert(kCiphers.size() == 10, "ten ciphers");

inline bool inSteps(unsigned v, unsigned lo, unsigned hi, unsigned step) {
  return v >= lo && (hi == 0 || v <= hi) && (v - lo) % step == 0;
}
bool keyBitsAccepted(CipherId id, int64_t bits);
// IV (and block) sizes the cipher accepts; the TEA variants differ.
bool ivBitsAccepted(CipherId id, TeaVariant tea, int64_t bits);

struct TeaParams {
  TeaVariant variant = kXXTEA;
  int64_t rounds = 64;   // cycles of XTEA and TEA
  int64_t xteaForm = 0;  // 0: the engine's own XTEA form; otherwise XTEA as published
};

// A keyed block cipher in one direction.
class BlockCipher {
 public:
  explicit BlockCipher(size_t blockBytes) : block_(blockBytes) {}
  virtual ~BlockCipher() = default;
  BlockCipher(const BlockCipher&) = delete;
  BlockCipher& operator=(const BlockCipher&) = delete;

  size_t blockBytes() const { return block_; }
  // Each of `blocks` blocks on its own (ECB), in this object's direction.
  virtual void process(const uint8_t* in, uint8_t* out, size_t blocks) = 0;
  // CBC over `blocks` blocks; `chain` (one block) carries over. `in` and `out`
  // must not overlap.
  virtual void cbc(const uint8_t* in, uint8_t* out, size_t blocks, uint8_t* chain);

 protected:
  bool decrypting_ = false;
  size_t block_;
};

// Builds the key schedule. `key` has an accepted length; `blockBytes` is the
// block in effect (it differs from the table only for XXTEA).
std::unique_ptr<BlockCipher> makeBlockCipher(CipherId id, std::string_view key, size_t blockBytes, bool decrypt,
                                             const TeaParams& tea);

class StreamCipher {
 public:
  virtual ~StreamCipher() = default;
  virtual void process(const uint8_t* in, uint8_t* out, size_t n) = 0;
};
std::unique_ptr<StreamCipher> makeRc4(std::string_view key);

}  // namespace halvane::engine
