/*
 * Checks the signatures of a checksum list held whole in memory: against an OpenPGP keyring
 * through GPGME and GnuPG, against a minisign public key through libsodium, or against both. A
 * ListSignatureChecker reads its keys once in its constructor and records any failure in
 * keyError_. checkFile reads a list with readWhole and hands the bytes to check, which asks
 * checkOpenPgp and checkMinisign for one verdict each. OpenPgp owns a throw-away GnuPG home and
 * the GPGME context that works in it, and turns GnuPG's per-signature results into one verdict.
 * The list text is handed back only when every verdict is good; for a clear-signed list it is the
 * text GnuPG returned as signed.
 */
#include "checksum/list_signature.h"

#include "base/fd_io.h"
#include "base/small_file.h"
#include "base/unique_fd.h"
#include "core/file_system.h"

#include <QCoreApplication>

#include <fcntl.h>
#include <gpgme.h>
#include <signal.h>
#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <mutex>

namespace halvane {

namespace {

// Reads bytes as UTF-8, for paths and file names shown in messages.
QString fromBytes(const QByteArray& bytes) { return QString::fromUtf8(bytes); }

// A text from a key or a signature file, safe to show on a terminal and in a
// window: control characters become "?".
QString shownText(const QByteArray& bytes) {
  QString text = QString::fromUtf8(bytes);
  // Replaces C0 controls (below 0x20), DEL and C1 controls (0x80 to 0x9f) one code unit at a time;
  // e.g. "a\x1b[31m" shows as "a?[31m", so no escape sequence reaches a terminal.
  for (QChar& c : text)
    if (c.unicode() < 0x20 || c.unicode() == 0x7f || (c.unicode() >= 0x80 && c.unicode() < 0xa0)) c = u'?';
  return text;
}

// A verdict with no signer, used for every status but Good; text() shows the cause.
SignatureVerdict verdict(SignatureStatus status, const QString& cause) { return {status, {}, cause}; }

// --- reading -------------------------------------------------------------------

// The rest of `fd`, at most kMaxSignedListBytes; false with `why` set.
bool readWhole(int fd, QByteArray& bytes, QString& why) {
  bytes.clear();
  struct stat st {};
  // A list of unknown size (a pipe, a fifo, standard input, or fstat failing) is read 1 MiB at a
  // time.
  qsizetype step = qsizetype{1} << 20;
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0 && st.st_size <= kMaxSignedListBytes)
    step = static_cast<qsizetype>(st.st_size) + 1;  // all of it in one read, and one more to see the end
  for (;;) {
    const qsizetype have = bytes.size();
    // The size is checked before each further read, so a list is refused once more than
    // kMaxSignedListBytes have come in; the bytes are dropped so no partial list is left for the
    // caller.
    if (have > kMaxSignedListBytes) {
      bytes.clear();
      why = QCoreApplication::translate("ListSignature", "it is larger than %1 MiB, too large to check its signature")
                .arg(kMaxSignedListBytes >> 20);
      return false;
    }
    // The buffer grows by the step for the read and is cut back to what was read, so bytes always
    // holds exactly the data read so far.
    bytes.resize(have + step);
    const ssize_t got = readFull(fd, bytes.data() + have, static_cast<size_t>(step));
    if (got < 0) {
      // errno is saved before the other calls below can change it.
      const int error = errno;
      bytes.clear();
      why = systemError(error);
      return false;
    }
    bytes.resize(have + got);
    // A read short of the step is taken as the end of the input.
    if (got < step) return true;
    step = qsizetype{1} << 20;
  }
}

// The lines of `text` without their line ends (LF or CR LF); a final line
// end ends the last line, and nothing may follow it.
std::vector<QByteArray> strictLines(const QByteArray& text) {
  std::vector<QByteArray> lines;
  qsizetype at = 0;
  // Example: "a\r\nb\n" gives "a" and "b"; "a\n\n" gives "a" and an empty line, so a trailing
  // blank line counts as one more line and breaks the line count the parsers require; empty text
  // gives no lines.
  while (at < text.size()) {
    qsizetype end = text.indexOf('\n', at);
    if (end < 0) end = text.size();
    QByteArray line = text.mid(at, end - at);
    // Only one CR is removed, so "a\r\r\n" keeps "a\r".
    if (line.endsWith('\r')) line.chop(1);
    lines.push_back(std::move(line));
    at = end + 1;
  }
  return lines;
}

// Base64 of exactly `size` bytes, strictly (no blanks, padding as it must be).
bool decodeBase64(const QByteArray& text, unsigned char* out, size_t size) {
  // Three spare bytes let a text that decodes to a few bytes too many still decode, so the length
  // check rejects it; a longer one makes sodium_base642bin fail. With no characters to ignore, any
  // blank makes decoding stop.
  std::vector<unsigned char> buffer(size + 3);
  size_t length = 0;
  const char* end = nullptr;
  if (sodium_base642bin(buffer.data(), buffer.size(), text.constData(), static_cast<size_t>(text.size()), nullptr,
                        &length, &end, sodium_base64_VARIANT_ORIGINAL) != 0)
    return false;
  // Decoding stops at the first character it cannot use and reports where; end must reach the
  // text's end, so trailing bytes are refused here.
  if (end != text.constData() + text.size() || length != size) return false;
  std::memcpy(out, buffer.data(), size);
  return true;
}

bool sodiumReady() {
  // A function-local static is initialised once even with several threads; sodium_init returns a
  // negative value only on failure (1 when libsodium was already initialised).
  static const bool ready = sodium_init() >= 0;
  return ready;
}

// No value, and why.
std::nullopt_t refuse(QString* why, const QString& cause) {
  // why may be null when the caller needs only the result; std::nullopt converts to any
  // std::optional, so each parser returns this directly.
  if (why) *why = cause;
  return std::nullopt;
}

// The prefixes of a minisign file's first and third lines, matched with startsWith; the length of
// the trusted one is cut off to get the comment.
constexpr char kUntrusted[] = "untrusted comment: ";
constexpr char kTrusted[] = "trusted comment: ";

// --- GnuPG ---------------------------------------------------------------------

// GnuPG is fed through pipes: a gpg that stops reading early must not end the
// program with SIGPIPE. Blocked on this thread while GPGME works, and a
// SIGPIPE raised meanwhile taken away before it is unblocked.
class PipeSignalBlocked {
 public:
  // Blocks SIGPIPE for this thread only, keeping the old mask, and notes whether a SIGPIPE was
  // already pending so the destructor leaves that one alone.
  PipeSignalBlocked() {
    sigemptyset(&pipe_);
    sigaddset(&pipe_, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipe_, &old_);
    sigset_t pending;
    sigpending(&pending);
    wasPending_ = sigismember(&pending, SIGPIPE) == 1;
  }
  ~PipeSignalBlocked() {
    // Only SIGPIPEs raised while blocked are taken: with a zero timeout sigtimedwait returns at
    // once, and the loop runs until none is pending. This must come before the old mask returns,
    // or the signal would be delivered on unblocking and could end the program.
    if (!wasPending_) {
      const timespec none{};
      while (sigtimedwait(&pipe_, nullptr, &none) == SIGPIPE) {
      }
    }
    pthread_sigmask(SIG_SETMASK, &old_, nullptr);
  }
  PipeSignalBlocked(const PipeSignalBlocked&) = delete;
  PipeSignalBlocked& operator=(const PipeSignalBlocked&) = delete;

