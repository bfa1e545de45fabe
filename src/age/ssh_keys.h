// OpenSSH's keys as age uses them: public keys in SSH's wire form (from an
// authorized_keys line) and unencrypted private keys in the openssh-key-v1
// container, read with strict bounds. Only ed25519 and RSA keys; RSA from
// kMinRsaBits. Not a public interface.
#pragma once

#include "age/age_format.h"
#include "age/age_keys.h"

#include <openssl/evp.h>

#include <array>
#include <memory>
#include <string>
#include <string_view>

namespace halvane::age::detail {

struct PkeyFree {
  void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
using Pkey = std::unique_ptr<EVP_PKEY, PkeyFree>;

// A public key from its wire form: the kind, and for ed25519 the 32-byte
// point, for RSA an OpenSSL key. BadKey with a cause for anything else.
struct SshPublicKey {
  KeyKind kind = KeyKind::SshEd25519;
  std::string wire;     // the whole wire form, as given
  std::string ed25519;  // 32 bytes
  std::shared_ptr<EVP_PKEY> rsa;
};
Outcome parseSshPublicKey(std::string_view wire, SshPublicKey& key);

// The private key of an "-----BEGIN OPENSSH PRIVATE KEY-----" text. The
// ed25519 key is its 64 bytes (seed and public point), the RSA key an OpenSSL
// key; `wire` is the public key's wire form. Encrypted keys are BadKey with a
// cause that names "ssh-keygen -p".
struct SshPrivateKey {
  KeyKind kind = KeyKind::SshEd25519;
  std::string wire;
  std::array<unsigned char, 64> ed25519{};
  std::shared_ptr<EVP_PKEY> rsa;
  ~SshPrivateKey();
};
inline constexpr std::string_view kOpensshBegin = "-----BEGIN OPENSSH PRIVATE KEY-----";
Outcome parseOpensshPrivateKey(std::string_view text, SshPrivateKey& key);

// The type name of a key kind on an SSH line: "ssh-ed25519" or "ssh-rsa".
std::string_view sshTypeName(KeyKind kind);
// The stanza tag of a key: the first four bytes of SHA-256 over its wire form, in base64.
std::string sshTag(std::string_view wire);

}  // namespace halvane::age::detail
