// Recipients and identities of age: X25519 keys in Bech32, OpenSSH's
// ssh-ed25519 and ssh-rsa keys, identity files (also sealed with a
// passphrase), new keys, and the stanzas that wrap a file key for them.
//
// X25519 and ed25519 arithmetic comes from libsodium (which refuses an
// all-zero shared secret), RSA-OAEP, HKDF and ChaCha20-Poly1305 from OpenSSL.
#include "age/age_keys.h"

#include "age/age_header.h"
#include "age/bech32.h"
#include "age/key_stanzas.h"
#include "age/ssh_keys.h"
#include "base/ascii.h"
#include "base/fd_io.h"
#include "base/small_file.h"
#include "base/unique_fd.h"

#include <fcntl.h>
#include <openssl/crypto.h>
#include <openssl/rand.h>
#include <openssl/rsa.h>
#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>

namespace halvane::age {

namespace detail {

// The private part of an identity. X25519 and ssh-ed25519 keep an X25519
// scalar (for ed25519 the one libsodium derives from the SSH key) and its
// point; ssh-rsa an OpenSSL key (whose numbers OpenSSL wipes when freed).
struct IdentityKey {
  // The X25519 private scalar; for ssh-ed25519 identities it is derived from the SSH private key
  // by crypto_sign_ed25519_sk_to_curve25519. The destructor wipes it, and it stays all zero for
  // ssh-rsa.
  std::array<unsigned char, 32> scalar{};
  // The scalar times the base point. unwrapPoint passes it as the recipient half of the HKDF salt,
  // so it has to equal the point the sender wrapped for.
  std::array<unsigned char, 32> point{};
  // Set only for SSH identities; ed25519Tweak hashes these exact bytes, as the sender hashed the
  // recipient's wire bytes, so both sides get the same tweak.
  std::string wire;  // the SSH public key
  // Compared with the first argument of ssh-ed25519 and ssh-rsa stanzas, so only stanzas tagged
  // for this key are tried.
  std::string tag;   // its stanza tag
  // Set only for ssh-rsa identities, where it shares the key parsed from the OpenSSH file; null
  // for X25519 and ssh-ed25519.
  std::shared_ptr<EVP_PKEY> rsa;
  // Only the scalar is wiped; the point and the wire bytes are public.
  ~IdentityKey() { OPENSSL_cleanse(scalar.data(), scalar.size()); }
};

namespace {

// Bech32 prefix of X25519 recipients; parseRecipient refuses an age1 text that decodes to any
// other prefix.
constexpr std::string_view kRecipientHrp = "age";
// Bech32 prefix of secret keys, written by identityFileText and required by parseIdentities.
constexpr std::string_view kIdentityHrp = "AGE-SECRET-KEY-";
// HKDF info for the wrapping key of X25519 stanzas.
constexpr std::string_view kX25519Label = "age-encryption.org/v1/X25519";
// HKDF info both for ssh-ed25519 wrapping keys and for the tweak derived from the SSH wire key.
constexpr std::string_view kEd25519Label = "age-encryption.org/v1/ssh-ed25519";
// Passed to OpenSSL as the OAEP label, so an ssh-rsa body opens only under the same label.
constexpr std::string_view kRsaLabel = "age-encryption.org/v1/ssh-rsa";
constexpr std::size_t kPointSize = 32;
// Decoded size of the tag argument that wellFormed requires of ssh-ed25519 and ssh-rsa stanzas.
constexpr std::size_t kTagBytes = 4;

using Point = std::array<unsigned char, kPointSize>;

// Key refusals in this file carry BadKey; the cause is the text shown to the user.
Outcome bad(std::string cause) { return {Status::BadKey, std::move(cause)}; }

std::string_view bytes(const unsigned char* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}
template <class A>
std::string_view bytes(const A& a) {
  return bytes(a.data(), a.size());
}

// A function-local static, so sodium_init runs once even when several threads get here; the entry
// points that use libsodium test it first.
bool sodiumReady() {
  static const bool ready = sodium_init() >= 0;
  return ready;
}

// A key erased when it goes out of scope.
template <class K>
struct Wiped : K {
  // Wiped<T> inherits from the array, so it is used exactly like T and is erased on every return
  // path, early ones included.
  ~Wiped() { OPENSSL_cleanse(this->data(), this->size()); }
};

// The wrapping key of an X25519 or ssh-ed25519 stanza.
bool wrapKeyFor(const Point& shared, const Point& share, const Point& recipient, std::string_view label, Key& key) {
  // The salt is the 32-byte ephemeral share followed by the 32-byte recipient point, 64 bytes in
  // all; sender and receiver must pass both in this order.
  std::string salt = std::string(bytes(share)) + std::string(bytes(recipient));
  return hkdf(bytes(shared), salt, label, key.data(), key.size());
}

// The scalar that ssh-ed25519 multiplies the shared secret with.
bool ed25519Tweak(std::string_view wire, Point& tweak) {
  // An empty secret with the SSH wire key as salt gives a 32-byte scalar that depends only on the
  // public key, so the sender and the identity holder compute the same one.
  return hkdf({}, wire, kEd25519Label, tweak.data(), tweak.size());
}

// Multiplies `shared` by the ssh-ed25519 tweak, in place. (libsodium uses its
// output as scratch space for the scalar, so the output must not be the input.)
bool applyTweak(const Point& tweak, Point& shared) {
  Wiped<Point> tweaked;
  // A nonzero return means the product is all zero; the caller treats that as an unusable point.
  if (crypto_scalarmult(tweaked.data(), tweak.data(), shared.data()) != 0) return false;
  // tweaked is wiped when it leaves scope, after its value has been copied into shared.
  shared = tweaked;
  return true;
}

bool ed25519ToX25519(std::string_view ed25519, Point& point) {
  // Only a 32-byte ed25519 key can be converted; failure means the bytes are not a valid ed25519
  // point.
  return ed25519.size() == 32 && crypto_sign_ed25519_pk_to_curve25519(
                                     point.data(), reinterpret_cast<const unsigned char*>(ed25519.data())) == 0;
}

std::string x25519RecipientText(const Point& point) { return encodeBech32(kRecipientHrp, bytes(point)); }
std::string sshRecipientText(KeyKind kind, std::string_view wire) {
  // The padded base64 form of the wire key after its type name, the same shape parseRecipient
  // reads back.
  return std::string(sshTypeName(kind)) + ' ' + encodeBase64(wire, true);
}

// ---------------------------------------------------------------- wrapping

Outcome wrapX25519(const FileKey& fileKey, const Point& recipient, std::string_view label, const Point* tweak,
                   Stanza& stanza, std::string& share64) {
  // Ephemeral-static Diffie-Hellman: a fresh random scalar gives the share (scalar times base) and
  // the shared secret (scalar times recipient), optionally tweaked; HKDF over them gives the key
  // that seals the file key into stanza.body. share64 is written only on success.
  Wiped<Point> ephemeral, shared;
  Point share;
  if (RAND_bytes(ephemeral.data(), static_cast<int>(ephemeral.size())) != 1)
    return {Status::Failed, "no random numbers"};
  // libsodium returns nonzero when the recipient is a low-order point and the secret comes out all
  // zero, so such a recipient is refused as a bad key.
  if (crypto_scalarmult_base(share.data(), ephemeral.data()) != 0 ||
      crypto_scalarmult(shared.data(), ephemeral.data(), recipient.data()) != 0)
    return bad("the recipient's key is not a usable X25519 point");
  // Only ssh-ed25519 recipients pass a tweak; plain X25519 passes null.
  if (tweak && !applyTweak(*tweak, shared)) return bad("the recipient's key is not a usable X25519 point");
  Wiped<Key> key;
  if (!wrapKeyFor(shared, share, recipient, label, key) || !sealFileKey(key, fileKey, stanza.body))
    return {Status::Failed, "the encryption failed"};
  // Unpadded, as header arguments are written; the caller puts it into stanza.args.
  share64 = encodeBase64(bytes(share), false);
  return {};
}

using PkeyContext = std::unique_ptr<EVP_PKEY_CTX, decltype(&EVP_PKEY_CTX_free)>;

// A context for RSA-OAEP with SHA-256 and age's label; empty when OpenSSL fails.
PkeyContext oaepContext(EVP_PKEY* rsa, bool encrypt) {
  PkeyContext ctx(EVP_PKEY_CTX_new_from_pkey(nullptr, rsa, nullptr), EVP_PKEY_CTX_free);
  // A heap copy, because the set0 call takes ownership of the label and frees it with the context.
  unsigned char* label = static_cast<unsigned char*>(OPENSSL_memdup(kRsaLabel.data(), kRsaLabel.size()));
  bool ok = ctx && label && (encrypt ? EVP_PKEY_encrypt_init(ctx.get()) : EVP_PKEY_decrypt_init(ctx.get())) == 1 &&
            EVP_PKEY_CTX_set_rsa_padding(ctx.get(), RSA_PKCS1_OAEP_PADDING) == 1 &&
            EVP_PKEY_CTX_set_rsa_oaep_md(ctx.get(), EVP_sha256()) == 1 &&
            EVP_PKEY_CTX_set_rsa_mgf1_md(ctx.get(), EVP_sha256()) == 1 &&
            EVP_PKEY_CTX_set0_rsa_oaep_label(ctx.get(), label, static_cast<int>(kRsaLabel.size())) == 1;
  if (!ok) {
    OPENSSL_free(label);  // the context owns it only once it took it
    ctx.reset();
  }
  // Empty whenever any setup step failed; callers test it before use.
  return ctx;
}

Outcome wrapRsa(const FileKey& fileKey, EVP_PKEY* rsa, std::string& body) {
  // The usual OpenSSL two-call pattern: the first call with a null output reports the largest
  // size, the second writes, and the final resize trims to the bytes actually written.
  PkeyContext ctx = oaepContext(rsa, true);
  std::size_t size = 0;
  bool ok = ctx && EVP_PKEY_encrypt(ctx.get(), nullptr, &size, fileKey.data(), fileKey.size()) == 1;
  if (ok) {
    body.resize(size);
    ok = EVP_PKEY_encrypt(ctx.get(), reinterpret_cast<unsigned char*>(body.data()), &size, fileKey.data(),
                          fileKey.size()) == 1;
    body.resize(size);
  }
  return ok ? Outcome{} : Outcome{Status::Failed, "the encryption failed"};
}

// ---------------------------------------------------------------- unwrapping

enum class Match { No, Yes };

// Ok with Match::Yes and the file key, Ok with Match::No, or a refusal of the file.
Outcome unwrapPoint(const IdentityKey& id, const Stanza& stanza, std::string_view shareText, std::string_view label,
                    const Point* tweak, Match& match, FileKey& fileKey) {
  Point share;
  std::string decoded;
  // The share argument already passed wellFormed in openWithIdentities, which requires it to
  // decode to exactly 32 bytes, so the copy fills share exactly.
  decodeBase64(shareText, decoded, false);
  std::copy(decoded.begin(), decoded.end(), share.begin());
  Wiped<Point> shared;
  if (crypto_scalarmult(shared.data(), id.scalar.data(), share.data()) != 0 || (tweak && !applyTweak(*tweak, shared)))
    return {Status::Damaged, kCauseDamaged};  // a low-order share: an all-zero secret
  Wiped<Key> key;
  // The salt uses this identity's own point, matching the recipient point the sender used.
  if (!wrapKeyFor(shared, share, id.point, label, key)) return {Status::Failed, kCauseKeyFailed};
  // A tag that does not verify is not an error: the stanza may be for another recipient, so the
  // result is Ok with Match::No and the caller moves on.
  match = openFileKey(key, stanza.body, fileKey) ? Match::Yes : Match::No;
  return {};
}

Outcome unwrapRsa(const IdentityKey& id, const Stanza& stanza, Match& match, FileKey& fileKey) {
  // Decryption uses the same OAEP settings as wrapRsa; a context that cannot be built is Failed,
  // not a mismatch.
  PkeyContext ctx = oaepContext(id.rsa.get(), false);
  if (!ctx) return {Status::Failed, kCauseKeyFailed};
  // An OAEP plaintext is never longer than its ciphertext, so a buffer of the body's size is
  // enough.
  std::string plain(stanza.body.size(), '\0');
  std::size_t size = plain.size();
  bool opened = EVP_PKEY_decrypt(ctx.get(), reinterpret_cast<unsigned char*>(plain.data()), &size,
                                 reinterpret_cast<const unsigned char*>(stanza.body.data()), stanza.body.size()) == 1;
  Outcome o;
  match = Match::No;
  // A body that fails to decrypt counts as a mismatch, since tags can collide; one that decrypts
  // to anything but 16 bytes refuses the file as damaged.
  if (opened && size != fileKey.size())
    o = {Status::Damaged, kCauseDamaged};  // a file key of another size
  else if (opened) {
    std::copy(plain.begin(), plain.begin() + static_cast<std::ptrdiff_t>(size), fileKey.begin());
    match = Match::Yes;
  }
  // Wiped on every path, whether or not it held a file key.
  OPENSSL_cleanse(plain.data(), plain.size());
  return o;
}

bool decodesTo(std::string_view text, std::size_t size) {
  std::string decoded;
  // Requires the canonical unpadded form as well as the length.
  return decodeBase64(text, decoded, false) && decoded.size() == size;
}

// The arguments and body of a stanza of a type this program knows.
bool wellFormed(const Stanza& s) {
  // 32 is kFileKeyBodySize: a 16-byte file key plus its 16-byte tag.
  if (s.type == "X25519") return s.args.size() == 1 && decodesTo(s.args[0], kPointSize) && s.body.size() == 32;
  if (s.type == "ssh-ed25519")
    return s.args.size() == 2 && decodesTo(s.args[0], kTagBytes) && decodesTo(s.args[1], kPointSize) &&
           s.body.size() == 32;
  // RSA bodies vary with the modulus, so only emptiness is refused here; OAEP decryption checks
  // the rest.
  if (s.type == "ssh-rsa") return s.args.size() == 1 && decodesTo(s.args[0], kTagBytes) && !s.body.empty();
  return true;  // scrypt is checked with its header; other types are skipped
}

// ---------------------------------------------------------------- text

std::string_view trimmed(std::string_view line) {
  while (!line.empty() && isBlankOrLineEnd(line.back())) line.remove_suffix(1);
  while (!line.empty() && isBlank(line.front())) line.remove_prefix(1);
  // Trailing blanks and line ends are removed from the right, leading blanks from the left.
  return line;
}

// Calls `f(line, number)` for every line that is not blank or a "#" comment.
template <class F>
Outcome forEachLine(std::string_view text, F&& f) {
  // number counts every line, skipped ones included, so causes name the file's real lines. For
  // "a\n\n#c\nb" f gets "a" as 1 and "b" as 4; a final line feed adds no empty line, and the first
  // failure stops the walk.
  std::size_t number = 0;
  for (std::size_t start = 0; start < text.size();) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = trimmed(text.substr(start, end - start));
    start = end + 1;
    ++number;
    if (line.empty() || line.front() == '#') continue;
    if (Outcome o = f(line, number); !o.ok()) return o;
  }
  return {};
}

// A cause in a file, after the number of its line.
std::string atLine(std::size_t number, const std::string& cause) {
  return std::string("line ").append(std::to_string(number)).append(": ").append(cause);
}

std::vector<std::string_view> words(std::string_view line) {
  // Splits on blanks except inside double quotes. `command="a b" ssh-ed25519 AAAA c` gives four
  // words; an unmatched quote runs to the end of the line.
  std::vector<std::string_view> out;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && isBlank(line[i])) ++i;
    std::size_t start = i;
    bool quoted = false;  // an authorized_keys option may hold blanks in quotes
    while (i < line.size() && (quoted || !isBlank(line[i]))) {
      if (line[i] == '"') quoted = !quoted;
      ++i;
    }
    if (i > start) out.push_back(line.substr(start, i - start));
  }
  return out;
}

