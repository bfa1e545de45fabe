/*
 * Builds keyed cipher objects for the engine's cipher table and runs them as ECB blocks, CBC or a
 * stream. makeBlockCipher and makeRc4 check the cipher id and try OpenSSL's EVP first when the
 * table names it as the backend. They fall back to Crypto++ when OpenSSL returns no context, and
 * the TEA family always runs on TeaBlock. Keys pass through scheduleKey before either library sees
 * them, so both backends are keyed with the same bytes. Each object is fixed to one direction
 * through decrypting_. Each cbc call reads the caller's one-block chain buffer as its IV and
 * overwrites it with the block to chain from next.
 */
#include "engine/cipher_suite.h"

#include "engine/engine_core.h"

// Crypto++ keeps ARC4 in its Weak namespace, which this define makes available to the Rc4 class
// below.
#define CRYPTOPP_ENABLE_NAMESPACE_WEAK 1
#include <crypto++/aes.h>
#include <crypto++/arc4.h>
#include <crypto++/blowfish.h>
#include <crypto++/cast.h>
#include <crypto++/des.h>
#include <crypto++/idea.h>
#include <crypto++/modes.h>
#include <crypto++/rc2.h>
#include <crypto++/twofish.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/objects.h>
#include <openssl/provider.h>

#include <cstring>
#include <new>
#include <string>
#include <vector>

