/*
 * Turns a password into a requested number of bytes of key material. deriveKeyMaterial first
 * checks the name with checkDerivationName, then lowercases it and drops '-' and '_'. Names
 * without "hmac" use digestChain with MD5, SHA1 or MD2 and ten rounds. HMAC names pick a digest
 * from kHmacNames and run pbkdf2. A name that passes the check but matches no digest part throws,
 * and so does a request for too much output.
 */
#include "engine/key_derivation.h"

#include "engine/digest.h"
#include "engine/engine_core.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace halvane::engine {

namespace {

constexpr const char* kTextInvalidKpa = "Invalid KeyPasswordAlgorithm.";

std::string lower(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(),
                 [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; });
  return out;
}

bool contains(const std::string& s, std::string_view part, size_t from = 0) {
  return s.find(part, from) != std::string::npos;
}

// The digest behind an HMAC name: the first of these found after the first character.
struct HmacName {
  std::string_view part;
  DigestKind kind;
};
// Order decides the choice, because the first part found wins. For example, "hmac-sha384" is
// stripped to "hmacsha384"; it contains no "sha1", "sha224" or "sha256", and it matches "sha384".
constexpr std::array<HmacName, 7> kHmacNames{{
    {"sha1", DigestKind::SHA1},
    {"sha224", DigestKind::SHA224},
    {"sha256", DigestKind::SHA256},
    {"sha384", DigestKind::SHA384},
    {"sha512", DigestKind::SHA512},
    {"md5", DigestKind::MD5},
    {"ripemd", DigestKind::RIPEMD160},
}};

constexpr std::array<std::string_view, 7> kAcceptedHmacParts{"ripemd160", "sha1",   "md5",   "sha224",
                                                             "sha256",    "sha384", "sha512"};

// Each block is the digest of the previous block followed by the password, rehashed count-1 more
// times; the first block starts from an empty previous block. Blocks are concatenated and then
// cut. For example, SHA1 with 20-byte digests and a length of 32 gives two blocks, 40 bytes in
// all, which are cut to 32. A length of 0 returns an empty string.
std::string digestChain(DigestKind kind, std::string_view password, size_t length, unsigned count) {
  auto d = makeDigest(kind);
  const size_t n = d->size();
  std::string material;
  std::string block;
  std::string buf(n, '\0');
  while (material.size() < length) {
    d->update(block.data(), block.size());
    d->update(password.data(), password.size());
    d->finish(reinterpret_cast<uint8_t*>(buf.data()));
    for (unsigned i = 1; i < count; ++i) {
      d->update(buf.data(), n);
      d->finish(reinterpret_cast<uint8_t*>(buf.data()));
    }
    block = buf;
    material += block;
  }
  material.resize(length);
  return material;
}

}  // namespace

void checkDerivationName(std::string_view name) {
  std::string n = lower(name);
  bool accepted = n == "sha1" || n == "md5" || n == "md2";
  if (!accepted && n.rfind("hmac", 0) == 0)
    accepted = std::any_of(kAcceptedHmacParts.begin(), kAcceptedHmacParts.end(),
                           [&](std::string_view part) { return contains(n, part); });
  if (!accepted) throw EngineError{kUnsupported, kTextInvalidKpa};
}

std::string deriveKeyMaterial(std::string_view name, std::string_view password, size_t length) {
  checkDerivationName(name);
  // The password counts up to its first zero byte.
  password = password.substr(0, std::min(password.size(), password.find('\0')));
  std::string n = lower(name);
  // The check above ran on the name before this stripping, so "hmac_sha-256" passes there and only
  // now becomes "hmacsha256".
  n.erase(std::remove_if(n.begin(), n.end(), [](char c) { return c == '-' || c == '_'; }), n.end());
  if (!contains(n, "hmac")) {
    DigestKind kind = n == "md5" ? DigestKind::MD5 : n == "sha1" ? DigestKind::SHA1 : DigestKind::MD2;
    return digestChain(kind, password, length, 10);
  }
  const HmacName* chosen = nullptr;
  for (const auto& h : kHmacNames) {
    if (contains(n, h.part, 1)) {
      chosen = &h;
      break;
    }
  }
  if (!chosen) throw EngineError{kUnsupported, kTextInvalidKpa};
  // The limit scales with the digest. For SHA256, with 32 bytes, at most 928 bytes are allowed.
  if (length > 29 * digestSize(chosen->kind)) throw EngineError{kOutOfMemory, kTextOutOfMemory};
  std::string material(length, '\0');
  // A false result from pbkdf2 is reported with the same out-of-memory error as the size limit.
  if (!pbkdf2(chosen->kind, password, {}, 10000, reinterpret_cast<uint8_t*>(material.data()), length))
    throw EngineError{kOutOfMemory, kTextOutOfMemory};
  return material;
}

}  // namespace halvane::engine