 private:
  sigset_t pipe_{};
  sigset_t old_{};
  bool wasPending_ = false;
};

// GPGME data over bytes that outlive it.
struct Data {
  // An owned GPGME data object, released once; take() leaves it null, so the destructor then does
  // nothing.
  gpgme_data_t data = nullptr;
  Data() = default;
  Data(const Data&) = delete;
  Data& operator=(const Data&) = delete;
  ~Data() {
    if (data) gpgme_data_release(data);
  }
  bool fromBytes(const QByteArray& bytes) {
    // The last argument 0 asks GPGME not to copy, so the bytes must stay alive and unchanged while
    // the data is used.
    return gpgme_data_new_from_mem(&data, bytes.constData(), static_cast<size_t>(bytes.size()), 0) == 0;
  }
  // What was written into it.
  QByteArray take() {
    size_t length = 0;
    // Releases the data object and returns its buffer; the buffer is copied into the QByteArray
    // and then freed with gpgme_free.
    char* bytes = gpgme_data_release_and_get_mem(data, &length);
    data = nullptr;
    QByteArray out(bytes, static_cast<qsizetype>(length));
    gpgme_free(bytes);
    return out;
  }
};

QString gpgError(gpgme_error_t error) { return QString::fromUtf8(gpgme_strerror(error)); }

// An armor line of a clear-signed text ("-----BEGIN PGP SIGNED MESSAGE-----");
// what the signed text holds is dash-escaped ("- -----BEGIN ..."), so every
// such line belongs to the armor.
struct Armor {
  int clearSigned = 0;  // "-----BEGIN PGP SIGNED MESSAGE-----" lines
  int begins = 0;       // "-----BEGIN PGP " lines of any kind
};
Armor armorOf(const QByteArray& content) {
  Armor armor;
  // A line counts only when "-----BEGIN PGP " starts it, so a dash-escaped "- -----BEGIN PGP" does
  // not count. One clear-signed list gives clearSigned 1 and begins 2 (the message header and its
  // "-----BEGIN PGP SIGNATURE-----").
  for (qsizetype at = 0; at < content.size();) {
    qsizetype end = content.indexOf('\n', at);
    if (end < 0) end = content.size();
    const QByteArrayView line(content.constData() + at, end - at);
    if (line.startsWith("-----BEGIN PGP ")) {
      ++armor.begins;
      // trimmed() lets a CR or trailing blanks follow the header.
      if (line.trimmed() == QByteArrayView("-----BEGIN PGP SIGNED MESSAGE-----")) ++armor.clearSigned;
    }
    at = end + 1;
  }
  return armor;
}

}  // namespace