namespace halvane::engine {

// Accepts bit counts from the table's minimum to its maximum in whole steps. For CAST (40 to 128
// in steps of 8), 48 passes and 44 fails because 44 - 40 = 4 is not a multiple of 8. The 65536
// ceiling keeps the value in range before the cast to unsigned.
bool keyBitsAccepted(CipherId id, int64_t bits) {
  const CipherInfo& c = kCiphers[static_cast<size_t>(id)];
  return bits > 0 && bits <= 65536 && inSteps(static_cast<unsigned>(bits), c.keyMinBits, c.keyMaxBits, c.keyStepBits);
}

bool ivBitsAccepted(CipherId id, TeaVariant tea, int64_t bits) {
  const CipherInfo& c = kCiphers[static_cast<size_t>(id)];
  // A cipher whose ivMinBits is 0 (RC4 in the table) takes no IV at all.
  if (c.ivMinBits == 0 || bits <= 0 || bits > (int64_t{1} << 30)) return false;
  // TEA and XTEA have a fixed two-word block, so only 64 passes for them. XXTEA uses the table's
  // 64 upward in steps of 32 with no maximum, so 96 passes and 80 does not.
  if (id == kTEA && tea != kXXTEA) return bits == 64;
  return inSteps(static_cast<unsigned>(bits), c.ivMinBits, c.ivMaxBits, c.ivStepBits);
}

// Default CBC for backends without their own, built on process. Encryption must go block by block
// because each block's input depends on the previous output, and the chain is rewritten after
// every block.
void BlockCipher::cbc(const uint8_t* in, uint8_t* out, size_t blocks, uint8_t* chain) {
  const size_t b = block_;
  if (!decrypting_) {
    std::vector<uint8_t> x(b);
    for (size_t i = 0; i < blocks; ++i) {
      for (size_t j = 0; j < b; ++j) x[j] = in[i * b + j] ^ chain[j];
      process(x.data(), out + i * b, 1);
      std::memcpy(chain, out + i * b, b);
    }
    return;
  }
  // With zero blocks the chain stays as it is; without this check, blocks - 1 in the final copy
  // would wrap.
  if (blocks == 0) return;
  // Decryption runs all blocks through process in one call and XORs afterwards, since every XOR
  // operand is ciphertext still in `in`; this is why `in` and `out` must not overlap. The first
  // block takes the incoming chain, each later block the preceding ciphertext block, and the last
  // ciphertext block becomes the new chain.
  process(in, out, blocks);
  for (size_t j = 0; j < b; ++j) out[j] ^= chain[j];
  for (size_t i = 1; i < blocks; ++i)
    for (size_t j = 0; j < b; ++j) out[i * b + j] ^= in[(i - 1) * b + j];
  std::memcpy(chain, in + (blocks - 1) * b, b);
}

namespace {

// OpenSSL's ciphers of the default provider come from the program's own
// library context; the older ones (Blowfish, CAST, RC4, ...) from a context of
// the engine's with the legacy provider, so that the program's context stays
// as it was configured. nullptr when the cipher is in neither.
EVP_CIPHER* fetchCipher(const std::string& name) {
  // The mark lets ERR_pop_to_mark drop the errors left by a failed fetch, so a lookup that falls
  // through leaves OpenSSL's error queue as the caller had it.
  ERR_set_mark();
  EVP_CIPHER* cipher = EVP_CIPHER_fetch(nullptr, name.c_str(), nullptr);
  if (!cipher) {
    // Built once, on first need, and kept for the life of the process. If either provider fails to
    // load, the context is freed and stays nullptr, and later calls never retry it.
    static OSSL_LIB_CTX* const legacy = [] {
      OSSL_LIB_CTX* ctx = OSSL_LIB_CTX_new();
      if (ctx && (!OSSL_PROVIDER_load(ctx, "legacy") || !OSSL_PROVIDER_load(ctx, "default"))) {
        OSSL_LIB_CTX_free(ctx);
        ctx = nullptr;
      }
      return ctx;
    }();
    if (legacy) cipher = EVP_CIPHER_fetch(legacy, name.c_str(), nullptr);
  }
  ERR_pop_to_mark();
  return cipher;
}

struct EvpCtxFree {
  void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};
using EvpCtx = std::unique_ptr<EVP_CIPHER_CTX, EvpCtxFree>;

// A keyed context of the cipher `name` in one direction (`key` of any length
// the cipher takes, RC2 with as many effective bits as the key has); empty
// when OpenSSL does not have the cipher or refuses the key.
EvpCtx evpContext(const std::string& name, std::string_view key, const uint8_t* iv, bool decrypt) {
  EVP_CIPHER* cipher = fetchCipher(name);
  if (!cipher) return {};
  ERR_set_mark();
  EvpCtx ctx(EVP_CIPHER_CTX_new());
  const int enc = decrypt ? 0 : 1;
  const int keyLength = static_cast<int>(key.size());
  const bool rc2 = EVP_CIPHER_get_nid(cipher) == NID_rc2_cbc || EVP_CIPHER_get_nid(cipher) == NID_rc2_ecb;
  // The cipher is first set up without a key, so a variable-length cipher can be given the key's
  // length. RC2 then gets its effective bits (the key's bits, as in the Crypto++ rc2 below, so
  // both libraries agree), and only then the key and IV. Padding is off because callers hand whole
  // blocks and expect as many output bytes as input.
  bool ok =
      ctx && EVP_CipherInit_ex(ctx.get(), cipher, nullptr, nullptr, nullptr, enc) == 1 &&
      (EVP_CIPHER_CTX_get_key_length(ctx.get()) == keyLength ||
       EVP_CIPHER_CTX_set_key_length(ctx.get(), keyLength) == 1) &&
      (!rc2 || EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_SET_RC2_KEY_BITS, keyLength * 8, nullptr) == 1) &&
      EVP_CipherInit_ex(ctx.get(), nullptr, nullptr, reinterpret_cast<const uint8_t*>(key.data()), iv, enc) == 1 &&
      EVP_CIPHER_CTX_set_padding(ctx.get(), 0) == 1;
  EVP_CIPHER_free(cipher);
  if (ok) {
    // On success only the mark is removed, keeping any errors that were queued before the call.
    ERR_clear_last_mark();
  } else {
    ERR_pop_to_mark();  // the caller falls back to the other library
    ctx.reset();
  }
  return ctx;
}

void evpUpdate(EVP_CIPHER_CTX* ctx, const uint8_t* in, uint8_t* out, size_t total) {
  // EVP takes int lengths: go in slices.
  constexpr size_t kSlice = size_t{1} << 30;
  while (total > 0) {
    // A slice of at most 2^30 bytes fits in int and is a whole number of 8- and 16-byte blocks.
    // With padding off, each update therefore writes exactly n bytes, and `out` advances by n
    // without reading outLen.
    size_t n = total < kSlice ? total : kSlice;
    int outLen = 0;
    // A failed update is reported as std::bad_alloc.
    if (EVP_CipherUpdate(ctx, out, &outLen, in, static_cast<int>(n)) != 1) throw std::bad_alloc();
    in += n;
    out += n;
    total -= n;
  }
}

// A block cipher through OpenSSL's EVP (AES with the processor's AES
// instructions); CBC runs natively (decryption interleaves blocks).
class EvpBlock final : public BlockCipher {
 public:
  // nullptr when OpenSSL cannot give the cipher.
  static std::unique_ptr<BlockCipher> make(const std::string& family, std::string_view key, size_t blockBytes,
                                           bool decrypt) {
    // Keying an ECB context up front makes a missing cipher or a refused key show here as nullptr,
    // so the caller can fall back to Crypto++. A 32-byte AES key gives "AES-256-ECB" here and
    // "AES-256-CBC" for the CBC context, which is built on the first cbc call.
    EvpCtx ecb = evpContext(family + "-ECB", key, nullptr, decrypt);
    if (!ecb) return nullptr;
    return std::unique_ptr<BlockCipher>(new EvpBlock(std::move(ecb), family + "-CBC", key, blockBytes, decrypt));
  }

