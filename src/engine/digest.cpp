/*
 * Builds streaming Digest objects for each DigestKind, picking a backend from the kDigests table:
 * kinds with an OpenSSL name go to EVP digests or EVP HMAC, and the rest go to a Crypto++
 * template, zlib's CRC-32 or an xxHash state. A caller gets an object from makeDigest or makeHmac
 * and feeds bytes through update. finish then writes size() bytes and resets the object, so the
 * same object can take the next message. The table is indexed by the enum's value, so its rows
 * must keep the enum's order, and the checksums must stay from CRC32 onward for isPlainChecksum.
 * pbkdf2 runs through OpenSSL for named kinds and through Crypto++ only for RIPEMD-160.
 */
#include "engine/digest.h"

// Must be defined before the Crypto++ headers so that MD2 and MD4 become visible in
// CryptoPP::Weak.
#define CRYPTOPP_ENABLE_NAMESPACE_WEAK 1
#include <crypto++/hmac.h>
#include <crypto++/keccak.h>
#include <crypto++/md2.h>
#include <crypto++/md4.h>
#include <crypto++/pwdbased.h>
#include <crypto++/ripemd.h>
#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/params.h>
#include <xxhash.h>
#if defined(__x86_64__) || defined(__i386__)
// XXH3 through the library's run-time dispatch: AVX2 or AVX-512 where the
// processor has them, as xxhsum does, instead of the SSE2 it was built for.
#define XXH_DISPATCH_DISABLE_REPLACE 1
#include <xxh_x86dispatch.h>
// The update calls go through these macros. On x86 they name the dispatching variants; on other
// targets they name the plain functions, which take the same arguments.
#define HALVANE_XXH3_64_UPDATE XXH3_64bits_update_dispatch
#define HALVANE_XXH3_128_UPDATE XXH3_128bits_update_dispatch
#else
#define HALVANE_XXH3_64_UPDATE XXH3_64bits_update
#define HALVANE_XXH3_128_UPDATE XXH3_128bits_update
#endif
#include <zlib.h>

#include <array>
#include <cstring>
#include <mutex>
#include <new>
#include <stdexcept>
#include <type_traits>

namespace halvane::engine {

namespace {

// Which backend serves a digest, and under which name.
struct DigestInfo {
  // The kind stored in each row lets info() check that row i really belongs to enum value i.
  DigestKind kind;
  // Output length in bytes, which digestSize reports without building a digest.
  size_t size;
  const char* opensslName;  // nullptr: Crypto++
};

// Rows must follow DigestKind's declaration order, because info() indexes this table by the enum's
// integer value.
constexpr std::array<DigestInfo, 24> kDigests{{
    {DigestKind::MD2, 16, nullptr},
    {DigestKind::MD4, 16, nullptr},
    {DigestKind::MD5, 16, "MD5"},
    {DigestKind::SHA1, 20, "SHA1"},
    {DigestKind::SHA224, 28, "SHA224"},
    {DigestKind::SHA256, 32, "SHA256"},
    {DigestKind::SHA384, 48, "SHA384"},
    {DigestKind::SHA512, 64, "SHA512"},
    {DigestKind::RIPEMD160, 20, nullptr},
    {DigestKind::SHA3_224, 28, "SHA3-224"},
    {DigestKind::SHA3_256, 32, "SHA3-256"},
    {DigestKind::SHA3_384, 48, "SHA3-384"},
    {DigestKind::SHA3_512, 64, "SHA3-512"},
    {DigestKind::Keccak224, 28, nullptr},
    {DigestKind::Keccak256, 32, nullptr},
    {DigestKind::Keccak384, 48, nullptr},
    {DigestKind::Keccak512, 64, nullptr},
    {DigestKind::BLAKE2b512, 64, "BLAKE2B-512"},
    {DigestKind::BLAKE2s256, 32, "BLAKE2S-256"},
    {DigestKind::SHA512_256, 32, "SHA2-512/256"},
    {DigestKind::CRC32, 4, nullptr},
    {DigestKind::XXH64, 8, nullptr},
    {DigestKind::XXH3, 8, nullptr},
    {DigestKind::XXH128, 16, nullptr},
}};

// Works only while CRC32, XXH64, XXH3 and XXH128 are the last enumerators; a kind added after them
// would count as a checksum too.
bool isPlainChecksum(DigestKind kind) { return kind >= DigestKind::CRC32; }

// Indexes by enum value and checks that the row's kind matches, so a reordered table fails loudly
// instead of picking the wrong algorithm.
const DigestInfo& info(DigestKind kind) {
  const auto& d = kDigests[static_cast<size_t>(kind)];
  if (d.kind != kind) throw std::logic_error("digest table out of order");
  return d;
}

// Fetched once per process; EVP_MD objects are shared and thread-safe.
const EVP_MD* fetchMd(const char* name) {
  // One cached EVP_MD per table row, filled under that row's once_flag, so concurrent first
  // callers wait for a single fetch. Rows are found by pointer identity, not by string contents,
  // so `name` must be a pointer taken from kDigests. A fetch that returned null is not retried,
  // and every later call throws bad_alloc.
  static std::array<EVP_MD*, kDigests.size()> cache{};
  for (size_t i = 0; i < kDigests.size(); ++i) {
    if (kDigests[i].opensslName == name) {
      static std::array<std::once_flag, kDigests.size()> once;
      std::call_once(once[i], [&] { cache[i] = EVP_MD_fetch(nullptr, name, nullptr); });
      if (!cache[i]) throw std::bad_alloc();
      return cache[i];
    }
  }
  throw std::logic_error("unknown digest name");
}

class OpenSslDigest final : public Digest {
 public:
  // The EVP_MD comes from the shared cache and is not freed here; only the context is owned.
  explicit OpenSslDigest(const DigestInfo& d) : md_(fetchMd(d.opensslName)), ctx_(EVP_MD_CTX_new()), size_(d.size) {
    if (!ctx_ || EVP_DigestInit_ex2(ctx_, md_, nullptr) != 1) {
      EVP_MD_CTX_free(ctx_);
      throw std::bad_alloc();
    }
  }
  ~OpenSslDigest() override { EVP_MD_CTX_free(ctx_); }
  OpenSslDigest(const OpenSslDigest&) = delete;
  OpenSslDigest& operator=(const OpenSslDigest&) = delete;
  void update(const void* data, size_t n) override {
    if (n) EVP_DigestUpdate(ctx_, data, n);
  }
  void finish(uint8_t* out) override {
    unsigned len = 0;
    EVP_DigestFinal_ex(ctx_, out, &len);
    // Re-initialises after the final step, so the object starts a new message as the Digest
    // contract requires.
    EVP_DigestInit_ex2(ctx_, md_, nullptr);
  }
  size_t size() const override { return size_; }

