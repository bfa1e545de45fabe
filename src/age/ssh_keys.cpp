// SSH's wire encoding (RFC 4251: uint32, string, mpint) and the
// openssh-key-v1 container, read strictly: every length within what is left,
// nothing left over, numbers in their shortest positive form.
#include "age/ssh_keys.h"

#include "age/age_header.h"
#include "base/ascii.h"

#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/crypto.h>
#include <openssl/param_build.h>
#include <openssl/params.h>
#include <openssl/sha.h>

#include <cstdint>

namespace halvane::age::detail {

namespace {

constexpr std::string_view kOpensshEnd = "-----END OPENSSH PRIVATE KEY-----";
constexpr std::string_view kOpensshMagic{"openssh-key-v1\0", 15};

Outcome bad(std::string cause) { return {Status::BadKey, std::move(cause)}; }

class WireReader {
 public:
  explicit WireReader(std::string_view bytes) : rest_(bytes) {}
  bool u32(uint32_t& value) {
    if (rest_.size() < 4) return false;
    value = 0;
    for (int i = 0; i < 4; ++i) value = (value << 8) | static_cast<unsigned char>(rest_[i]);
    rest_.remove_prefix(4);
    return true;
  }
  bool string(std::string_view& value) {
    uint32_t size = 0;
    if (!u32(size) || size > rest_.size()) return false;
    value = rest_.substr(0, size);
    rest_.remove_prefix(size);
    return true;
  }
  // A positive mpint in its shortest form (a leading zero only before a high bit).
  bool positive(std::string_view& value) {
    if (!string(value) || value.empty() || (value[0] & 0x80)) return false;
    if (value[0] == 0) {
      if (value.size() < 2 || !(value[1] & 0x80)) return false;
      value.remove_prefix(1);
    }
    return true;
  }
  bool done() const { return rest_.empty(); }
  std::string_view rest() const { return rest_; }

