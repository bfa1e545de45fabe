// The header of an age v1 file with one scrypt stanza, its base64, its keys.
#include "age/age_header.h"

#include "base/ascii.h"

#include <openssl/core_names.h>
#include <openssl/crypto.h>
#include <openssl/hmac.h>
#include <openssl/kdf.h>
#include <openssl/params.h>
#include <openssl/rand.h>
#include <sodium.h>

#include <algorithm>
#include <string>
#include <vector>

namespace halvane::age::detail {

namespace {

// The standard base64 alphabet; a character's index in it is its 6-bit value, and the decode table
// below is built from it.
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
// Put in front of the 16 salt bytes to form the scrypt salt, so the KDF input is this label
// followed by the raw salt.
constexpr std::string_view kScryptLabel = "age-encryption.org/v1/scrypt";
// A full body line of 64 columns means another line follows; the first shorter line, possibly
// empty, ends the body.
constexpr std::size_t kBodyLineColumns = 64;
// Only N changes with the work factor; r and p stay fixed for every header written or read here.
constexpr int kScryptR = 8;
constexpr int kScryptP = 1;

// Maps each byte value to its 6-bit value, or -1 for any byte outside the alphabet; kDecode is
// built once at compile time.
struct DecodeTable {
  signed char value[256];
  constexpr DecodeTable() : value() {
    for (auto& v : value) v = -1;
    for (int i = 0; i < 64; ++i) value[static_cast<unsigned char>(kAlphabet[i])] = static_cast<signed char>(i);
  }
};
constexpr DecodeTable kDecode;

// Gives -1 for '=', whitespace and anything non-base64, so callers can OR several results and test
// for a negative value.
int sextet(char c) { return kDecode.value[static_cast<unsigned char>(c)]; }
bool isBase64Text(std::string_view s) {
  return std::all_of(s.begin(), s.end(), [](char c) { return sextet(c) >= 0; });
}
// Printable ASCII without the space, the only characters allowed in a stanza argument.
bool isVisible(char c) { return c >= 0x21 && c <= 0x7e; }

// Without a cause it uses the generic damaged-file message; parsers pass a more specific cause
// where one is known.
Outcome damaged(std::string cause = kCauseDamaged) { return {Status::Damaged, std::move(cause)}; }

// scrypt with r = 8, p = 1 and N = 2^workFactor (RFC 7914), from libsodium,
// whose vectorised salsa20/8 takes about 0.7 of the time of OpenSSL's. It
// needs 128 * r * N bytes for its vector, 256 MiB at work factor 18 and 4 GiB
// at 22, mapped for the call and unmapped after it.
bool scrypt(std::string_view passphrase, std::string_view salt, int workFactor, Key& out) {
  // libsodium must be initialised before use; this is repeated on every call, and a negative
  // result means it could not be initialised.
  if (sodium_init() < 0) return false;
  // For example, the 28-byte label plus 16 salt bytes gives a 44-byte salt for the KDF.
  const std::string fullSalt = std::string(kScryptLabel) + std::string(salt);
  // N is 1 shifted left by the work factor, so work factor 18 gives N = 262144; the call returns 0
  // on success and fills the whole key.
  return crypto_pwhash_scryptsalsa208sha256_ll(reinterpret_cast<const uint8_t*>(passphrase.data()), passphrase.size(),
                                               reinterpret_cast<const uint8_t*>(fullSalt.data()), fullSalt.size(),
                                               uint64_t{1} << workFactor, kScryptR, kScryptP, out.data(),
                                               out.size()) == 0;
}

// Failure here is reported as Failed, not WrongPassphrase, because the key was never computed and
// the passphrase was not tested.
Outcome scryptFailed(int workFactor) {
  return {Status::Failed,
          "the key for work factor " + std::to_string(workFactor) + " could not be computed (not enough memory?)"};
}

// The header MAC over everything up to and including "---".
bool headerMac(const FileKey& fileKey, std::string_view macInput, unsigned char (&mac)[32]) {
  // The MAC key comes from HKDF over the file key with an empty salt and the info "header", and it
  // is wiped before returning.
  Key key;
  if (!deriveKey(fileKey, {}, "header", key)) return false;
  unsigned int size = 0;
  // HMAC-SHA256 must report exactly 32 bytes; anything else counts as a failure, even when a
  // pointer is returned.
  bool ok = HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
                 reinterpret_cast<const unsigned char*>(macInput.data()), macInput.size(), mac, &size) != nullptr &&
            size == sizeof mac;
  OPENSSL_cleanse(key.data(), key.size());
  return ok;
}

// A stanza as the header holds it: "-> " and its arguments, then the body in
// lines of 64 columns, the last one shorter (maybe empty).
void appendStanza(std::string& text, std::string_view type, const std::vector<std::string>& args,
                  std::string_view body) {
  text.append("-> ").append(type);
  for (const std::string& arg : args) text.append(" ").append(arg);
  text.push_back('\n');
  // The body is unpadded base64, so a 32-byte body becomes 43 characters on a single line.
  std::string bodyText = encodeBase64(body, false);
  // The loop always emits at least one line and stops after the first one shorter than 64; a
  // 48-byte body gives 64 characters, then an empty line.
  for (std::size_t i = 0;; i += kBodyLineColumns) {
    std::string_view part = std::string_view(bodyText).substr(i, kBodyLineColumns);
    text.append(part).push_back('\n');
    if (part.size() < kBodyLineColumns) break;
  }
}

// The header text through "---", and the rest of the MAC line.
std::string headerUpToMac(std::string_view salt, int workFactor, std::string_view body) {
  // The 16-byte salt becomes 22 unpadded base64 characters, and the work factor is written in
  // decimal without leading zeros.
  std::string text(kVersionLine);
  appendStanza(text, "scrypt", {encodeBase64(salt, false), std::to_string(workFactor)}, body);
  // No space or newline after "---": the MAC covers the text only up to here, and the MAC line
  // adds the rest.
  return text + "---";
}
// A space, 43 characters for the 32-byte MAC, then a newline; its length is the same for every
// MAC.
std::string macLine(std::string_view mac) { return ' ' + encodeBase64(mac, false) + '\n'; }

// The header through "---" with its MAC line.
Outcome finishHeader(const FileKey& fileKey, std::string text, std::string& header) {
  unsigned char mac[32];
  // The MAC is computed over exactly the text built so far, which is the same span parseStanzas
  // later keeps as macInput.
  if (!headerMac(fileKey, text, mac)) return {Status::Failed, "the header MAC could not be computed"};
  text += macLine(std::string_view(reinterpret_cast<const char*>(mac), sizeof mac));
  header = std::move(text);
  return {};
}

// Each single space splits, so two spaces in a row or a trailing space yield an empty argument; an
// empty input yields one empty argument.
std::vector<std::string_view> splitArguments(std::string_view s) {
  std::vector<std::string_view> args;
  for (std::size_t start = 0;;) {
    std::size_t space = s.find(' ', start);
    args.push_back(s.substr(start, space - start));
    if (space == std::string_view::npos) return args;
    start = space + 1;
  }
}

}  // namespace