 private:
  const EVP_MD* md_;
  EVP_MD_CTX* ctx_;
  size_t size_;
};

class OpenSslHmac final : public Digest {
 public:
  // The key is copied into key_ because start() needs it again after every finish.
  OpenSslHmac(const DigestInfo& d, std::string_view key) : key_(key), size_(d.size), name_(d.opensslName) {
    // An empty key pads to the same block as a single zero byte.
    if (key_.empty()) key_.assign(1, '\0');
    // The HMAC algorithm object is fetched once per process, through the function-local static,
    // and shared by every instance.
    static EVP_MAC* mac = EVP_MAC_fetch(nullptr, "HMAC", nullptr);
    if (!mac) throw std::bad_alloc();
    ctx_ = EVP_MAC_CTX_new(mac);
    if (!ctx_) throw std::bad_alloc();
    start();
  }
  ~OpenSslHmac() override { EVP_MAC_CTX_free(ctx_); }
  OpenSslHmac(const OpenSslHmac&) = delete;
  OpenSslHmac& operator=(const OpenSslHmac&) = delete;
  void update(const void* data, size_t n) override {
    if (n) EVP_MAC_update(ctx_, static_cast<const unsigned char*>(data), n);
  }
  void finish(uint8_t* out) override {
    size_t len = 0;
    // size_ is the room available at `out`, taken from the table row.
    EVP_MAC_final(ctx_, out, &len, size_);
    start();
  }
  size_t size() const override { return size_; }