bool isSshKeyType(std::string_view word) {
  // Recognises a key type by prefix only; parseSshPublicKey decides which types are supported.
  return word.starts_with("ssh-") || word.starts_with("ecdsa-") || word.starts_with("sk-");
}

Identity x25519Identity(const unsigned char* scalar) {
  // Reads kPointSize bytes at scalar; the recipient's key is the raw point and its text the Bech32
  // form.
  auto key = std::make_shared<IdentityKey>();
  std::copy(scalar, scalar + kPointSize, key->scalar.begin());
  crypto_scalarmult_base(key->point.data(), key->scalar.data());
  Identity id;
  id.kind = KeyKind::X25519;
  id.recipient = {KeyKind::X25519, std::string(bytes(key->point)), x25519RecipientText(key->point)};
  id.key = std::move(key);
  return id;
}

Outcome sshIdentity(std::string_view text, std::vector<Identity>& identities) {
  SshPrivateKey ssh;
  // On any refusal nothing is appended to identities.
  if (Outcome o = parseOpensshPrivateKey(text, ssh); !o.ok()) return o;
  auto key = std::make_shared<IdentityKey>();
  key->wire = ssh.wire;
  key->tag = sshTag(ssh.wire);
  if (ssh.kind == KeyKind::SshEd25519) {
    // libsodium turns the ed25519 secret key into the X25519 scalar that matches the converted
    // public key the sender uses.
    if (crypto_sign_ed25519_sk_to_curve25519(key->scalar.data(), ssh.ed25519.data()) != 0)
      return bad("the ssh-ed25519 key is not valid");
    crypto_scalarmult_base(key->point.data(), key->scalar.data());
  } else {
    key->rsa = ssh.rsa;
  }
  Identity id;
  id.kind = ssh.kind;
  id.recipient = {ssh.kind, ssh.wire, sshRecipientText(ssh.kind, ssh.wire)};
  id.key = std::move(key);
  identities.push_back(std::move(id));
  return {};
}