  void process(const uint8_t* in, uint8_t* out, size_t blocks) override {
    evpUpdate(ecb_.get(), in, out, blocks * block_);
  }

  void cbc(const uint8_t* in, uint8_t* out, size_t blocks, uint8_t* chain) override {
    if (blocks == 0) return;
    // The CBC context is keyed on the first call with the chain as its IV. Later calls keep the
    // key and only reload the IV, with -1 keeping the context's direction, so every call starts
    // from whatever the caller's chain holds.
    if (!cbc_) {
      cbc_ = evpContext(cbcName_, key_, chain, decrypting_);
      if (!cbc_) throw std::bad_alloc();
    } else if (EVP_CipherInit_ex(cbc_.get(), nullptr, nullptr, nullptr, chain, -1) != 1) {
      throw std::bad_alloc();
    }
    const size_t b = block_;
    // Holds one block of at most 16 bytes, the largest block in the table. The new chain is the
    // last ciphertext block: for decryption the last block of `in`, saved before the update; for
    // encryption the last block of `out`, read after it.
    uint8_t next[16];
    std::memcpy(next, decrypting_ ? in + (blocks - 1) * b : chain, b);
    evpUpdate(cbc_.get(), in, out, blocks * b);
    std::memcpy(chain, decrypting_ ? next : out + (blocks - 1) * b, b);
  }

 private:
  EvpBlock(EvpCtx ecb, std::string cbcName, std::string_view key, size_t blockBytes, bool decrypt)
      : BlockCipher(blockBytes), key_(key), cbcName_(std::move(cbcName)), ecb_(std::move(ecb)) {
    decrypting_ = decrypt;
  }

  // Kept so the CBC context can be keyed when cbc is first called.
  std::string key_;
  std::string cbcName_;
  EvpCtx ecb_;
  // Empty until the first cbc call.
  EvpCtx cbc_;
};

class EvpStream final : public StreamCipher {
 public:
  explicit EvpStream(EvpCtx ctx) : ctx_(std::move(ctx)) {}
  // RC4 output has as many bytes as its input, so evpUpdate's stepping holds, and the keystream
  // continues across calls.
  void process(const uint8_t* in, uint8_t* out, size_t n) override { evpUpdate(ctx_.get(), in, out, n); }

 private:
  EvpCtx ctx_;
};

template <class T>
class CryptoppBlock final : public BlockCipher {
 public:
  template <class Init>
  CryptoppBlock(bool decrypt, Init&& keying) : BlockCipher(T::BLOCKSIZE) {
    decrypting_ = decrypt;
    if (decrypt)
      keying(dec_);
    else
      keying(enc_);
  }
  void process(const uint8_t* in, uint8_t* out, size_t blocks) override {
    if (blocks == 0) return;
    const CryptoPP::BlockTransformation& t =
        decrypting_ ? static_cast<const CryptoPP::BlockTransformation&>(dec_) : enc_;
    // With no XOR input and no flags, each block is transformed on its own, which is ECB over
    // blocks * block_ bytes.
    t.AdvancedProcessBlocks(in, nullptr, out, blocks * block_, 0);
  }

