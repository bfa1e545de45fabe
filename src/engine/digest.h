// Message digests, HMAC and PBKDF2 over the backends (OpenSSL for the MD5,
// SHA-1, SHA-2, SHA-3 and BLAKE2 families, Crypto++ for MD2, MD4, RIPEMD-160
// and Keccak, zlib for CRC32, libxxhash for XXH64 and XXH3).
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace halvane::engine {

enum class DigestKind {
  MD2,
  MD4,
  MD5,
  SHA1,
  SHA224,
  SHA256,
  SHA384,
  SHA512,
  RIPEMD160,
  SHA3_224,
  SHA3_256,
  SHA3_384,
  SHA3_512,  // FIPS 202 padding
  Keccak224,
  Keccak256,
  Keccak384,
  Keccak512,  // original Keccak padding
  BLAKE2b512,
  BLAKE2s256,
  SHA512_256,
  // Checksums that are no cryptographic digests: no HMAC and no PBKDF2 over
  // them. Their bytes are the value's big-endian form, as the tools print it.
  CRC32,   // ISO-HDLC, zlib's crc32
  XXH64,   // seed 0
  XXH3,    // XXH3-64, seed 0
  XXH128,  // XXH3-128, seed 0
};

size_t digestSize(DigestKind kind);

class Digest {
 public:
  virtual ~Digest() = default;
  virtual void update(const void* data, size_t n) = 0;
  // Writes size() bytes and starts over.
  virtual void finish(uint8_t* out) = 0;
  virtual size_t size() const = 0;
};

std::unique_ptr<Digest> makeDigest(DigestKind kind);
// HMAC (RFC 2104) with the given key; any key length, the empty one included.
std::unique_ptr<Digest> makeHmac(DigestKind kind, std::string_view key);

std::string digestOf(DigestKind kind, std::string_view data);

// PBKDF2 (RFC 8018) with HMAC-`kind`; returns false when the backend fails.
bool pbkdf2(DigestKind kind, std::string_view password, std::string_view salt, unsigned iterations, uint8_t* out,
            size_t outLen);

}  // namespace halvane::engine