Outcome fileRefused(const SmallFileRead& read) {
  // Unreadable files keep their errno as ReadError; every other refusal of the small-file read
  // becomes BadKey with its reason.
  if (read.status == SmallFileStatus::Unreadable) return {Status::ReadError, read.reason, read.error};
  return bad(read.reason);
}

}  // namespace

Outcome recipientStanzas(const FileKey& fileKey, std::span<const Recipient> recipients, std::vector<Stanza>& stanzas) {
  // Appends one stanza per recipient, in order. On a refusal the stanzas appended so far, the one
  // being filled included, stay in stanzas.
  if (!sodiumReady()) return {Status::Failed, kCauseKeyFailed};
  if (recipients.empty()) return bad("no recipients");
  for (const Recipient& r : recipients) {
    Stanza& stanza = stanzas.emplace_back();
    stanza.type = r.kind == KeyKind::X25519 ? "X25519" : std::string(sshTypeName(r.kind));
    std::string share;
    if (r.kind == KeyKind::X25519) {
      Point point;
      // For X25519 recipients the key holds the raw 32-byte point.
      if (r.key.size() != point.size()) return bad("an X25519 recipient is not 32 bytes long");
      std::copy(r.key.begin(), r.key.end(), point.begin());
      if (Outcome o = wrapX25519(fileKey, point, kX25519Label, nullptr, stanza, share); !o.ok()) return o;
      stanza.args = {share};
      continue;
    }
    SshPublicKey ssh;
    // For SSH recipients the key holds wire bytes; they are parsed again and their type must match
    // the recipient's kind.
    if (Outcome o = parseSshPublicKey(r.key, ssh); !o.ok()) return o;
    if (ssh.kind != r.kind) return bad("an SSH recipient's type does not match its key");
    if (r.kind == KeyKind::SshEd25519) {
      Point point, tweak;
      if (!ed25519ToX25519(ssh.ed25519, point)) return bad("the ssh-ed25519 key is not a valid point");
      // Derived from the recipient's wire bytes, the same bytes the identity keeps in wire.
      if (!ed25519Tweak(r.key, tweak)) return {Status::Failed, kCauseKeyFailed};
      if (Outcome o = wrapX25519(fileKey, point, kEd25519Label, &tweak, stanza, share); !o.ok()) return o;
      // Tag first, share second: openWithIdentities reads args[0] as the tag and args[1] as the
      // share.
      stanza.args = {sshTag(r.key), share};
    } else {
      if (Outcome o = wrapRsa(fileKey, ssh.rsa.get(), stanza.body); !o.ok()) return o;
      stanza.args = {sshTag(r.key)};
    }
  }
  return {};
}