// The caller must provide (size + 2) / 3 * 4 bytes at `out`; the return value is how many were
// written.
std::size_t encodeBase64To(const unsigned char* bytes, std::size_t size, char* out, bool padded) {
  char* o = out;
  std::size_t i = 0;
  for (; i + 3 <= size; i += 3) {
    uint32_t v = (uint32_t{bytes[i]} << 16) | (uint32_t{bytes[i + 1]} << 8) | bytes[i + 2];
    *o++ = kAlphabet[v >> 18];
    *o++ = kAlphabet[(v >> 12) & 63];
    *o++ = kAlphabet[(v >> 6) & 63];
    *o++ = kAlphabet[v & 63];
  }
  // One leftover byte yields 2 characters and two yield 3; with `padded` the group is completed to
  // 4 with '='.
  std::size_t rest = size - i;
  if (rest > 0) {
    uint32_t v = (uint32_t{bytes[i]} << 16) | (rest == 2 ? uint32_t{bytes[i + 1]} << 8 : 0);
    *o++ = kAlphabet[v >> 18];
    *o++ = kAlphabet[(v >> 12) & 63];
    if (rest == 2) *o++ = kAlphabet[(v >> 6) & 63];
    if (padded)
      for (std::size_t pad = rest; pad < 3; ++pad) *o++ = '=';
  }
  return static_cast<std::size_t>(o - out);
}