// --- verdicts ----------------------------------------------------------------------

QString SignatureVerdict::text() const {
  // The signer is shown only for Good; every other status carries its text in cause.
  return status == SignatureStatus::Good ? QCoreApplication::translate("ListSignature", "good (%1)").arg(signer)
                                         : cause;
}

bool SignedList::good() const {
  // No verdicts means no key was given, and that is not good; one verdict that is not Good makes
  // the whole list not good.
  if (verdicts.empty()) return false;
  for (const SignatureVerdict& v : verdicts)
    if (v.status != SignatureStatus::Good) return false;
  return true;
}

// --- minisign ------------------------------------------------------------------------

QString minisignKeyIdText(const std::array<unsigned char, 8>& keyId) {
  // minisign shows the ID as a little-endian number.
  QByteArray reversed(reinterpret_cast<const char*>(keyId.data()), 8);
  // Example: stored bytes 01 02 03 04 05 06 07 08 are shown as "0807060504030201".
  std::reverse(reversed.begin(), reversed.end());
  return QString::fromLatin1(reversed.toHex().toUpper());
}

std::optional<MinisignPublicKey> parseMinisignPublicKey(const QByteArray& text, QString* why) {
  if (!sodiumReady()) return refuse(why, QCoreApplication::translate("ListSignature", "libsodium cannot be used"));
  const std::vector<QByteArray> lines = strictLines(text);
  // Exactly two lines: a key file with a blank line after the key gives three and is refused.
  if (lines.size() != 2 || !lines[0].startsWith(kUntrusted))
    return refuse(why, QCoreApplication::translate(
                           "ListSignature", "not a minisign public key (an \"untrusted comment:\" line and the key)"));
  // 42 bytes: the two algorithm bytes, the 8-byte key ID at offset 2 and the 32-byte Ed25519 key
  // at offset 10.
  std::array<unsigned char, 42> raw{};
  if (!decodeBase64(lines[1], raw.data(), raw.size()))
    return refuse(why, QCoreApplication::translate("ListSignature", "the key is not 42 bytes of base64"));
  if (raw[0] != 'E' || raw[1] != 'd')
    return refuse(why, QCoreApplication::translate("ListSignature", "the key is not an Ed25519 key (\"Ed\")"));
  MinisignPublicKey key;
  std::memcpy(key.keyId.data(), raw.data() + 2, 8);
  std::memcpy(key.key.data(), raw.data() + 10, 32);
  return key;
}

std::optional<MinisignSignature> parseMinisignSignature(const QByteArray& text, QString* why) {
  if (!sodiumReady()) return refuse(why, QCoreApplication::translate("ListSignature", "libsodium cannot be used"));
  const std::vector<QByteArray> lines = strictLines(text);
  // Four lines in this order: untrusted comment, signature, trusted comment, global signature.
  if (lines.size() != 4 || !lines[0].startsWith(kUntrusted) || !lines[2].startsWith(kTrusted))
    return refuse(why, QCoreApplication::translate(
                           "ListSignature",
                           "not a minisign signature (\"untrusted comment:\", the signature, \"trusted comment:\" "
                           "and the global signature)"));
  // 74 bytes: the two algorithm bytes, the key ID at offset 2 and the 64-byte signature at offset
  // 10.
  std::array<unsigned char, 74> raw{};
  if (!decodeBase64(lines[1], raw.data(), raw.size()))
    return refuse(why, QCoreApplication::translate("ListSignature", "the signature is not 74 bytes of base64"));
  MinisignSignature sig;
  // The case of the second byte decides how verifyMinisign treats the content: "Ed" checks it as
  // it is, "ED" checks its BLAKE2b hash.
  if (raw[0] == 'E' && raw[1] == 'd')
    sig.prehashed = false;
  else if (raw[0] == 'E' && raw[1] == 'D')
    sig.prehashed = true;
  else
    return refuse(why, QCoreApplication::translate("ListSignature", "the signature is neither \"Ed\" nor \"ED\""));
  std::memcpy(sig.keyId.data(), raw.data() + 2, 8);
  std::memcpy(sig.signature.data(), raw.data() + 10, 64);
  // The comment keeps everything after the prefix (a CR was already cut by strictLines); the
  // global signature covers it byte for byte.
  sig.trustedComment = lines[2].mid(static_cast<qsizetype>(std::strlen(kTrusted)));
  if (!decodeBase64(lines[3], sig.globalSignature.data(), sig.globalSignature.size()))
    return refuse(why, QCoreApplication::translate("ListSignature", "the global signature is not 64 bytes of base64"));
  return sig;
}