Outcome openWithIdentities(const StanzaHeader& header, std::span<const Identity> identities, FileKey& fileKey) {
  // Every stanza is checked first, so one malformed stanza of a known type refuses the file
  // whichever identity would match. Then each identity in order tries each stanza in order; the
  // first that opens wins, and any Damaged or Failed result ends the search.
  if (!sodiumReady()) return {Status::Failed, kCauseKeyFailed};
  for (const Stanza& s : header.stanzas)
    if (!wellFormed(s)) return {Status::Damaged, kCauseDamaged};
  for (const Identity& identity : identities) {
    const IdentityKey* id = identity.key.get();
    // Identities without a private part are skipped.
    if (!id) continue;
    Point tweak;
    // Computed once per ssh-ed25519 identity, not once per stanza.
    if (identity.kind == KeyKind::SshEd25519 && !ed25519Tweak(id->wire, tweak))
      return {Status::Failed, kCauseKeyFailed};
    for (const Stanza& s : header.stanzas) {
      // Stanzas of other types, or with another tag, leave o Ok and match No.
      Match match = Match::No;
      Outcome o;
      if (identity.kind == KeyKind::X25519 && s.type == "X25519")
        o = unwrapPoint(*id, s, s.args[0], kX25519Label, nullptr, match, fileKey);
      else if (identity.kind == KeyKind::SshEd25519 && s.type == "ssh-ed25519" && s.args[0] == id->tag)
        o = unwrapPoint(*id, s, s.args[1], kEd25519Label, &tweak, match, fileKey);
      else if (identity.kind == KeyKind::SshRsa && s.type == "ssh-rsa" && s.args[0] == id->tag)
        o = unwrapRsa(*id, s, match, fileKey);
      if (!o.ok()) return o;
      if (match == Match::Yes) return {};
    }
  }
  return {Status::NoIdentityMatched, kCauseNoIdentity};
}

}  // namespace detail

