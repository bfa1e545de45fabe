// The ten ciphers of the cipher engine: one table of their sizes, and keyed
// block and stream cipher objects over the backends.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

namespace halvane::engine {

// Which library runs a cipher, chosen per cipher by measured speed in the
// engine's own use (bench/engine_bench: CBC or the stream over 256 KiB steps):
// OpenSSL where its code is the faster (AES with the processor's instructions,
// Blowfish, CAST and RC4 through its legacy provider), Crypto++ where its own
// is (DES, Triple DES, IDEA, RC2, Twofish), the engine's own code for the TEA
// family. Both libraries give the same bytes: a cipher that OpenSSL cannot
// give (no legacy provider on the system) runs on Crypto++.
enum class CipherBackend { OpenSsl, Cryptopp, Tea };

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
  // OpenSSL's name of the cipher (AES: followed by the key's bits), to which
  // "-ECB" or "-CBC" is added for a block cipher; nullptr: not in OpenSSL.
  const char* openSslName;
};

inline constexpr std::array<CipherInfo, kCipherCount> kCiphers{{
    {kAES, "AES", 128, 256, 128, 256, 64, 128, 128, 1, CipherBackend::OpenSsl, "AES"},
    {kBlowfish, "Blowfish", 64, 448, 1, 448, 1, 64, 64, 1, CipherBackend::OpenSsl, "BF"},
    {kCAST, "CAST", 64, 128, 40, 128, 8, 64, 64, 1, CipherBackend::OpenSsl, "CAST5"},
    {kDES, "DES", 64, 64, 64, 64, 8, 64, 64, 1, CipherBackend::Cryptopp, "DES"},
    {kIDEA, "IDEA", 64, 128, 128, 128, 8, 64, 64, 1, CipherBackend::Cryptopp, "IDEA"},
    {kRC2, "RC2", 64, 128, 8, 128, 8, 64, 64, 1, CipherBackend::Cryptopp, "RC2"},
    {kRC4, "RC4", 0, 2048, 8, 2048, 8, 0, 0, 1, CipherBackend::OpenSsl, "RC4"},
    {kTEA, "TEA", 64, 128, 128, 128, 8, 64, 0, 32, CipherBackend::Tea, nullptr},
    {kTripleDES, "TripleDES", 64, 192, 128, 192, 64, 64, 64, 1, CipherBackend::Cryptopp, "DES-EDE3"},
    {kTwofish, "Twofish", 128, 256, 128, 256, 8, 128, 128, 1, CipherBackend::Cryptopp, nullptr},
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

// For tests: the same ciphers with the other library where both have one
// (nullptr where only one has it), so that the two can be compared.
std::unique_ptr<BlockCipher> makeBlockCipherWith(CipherBackend backend, CipherId id, std::string_view key,
                                                 bool decrypt);
std::unique_ptr<StreamCipher> makeRc4With(CipherBackend backend, std::string_view key);

}  // namespace halvane::engine