std::string encodeBase64(std::string_view bytes, bool padded) {
  // Reserves room for the padded length, then shrinks to what was actually written, so unpadded
  // output loses its missing padding length.
  std::string out((bytes.size() + 2) / 3 * 4, '\0');
  out.resize(encodeBase64To(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), out.data(), padded));
  return out;
}

// Returns the number of bytes written, or -1 for any malformed text; `out` needs room for
// text.size() / 4 * 3 + 2 bytes.
std::ptrdiff_t decodeBase64To(std::string_view text, unsigned char* out, bool padded) {
  if (padded) {
    // Whole groups of four, the last one ending in at most two '='; any other
    // '=' fails below as a character outside the alphabet.
    if (text.size() % 4 != 0) return -1;
    if (text.ends_with("=="))
      text.remove_suffix(2);
    else if (text.ends_with('='))
      text.remove_suffix(1);
  }
  // Unpadded text may end in a group of 2 or 3 characters, which carries 1 or 2 bytes.
  std::size_t rest = text.size() % 4;
  // A single leftover character carries only 6 bits, which is not enough for a byte.
  if (rest == 1) return -1;
  std::size_t full = text.size() - rest;
  unsigned char* o = out;
  for (std::size_t i = 0; i < full; i += 4) {
    int a = sextet(text[i]), b = sextet(text[i + 1]), c = sextet(text[i + 2]), d = sextet(text[i + 3]);
    // Any -1 among the four makes the OR negative, so a single test catches every bad character.
    if ((a | b | c | d) < 0) return -1;
    uint32_t v = (uint32_t(a) << 18) | (uint32_t(b) << 12) | (uint32_t(c) << 6) | uint32_t(d);
    *o++ = static_cast<unsigned char>(v >> 16);
    *o++ = static_cast<unsigned char>(v >> 8);
    *o++ = static_cast<unsigned char>(v);
  }
  if (rest > 0) {
    // With two leftover characters, the third value is 0 so it adds no bits.
    int a = sextet(text[full]), b = sextet(text[full + 1]), c = rest == 3 ? sextet(text[full + 2]) : 0;
    if ((a | b | c) < 0) return -1;
    // Two characters carry 12 bits, and the 4 that spill past the first byte land in the low 16
    // bits of v; three characters carry 18, and the 2 extra bits land in the low 8.
    uint32_t v = (uint32_t(a) << 18) | (uint32_t(b) << 12) | (uint32_t(c) << 6);
    // The bits below the last whole byte must be zero, or two texts would give the same bytes.
    if (v & (rest == 2 ? 0xffff : 0xff)) return -1;
    *o++ = static_cast<unsigned char>(v >> 16);
    if (rest == 3) *o++ = static_cast<unsigned char>(v >> 8);
  }
  return o - out;
}

// Appends to `out` without clearing it; on failure `out` is cut back to its old size, so nothing
// partial remains.
bool decodeBase64(std::string_view text, std::string& out, bool padded) {
  std::size_t old = out.size();
  // Three spare bytes cover the 1 or 2 bytes that a trailing partial group can carry.
  out.resize(old + text.size() / 4 * 3 + 3);
  std::ptrdiff_t n = decodeBase64To(text, reinterpret_cast<unsigned char*>(out.data() + old), padded);
  out.resize(n < 0 ? old : old + static_cast<std::size_t>(n));
  return n >= 0;
}