using namespace detail;

Outcome parseRecipient(std::string_view text, Recipient& recipient) {
  // age secret keys, then age1 Bech32 text, then SSH public keys in authorized_keys form are tried
  // in that order.
  text = trimmed(text);
  if (text.starts_with("AGE-SECRET-KEY-"))
    return bad("this is an identity (a private key), not a recipient; \"keygen -y\" gives its recipient");
  if (text.starts_with("age1")) {
    std::optional<Bech32> decoded = decodeBech32(text);
    // A prefix with more after "age1" is the form of a plugin recipient, refused separately from
    // plain damage.
    if (decoded && decoded->hrp.starts_with("age1")) return bad("age plugins are not supported");
    if (!decoded || decoded->hrp != kRecipientHrp || decoded->data.size() != kPointSize)
      return bad("not a valid age recipient");
    // The stored text is re-encoded from the decoded bytes, not copied from the input.
    recipient = {KeyKind::X25519, decoded->data, encodeBech32(kRecipientHrp, decoded->data)};
    return {};
  }
  std::vector<std::string_view> parts = words(text);
  std::size_t at = 0;
  // A first word that is not a key type is taken as the options field: in `from="x" ssh-ed25519
  // AAAA` at becomes 1. Only one such word is skipped.
  if (!parts.empty() && !isSshKeyType(parts[0])) at = 1;  // authorized_keys options first
  // A key type word must be followed by at least one more word, the base64 key.
  if (at + 1 >= parts.size() || !isSshKeyType(parts[at]))
    return bad("not a recipient (an age1... key, or an ssh-ed25519 or ssh-rsa public key)");
  std::string wire;
  if (!decodeBase64(parts[at + 1], wire, true)) return bad("the SSH public key is damaged");
  SshPublicKey ssh;
  if (Outcome o = parseSshPublicKey(wire, ssh); !o.ok()) return o;
  if (parts[at] != sshTypeName(ssh.kind)) return bad("the SSH key's type does not match its key");
  Point point;
  // The ed25519 point is checked now, so a key that cannot be converted is refused when read
  // rather than when encrypting.
  if (ssh.kind == KeyKind::SshEd25519 && (!sodiumReady() || !ed25519ToX25519(ssh.ed25519, point)))
    return bad("the ssh-ed25519 key is not a valid point");
  recipient = {ssh.kind, wire, sshRecipientText(ssh.kind, wire)};
  return {};
}

