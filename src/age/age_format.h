// Files and texts in the age v1 format (age-encryption.org/v1) with one
// scrypt passphrase recipient: an authenticated format that the age tool
// reads and writes. No Qt: the batch, the Text tab and halvane-cli use it.
//
// Encryption writes the header (the "-> scrypt" stanza with a random salt
// and the work factor, then the header MAC), the payload nonce and the
// ChaCha20-Poly1305 chunks of 64 KiB; with `armor` the whole file is the
// ASCII armor ("-----BEGIN AGE ENCRYPTED FILE-----"). Decryption reads either
// form, checks the header MAC before it writes anything, and writes no chunk
// whose tag has not been verified.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace halvane::age {

inline constexpr int kDefaultWorkFactor = 18;  // as age itself
inline constexpr int kMinWorkFactor = 1;
inline constexpr int kMaxWorkFactor = 22;  // a file asking for more is refused

enum class Status {
  Ok,
  WrongPassphrase,    // the passphrase does not open the header
  NotPassphraseFile,  // an age file, but not for one scrypt passphrase (e.g. X25519 recipients)
  Damaged,            // malformed, truncated, extended or changed
  TooCostly,          // the work factor is above kMaxWorkFactor
  ReadError,          // the input could not be read (errno in `error`)
  WriteError,         // the output could not be written (errno in `error`)
  Cancelled,          // the caller's cancel check said so
  Failed,             // anything else (out of memory, an OpenSSL failure)
  // For recipients and identities (age_keys.h):
  PassphraseNeeded,   // sealed with a passphrase, and none was given: ask for it and call again
  NoIdentityMatched,  // an age file for keys, none of them among the identities given
  BadKey,             // a recipient or identity that is malformed, unsupported or too weak
};

struct Outcome {
  Status status = Status::Ok;
  std::string cause;  // in plain words, for a log line's "Cause: "
  int error = 0;      // errno of ReadError and WriteError
  bool ok() const { return status == Status::Ok; }
};

struct Callbacks {
  // Bytes of the input processed so far and the input's size (-1 when unknown).
  std::function<void(int64_t done, int64_t total)> progress;
  // Checked between chunks; true stops the work with Status::Cancelled.
  std::function<bool()> cancelled;
};

// True when `head` (the first bytes of a file or text, at least the first 64
// when there are that many) starts as age does: the binary header line or
// the armor's first line (blanks and line breaks before the armor allowed).
bool looksLikeAge(std::string_view head);

// Streams from the file descriptor `in` to `out` (both left open; `out` is
// written from its current position). `passphrase` is used as its bytes (the
// password as typed, in UTF-8).
Outcome encryptFile(int in, int out, std::string_view passphrase, int workFactor, bool armor,
                    const Callbacks& callbacks = {});
Outcome decryptFile(int in, int out, std::string_view passphrase, const Callbacks& callbacks = {});

// The same for bytes in memory (the Text tab, halvane-cli encrypt-text).
Outcome encryptBytes(std::string_view plain, std::string& out, std::string_view passphrase, int workFactor, bool armor);
Outcome decryptBytes(std::string_view data, std::string& out, std::string_view passphrase);

}  // namespace halvane::age