SignatureVerdict verifyMinisign(const QByteArray& content, const MinisignSignature& signature,
                                const MinisignPublicKey& key) {
  if (!sodiumReady())
    return verdict(SignatureStatus::Unusable,
                   QCoreApplication::translate("ListSignature", "cannot be checked (libsodium cannot be used)"));
  // A signature from another key ID is reported without being tried, with both IDs shown in
  // minisign's form.
  if (signature.keyId != key.keyId)
    return verdict(
        SignatureStatus::UnknownKey,
        QCoreApplication::translate("ListSignature", "unknown key (signed by key ID %1, not by the minisign key %2)")
            .arg(minisignKeyIdText(signature.keyId), minisignKeyIdText(key.keyId)));
  const auto* bytes = reinterpret_cast<const unsigned char*>(content.constData());
  unsigned long long length = static_cast<unsigned long long>(content.size());
  std::array<unsigned char, crypto_generichash_BYTES_MAX> digest{};
  static_assert(crypto_generichash_BYTES_MAX == 64);
  // For "ED", the 64-byte unkeyed BLAKE2b digest (the largest size, as the static_assert pins) is
  // what is verified, and bytes and length are pointed at it.
  if (signature.prehashed) {
    if (crypto_generichash(digest.data(), digest.size(), bytes, length, nullptr, 0) != 0)
      return verdict(SignatureStatus::Unusable,
                     QCoreApplication::translate("ListSignature", "cannot be checked (BLAKE2b failed)"));
    bytes = digest.data();
    length = digest.size();
  }
  // The content's signature is checked first, so a changed list is reported as bad before the
  // comment is looked at.
  if (crypto_sign_verify_detached(signature.signature.data(), bytes, length, key.key.data()) != 0)
    return verdict(SignatureStatus::Bad,
                   QCoreApplication::translate(
                       "ListSignature", "bad (the list is not the text that was signed: changed, or another file's)"));
  // The global signature covers the 64 signature bytes followed by the trusted comment, so a
  // changed comment, or one moved onto another signature, fails here.
  QByteArray global(reinterpret_cast<const char*>(signature.signature.data()), 64);
  global += signature.trustedComment;
  if (crypto_sign_verify_detached(signature.globalSignature.data(),
                                  reinterpret_cast<const unsigned char*>(global.constData()),
                                  static_cast<unsigned long long>(global.size()), key.key.data()) != 0)
    return verdict(SignatureStatus::Bad,
                   QCoreApplication::translate("ListSignature", "bad (the trusted comment was changed)"));
  SignatureVerdict good;
  good.status = SignatureStatus::Good;
  good.signer = QCoreApplication::translate("ListSignature", "minisign key %1").arg(minisignKeyIdText(key.keyId));
  return good;
}

// --- the checker -----------------------------------------------------------------------

// A throw-away GnuPG home that holds the keyring's keys, and the GPGME
// context that works in it.
struct ListSignatureChecker::OpenPgp {
  QByteArray parent;  // the temporary folder
  QByteArray name;    // the home's name in it
  gpgme_ctx_t ctx = nullptr;

