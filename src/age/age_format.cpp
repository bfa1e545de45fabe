// Encryption and decryption of age v1 files with one scrypt passphrase
// recipient, binary or ASCII-armored: the format's entry points over the
// header (age_header.h), the armor (armor.h) and the payload STREAM
// (payload_stream.h), from file descriptors or memory (age_io.h).
//
// Encryption into a regular file does not wait for scrypt: the payload goes
// in behind the header's known length while scrypt runs on a thread of its
// own, and the header is written last.
#include "age/age_format.h"

#include "age/age_header.h"
#include "age/age_io.h"
#include "age/age_keys.h"
#include "age/armor.h"
#include "age/key_stanzas.h"
#include "age/payload_stream.h"
#include "base/ascii.h"

#include <fcntl.h>
#include <openssl/crypto.h>
#include <openssl/rand.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <thread>

namespace halvane::age {

using namespace detail;

namespace {

void randomBytes(unsigned char* data, std::size_t size) {
  if (RAND_bytes(data, static_cast<int>(size)) != 1) stop(Status::Failed, "no random numbers");
}

void payloadKey(const FileKey& fileKey, const unsigned char (&nonce)[kNonceSize], Key& key) {
  if (!deriveKey(fileKey, std::string_view(reinterpret_cast<const char*>(nonce), kNonceSize), "payload", key))
    stop(Status::Failed, "the payload key could not be derived");
}

// Erases a key when it goes out of scope, however that happens.
template <class K>
struct Wiped : K {
  ~Wiped() { OPENSSL_cleanse(this->data(), this->size()); }
};

// `positioned`: a regular file, written from its position onwards, where the
// payload may go in before the header. Then scrypt runs on a thread of its
// own while the calling thread encrypts the payload, which takes only the
// file key; the header is written last, before the payload, and the file's
// position is left at the end as if all had been written in order.
// How the header of a new file is made; `knownSize`, when not 0, is its
// length before it is made, which lets the payload go in first.
struct HeaderPlan {
  std::function<Outcome(const FileKey&, std::string&)> build;
  std::size_t knownSize = 0;
};

HeaderPlan passphrasePlan(std::string_view passphrase, int workFactor) {
  if (workFactor < kMinWorkFactor) stop(Status::Failed, "the work factor must be at least 1");
  if (workFactor > kMaxWorkFactor)
    stop(Status::TooCostly,
         "the work factor " + std::to_string(workFactor) + " is above " + std::to_string(kMaxWorkFactor));
  return {
      [=](const FileKey& fileKey, std::string& header) { return buildHeader(fileKey, passphrase, workFactor, header); },
      headerSize(workFactor)};
}

HeaderPlan recipientsPlan(std::span<const Recipient> recipients) {
  return {[=](const FileKey& fileKey, std::string& header) {
            std::vector<Stanza> stanzas;
            Outcome o = recipientStanzas(fileKey, recipients, stanzas);
            return o.ok() ? buildStanzaHeader(fileKey, stanzas, header) : o;
          },
          0};
}

void encryptStream(RawSource& in, int64_t total, Sink& out, int positioned, const HeaderPlan& plan, bool armor,
                   const Callbacks& callbacks) {
  Wiped<FileKey> fileKey;
  randomBytes(fileKey.data(), fileKey.size());
  unsigned char nonce[kNonceSize];
  randomBytes(nonce, sizeof nonce);
  Wiped<Key> key;
  payloadKey(fileKey, nonce, key);
  std::string header;

  off_t start = positioned >= 0 && !armor && plan.knownSize > 0 ? lseek(positioned, 0, SEEK_CUR) : -1;
  if (start >= 0) {
    checkCancelled(callbacks);
    off_t payloadStart = start + static_cast<off_t>(plan.knownSize);
    FdSink payload(positioned, payloadStart);
    Outcome wrapped;
    std::atomic<bool> scryptDone{false};
    {
      std::jthread scrypt([&] {
        wrapped = plan.build(fileKey, header);
        scryptDone = true;
      });
      payload.write(nonce, sizeof nonce);
      streamPayload(Direction::Encrypt, in, payload, key, in, total, callbacks, &scryptDone);
    }
    if (!wrapped.ok()) stop(wrapped);
    if (start + static_cast<off_t>(header.size()) != payloadStart) stop(Status::Failed, "the header size changed");
    FdSink(positioned, start).write(header);
    if (lseek(positioned, payloadStart + payload.written(), SEEK_SET) < 0) systemError(Status::WriteError, errno);
    return;
  }

  if (Outcome o = plan.build(fileKey, header); !o.ok()) stop(o);
  checkCancelled(callbacks);
  std::optional<ArmorSink> armored;
  Sink& sink = armor ? armored.emplace(out) : out;
  sink.write(header);
  sink.write(nonce, sizeof nonce);
  streamPayload(Direction::Encrypt, in, sink, key, in, total, callbacks);
  sink.finish();
}

// The header, read line by line up to its MAC line.
std::string readHeader(BufferedSource& in) {
  std::string header;
  std::size_t limit = kVersionLine.size();
  bool complete = in.readLine(header, limit);
  if (!header.starts_with(kVersionPrefix)) damaged(kCauseNotAge);
  if (complete && header != kVersionLine) damaged(kCauseOtherVersion);
  for (limit = kMaxHeaderSize; complete;) {
    std::size_t start = header.size();
    complete = in.readLine(header, limit);
    if (complete && std::string_view(header).substr(start).starts_with("---")) return header;
  }
  damaged(header.size() > limit ? kCauseDamaged : kCauseTruncated);
}

// Finds the file key of a header (whole, through its MAC line) and checks
// the MAC; stops otherwise.
using HeaderOpener = std::function<void(const std::string& header, FileKey& fileKey)>;

HeaderOpener passphraseOpener(std::string_view passphrase, int maxWorkFactor, const Callbacks& callbacks) {
  return [=, &callbacks](const std::string& text, FileKey& fileKey) {
    Header header;
    if (Outcome o = parseHeader(text, header, maxWorkFactor); !o.ok()) stop(o);
    checkCancelled(callbacks);
    if (Outcome o = unwrapFileKey(header, passphrase, fileKey); !o.ok()) stop(o);
    if (!macMatches(header, fileKey)) damaged();
  };
}

HeaderOpener unlockOpener(const Unlock& unlock, const Callbacks& callbacks) {
  return [&unlock, &callbacks](const std::string& text, FileKey& fileKey) {
    StanzaHeader parsed;
    if (Outcome o = parseStanzas(text, parsed); !o.ok()) stop(o);
    if (parsed.stanzas.front().type == "scrypt") {
      if (!unlock.passphrase) stop(Status::PassphraseNeeded, "the file is sealed with a passphrase");
      passphraseOpener(*unlock.passphrase, kMaxWorkFactor, callbacks)(text, fileKey);
      return;
    }
    if (unlock.identities.empty() && unlock.passphrase) stop(Status::NotPassphraseFile, kCauseNotPassphrase);
    if (Outcome o = openWithIdentities(parsed, unlock.identities, fileKey); !o.ok()) stop(o);
    Header forMac;
    forMac.macInput = std::move(parsed.macInput);
    forMac.mac = std::move(parsed.mac);
    if (!macMatches(forMac, fileKey)) damaged();
  };
}

void decryptStream(RawSource& raw, int64_t total, Sink& out, const HeaderOpener& openHeader,
                   const Callbacks& callbacks) {
  BufferedSource text(raw);
  if (!text.refill()) damaged(kCauseNotAge);
  std::optional<ArmorSource> armor;
  std::optional<BufferedSource> dearmored;
  BufferedSource* in = &text;
  char first = text.available()[0];
  if (first != kVersionPrefix[0]) {
    if (first != '-' && !isBlankOrLineEnd(first)) damaged(kCauseNotAge);
    in = &dearmored.emplace(armor.emplace(text));
  }

  Wiped<FileKey> fileKey;
  openHeader(readHeader(*in), fileKey);
  unsigned char nonce[kNonceSize];
  if (in->readFull(nonce, sizeof nonce) < sizeof nonce) damaged(kCauseTruncated);
  Wiped<Key> key;
  payloadKey(fileKey, nonce, key);
  checkCancelled(callbacks);
  streamPayload(Direction::Decrypt, *in, out, key, raw, total, callbacks);
}

template <class F>
Outcome guarded(F&& f) {
  try {
    f();
    return {};
  } catch (const Stop& s) {
    return s.outcome;
  } catch (const std::bad_alloc&) {
    return {Status::Failed, "out of memory"};
  } catch (const std::exception& e) {
    return {Status::Failed, e.what()};
  }
}

// Hands the result over when the work succeeded; wipes it otherwise.
Outcome keepIfOk(const Outcome& o, std::string& result, std::string& out) {
  if (!o.ok()) OPENSSL_cleanse(result.data(), result.size());
  out = o.ok() ? std::move(result) : std::string();
  return o;
}

// The bytes left in a regular file from its current position; -1 for anything else.
int64_t remainingSize(int fd) {
  struct stat st {};
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return -1;
  off_t at = lseek(fd, 0, SEEK_CUR);
  return at < 0 || at > st.st_size ? int64_t{st.st_size} : int64_t{st.st_size - at};
}

// A regular file not opened for appending: writes may go to any offset.
bool canWriteAhead(int fd) {
  struct stat st {};
  int flags = fcntl(fd, F_GETFL);
  return fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && flags >= 0 && !(flags & O_APPEND);
}

}  // namespace

bool looksLikeAge(std::string_view head) {
  if (head.starts_with(kVersionLine)) return true;
  std::size_t start = 0;
  while (start < head.size() && isBlankOrLineEnd(head[start])) ++start;
  return head.substr(start).starts_with(kArmorBegin);
}

Outcome encryptFile(int in, int out, std::string_view passphrase, int workFactor, bool armor,
                    const Callbacks& callbacks) {
  FdSource source(in);
  FdSink sink(out);
  return guarded([&] {
    encryptStream(source, remainingSize(in), sink, canWriteAhead(out) ? out : -1,
                  passphrasePlan(passphrase, workFactor), armor, callbacks);
  });
}

Outcome decryptFile(int in, int out, std::string_view passphrase, const Callbacks& callbacks) {
  FdSource source(in);
  FdSink sink(out);
  return guarded([&] {
    decryptStream(source, remainingSize(in), sink, passphraseOpener(passphrase, kMaxWorkFactor, callbacks), callbacks);
  });
}

Outcome encryptBytes(std::string_view plain, std::string& out, std::string_view passphrase, int workFactor,
                     bool armor) {
  std::string result;
  MemorySource source(plain);
  StringSink sink(result);
  Outcome o = guarded([&] {
    encryptStream(source, static_cast<int64_t>(plain.size()), sink, -1, passphrasePlan(passphrase, workFactor), armor,
                  {});
  });
  out = o.ok() ? std::move(result) : std::string();
  return o;
}

Outcome decryptBytes(std::string_view data, std::string& out, std::string_view passphrase) {
  return detail::decryptBytes(data, out, passphrase, kMaxWorkFactor);
}

namespace detail {

Outcome decryptBytes(std::string_view data, std::string& out, std::string_view passphrase, int maxWorkFactor) {
  std::string result;
  MemorySource source(data);
  StringSink sink(result);
  const Callbacks none;
  Outcome o = guarded([&] {
    decryptStream(source, static_cast<int64_t>(data.size()), sink, passphraseOpener(passphrase, maxWorkFactor, none),
                  none);
  });
  return keepIfOk(o, result, out);
}

}  // namespace detail

Outcome encryptFile(int in, int out, std::span<const Recipient> recipients, bool armor, const Callbacks& callbacks) {
  FdSource source(in);
  FdSink sink(out);
  return guarded(
      [&] { encryptStream(source, remainingSize(in), sink, -1, recipientsPlan(recipients), armor, callbacks); });
}

Outcome decryptFile(int in, int out, const Unlock& unlock, const Callbacks& callbacks) {
  FdSource source(in);
  FdSink sink(out);
  return guarded([&] { decryptStream(source, remainingSize(in), sink, unlockOpener(unlock, callbacks), callbacks); });
}

Outcome encryptBytes(std::string_view plain, std::string& out, std::span<const Recipient> recipients, bool armor) {
  std::string result;
  MemorySource source(plain);
  StringSink sink(result);
  Outcome o = guarded([&] {
    encryptStream(source, static_cast<int64_t>(plain.size()), sink, -1, recipientsPlan(recipients), armor, {});
  });
  out = o.ok() ? std::move(result) : std::string();
  return o;
}

Outcome decryptBytes(std::string_view data, std::string& out, const Unlock& unlock) {
  std::string result;
  MemorySource source(data);
  StringSink sink(result);
  const Callbacks none;
  Outcome o = guarded(
      [&] { decryptStream(source, static_cast<int64_t>(data.size()), sink, unlockOpener(unlock, none), none); });
  return keepIfOk(o, result, out);
}

}  // namespace halvane::age