// All or nothing: a refusal on any line carries its line number and keeps its status, and nothing
// is appended.
Outcome parseRecipients(std::string_view text, std::vector<Recipient>& recipients) {
  std::vector<Recipient> found;  // handed over only when the whole file is sound
  Outcome o = forEachLine(text, [&](std::string_view line, std::size_t number) -> Outcome {
    Recipient r;
    Outcome parsed = parseRecipient(line, r);
    if (!parsed.ok()) return {parsed.status, atLine(number, parsed.cause)};
    found.push_back(std::move(r));
    return {};
  });
  if (!o.ok()) return o;
  // A file of only blank and comment lines is refused.
  if (found.empty()) return bad("no recipients in the file");
  recipients.insert(recipients.end(), found.begin(), found.end());
  return {};
}

Outcome readRecipientsFile(const std::string& path, std::vector<Recipient>& recipients) {
  std::string text;
  SmallFileRead read = readSmallFile(path, text);
  // The file is read by readSmallFile, and a refused read is mapped by fileRefused.
  if (read.status != SmallFileStatus::Ok) return fileRefused(read);
  return parseRecipients(text, recipients);
}

Outcome parseIdentities(std::string_view text, std::vector<Identity>& identities,
                        std::optional<std::string_view> passphrase) {
  if (!sodiumReady()) return {Status::Failed, kCauseKeyFailed};
  // Three forms, told apart by how the text starts: a passphrase-sealed age file, an OpenSSH
  // private key, or lines of AGE-SECRET-KEY-1 keys.
  if (looksLikeAge(text.substr(0, 64))) {
    if (!passphrase) return {Status::PassphraseNeeded, "the identity file is sealed with a passphrase"};
    std::string plain;
    Outcome o = decryptBytes(text, plain, *passphrase);
    if (o.ok()) {
      // A plaintext that is itself sealed is refused before the recursive call, so decryption
      // happens at most once.
      if (looksLikeAge(std::string_view(plain).substr(0, 64)))
        o = bad("the identity file holds another sealed file, not identities");
      else
        o = parseIdentities(plain, identities);
    }
    // The plaintext holds secret keys and is wiped on every path.
    OPENSSL_cleanse(plain.data(), plain.size());
    return o;
  }
  std::string_view start = trimmed(text.substr(0, 200));
  // The whole text goes to sshIdentity, which appends a single identity.
  if (start.starts_with(kOpensshBegin)) return sshIdentity(text, identities);
  if (start.starts_with("-----BEGIN"))
    return bad(
        "the private key is not in OpenSSH's own form; rewrite a copy with \"ssh-keygen -p -f COPY\" (which writes "
        "that form) or use an age identity file");

  std::vector<Identity> found;
  Outcome o = forEachLine(text, [&](std::string_view line, std::size_t number) -> Outcome {
    if (line.starts_with("AGE-PLUGIN-")) return bad(atLine(number, "age plugins are not supported"));
    std::optional<Bech32> decoded = decodeBech32(line);
    bool ok = decoded && decoded->hrp == kIdentityHrp && decoded->data.size() == kPointSize;
    if (ok) found.push_back(x25519Identity(reinterpret_cast<const unsigned char*>(decoded->data.data())));
    // The decoded bytes are wiped whether accepted or not; an accepted key lives on in its
    // IdentityKey.
    if (decoded) OPENSSL_cleanse(decoded->data.data(), decoded->data.size());
    return ok ? Outcome{} : bad(atLine(number, "not an age identity (AGE-SECRET-KEY-1...)"));
  });
  if (!o.ok()) return o;
  if (found.empty()) return bad("no identities in the file");
  // Appended only after every line parsed, so a refusal leaves identities unchanged.
  for (Identity& id : found) identities.push_back(std::move(id));
  return {};
}