  // CBC through the library's own mode over this key schedule: the chaining
  // XOR runs inside its block loop (whole words), and decryption runs blocks
  // side by side where the cipher can.
  void cbc(const uint8_t* in, uint8_t* out, size_t blocks, uint8_t* chain) override {
    if (blocks == 0) return;
    const size_t n = blocks * block_;
    uint8_t next[T::BLOCKSIZE];
    // Same chain rule as EvpBlock::cbc: the last input block is saved before decrypting, and the
    // last output block is read after encrypting.
    std::memcpy(next, decrypting_ ? in + n - block_ : chain, block_);
    if (decrypting_)
      run(cbcDec_, dec_, in, out, n, chain);
    else
      run(cbcEnc_, enc_, in, out, n, chain);
    std::memcpy(chain, decrypting_ ? next : out + n - block_, block_);
  }

 private:
  template <class Mode, class Cipher>
  void run(Mode& mode, Cipher& cipher, const uint8_t* in, uint8_t* out, size_t n, const uint8_t* chain) {
    // The mode is bound to the key schedule and IV once, then only resynchronized to the current
    // chain. One modeKeyed_ serves both modes because an object only ever uses the one matching
    // decrypting_.
    if (modeKeyed_)
      mode.Resynchronize(chain, static_cast<int>(T::BLOCKSIZE));
    else
      mode.SetCipherWithIV(cipher, chain);
    modeKeyed_ = true;
    mode.ProcessData(out, in, n);
  }

  bool modeKeyed_ = false;