  // The context is released before the home is removed. An empty name means mkdtemp never made a
  // home; otherwise the tree is removed relative to the opened parent folder.
  ~OpenPgp() {
    if (ctx) gpgme_release(ctx);
    if (name.isEmpty()) return;
    UniqueFd folder(::open(parent.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.ok()) removeTreeAt(folder.get(), name);
  }

  // Makes the home and imports the keys of `keyring`; an error text, empty on success.
  QString load(const QByteArray& keyring) {
    // gpgme_check_version must run once before GPGME is used; call_once keeps that true when
    // checkers are made on several threads.
    static std::once_flag once;
    std::call_once(once, [] { gpgme_check_version(nullptr); });
    if (gpgme_engine_check_version(GPGME_PROTOCOL_OpenPGP) != 0)
      return QCoreApplication::translate("ListSignature",
                                         "GnuPG (gpg) is not installed, or too old to check OpenPGP signatures");
    const QString shown = QString::fromUtf8(keyring);
    UniqueFd keys(openForReading(keyring, true));
    if (!keys.ok())
      return QCoreApplication::translate("ListSignature", "%1: cannot be read: %2").arg(shown, systemError(errno));
    struct stat st {};
    if (::fstat(keys.get(), &st) != 0)
      return QCoreApplication::translate("ListSignature", "%1: cannot be read: %2").arg(shown, systemError(errno));
    // Directories, fifos and devices are refused before any home is made.
    if (!S_ISREG(st.st_mode)) return QCoreApplication::translate("ListSignature", "%1: not a regular file").arg(shown);

    const char* tmp = std::getenv("TMPDIR");
    // An unset or empty TMPDIR falls back to /tmp. Trailing slashes are dropped so that name can
    // be cut off cleanly: "/var/tmp/" becomes "/var/tmp", while "/" is kept.
    parent = tmp && *tmp ? QByteArray(tmp) : QByteArray("/tmp");
    while (parent.size() > 1 && parent.endsWith('/')) parent.chop(1);
    QByteArray home = parent + "/halvane-gnupg-XXXXXX";
    if (!::mkdtemp(home.data()))  // mode 0700
      return QCoreApplication::translate("ListSignature", "cannot make a GnuPG folder in %1: %2")
          .arg(fromBytes(parent), systemError(errno));
    // name is the part after parent and its slash. It is set only once mkdtemp has succeeded, so
    // from here on the destructor removes the home, also when a later step fails.
    name = home.mid(parent.size() + 1);
    // Nothing is fetched and no agent started: the keys are the keyring's
    // alone, each taken as it is (the user chose the file).
    const QByteArray conf = "no-autostart\nno-auto-key-retrieve\ntrust-model always\n";
    // O_EXCL makes the file new in the fresh folder, never reusing an existing one.
    UniqueFd confFd(::open((home + "/gpg.conf").constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
    if (!confFd.ok() || !writeAll(confFd.get(), conf.constData(), static_cast<size_t>(conf.size())) || !confFd.close())
      return QCoreApplication::translate("ListSignature", "cannot make a GnuPG folder in %1: %2")
          .arg(fromBytes(parent), systemError(errno));

    if (gpgme_new(&ctx) != 0) return QCoreApplication::translate("ListSignature", "GPGME cannot be used");
    gpgme_set_protocol(ctx, GPGME_PROTOCOL_OpenPGP);
    gpgme_set_offline(ctx, 1);
    // Points the context at the new home, so the user's own GnuPG home and its keys are not used.
    if (const gpgme_error_t e = gpgme_ctx_set_engine_info(ctx, GPGME_PROTOCOL_OpenPGP, nullptr, home.constData()))
      return QCoreApplication::translate("ListSignature", "GnuPG cannot be used: %1").arg(gpgError(e));

    // A keybox (as gpg keeps pubring.kbx) is no import format: a copy of it
    // becomes the home's keyring. Anything else is imported.
    std::array<char, 12> head{};
    // A file shorter than 12 bytes, or a failed read, goes to the import branch.
    const ssize_t got = readFullAt(keys.get(), head.data(), head.size(), 0);
    // Blocked for the rest of load: the import and the key listing below talk to gpg.
    PipeSignalBlocked blocked;
    if (got == 12 && std::memcmp(head.data() + 8, "KBXf", 4) == 0) {
      UniqueFd copy(::open((home + "/pubring.kbx").constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
      std::vector<char> buffer(1 << 16);
      off_t at = 0;
      for (;;) {
        // A failed open of the copy is treated as a read failure (n = -1); the loop copies 64 KiB
        // at a time until a read returns 0.
        const ssize_t n = copy.ok() ? readFullAt(keys.get(), buffer.data(), buffer.size(), at) : -1;
        if (n < 0 || !writeAll(copy.get(), buffer.data(), static_cast<size_t>(n)))
          return QCoreApplication::translate("ListSignature", "%1: cannot be read: %2").arg(shown, systemError(errno));
        if (n == 0) break;
        at += n;
      }
    } else {
      Data data;
      // GPGME reads the keyring straight from the descriptor; keys stays open until load returns.
      if (gpgme_data_new_from_fd(&data.data, keys.get()) != 0)
        return QCoreApplication::translate("ListSignature", "GPGME cannot be used");
      if (const gpgme_error_t e = gpgme_op_import(ctx, data.data))
        return QCoreApplication::translate("ListSignature", "%1: the keys cannot be read: %2").arg(shown, gpgError(e));
    }
    int count = 0;
    // Counts the keys the home holds after the import or the copy; an import that took nothing
    // gives zero and so a key error.
    if (gpgme_op_keylist_start(ctx, nullptr, 0) == 0) {
      gpgme_key_t key = nullptr;
      while (gpgme_op_keylist_next(ctx, &key) == 0) {
        ++count;
        gpgme_key_unref(key);
      }
      gpgme_op_keylist_end(ctx);
    }
    if (count == 0) return QCoreApplication::translate("ListSignature", "%1: holds no OpenPGP key").arg(shown);
    return {};
  }

  // "User ID FINGERPRINT" of the key with `fpr` (a fingerprint or key ID).
  QString signer(const char* fpr) {
    gpgme_key_t key = nullptr;
    // A key that cannot be found falls back to the fingerprint or ID as GnuPG gave it; a null fpr
    // gives an empty text.
    if (!fpr || gpgme_get_key(ctx, fpr, &key, 0) != 0 || !key) return QString::fromLatin1(fpr ? fpr : "");
    // Only the first user ID is shown, with control characters made "?", since it comes from the
    // keyring.
    QString text = key->uids && key->uids->uid ? shownText(key->uids->uid) + u' ' : QString();
    text += QString::fromLatin1(key->fpr ? key->fpr : fpr);
    gpgme_key_unref(key);
    return text;
  }

  // What GnuPG said of one signature.
  SignatureVerdict judge(gpgme_signature_t sig) {
    const QString key = QString::fromLatin1(sig->fpr ? sig->fpr : "");
    // gpgme_err_code strips the error source and leaves the code to match. A signature that
    // verifies but was made with a key not meant for signing is not taken as good.
    switch (gpgme_err_code(sig->status)) {
      case GPG_ERR_NO_ERROR:
        if (sig->wrong_key_usage)
          return verdict(SignatureStatus::Unusable,
                         QCoreApplication::translate("ListSignature",
                                                     "cannot be checked (made with a key that is not for signing: %1)")
                             .arg(key));
        return {SignatureStatus::Good, signer(sig->fpr), {}};
      case GPG_ERR_BAD_SIGNATURE:
        return verdict(
            SignatureStatus::Bad,
            QCoreApplication::translate("ListSignature",
                                        "bad (the list is not the text that was signed: changed, or another file's)"));
      case GPG_ERR_NO_PUBKEY:
        return verdict(SignatureStatus::UnknownKey,
                       QCoreApplication::translate("ListSignature", "unknown key (%1 is not in the keyring)").arg(key));
      // An expired key and an expired signature both map to ExpiredKey and differ only in the
      // cause.
      case GPG_ERR_KEY_EXPIRED:
        return verdict(SignatureStatus::ExpiredKey,
                       QCoreApplication::translate("ListSignature", "expired key (%1)").arg(signer(sig->fpr)));
      case GPG_ERR_SIG_EXPIRED:
        return verdict(SignatureStatus::ExpiredKey,
                       QCoreApplication::translate("ListSignature", "expired signature (%1)").arg(signer(sig->fpr)));
      case GPG_ERR_CERT_REVOKED:
        return verdict(SignatureStatus::RevokedKey,
                       QCoreApplication::translate("ListSignature", "revoked key (%1)").arg(signer(sig->fpr)));
      // Any other status is Unusable, with GnuPG's own message.
      default:
        return verdict(
            SignatureStatus::Unusable,
            QCoreApplication::translate("ListSignature", "cannot be checked (%1)").arg(gpgError(sig->status)));
    }
  }

  // Several signatures over the same text: good when one is good and none is
  // bad; otherwise the first one's verdict.
  SignatureVerdict judgeAll(const QString& where) {
    // The result of the last gpgme_op_verify on this context; a null result counts as no
    // signatures.
    const gpgme_verify_result_t result = gpgme_op_verify_result(ctx);
    std::vector<SignatureVerdict> all;
    for (gpgme_signature_t sig = result ? result->signatures : nullptr; sig; sig = sig->next) all.push_back(judge(sig));
    if (all.empty())
      return verdict(
          SignatureStatus::Missing,
          QCoreApplication::translate("ListSignature", "missing (%1 holds no OpenPGP signature)").arg(where));
    SignatureVerdict good{SignatureStatus::Good, {}, {}};
    // Example: UnknownKey, Good A, Good B gives Good "A, B"; Good A then Bad gives the Bad
    // verdict; UnknownKey then ExpiredKey gives UnknownKey.
    for (const SignatureVerdict& v : all) {
      if (v.status == SignatureStatus::Bad) return v;
      if (v.status == SignatureStatus::Good)
        good.signer += (good.signer.isEmpty() ? QString() : QStringLiteral(", ")) + v.signer;
    }
    return good.signer.isEmpty() ? all.front() : good;
  }
};

ListSignatureChecker::ListSignatureChecker(const SignatureKeys& keys) {
  // The keyring is loaded first, and a keyring error keeps the minisign key from being read, so
  // keyError_ holds a single cause.
  if (!keys.keyring.isEmpty()) {
    openPgp_ = std::make_unique<OpenPgp>();
    keyError_ = openPgp_->load(keys.keyring);
  }
  if (!keys.minisignKey.isEmpty() && keyError_.isEmpty()) {
    std::string text;
    const SmallFileRead read = readSmallFile(keys.minisignKey.toStdString(), text);
    const QString shown = QString::fromUtf8(keys.minisignKey);
    QString why;
    if (read.status != SmallFileStatus::Ok)
      keyError_ = QCoreApplication::translate("ListSignature", "%1: cannot be read: %2")
                      .arg(shown, QString::fromStdString(read.reason));
    else if (!(minisignKey_ = parseMinisignPublicKey(QByteArray::fromStdString(text), &why)))
      keyError_ = QCoreApplication::translate("ListSignature", "%1: %2").arg(shown, why);
  }
}

ListSignatureChecker::~ListSignatureChecker() = default;

SignedList ListSignatureChecker::checkFile(const QByteArray& listPath, QString& readError, bool waitForFifo) {
  readError.clear();
  // Without waitForFifo, O_NONBLOCK lets the open of a fifo that has no writer return at once
  // instead of hanging; such a fifo is then refused below. O_NOCTTY keeps a terminal from becoming
  // the controlling terminal.
  UniqueFd fd(::open(listPath.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | (waitForFifo ? 0 : O_NONBLOCK)));
  struct stat st {};
  if (!fd.ok() || ::fstat(fd.get(), &st) != 0) {
    readError = systemError(errno);
    return {};
  }
  // Regular files are accepted, and fifos only when waitForFifo: a directory gets the EISDIR text,
  // and a socket or a device gets "not a regular file".
  if (S_ISDIR(st.st_mode) || (!S_ISREG(st.st_mode) && !(waitForFifo && S_ISFIFO(st.st_mode)))) {
    readError =
        S_ISDIR(st.st_mode) ? systemError(EISDIR) : QCoreApplication::translate("ListSignature", "not a regular file");
    return {};
  }
  QByteArray content;
  // On failure readWhole has set readError, and no verdict is given.
  if (!readWhole(fd.get(), content, readError)) return {};
  return check(content, listPath);
}

SignedList ListSignatureChecker::check(const QByteArray& content, const QByteArray& listPath) {
  SignedList list;
  // With a key error, every list gets one Unusable verdict and no text.
  if (!keyError_.isEmpty()) {
    list.verdicts.push_back(verdict(SignatureStatus::Unusable, keyError_));
    return list;
  }
  // text starts as the raw bytes; checkOpenPgp replaces it with GnuPG's output for a clear-signed
  // list.
  QByteArray text = content;
  if (openPgp_) list.verdicts.push_back(checkOpenPgp(content, listPath, text));
  // minisign checks the raw content, not the text GnuPG returned.
  if (minisignKey_) list.verdicts.push_back(checkMinisign(content, listPath));
  // The text is handed out only when every verdict is good.
  if (list.good()) list.text = std::move(text);
  return list;
}

SignatureVerdict ListSignatureChecker::checkOpenPgp(const QByteArray& content, const QByteArray& listPath,
                                                    QByteArray& signedText) {
  // The checker's one context: each call runs a verify on it, and judgeAll reads that verify's
  // result.
  gpgme_ctx_t ctx = openPgp_->ctx;
  const QString listName =
      listPath.isEmpty() ? QCoreApplication::translate("ListSignature", "standard input") : fromBytes(listPath);
  const Armor armor = armorOf(content);
  Data sig;
  if (armor.clearSigned > 0) {
    // One signed text, its signature and nothing more: GnuPG would hand out
    // the texts of several one after the other.
    if (armor.clearSigned != 1 || armor.begins != 2)
      return verdict(
          SignatureStatus::Unusable,
          QCoreApplication::translate("ListSignature", "cannot be checked (the list holds more than one signed text)"));
    Data plain;
    // sig holds the whole list; plain receives the text GnuPG recovers from the armor and
    // dash-escaping.
    if (!sig.fromBytes(content) || gpgme_data_new(&plain.data) != 0)
      return verdict(SignatureStatus::Unusable, QCoreApplication::translate("ListSignature", "GPGME cannot be used"));
    PipeSignalBlocked blocked;
    // With no signed-text argument, GnuPG reads the signed text from sig itself and writes it to
    // plain.
    const gpgme_error_t e = gpgme_op_verify(ctx, sig.data, nullptr, plain.data);
    if (e)
      return verdict(
          SignatureStatus::Unusable,
          QCoreApplication::translate("ListSignature", "cannot be checked (the clear-signed text cannot be read: %1)")
              .arg(gpgError(e)));
    SignatureVerdict v = openPgp_->judgeAll(listName);
    // Only a good verdict hands back the text GnuPG returned; otherwise signedText stays the raw
    // content, and check does not use it.
    if (v.status == SignatureStatus::Good) signedText = plain.take();
    return v;
  }
  // A detached signature beside the list.
  QByteArray sigPath;
  if (!listPath.isEmpty()) {
    // The first suffix that nameTaken reports is used; a later one is not tried, even if the first
    // file holds no signature.
    for (const char* suffix : {".asc", ".sig", ".gpg"}) {
      if (nameTaken(listPath + suffix)) {
        sigPath = listPath + suffix;
        break;
      }
    }
  }
  // Standard input has no path, so it can only carry a clear signature.
  if (sigPath.isEmpty())
    return verdict(
        SignatureStatus::Missing,
        listPath.isEmpty()
            ? QCoreApplication::translate("ListSignature", "missing (standard input is not clear-signed)")
            : QCoreApplication::translate(
                  "ListSignature", "missing (the list is not clear-signed, and no %1.asc, .sig or .gpg is beside it)")
                  .arg(listName));
  std::string sigBytes;
  const SmallFileRead read = readSmallFile(sigPath.toStdString(), sigBytes);
  if (read.status != SmallFileStatus::Ok)
    return verdict(SignatureStatus::Unusable, QCoreApplication::translate("ListSignature", "cannot be checked (%1: %2)")
                                                  .arg(fromBytes(sigPath), QString::fromStdString(read.reason)));
  const QByteArray sigData = QByteArray::fromStdString(sigBytes);
  Data signedData;
  if (!sig.fromBytes(sigData) || !signedData.fromBytes(content))
    return verdict(SignatureStatus::Unusable, QCoreApplication::translate("ListSignature", "GPGME cannot be used"));
  PipeSignalBlocked blocked;
  // A detached verify: sig holds the signature and signedData the list bytes; no output is wanted.
  const gpgme_error_t e = gpgme_op_verify(ctx, sig.data, signedData.data, nullptr);
  // GPG_ERR_NO_DATA means no signature was found in the file, which is reported as Missing rather
  // than Unusable.
  if (gpgme_err_code(e) == GPG_ERR_NO_DATA)
    return verdict(SignatureStatus::Missing,
                   QCoreApplication::translate("ListSignature", "missing (%1 holds no OpenPGP signature)")
                       .arg(fromBytes(sigPath)));
  if (e)
    return verdict(SignatureStatus::Unusable, QCoreApplication::translate("ListSignature", "cannot be checked (%1: %2)")
                                                  .arg(fromBytes(sigPath), gpgError(e)));
  return openPgp_->judgeAll(fromBytes(sigPath));
}

SignatureVerdict ListSignatureChecker::checkMinisign(const QByteArray& content, const QByteArray& listPath) {
  // Standard input has no path beside which a .minisig could lie.
  if (listPath.isEmpty())
    return verdict(SignatureStatus::Missing,
                   QCoreApplication::translate("ListSignature", "missing (no .minisig beside standard input)"));
  const QByteArray sigPath = listPath + ".minisig";
  std::string bytes;
  const SmallFileRead read = readSmallFile(sigPath.toStdString(), bytes);
  // Only a file that does not exist counts as missing; any other failure to read it is Unusable.
  if (read.status == SmallFileStatus::Unreadable && read.error == ENOENT)
    return verdict(
        SignatureStatus::Missing,
        QCoreApplication::translate("ListSignature", "missing (no %1 beside the list)").arg(fromBytes(sigPath)));
  if (read.status != SmallFileStatus::Ok)
    return verdict(SignatureStatus::Unusable, QCoreApplication::translate("ListSignature", "cannot be checked (%1: %2)")
                                                  .arg(fromBytes(sigPath), QString::fromStdString(read.reason)));
  QString why;
  const std::optional<MinisignSignature> sig = parseMinisignSignature(QByteArray::fromStdString(bytes), &why);
  if (!sig)
    return verdict(
        SignatureStatus::Unusable,
        QCoreApplication::translate("ListSignature", "cannot be checked (%1: %2)").arg(fromBytes(sigPath), why));
  // minisignKey_ holds a key here, because check calls this only when it does.
  return verifyMinisign(content, *sig, *minisignKey_);
}

// Gives callers that read standard input or an already open list the same reading and size limit
// as checkFile.
bool readListForSignature(int fd, QByteArray& bytes, QString& why) { return readWhole(fd, bytes, why); }

}  // namespace halvane
