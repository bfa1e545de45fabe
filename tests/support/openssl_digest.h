// Digests as OpenSSL computes them: a second library to hold the program's
// checksums against.
#pragma once

#include "support/test_data.h"

#include <openssl/evp.h>

#include <string>
#include <string_view>

namespace halvane::test {

// OpenSSL's names of the checksum panel's digests, in the panel's order
// (MD5, SHA-1, SHA-256, SHA-384, SHA-512).
inline constexpr const char* kChecksumDigestNames[] = {"MD5", "SHA1", "SHA256", "SHA384", "SHA512"};

// The digest of `data` by OpenSSL's name for it ("SHA256"), in upper-case
// hexadecimal; empty for a name OpenSSL does not know.
inline std::string opensslHex(const char* digest, std::string_view data) {
  const EVP_MD* md = EVP_get_digestbyname(digest);
  unsigned char value[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  if (!md || EVP_Digest(data.data(), data.size(), value, &length, md, nullptr) != 1) return {};
  return toHex(std::string_view(reinterpret_cast<const char*>(value), length));
}

}  // namespace halvane::test