// `text` must be the whole header, from the version line through the MAC line's newline, with
// nothing after it.
Outcome parseStanzas(std::string_view text, StanzaHeader& header) {
  if (!text.starts_with(kVersionPrefix)) return damaged(kCauseNotAge);
  if (!text.starts_with(kVersionLine)) return damaged(kCauseOtherVersion);
  std::size_t pos = kVersionLine.size();
  // A line without a terminating '\n' counts as missing, so a header cut off mid-line is rejected
  // as damaged.
  auto nextLine = [&](std::string_view& line) {
    std::size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) return false;
    line = text.substr(pos, end - pos);
    pos = end + 1;
    return true;
  };

  std::vector<Stanza> stanzas;
  std::size_t macLineStart = 0;
  std::string_view line;
  for (;;) {
    // Recorded before each line is read, so when the loop ends it holds the start of the "---"
    // line.
    macLineStart = pos;
    if (!nextLine(line)) return damaged();
    if (line.starts_with("---")) break;
    if (!line.starts_with("-> ")) return damaged();
    // The text after "-> " is split into the stanza type and its arguments; every piece must be
    // nonempty and contain only visible characters.
    std::vector<std::string_view> args = splitArguments(line.substr(3));
    for (std::string_view arg : args)
      if (arg.empty() || !std::all_of(arg.begin(), arg.end(), isVisible)) return damaged();
    // The body: lines of 64 columns up to the first shorter one (maybe empty).
    std::string bodyText;
    do {
      // Each body line must be at most 64 characters of base64 alphabet; reading continues only
      // after a full 64-character line.
      if (!nextLine(line) || line.size() > kBodyLineColumns || !isBase64Text(line)) return damaged();
      bodyText += line;
    } while (line.size() == kBodyLineColumns);
    Stanza& stanza = stanzas.emplace_back();
    // The whole body is decoded at once, so a non-zero tail bit anywhere in the encoding rejects
    // the stanza.
    if (!decodeBase64(bodyText, stanza.body, false)) return damaged();
    // args always has at least one element, because splitArguments never returns an empty list.
    stanza.type = args[0];
    stanza.args.assign(args.begin() + 1, args.end());
  }
  std::string mac;
  // The MAC line must end the text and be "--- " plus 43 characters, which is exactly 32 bytes of
  // MAC.
  if (stanzas.empty() || pos != text.size() || !line.starts_with("--- ") || line.size() != 4 + 43 ||
      !decodeBase64(line.substr(4), mac, false))
    return damaged();
  // age requires a passphrase stanza to be the only one.
  if (stanzas.size() > 1 &&
      std::any_of(stanzas.begin(), stanzas.end(), [](const Stanza& st) { return st.type == "scrypt"; }))
    return damaged("the file is damaged or was changed (a passphrase file with other recipients)");
  header.stanzas = std::move(stanzas);
  // The MAC input is the text through the "---" of the MAC line, matching what finishHeader fed to
  // headerMac.
  header.macInput = std::string(text.substr(0, macLineStart + 3));
  header.mac = std::move(mac);
  return {};
}

Outcome parseHeader(std::string_view text, Header& header, int maxWorkFactor) {
  StanzaHeader parsed;
  if (Outcome o = parseStanzas(text, parsed); !o.ok()) return o;
  // front() is valid because parseStanzas rejects a header without stanzas; only the first
  // stanza's type is tested here.
  if (parsed.stanzas.front().type != "scrypt") return {Status::NotPassphraseFile, kCauseNotPassphrase};
  const Stanza& stanza = parsed.stanzas.front();
  const std::vector<std::string>& args = stanza.args;
  std::string salt;
  // The work factor must be digits with no leading zero, so "018" and "0" are rejected as damaged.
  std::string_view factor = args.size() == 2 ? std::string_view(args[1]) : std::string_view{};
  if (args.size() != 2 || !decodeBase64(args[0], salt, false) || salt.size() != 16 || factor.empty() ||
      factor[0] < '1' || factor[0] > '9' || !allDigits(factor) || stanza.body.size() != 32)
    return damaged();
  // Only one or two digits are converted; a longer factor such as "123" is taken as over the limit
  // without parsing, so it cannot overflow stoi.
  int workFactor = factor.size() <= 2 ? std::stoi(std::string(factor)) : maxWorkFactor + 1;
  if (workFactor > maxWorkFactor) {
    // A long factor is shown as its first 12 digits followed by "..." to keep the cause short.
    std::string shown = factor.size() > 12 ? std::string(factor.substr(0, 12)) + "..." : std::string(factor);
    return {Status::TooCostly, "the work factor " + shown + " is above " + std::to_string(maxWorkFactor)};
  }
  header.salt = std::move(salt);
  header.workFactor = workFactor;
  header.body = stanza.body;
  header.macInput = std::move(parsed.macInput);
  header.mac = std::move(parsed.mac);
  return {};
}