  typename T::Encryption enc_;
  typename T::Decryption dec_;
  CryptoPP::CBC_Mode_ExternalCipher::Encryption cbcEnc_;
  CryptoPP::CBC_Mode_ExternalCipher::Decryption cbcDec_;
};

template <class T>
std::unique_ptr<BlockCipher> cryptopp(std::string_view key, bool decrypt) {
  auto* k = reinterpret_cast<const CryptoPP::byte*>(key.data());
  // SetKey checks the key length against the cipher. The lambda captures `key` by reference, which
  // works because it runs inside the constructor while `key` is still alive.
  return std::make_unique<CryptoppBlock<T>>(decrypt, [&](auto& c) { c.SetKey(k, key.size()); });
}

// Blowfish takes any key of 1 to 56 bytes; Crypto++ checks for at least 4,
// so the schedule is built through the unchecked entry.
std::unique_ptr<BlockCipher> blowfish(std::string_view key, bool decrypt) {
  auto* k = reinterpret_cast<const CryptoPP::byte*>(key.data());
  return std::make_unique<CryptoppBlock<CryptoPP::Blowfish>>(decrypt, [&](auto& c) {
    c.UncheckedSetKey(k, static_cast<unsigned>(key.size()), CryptoPP::g_nullNameValuePairs);
  });
}

std::unique_ptr<BlockCipher> rc2(std::string_view key, bool decrypt) {
  auto* k = reinterpret_cast<const CryptoPP::byte*>(key.data());
  // Effective key bits equal the key's bits, for example 40 for a 5-byte key, matching the
  // EVP_CTRL_SET_RC2_KEY_BITS setting in evpContext.
  int effective = static_cast<int>(key.size() * 8);
  return std::make_unique<CryptoppBlock<CryptoPP::RC2>>(
      decrypt, [&](auto& c) { c.SetKey(k, key.size(), CryptoPP::MakeParameters("EffectiveKeyLength", effective)); });
}

// The key a cipher is keyed with: a Triple DES key of 16 bytes is used as
// K1 K2 K1; Twofish keys of other lengths are zero-padded to 16, 24 or 32 bytes.
std::string scheduleKey(CipherId id, std::string_view key) {
  // A 16-byte Triple DES key K1 K2 becomes 24 bytes, K1 K2 K1. A 20-byte Twofish key becomes 24
  // bytes ending in four zero bytes. makeBlockCipherWith applies this before choosing a library,
  // so OpenSSL's DES-EDE3 also receives 24 bytes.
  std::string k(key);
  if (id == kTripleDES && k.size() == 16) k.append(key.substr(0, 8));
  if (id == kTwofish) k.resize(key.size() <= 16 ? 16 : key.size() <= 24 ? 24 : 32, '\0');
  return k;
}

// Every block cipher but the TEA family, on Crypto++.
std::unique_ptr<BlockCipher> cryptoppBlock(CipherId id, std::string_view key, bool decrypt) {
  switch (id) {
    case kAES:
      return cryptopp<CryptoPP::AES>(key, decrypt);
    case kBlowfish:
      return blowfish(key, decrypt);
    case kCAST:
      return cryptopp<CryptoPP::CAST128>(key, decrypt);
    case kDES:
      return cryptopp<CryptoPP::DES>(key, decrypt);
    case kIDEA:
      return cryptopp<CryptoPP::IDEA>(key, decrypt);
    case kRC2:
      return rc2(key, decrypt);
    case kTripleDES:
      return cryptopp<CryptoPP::DES_EDE3>(key, decrypt);
    case kTwofish:
      return cryptopp<CryptoPP::Twofish>(key, decrypt);
    default:
      // RC4 and TEA reach this branch and throw kUnsupported.
      throw EngineError{kUnsupported, kTextUnsupportedAlgorithm};
  }
}

std::string openSslFamily(CipherId id, std::string_view key) {
  std::string family = kCiphers[static_cast<size_t>(id)].openSslName;
  // A 16-byte AES key gives "AES-128", to which EvpBlock::make adds "-ECB" or "-CBC". Other
  // ciphers use the table's name as it is, for example "BF".
  if (id == kAES) family += "-" + std::to_string(key.size() * 8);
  return family;
}

// The TEA family, in the engine's own forms: 32-bit words in big-endian order.
constexpr uint32_t kDelta = 0x9E3779B9u;

uint32_t loadBe(const uint8_t* p) {
  return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}
void storeBe(uint8_t* p, uint32_t v) {
  p[0] = static_cast<uint8_t>(v >> 24);
  p[1] = static_cast<uint8_t>(v >> 16);
  p[2] = static_cast<uint8_t>(v >> 8);
  p[3] = static_cast<uint8_t>(v);
}

// Runs TEA, XTEA and XXTEA over big-endian 32-bit words. Each process call loads a block into
// words_, runs the chosen variant and stores it back. words_ holds blockBytes / 4 words, so XXTEA
// covers the whole block while TEA and XTEA use the first two words. CBC comes from
// BlockCipher::cbc.
class TeaBlock final : public BlockCipher {
 public:
  TeaBlock(std::string_view key, size_t blockBytes, bool decrypt, const TeaParams& p)
      : BlockCipher(blockBytes), params_(p), words_(blockBytes / 4) {
    decrypting_ = decrypt;
    auto* kb = reinterpret_cast<const uint8_t*>(key.data());
    for (int i = 0; i < 4; ++i) {
      if (p.variant == kTEAClassic) {
        // Built from the key bytes as signed 8-bit values.
        auto s = [&](int j) { return static_cast<uint32_t>(static_cast<int32_t>(static_cast<int8_t>(kb[4 * i + j]))); };
        k_[i] = ((((s(0) << 8) ^ s(1)) << 8 ^ s(2)) << 8) ^ s(3);
      } else {
        k_[i] = loadBe(kb + 4 * i);
      }
    }
    // Zero or negative rounds give zero cycles, which leaves TEA and XTEA blocks unchanged. XXTEA
    // ignores cycles_ and derives its own round count.
    cycles_ = p.rounds > 0 ? static_cast<uint32_t>(p.rounds) : 0;
  }

  void process(const uint8_t* in, uint8_t* out, size_t blocks) override {
    for (size_t i = 0; i < blocks; ++i) {
      for (size_t w = 0; w < words_.size(); ++w) words_[w] = loadBe(in + i * block_ + 4 * w);
      switch (params_.variant) {
        case kXXTEA:
          decrypting_ ? xxteaDecrypt() : xxteaEncrypt();
          break;
        case kXTEA:
          decrypting_ ? xteaDecrypt() : xteaEncrypt();
          break;
        case kTEAClassic:
          decrypting_ ? teaDecrypt() : teaEncrypt();
          break;
      }
      for (size_t w = 0; w < words_.size(); ++w) storeBe(out + i * block_ + 4 * w, words_[w]);
    }
  }