 private:
  std::string_view rest_;
};

struct BnFree {
  void operator()(BIGNUM* bn) const { BN_clear_free(bn); }
};
using Bn = std::unique_ptr<BIGNUM, BnFree>;
// Private numbers are marked secure: OpenSSL then keeps them in parameter
// memory that it wipes when freed.
Bn toBn(std::string_view bytes, bool secret = false) {
  Bn bn(secret ? BN_secure_new() : BN_new());
  if (bn && !BN_bin2bn(reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()), bn.get()))
    bn.reset();
  return bn;
}

// An RSA key from its numbers: public with `d` empty, else the whole private key.
std::shared_ptr<EVP_PKEY> rsaKey(std::string_view n, std::string_view e, std::string_view d = {},
                                 std::string_view p = {}, std::string_view q = {}, std::string_view iqmp = {}) {
  bool isPrivate = !d.empty();
  Bn bn = toBn(n), be = toBn(e), bd, bp, bq, bqi, dp, dq;
  std::unique_ptr<BN_CTX, decltype(&BN_CTX_free)> ctx(BN_CTX_new(), BN_CTX_free);
  std::unique_ptr<OSSL_PARAM_BLD, decltype(&OSSL_PARAM_BLD_free)> build(OSSL_PARAM_BLD_new(), OSSL_PARAM_BLD_free);
  if (!bn || !be || !ctx || !build) return nullptr;
  bool ok = OSSL_PARAM_BLD_push_BN(build.get(), OSSL_PKEY_PARAM_RSA_N, bn.get()) &&
            OSSL_PARAM_BLD_push_BN(build.get(), OSSL_PKEY_PARAM_RSA_E, be.get());
  if (ok && isPrivate) {
    bd = toBn(d, true), bp = toBn(p, true), bq = toBn(q, true), bqi = toBn(iqmp, true);
    dp.reset(BN_secure_new()), dq.reset(BN_secure_new());
    Bn p1(BN_dup(bp.get())), q1(BN_dup(bq.get()));
    ok = bd && bp && bq && bqi && dp && dq && p1 && q1 && BN_sub_word(p1.get(), 1) && BN_sub_word(q1.get(), 1) &&
         BN_mod(dp.get(), bd.get(), p1.get(), ctx.get()) && BN_mod(dq.get(), bd.get(), q1.get(), ctx.get()) &&
         OSSL_PARAM_BLD_push_BN(build.get(), OSSL_PKEY_PARAM_RSA_D, bd.get()) &&
         OSSL_PARAM_BLD_push_BN(build.get(), OSSL_PKEY_PARAM_RSA_FACTOR1, bp.get()) &&
         OSSL_PARAM_BLD_push_BN(build.get(), OSSL_PKEY_PARAM_RSA_FACTOR2, bq.get()) &&
         OSSL_PARAM_BLD_push_BN(build.get(), OSSL_PKEY_PARAM_RSA_EXPONENT1, dp.get()) &&
         OSSL_PARAM_BLD_push_BN(build.get(), OSSL_PKEY_PARAM_RSA_EXPONENT2, dq.get()) &&
         OSSL_PARAM_BLD_push_BN(build.get(), OSSL_PKEY_PARAM_RSA_COEFFICIENT1, bqi.get());
  }
  OSSL_PARAM* params = ok ? OSSL_PARAM_BLD_to_param(build.get()) : nullptr;
  if (!params) return nullptr;
  EVP_PKEY* key = nullptr;
  std::unique_ptr<EVP_PKEY_CTX, decltype(&EVP_PKEY_CTX_free)> pctx(EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr),
                                                                   EVP_PKEY_CTX_free);
  if (!pctx || EVP_PKEY_fromdata_init(pctx.get()) <= 0 ||
      EVP_PKEY_fromdata(pctx.get(), &key, isPrivate ? EVP_PKEY_KEYPAIR : EVP_PKEY_PUBLIC_KEY, params) <= 0)
    key = nullptr;
  OSSL_PARAM_free(params);
  if (key && isPrivate) {
    // The numbers must belong together (n = p q, d the inverse of e, ...).
    std::unique_ptr<EVP_PKEY_CTX, decltype(&EVP_PKEY_CTX_free)> check(EVP_PKEY_CTX_new_from_pkey(nullptr, key, nullptr),
                                                                      EVP_PKEY_CTX_free);
    if (!check || EVP_PKEY_pairwise_check(check.get()) != 1) {
      EVP_PKEY_free(key);
      key = nullptr;
    }
  }
  return std::shared_ptr<EVP_PKEY>(key, EVP_PKEY_free);
}

Outcome checkRsaSize(const std::shared_ptr<EVP_PKEY>& key) {
  if (!key) return bad("the RSA key is not valid");
  int bits = EVP_PKEY_get_bits(key.get());
  if (bits < kMinRsaBits)
    return bad("RSA keys need at least " + std::to_string(kMinRsaBits) + " bits; this one has " + std::to_string(bits));
  return {};
}

constexpr const char* kCauseOpensshDamaged = "the OpenSSH private key is damaged";

}  // namespace

std::string_view sshTypeName(KeyKind kind) { return kind == KeyKind::SshRsa ? "ssh-rsa" : "ssh-ed25519"; }

std::string sshTag(std::string_view wire) {
  unsigned char digest[SHA256_DIGEST_LENGTH];
  SHA256(reinterpret_cast<const unsigned char*>(wire.data()), wire.size(), digest);
  return encodeBase64(std::string_view(reinterpret_cast<const char*>(digest), 4), false);
}

Outcome parseSshPublicKey(std::string_view wire, SshPublicKey& key) {
  WireReader in(wire);
  std::string_view type;
  if (!in.string(type)) return bad("the SSH public key is damaged");
  key.wire = std::string(wire);
  if (type == "ssh-ed25519") {
    std::string_view point;
    if (!in.string(point) || point.size() != 32 || !in.done()) return bad("the ssh-ed25519 public key is damaged");
    key.kind = KeyKind::SshEd25519;
    key.ed25519 = std::string(point);
    return {};
  }
  if (type == "ssh-rsa") {
    std::string_view e, n;
    if (!in.positive(e) || !in.positive(n) || !in.done()) return bad("the ssh-rsa public key is damaged");
    key.kind = KeyKind::SshRsa;
    key.rsa = rsaKey(n, e);
    return checkRsaSize(key.rsa);
  }
  std::string shown(type.substr(0, 40));
  for (char& c : shown)
    if (c < 0x21 || c > 0x7e) c = '?';
  return bad("SSH keys of the type \"" + shown + "\" are not supported (only ssh-ed25519 and ssh-rsa)");
}