Outcome readIdentityFile(const std::string& path, std::vector<Identity>& identities,
                         std::optional<std::string_view> passphrase) {
  std::string text;
  SmallFileRead read = readSmallFile(path, text);
  // The file text is wiped after parsing, on success and on refusal alike.
  Outcome o = read.status == SmallFileStatus::Ok ? parseIdentities(text, identities, passphrase) : fileRefused(read);
  OPENSSL_cleanse(text.data(), text.size());
  return o;
}

Outcome generateIdentity(Identity& identity) {
  if (!sodiumReady()) return {Status::Failed, kCauseKeyFailed};
  Wiped<Point> scalar;
  // crypto_scalarmult_base clamps the scalar, so any 32 random bytes make a valid key; the local
  // copy is wiped on return.
  if (RAND_bytes(scalar.data(), static_cast<int>(scalar.size())) != 1) return {Status::Failed, "no random numbers"};
  identity = x25519Identity(scalar.data());
  return {};
}

std::string identityFileText(const Identity& identity, std::time_t created) {
  // Only X25519 identities with a private part have this text; others give an empty string.
  if (identity.kind != KeyKind::X25519 || !identity.key) return {};
  std::tm utc{};
  gmtime_r(&created, &utc);
  char when[32];
  // UTC time in ISO 8601 form ending in Z.
  std::strftime(when, sizeof when, "%Y-%m-%dT%H:%M:%SZ", &utc);
  std::string secret = encodeBech32(kIdentityHrp, bytes(identity.key->scalar));
  std::string text;
  // Both header lines start with '#', so forEachLine skips them when the file is read back.
  text.append("# created: ").append(when).append("\n# public key: ").append(identity.recipient.text);
  text.append("\n").append(secret).append("\n");
  // Only the local copy is wiped; the returned text still holds the secret key.
  OPENSSL_cleanse(secret.data(), secret.size());
  return text;
}

Outcome writeNewKeyFile(const std::string& path, std::string_view text) {
  // O_EXCL refuses an existing file and O_NOFOLLOW a symbolic link in the last path element; the
  // file is created with mode 0600, which the umask can narrow.
  UniqueFd fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, 0600));
  if (!fd.ok()) {
    int error = errno;
    if (error == EEXIST) return {Status::WriteError, "the file exists already (it is not overwritten)", error};
    return {Status::WriteError, std::strerror(error), error};
  }
  int error = 0;
  // fchmod sets exactly 0600 whatever the umask, and fsync makes the key durable before success is
  // reported. The first errno is kept.
  if (::fchmod(fd.get(), 0600) != 0 || !writeAll(fd.get(), text.data(), text.size()) || ::fsync(fd.get()) != 0)
    error = errno;
  // A close error counts only when nothing failed before it.
  if (!fd.close() && error == 0) error = errno;
  // On any failure after creation the file is removed, so no partial key file stays behind.
  if (error != 0) {
    ::unlink(path.c_str());
    return {Status::WriteError, std::strerror(error), error};
  }
  return {};
}

}  // namespace halvane::age