 private:
  uint32_t mx(uint32_t y, uint32_t z, uint32_t sum, size_t p, uint32_t e) const {
    // (p & 3) ^ e picks the key word from the word's position and the running sum.
    return (((z >> 5) ^ (y << 2)) + ((y >> 3) ^ (z << 4))) ^ ((sum ^ y) + (k_[(p & 3) ^ e] ^ z));
  }
  void xxteaEncrypt() {
    uint32_t* v = words_.data();
    const size_t n = words_.size();
    // The round count follows the word count: a 2-word block gets 6 + 26 = 32 rounds, a 4-word
    // block 6 + 13 = 19. After the inner loop p is n - 1, so the last word mixes with its own
    // position.
    uint32_t rounds = 6 + static_cast<uint32_t>(52 / n), sum = 0, z = v[n - 1], y;
    do {
      sum += kDelta;
      uint32_t e = (sum >> 2) & 3;
      size_t p;
      for (p = 0; p < n - 1; ++p) {
        y = v[p + 1];
        z = v[p] += mx(y, z, sum, p, e);
      }
      y = v[0];
      z = v[n - 1] += mx(y, z, sum, p, e);
    } while (--rounds);
  }
  void xxteaDecrypt() {
    uint32_t* v = words_.data();
    const size_t n = words_.size();
    // Decryption starts the sum at rounds × delta, the value encryption ended with, and walks the
    // positions in reverse. After the inner loop p is 0, so the first word uses position 0.
    uint32_t rounds = 6 + static_cast<uint32_t>(52 / n), sum = rounds * kDelta, y = v[0], z;
    do {
      uint32_t e = (sum >> 2) & 3;
      size_t p;
      for (p = n - 1; p > 0; --p) {
        z = v[p - 1];
        y = v[p] -= mx(y, z, sum, p, e);
      }
      z = v[n - 1];
      y = v[0] -= mx(y, z, sum, p, e);
      sum -= kDelta;
    } while (--rounds);
  }
  uint32_t xteaF(uint32_t other, uint32_t sum, uint32_t keyWord) const {
    // A nonzero xteaForm selects the published round function; zero selects the engine's form,
    // which combines the same terms differently. Both directions must use the same form.
    if (params_.xteaForm != 0) return (((other << 4) ^ (other >> 5)) + other) ^ (sum + keyWord);
    return (sum + keyWord) ^ ((other >> 5) + other) ^ (other << 4);
  }
  void xteaEncrypt() {
    uint32_t v0 = words_[0], v1 = words_[1], sum = 0;
    for (uint32_t i = 0; i < cycles_; ++i) {
      v0 += xteaF(v1, sum, k_[sum & 3]);
      sum += kDelta;
      v1 += xteaF(v0, sum, k_[(sum >> 11) & 3]);
    }
    words_[0] = v0;
    words_[1] = v1;
  }
  void xteaDecrypt() {
    // Starts from delta × cycles (mod 2^32), the sum encryption ends with, and undoes the two
    // half-rounds in reverse order.
    uint32_t v0 = words_[0], v1 = words_[1], sum = kDelta * cycles_;
    for (uint32_t i = 0; i < cycles_; ++i) {
      v1 -= xteaF(v0, sum, k_[(sum >> 11) & 3]);
      sum -= kDelta;
      v0 -= xteaF(v1, sum, k_[sum & 3]);
    }
    words_[0] = v0;
    words_[1] = v1;
  }
  void teaEncrypt() {
    uint32_t v0 = words_[0], v1 = words_[1], sum = 0;
    for (uint32_t i = 0; i < cycles_; ++i) {
      sum += kDelta;
      v0 += ((v1 << 4) + k_[0]) ^ (v1 + sum) ^ ((v1 >> 5) + k_[1]);
      v1 += ((v0 << 4) + k_[2]) ^ (v0 + sum) ^ ((v0 >> 5) + k_[3]);
    }
    words_[0] = v0;
    words_[1] = v1;
  }
  void teaDecrypt() {
    // Same reversal as xteaDecrypt: the sum starts where teaEncrypt ended, and v1 is undone before
    // v0.
    uint32_t v0 = words_[0], v1 = words_[1], sum = kDelta * cycles_;
    for (uint32_t i = 0; i < cycles_; ++i) {
      v1 -= ((v0 << 4) + k_[2]) ^ (v0 + sum) ^ ((v0 >> 5) + k_[3]);
      v0 -= ((v1 << 4) + k_[0]) ^ (v1 + sum) ^ ((v1 >> 5) + k_[1]);
      sum -= kDelta;
    }
    words_[0] = v0;
    words_[1] = v1;
  }