 private:
  void start() {
    // A buffer size of 0 makes OpenSSL measure the name as a NUL-terminated string. The digest is
    // named again on each init because start() runs after every finish.
    OSSL_PARAM params[] = {OSSL_PARAM_construct_utf8_string(OSSL_MAC_PARAM_DIGEST, const_cast<char*>(name_), 0),
                           OSSL_PARAM_construct_end()};
    if (EVP_MAC_init(ctx_, reinterpret_cast<const unsigned char*>(key_.data()), key_.size(), params) != 1)
      throw std::bad_alloc();
  }
  std::string key_;
  size_t size_;
  const char* name_;
  EVP_MAC_CTX* ctx_ = nullptr;
};

template <class T>
class CryptoppDigest final : public Digest {
 public:
  CryptoppDigest() = default;
  // The key bytes go straight into the HMAC<T> constructor; this constructor is used only when
  // make asks for HMAC.
  explicit CryptoppDigest(std::string_view key) : h_(reinterpret_cast<const CryptoPP::byte*>(key.data()), key.size()) {}
  void update(const void* data, size_t n) override {
    if (n) h_.Update(static_cast<const CryptoPP::byte*>(data), n);
  }
  // Crypto++'s Final also restarts the hash, so no explicit reset is needed to meet the Digest
  // contract.
  void finish(uint8_t* out) override { h_.Final(out); }
  size_t size() const override { return h_.DigestSize(); }

 private:
  T h_;
};

// Writes the low n bytes of value, most significant first. For example, value 0x12345678 with n 4
// gives 12 34 56 78.
void putBigEndian(uint64_t value, uint8_t* out, size_t n) {
  for (size_t i = 0; i < n; ++i) out[i] = static_cast<uint8_t>(value >> (8 * (n - 1 - i)));
}

class Crc32Digest final : public Digest {
 public:
  void update(const void* data, size_t n) override {
    if (n) crc_ = crc32_z(crc_, static_cast<const Bytef*>(data), n);
  }
  void finish(uint8_t* out) override {
    putBigEndian(crc_, out, 4);
    // Resets to zlib's initial CRC so the next message starts fresh.
    crc_ = crc32_z(0, nullptr, 0);
  }
  size_t size() const override { return 4; }

 private:
  uLong crc_ = crc32_z(0, nullptr, 0);
};

// The xxHash states, freed with their owner.
struct XxhState64 {
  static XXH64_state_t* make() { return XXH64_createState(); }
  static void free(XXH64_state_t* s) { XXH64_freeState(s); }
};
struct XxhState3 {
  static XXH3_state_t* make() { return XXH3_createState(); }
  static void free(XXH3_state_t* s) { XXH3_freeState(s); }
};

// XXH3 and XXH128 share XXH3_state_t and differ only in the update, digest and reset calls that
// Kind selects at compile time. XXH64 has a state type of its own.
template <DigestKind Kind>
class XxhDigest final : public Digest {
  using State = std::conditional_t<Kind == DigestKind::XXH64, XXH64_state_t, XXH3_state_t>;
  using Owner = std::conditional_t<Kind == DigestKind::XXH64, XxhState64, XxhState3>;

 public:
  XxhDigest() : state_(Owner::make()) {
    if (!state_) throw std::bad_alloc();
    start();
  }
  ~XxhDigest() override { Owner::free(state_); }
  XxhDigest(const XxhDigest&) = delete;
  XxhDigest& operator=(const XxhDigest&) = delete;
  void update(const void* data, size_t n) override {
    if (!n) return;
    if constexpr (Kind == DigestKind::XXH64)
      XXH64_update(state_, data, n);
    else if constexpr (Kind == DigestKind::XXH3)
      HALVANE_XXH3_64_UPDATE(state_, data, n);
    else
      HALVANE_XXH3_128_UPDATE(state_, data, n);
  }
  void finish(uint8_t* out) override {
    // The canonical (big-endian) form, as xxhsum prints it.
    if constexpr (Kind == DigestKind::XXH64) {
      XXH64_canonical_t c;
      XXH64_canonicalFromHash(&c, XXH64_digest(state_));
      std::memcpy(out, c.digest, sizeof c.digest);
    } else if constexpr (Kind == DigestKind::XXH3) {
      XXH64_canonical_t c;
      XXH64_canonicalFromHash(&c, XXH3_64bits_digest(state_));
      std::memcpy(out, c.digest, sizeof c.digest);
    } else {
      XXH128_canonical_t c;
      XXH128_canonicalFromHash(&c, XXH3_128bits_digest(state_));
      std::memcpy(out, c.digest, sizeof c.digest);
    }
    start();
  }
  size_t size() const override { return Kind == DigestKind::XXH128 ? 16 : 8; }

