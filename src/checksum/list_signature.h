// Signed checksum lists: the signature of a list is checked before any of
// its lines is trusted, and only the text it covers is read.
//  - OpenPGP: a clear-signed list ("-----BEGIN PGP SIGNED MESSAGE-----"), or
//    a detached signature beside it (LIST.asc, LIST.sig, LIST.gpg, the first
//    that exists), against the keys of a keyring file (an exported key,
//    armored or binary, or a keyring as gpg keeps it, .gpg or .kbx). GnuPG
//    runs through GPGME in a throw-away home folder of its own (mode 0700 in
//    the temporary folder, removed afterwards) into which the keys are
//    imported; the keyring file is only read.
//  - minisign: LIST.minisig beside the list (legacy "Ed" and prehashed "ED"
//    signatures, the trusted comment's global signature too) against a
//    minisign public key file, with libsodium's Ed25519 and BLAKE2b.
// The list is read once into memory; the signature is checked on those bytes
// and the lines are read from the same bytes (for a clear-signed list, from
// the text GnuPG returns as signed), so a file changed in between cannot slip
// in.
#pragma once

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace halvane {

// The largest list whose signature is checked: it is held in memory whole.
inline constexpr int64_t kMaxSignedListBytes = int64_t{512} << 20;

enum class SignatureStatus {
  Good,
  Bad,         // the signature does not match the text: changed, or made for another text
  Missing,     // no signature found
  UnknownKey,  // made by a key the keyring (or minisign key) does not hold
  ExpiredKey,  // made by a key that has expired, or the signature itself has
  RevokedKey,  // made by a key that has been revoked
  Unusable,    // the signature or the list could not be read or checked
};

// What one kind of signature says of a list.
struct SignatureVerdict {
  SignatureStatus status = SignatureStatus::Missing;
  QString signer;  // Good: who signed ("Alice <alice@example.org> 0123...CDEF", "minisign key 1A2B...")
  QString cause;   // otherwise: why, in plain words
  // "good (SIGNER)", or the cause.
  QString text() const;
};

// A list with its signatures checked.
struct SignedList {
  std::vector<SignatureVerdict> verdicts;  // one per kind of key given
  QByteArray text;                         // when good(): the signed text, the only lines to read
  bool good() const;
};

// A minisign public key: "untrusted comment: ..." and the base64 of "Ed",
// the key ID and the Ed25519 key.
struct MinisignPublicKey {
  std::array<unsigned char, 8> keyId{};
  std::array<unsigned char, 32> key{};
};
// A .minisig file: "untrusted comment: ...", the base64 of the algorithm
// ("Ed" legacy, "ED" prehashed), the key ID and the signature, "trusted
// comment: ..." and the base64 of the global signature.
struct MinisignSignature {
  bool prehashed = false;
  std::array<unsigned char, 8> keyId{};
  std::array<unsigned char, 64> signature{};
  QByteArray trustedComment;  // after "trusted comment: "
  std::array<unsigned char, 64> globalSignature{};
};
// Strict readers of the two forms (a line end of LF or CR LF, nothing after
// the last line); none, with `why` set, for anything else.
std::optional<MinisignPublicKey> parseMinisignPublicKey(const QByteArray& text, QString* why = nullptr);
std::optional<MinisignSignature> parseMinisignSignature(const QByteArray& text, QString* why = nullptr);
// Checks a minisign signature of `content` (both signatures and the key ID).
SignatureVerdict verifyMinisign(const QByteArray& content, const MinisignSignature& signature,
                                const MinisignPublicKey& key);
// minisign's way of showing a key ID: 16 upper-case hexadecimal digits.
QString minisignKeyIdText(const std::array<unsigned char, 8>& keyId);

// Reads the rest of `fd` (a list, standard input) to check its signature: at
// most kMaxSignedListBytes; false with `why` set.
bool readListForSignature(int fd, QByteArray& bytes, QString& why);

// The keys a list is checked against; empty paths for none.
struct SignatureKeys {
  QByteArray keyring;      // OpenPGP keys (file system bytes)
  QByteArray minisignKey;  // minisign public key file
  bool any() const { return !keyring.isEmpty() || !minisignKey.isEmpty(); }
};

// Checks lists against a set of keys, which are read once, when it is made
// (the OpenPGP keys imported into its throw-away GnuPG home, removed when it
// goes). One checker serves one thread at a time.
class ListSignatureChecker {
 public:
  explicit ListSignatureChecker(const SignatureKeys& keys);
  ~ListSignatureChecker();
  ListSignatureChecker(const ListSignatureChecker&) = delete;
  ListSignatureChecker& operator=(const ListSignatureChecker&) = delete;

  // Why the keys cannot be used ("FILE: holds no OpenPGP key"); empty when
  // they can. A checker with a key error finds no signature good.
  const QString& keyError() const { return keyError_; }

  // Reads the list at `listPath` (a regular file, or a fifo waited on when
  // `waitForFifo`) and checks it. `readError` is set (to a plain cause) and
  // no verdict given when the list itself cannot be read.
  SignedList checkFile(const QByteArray& listPath, QString& readError, bool waitForFifo = false);
  // Checks the bytes of a list, already read; `listPath` (empty for
  // standard input) tells where its detached signatures are.
  SignedList check(const QByteArray& content, const QByteArray& listPath);

 private:
  struct OpenPgp;
  SignatureVerdict checkOpenPgp(const QByteArray& content, const QByteArray& listPath, QByteArray& signedText);
  SignatureVerdict checkMinisign(const QByteArray& content, const QByteArray& listPath);

  QString keyError_;
  std::unique_ptr<OpenPgp> openPgp_;
  std::optional<MinisignPublicKey> minisignKey_;
};

}  // namespace halvane