  TeaParams params_;
  std::vector<uint32_t> words_;
  // Only the first 16 key bytes are read into these four words.
  uint32_t k_[4]{};
  uint32_t cycles_ = 0;
};

class Rc4 final : public StreamCipher {
 public:
  explicit Rc4(std::string_view key) : rc4_(reinterpret_cast<const CryptoPP::byte*>(key.data()), key.size()) {}
  void process(const uint8_t* in, uint8_t* out, size_t n) override {
    // The keystream continues across calls, so successive calls process one continuous stream.
    if (n) rc4_.ProcessData(out, in, n);
  }

 private:
  CryptoPP::Weak::ARC4 rc4_;
};

}  // namespace

std::unique_ptr<BlockCipher> makeBlockCipherWith(CipherBackend backend, CipherId id, std::string_view key,
                                                 bool decrypt) {
  const CipherInfo& c = kCiphers[static_cast<size_t>(id)];
  // Returns nullptr for the TEA family and for the stream cipher (blockBits 0).
  if (c.backend == CipherBackend::Tea || c.blockBits == 0) return nullptr;
  const std::string k = scheduleKey(id, key);
  if (backend == CipherBackend::OpenSsl)
    return c.openSslName ? EvpBlock::make(openSslFamily(id, k), k, c.blockBits / 8, decrypt) : nullptr;
  return cryptoppBlock(id, k, decrypt);
}

std::unique_ptr<BlockCipher> makeBlockCipher(CipherId id, std::string_view key, size_t blockBytes, bool decrypt,
                                             const TeaParams& tea) {
  // RC4 is a stream cipher made through makeRc4. Ids outside the table throw before kCiphers is
  // indexed.
  if (id < 0 || id >= kCipherCount || id == kRC4) throw EngineError{kUnsupported, kTextUnsupportedAlgorithm};
  const CipherInfo& c = kCiphers[static_cast<size_t>(id)];
  // Only TEA uses the caller's blockBytes; every other cipher takes its block size from the table.
  if (c.backend == CipherBackend::Tea) return std::make_unique<TeaBlock>(key, blockBytes, decrypt, tea);
  if (c.backend == CipherBackend::OpenSsl)
    if (auto evp = makeBlockCipherWith(CipherBackend::OpenSsl, id, key, decrypt)) return evp;
  return makeBlockCipherWith(CipherBackend::Cryptopp, id, key, decrypt);
}

std::unique_ptr<StreamCipher> makeRc4With(CipherBackend backend, std::string_view key) {
  if (backend == CipherBackend::OpenSsl) {
    // RC4 takes no mode suffix and no IV, and its context is built in the encrypt direction for
    // both uses.
    EvpCtx ctx = evpContext(kCiphers[kRC4].openSslName, key, nullptr, false);
    return ctx ? std::make_unique<EvpStream>(std::move(ctx)) : nullptr;
  }
  return std::make_unique<Rc4>(key);
}

std::unique_ptr<StreamCipher> makeRc4(std::string_view key) {
  if (kCiphers[kRC4].backend == CipherBackend::OpenSsl)
    if (auto evp = makeRc4With(CipherBackend::OpenSsl, key)) return evp;
  return makeRc4With(CipherBackend::Cryptopp, key);
}

}  // namespace halvane::engine