 private:
  // XXH64 is reset with seed 0; the two XXH3 resets use the library's default seed, which is also
  // 0.
  void start() {
    if constexpr (Kind == DigestKind::XXH64)
      XXH64_reset(state_, 0);
    else if constexpr (Kind == DigestKind::XXH3)
      XXH3_64bits_reset(state_);
    else
      XXH3_128bits_reset(state_);
  }
  State* state_;
};

// Chooses between the keyed HMAC<T> wrapper and the bare hash T. The key is ignored when hmac is
// false.
template <class T>
std::unique_ptr<Digest> cryptopp(bool hmac, std::string_view key) {
  if (hmac) return std::make_unique<CryptoppDigest<CryptoPP::HMAC<T>>>(key);
  return std::make_unique<CryptoppDigest<T>>();
}

std::unique_ptr<Digest> make(DigestKind kind, bool hmac, std::string_view key) {
  const DigestInfo& d = info(kind);
  // Checked before any backend is chosen, so no object is built for a refused request.
  if (hmac && isPlainChecksum(kind)) throw std::logic_error("no HMAC over a checksum");
  // A row with an OpenSSL name always goes to OpenSSL, even if Crypto++ could serve the same kind.
  if (d.opensslName) {
    if (hmac) return std::make_unique<OpenSslHmac>(d, key);
    return std::make_unique<OpenSslDigest>(d);
  }
  switch (kind) {
    case DigestKind::MD2:
      return cryptopp<CryptoPP::Weak::MD2>(hmac, key);
    case DigestKind::MD4:
      return cryptopp<CryptoPP::Weak::MD4>(hmac, key);
    case DigestKind::RIPEMD160:
      return cryptopp<CryptoPP::RIPEMD160>(hmac, key);
    case DigestKind::Keccak224:
      return cryptopp<CryptoPP::Keccak_224>(hmac, key);
    case DigestKind::Keccak256:
      return cryptopp<CryptoPP::Keccak_256>(hmac, key);
    case DigestKind::Keccak384:
      return cryptopp<CryptoPP::Keccak_384>(hmac, key);
    case DigestKind::Keccak512:
      return cryptopp<CryptoPP::Keccak_512>(hmac, key);
    case DigestKind::CRC32:
      return std::make_unique<Crc32Digest>();
    case DigestKind::XXH64:
      return std::make_unique<XxhDigest<DigestKind::XXH64>>();
    case DigestKind::XXH3:
      return std::make_unique<XxhDigest<DigestKind::XXH3>>();
    case DigestKind::XXH128:
      return std::make_unique<XxhDigest<DigestKind::XXH128>>();
    default:
      break;
  }
  // Reached only by a kind with no OpenSSL name that the switch does not list.
  throw std::logic_error("digest without backend");
}

}  // namespace

size_t digestSize(DigestKind kind) { return info(kind).size; }

std::unique_ptr<Digest> makeDigest(DigestKind kind) { return make(kind, false, {}); }

std::unique_ptr<Digest> makeHmac(DigestKind kind, std::string_view key) { return make(kind, true, key); }

// One-shot form that returns size() raw bytes, not hexadecimal text.
std::string digestOf(DigestKind kind, std::string_view data) {
  auto d = makeDigest(kind);
  d->update(data.data(), data.size());
  std::string out(d->size(), '\0');
  d->finish(reinterpret_cast<uint8_t*>(out.data()));
  return out;
}

bool pbkdf2(DigestKind kind, std::string_view password, std::string_view salt, unsigned iterations, uint8_t* out,
            size_t outLen) {
  // An empty password or salt gets a pointer to this byte, while its length stays 0, so OpenSSL
  // never receives a null pointer.
  static const char empty = 0;
  const DigestInfo& d = info(kind);
  // Checksums have no HMAC, so no PBKDF2 can be built on them.
  if (isPlainChecksum(kind)) return false;
  if (d.opensslName) {
    const char* pass = password.empty() ? &empty : password.data();
    const auto* s = reinterpret_cast<const unsigned char*>(salt.empty() ? &empty : salt.data());
    return PKCS5_PBKDF2_HMAC(pass, static_cast<int>(password.size()), s, static_cast<int>(salt.size()),
                             static_cast<int>(iterations), fetchMd(d.opensslName), static_cast<int>(outLen), out) == 1;
  }
  // RIPEMD-160 is the only Crypto++ kind with PBKDF2 here; MD2, MD4 and the Keccak kinds return
  // false.
  if (kind != DigestKind::RIPEMD160) return false;
  CryptoPP::PKCS5_PBKDF2_HMAC<CryptoPP::RIPEMD160> kdf;
  kdf.DeriveKey(out, outLen, 0, reinterpret_cast<const CryptoPP::byte*>(password.data()), password.size(),
                reinterpret_cast<const CryptoPP::byte*>(salt.data()), salt.size(), iterations);
  // This branch reports no failure of its own, so it always returns true.
  return true;
}

}  // namespace halvane::engine