SshPrivateKey::~SshPrivateKey() { OPENSSL_cleanse(ed25519.data(), ed25519.size()); }

Outcome parseOpensshPrivateKey(std::string_view text, SshPrivateKey& key) {
  std::size_t begin = text.find(kOpensshBegin);
  std::size_t end = text.find(kOpensshEnd);
  if (begin == std::string_view::npos || end == std::string_view::npos || end < begin) return bad(kCauseOpensshDamaged);
  std::string base64;
  for (char c : text.substr(begin + kOpensshBegin.size(), end - begin - kOpensshBegin.size()))
    if (!isBlankOrLineEnd(c)) base64.push_back(c);
  std::string blob;
  bool decoded = decodeBase64(base64, blob, true);
  OPENSSL_cleanse(base64.data(), base64.size());
  // Wipes the decoded container however this ends.
  struct Wipe {
    std::string& s;
    ~Wipe() { OPENSSL_cleanse(s.data(), s.size()); }
  } wipe{blob};
  if (!decoded || !std::string_view(blob).starts_with(kOpensshMagic)) return bad(kCauseOpensshDamaged);

  WireReader in(std::string_view(blob).substr(kOpensshMagic.size()));
  std::string_view cipher, kdf, kdfOptions, publicWire, privateSection;
  uint32_t count = 0;
  if (!in.string(cipher) || !in.string(kdf) || !in.string(kdfOptions) || !in.u32(count))
    return bad(kCauseOpensshDamaged);
  if (cipher != "none" || kdf != "none")
    return bad(
        "the OpenSSH private key is protected by a passphrase, which is not supported here; remove it from a copy "
        "with \"ssh-keygen -p -f COPY\" or use an age identity file");
  if (count != 1) return bad("the OpenSSH key file holds more than one key");
  if (!in.string(publicWire) || !in.string(privateSection) || !in.done() || privateSection.size() % 8 != 0)
    return bad(kCauseOpensshDamaged);

  SshPublicKey outer;
  if (Outcome o = parseSshPublicKey(publicWire, outer); !o.ok()) return o;
  WireReader priv(privateSection);
  uint32_t check1 = 0, check2 = 0;
  std::string_view type, comment;
  if (!priv.u32(check1) || !priv.u32(check2) || check1 != check2 || !priv.string(type))
    return bad(kCauseOpensshDamaged);
  if (type != sshTypeName(outer.kind)) return bad(kCauseOpensshDamaged);
  if (outer.kind == KeyKind::SshEd25519) {
    std::string_view point, secret;
    if (!priv.string(point) || point != outer.ed25519 || !priv.string(secret) || secret.size() != 64 ||
        secret.substr(32) != point)
      return bad(kCauseOpensshDamaged);
    std::copy(secret.begin(), secret.end(), key.ed25519.begin());
  } else {
    std::string_view n, e, d, iqmp, p, q;
    if (!priv.positive(n) || !priv.positive(e) || !priv.positive(d) || !priv.positive(iqmp) || !priv.positive(p) ||
        !priv.positive(q))
      return bad(kCauseOpensshDamaged);
    key.rsa = rsaKey(n, e, d, p, q, iqmp);
    if (!key.rsa || EVP_PKEY_eq(key.rsa.get(), outer.rsa.get()) != 1) return bad("the OpenSSH RSA key is not valid");
  }
  // The comment, then the padding 1, 2, 3, ... up to the block size.
  if (!priv.string(comment)) return bad(kCauseOpensshDamaged);
  std::string_view padding = priv.rest();
  for (std::size_t i = 0; i < padding.size(); ++i)
    if (static_cast<unsigned char>(padding[i]) != i + 1) return bad(kCauseOpensshDamaged);
  if (padding.size() >= 8) return bad(kCauseOpensshDamaged);
  key.kind = outer.kind;
  key.wire = std::string(publicWire);
  return {};
}

}  // namespace halvane::age::detail
