// The pieces of the age v1 format below the streaming layer, for the
// format's own files, the tests and the fuzz target: the strict base64
// codec, the header (read and written), the scrypt key wrapping and the
// header MAC, and the ChaCha20-Poly1305 chunk cipher of the payload. Not a
// public interface.
#pragma once

#include "age/age_format.h"

#include <openssl/evp.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace halvane::age::detail {

inline constexpr std::string_view kVersionLine = "age-encryption.org/v1\n";
inline constexpr std::string_view kVersionPrefix = "age-encryption.org/";
inline constexpr std::string_view kArmorBegin = "-----BEGIN AGE ENCRYPTED FILE-----";
inline constexpr std::string_view kArmorEnd = "-----END AGE ENCRYPTED FILE-----";
inline constexpr std::size_t kMaxHeaderSize = 1 << 20;  // a larger header is refused as damaged
inline constexpr std::size_t kChunkSize = 64 * 1024;    // plaintext bytes of a payload chunk
inline constexpr std::size_t kTagSize = 16;
inline constexpr std::size_t kNonceSize = 16;  // the payload nonce after the header

using FileKey = std::array<unsigned char, 16>;
using Key = std::array<unsigned char, 32>;

// Plain-words causes shared by the reader and its tests.
inline constexpr const char* kCauseDamaged = "the file is damaged or was changed";
inline constexpr const char* kCauseNotAge = "not an age file";
inline constexpr const char* kCauseOtherVersion = "made for a version of the age format other than v1";
inline constexpr const char* kCauseNotPassphrase = "not an age passphrase file (it is encrypted to age keys)";
inline constexpr const char* kCauseWrongPassphrase = "wrong passphrase";
inline constexpr const char* kCauseTruncated = "the file is cut short (its end is missing)";
inline constexpr const char* kCauseExtended = "the file goes on after its end (extra data was added)";

// RFC 4648 base64, standard alphabet: unpadded in the header, padded in the
// armor. Decoding accepts the canonical form only (no stray characters, no
// missing or extra '=', unused low bits zero) and appends to `out`.
std::string encodeBase64(std::string_view bytes, bool padded);
bool decodeBase64(std::string_view text, std::string& out, bool padded);
// The same on raw buffers: `out` holds (size + 2) / 3 * 4 characters, or
// text.size() / 4 * 3 + 2 bytes. They return the count written (-1: not canonical).
std::size_t encodeBase64To(const unsigned char* bytes, std::size_t size, char* out, bool padded);
std::ptrdiff_t decodeBase64To(std::string_view text, unsigned char* out, bool padded);

// A header that opens with a passphrase: its one scrypt stanza and its MAC.
struct Header {
  std::string salt;      // 16 bytes
  int workFactor = 0;    // log2 of scrypt's N
  std::string body;      // 32 bytes: the wrapped file key
  std::string macInput;  // the header up to and including "---"
  std::string mac;       // 32 bytes
};

// Any header: its stanzas in order and its MAC.
struct Stanza {
  std::string type;
  std::vector<std::string> args;  // after the type
  std::string body;               // decoded
};
struct StanzaHeader {
  std::vector<Stanza> stanzas;
  std::string macInput;  // the header up to and including "---"
  std::string mac;       // 32 bytes
};

// Checks the grammar of a whole header, from the version line through the
// MAC line's line feed (Damaged outside it, and for a scrypt stanza that is
// not alone); the stanzas' own arguments are left to their types.
Outcome parseStanzas(std::string_view text, StanzaHeader& header);

// Checks a whole header, from the version line through the MAC line's line
// feed: Damaged for anything outside the grammar, NotPassphraseFile when no
// stanza is scrypt, TooCostly above `maxWorkFactor` (scrypt is not run here).
Outcome parseHeader(std::string_view text, Header& header, int maxWorkFactor = kMaxWorkFactor);

// The body of a stanza that wraps a file key: ChaCha20-Poly1305 under
// `wrapKey` with a zero nonce. Opening fails for a body of any other size.
inline constexpr std::size_t kFileKeyBodySize = 16 + kTagSize;
bool sealFileKey(const Key& wrapKey, const FileKey& fileKey, std::string& body);
bool openFileKey(const Key& wrapKey, std::string_view body, FileKey& fileKey);

// The header of a new file for `stanzas`, with its MAC. Ok or Failed.
Outcome buildStanzaHeader(const FileKey& fileKey, const std::vector<Stanza>& stanzas, std::string& header);

// The file key from the stanza (WrongPassphrase when it does not open), and
// whether the header MAC matches (compared in constant time).
Outcome unwrapFileKey(const Header& header, std::string_view passphrase, FileKey& fileKey);
bool macMatches(const Header& header, const FileKey& fileKey);

// The header of a new file: a random salt, the file key wrapped for the
// passphrase, the MAC. Ok or Failed.
Outcome buildHeader(const FileKey& fileKey, std::string_view passphrase, int workFactor, std::string& header);
// Its length, known before scrypt has run.
std::size_t headerSize(int workFactor);

// HKDF-SHA-256 of `size` bytes.
bool hkdf(std::string_view secret, std::string_view salt, std::string_view info, unsigned char* out, std::size_t size);
// HKDF-SHA-256 with the file key, as the header MAC and the payload use it.
bool deriveKey(const FileKey& fileKey, std::string_view salt, std::string_view info, Key& key);

// ChaCha20-Poly1305 over payload chunks, in place; one per thread.
class ChunkCipher {
 public:
  explicit ChunkCipher(const Key& key);  // the key stays in OpenSSL's context only
  ~ChunkCipher();
  ChunkCipher(const ChunkCipher&) = delete;
  ChunkCipher& operator=(const ChunkCipher&) = delete;
  // Encrypts `size` bytes at `data` and writes the tag right after them.
  bool seal(uint64_t counter, bool last, unsigned char* data, std::size_t size);
  // Decrypts `size` bytes (tag included) at `data`; false when the tag does not verify.
  bool open(uint64_t counter, bool last, unsigned char* data, std::size_t size);

 private:
  bool start(uint64_t counter, bool last, int encrypt);
  EVP_CIPHER_CTX* ctx_;
};

// decryptBytes with a lower ceiling on the work factor (the fuzz target).
Outcome decryptBytes(std::string_view data, std::string& out, std::string_view passphrase, int maxWorkFactor);

}  // namespace halvane::age::detail
