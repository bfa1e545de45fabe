// age files for people rather than passphrases: recipients (public keys a
// file is encrypted to) and identities (the private keys that open it). No Qt:
// the batch, the Text tab, the settings and halvane-cli use it.
//
// Recipients: X25519 ("age1..." in Bech32), "ssh-ed25519" and "ssh-rsa"
// (2048 bits or more) public keys as OpenSSH writes them, alone or as an
// authorized_keys line; a recipients file holds one a line, with "#" comments
// and blank lines.
//
// Identities: age identity files ("AGE-SECRET-KEY-1..." lines, "#" comments),
// unencrypted OpenSSH private keys (ed25519, RSA), and identity files that are
// themselves age files sealed with a passphrase (Status::PassphraseNeeded asks
// the caller for it). Encrypted OpenSSH keys are refused with a cause naming
// "ssh-keygen -p". Key files are regular files of at most kMaxKeyFileBytes.
//
// Private keys stay in memory that is wiped when the last copy of an Identity
// goes; they are never part of an Outcome's cause.
#pragma once

#include "age/age_format.h"

#include <cstddef>
#include <ctime>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace halvane::age {

inline constexpr std::size_t kMaxKeyFileBytes = std::size_t{1} << 20;  // 1 MiB
inline constexpr int kMinRsaBits = 2048;

enum class KeyKind { X25519, SshEd25519, SshRsa };

namespace detail {
struct IdentityKey;  // the private key, wiped when released (age_keys.cpp)
}

// A public key to encrypt to.
struct Recipient {
  KeyKind kind = KeyKind::X25519;
  // X25519: the 32-byte point; SSH kinds: the key in SSH's wire form.
  std::string key;
  // As it is written: "age1..." or "ssh-ed25519 AAAA..." (without a comment).
  std::string text;
};

// A private key that opens files. Copies share the key.
struct Identity {
  KeyKind kind = KeyKind::X25519;
  std::shared_ptr<const detail::IdentityKey> key;
  // The matching recipient, e.g. to show "age1..." next to an identity file.
  Recipient recipient;
};

// ---------------------------------------------------------------- parsing
// Each returns Ok, or Status::BadKey with a cause in plain words (which names
// the line for files); file readers may also return ReadError.

// One recipient as typed on a command line or in a recipients file line:
// "age1...", "ssh-ed25519 AAAA... [comment]", "ssh-rsa AAAA... [comment]", or
// an authorized_keys line (options before the key type).
Outcome parseRecipient(std::string_view text, Recipient& recipient);
// The text of a recipients file; appends every recipient. No recipient at all is BadKey.
Outcome parseRecipients(std::string_view text, std::vector<Recipient>& recipients);
// A recipients file at `path` (a regular file of at most kMaxKeyFileBytes).
Outcome readRecipientsFile(const std::string& path, std::vector<Recipient>& recipients);

// The text of an identity file; appends every identity. When the text is an
// age file sealed with a passphrase, PassphraseNeeded without `passphrase`,
// WrongPassphrase with a wrong one; the age file's content must be an identity file.
Outcome parseIdentities(std::string_view text, std::vector<Identity>& identities,
                        std::optional<std::string_view> passphrase = std::nullopt);
// An identity file at `path` (regular, at most kMaxKeyFileBytes); the bytes read are wiped.
Outcome readIdentityFile(const std::string& path, std::vector<Identity>& identities,
                         std::optional<std::string_view> passphrase = std::nullopt);

// ---------------------------------------------------------------- new keys

// A new X25519 identity from the system's random numbers (Failed without them).
Outcome generateIdentity(Identity& identity);
// The identity file for it as age-keygen writes it:
//   # created: 2024-05-01T12:00:00Z
//   # public key: age1...
//   AGE-SECRET-KEY-1...
// `created` in UTC, as "YYYY-MM-DDTHH:MM:SSZ". Only for X25519 identities.
std::string identityFileText(const Identity& identity, std::time_t created);
// Writes `text` to a new file at `path` with mode 0600 (never over an
// existing file or link: WriteError with EEXIST); a partial file is removed.
Outcome writeNewKeyFile(const std::string& path, std::string_view text);

// ---------------------------------------------------------------- files

// What opens a file: identities, or a passphrase (for files sealed with one),
// or both; the right one is picked from the file's header.
struct Unlock {
  std::span<const Identity> identities;
  std::optional<std::string_view> passphrase;
};

// Like the passphrase functions of age_format.h, for recipients (several
// allowed, all of the SSH and X25519 kinds mixed) and identities.
//
// Decryption: a file sealed with a passphrase needs `passphrase`
// (PassphraseNeeded without it); a file for keys is opened by the first
// identity that matches a stanza; none matching is NoIdentityMatched with the
// cause "no identity matched". Unknown stanza types are skipped; stanzas of
// the known types are checked strictly (Damaged); a scrypt stanza must be alone.
Outcome encryptFile(int in, int out, std::span<const Recipient> recipients, bool armor,
                    const Callbacks& callbacks = {});
Outcome decryptFile(int in, int out, const Unlock& unlock, const Callbacks& callbacks = {});
Outcome encryptBytes(std::string_view plain, std::string& out, std::span<const Recipient> recipients, bool armor);
Outcome decryptBytes(std::string_view data, std::string& out, const Unlock& unlock);

}  // namespace halvane::age