// The wrap key is wiped on every path; a failed scrypt is reported separately from a failed open,
// and only a failed open means a wrong passphrase.
Outcome unwrapFileKey(const Header& header, std::string_view passphrase, FileKey& fileKey) {
  Key wrapKey;
  bool derived = scrypt(passphrase, header.salt, header.workFactor, wrapKey);
  bool opened = derived && openFileKey(wrapKey, header.body, fileKey);
  OPENSSL_cleanse(wrapKey.data(), wrapKey.size());
  if (!derived) return scryptFailed(header.workFactor);
  if (!opened) return {Status::WrongPassphrase, kCauseWrongPassphrase};
  return {};
}

// The file key is sealed in place inside a local buffer of kFileKeyBodySize bytes, the key
// followed by its tag.
bool sealFileKey(const Key& wrapKey, const FileKey& fileKey, std::string& body) {
  unsigned char sealed[kFileKeyBodySize];
  std::copy(fileKey.begin(), fileKey.end(), sealed);
  ChunkCipher cipher(wrapKey);  // the nonce of chunk 0, not last: twelve zero bytes
  bool ok = cipher.seal(0, false, sealed, fileKey.size());
  // On failure the body is left empty rather than holding a partly sealed key.
  body.assign(reinterpret_cast<const char*>(sealed), ok ? sizeof sealed : 0);
  OPENSSL_cleanse(sealed, sizeof sealed);
  return ok;
}

// Decrypts a local copy, so `body` is never changed and `fileKey` is written only when the tag
// verifies.
bool openFileKey(const Key& wrapKey, std::string_view body, FileKey& fileKey) {
  if (body.size() != kFileKeyBodySize) return false;
  unsigned char opened[kFileKeyBodySize];
  std::copy(body.begin(), body.end(), opened);
  ChunkCipher cipher(wrapKey);
  bool ok = cipher.open(0, false, opened, sizeof opened);
  if (ok) std::copy(opened, opened + fileKey.size(), fileKey.begin());
  OPENSSL_cleanse(opened, sizeof opened);
  return ok;
}

// Compares in constant time; a stored MAC of any length other than 32 bytes never matches.
bool macMatches(const Header& header, const FileKey& fileKey) {
  unsigned char mac[32];
  return header.mac.size() == sizeof mac && headerMac(fileKey, header.macInput, mac) &&
         CRYPTO_memcmp(mac, header.mac.data(), sizeof mac) == 0;
}

// Each call draws a fresh salt, so two headers for the same file key and passphrase differ.
Outcome buildHeader(const FileKey& fileKey, std::string_view passphrase, int workFactor, std::string& header) {
  unsigned char salt[16];
  if (RAND_bytes(salt, sizeof salt) != 1) return {Status::Failed, "no random numbers"};
  Key wrapKey;
  std::string_view saltView(reinterpret_cast<const char*>(salt), sizeof salt);
  bool derived = scrypt(passphrase, saltView, workFactor, wrapKey);
  std::string body;
  bool sealed = derived && sealFileKey(wrapKey, fileKey, body);
  OPENSSL_cleanse(wrapKey.data(), wrapKey.size());
  if (!derived) return scryptFailed(workFactor);
  if (!sealed) return {Status::Failed, "the encryption failed"};
  return finishHeader(fileKey, headerUpToMac(saltView, workFactor, body), header);
}

// Writes the stanzas in the order given, then adds the MAC over the result.
Outcome buildStanzaHeader(const FileKey& fileKey, const std::vector<Stanza>& stanzas, std::string& header) {
  std::string text(kVersionLine);
  for (const Stanza& stanza : stanzas) appendStanza(text, stanza.type, stanza.args, stanza.body);
  return finishHeader(fileKey, text + "---", header);
}

// The salt, body and MAC have fixed lengths, so only the number of digits in the work factor
// changes the size, for example 9 versus 18 differ by one.
std::size_t headerSize(int workFactor) {
  return headerUpToMac(std::string(16, '\0'), workFactor, std::string(32, '\0')).size() +
         macLine(std::string(32, '\0')).size();
}

// Writes `size` bytes of HKDF-SHA256; returns false if the KDF cannot be fetched, created or run.
bool hkdf(std::string_view secret, std::string_view salt, std::string_view info, unsigned char* out, std::size_t size) {
  EVP_KDF* kdf = EVP_KDF_fetch(nullptr, "HKDF", nullptr);
  EVP_KDF_CTX* ctx = kdf ? EVP_KDF_CTX_new(kdf) : nullptr;
  EVP_KDF_free(kdf);
  if (!ctx) return false;
  char digest[] = "SHA256";
  static char empty = 0;  // OpenSSL wants a key, even an empty one, at an address
  // Room for digest, key, an optional salt, info and the end marker.
  OSSL_PARAM params[5];
  OSSL_PARAM* p = params;
  *p++ = OSSL_PARAM_construct_utf8_string(OSSL_KDF_PARAM_DIGEST, digest, 0);
  *p++ = OSSL_PARAM_construct_octet_string(OSSL_KDF_PARAM_KEY,
                                           secret.empty() ? &empty : const_cast<char*>(secret.data()), secret.size());
  if (!salt.empty())  // an empty salt is HKDF's default
    *p++ = OSSL_PARAM_construct_octet_string(OSSL_KDF_PARAM_SALT, const_cast<char*>(salt.data()), salt.size());
  *p++ = OSSL_PARAM_construct_octet_string(OSSL_KDF_PARAM_INFO, const_cast<char*>(info.data()), info.size());
  *p = OSSL_PARAM_construct_end();
  bool ok = EVP_KDF_derive(ctx, out, size, params) > 0;
  EVP_KDF_CTX_free(ctx);
  return ok;
}

// The file key is the HKDF secret; the payload key takes the nonce as salt, while the header key
// takes an empty salt.
bool deriveKey(const FileKey& fileKey, std::string_view salt, std::string_view info, Key& key) {
  return hkdf(std::string_view(reinterpret_cast<const char*>(fileKey.data()), fileKey.size()), salt, info, key.data(),
              key.size());
}

// Only the cipher and key are set here; on failure ctx_ is null, so every later start, seal and
// open returns false.
ChunkCipher::ChunkCipher(const Key& key) : ctx_(EVP_CIPHER_CTX_new()) {
  if (ctx_ && EVP_CipherInit_ex(ctx_, EVP_chacha20_poly1305(), nullptr, key.data(), nullptr, 1) != 1) {
    EVP_CIPHER_CTX_free(ctx_);
    ctx_ = nullptr;
  }
}

ChunkCipher::~ChunkCipher() { EVP_CIPHER_CTX_free(ctx_); }

// The nonce: the chunk counter as 11 big-endian bytes, then 1 for the last chunk.
bool ChunkCipher::start(uint64_t counter, bool last, int encrypt) {
  // Counter 1 gives nine zero bytes, then 1 at byte 10, then the last flag at byte 11; bytes 0 to
  // 2 stay zero.
  unsigned char nonce[12] = {};
  for (int i = 0; i < 8; ++i) nonce[10 - i] = static_cast<unsigned char>(counter >> (8 * i));
  nonce[11] = last ? 1 : 0;
  // Passing only the nonce keeps the cipher and key set in the constructor.
  return ctx_ && EVP_CipherInit_ex(ctx_, nullptr, nullptr, nullptr, nonce, encrypt) == 1;
}

// Encrypts in place; `data` must have room for kTagSize bytes after `size`, where the tag is
// written.
bool ChunkCipher::seal(uint64_t counter, bool last, unsigned char* data, std::size_t size) {
  int n = 0;
  return start(counter, last, 1) && EVP_CipherUpdate(ctx_, data, &n, data, static_cast<int>(size)) == 1 &&
         EVP_CipherFinal_ex(ctx_, data + n, &n) == 1 &&
         EVP_CIPHER_CTX_ctrl(ctx_, EVP_CTRL_AEAD_GET_TAG, kTagSize, data + size) == 1;
}

// `size` includes the trailing tag; the tag is set before decryption, and the final step fails
// when it does not match.
bool ChunkCipher::open(uint64_t counter, bool last, unsigned char* data, std::size_t size) {
  if (size < kTagSize) return false;
  std::size_t plain = size - kTagSize;
  int n = 0;
  return start(counter, last, 0) && EVP_CIPHER_CTX_ctrl(ctx_, EVP_CTRL_AEAD_SET_TAG, kTagSize, data + plain) == 1 &&
         EVP_CipherUpdate(ctx_, data, &n, data, static_cast<int>(plain)) == 1 &&
         EVP_CipherFinal_ex(ctx_, data + n, &n) == 1;
}

}  // namespace halvane::age::detail
