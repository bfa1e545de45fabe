// Arbitrary bytes as a checksum file, named like a GNU list, like b2sum's and
// xxhsum's lists, like a .sfv file, like a (clear-signed) CHECKSUM list and
// like a list of a digest that is not supported, and read from standard
// input, with any digest forced (the first byte picks it: the engine's ids,
// the one-pass reader's beyond them, unknown ids): the reader must never
// crash, whatever it takes from the text must be well formed, and the text
// handed over in small pieces must read as it does whole. The same bytes as
// a minisign public key and as a .minisig file: read strictly or refused with
// a cause, and a signature that reads is checked against the text without
// ever being found good for a key it was not made with.
#include "checksum/checksum_list.h"
#include "checksum/list_signature.h"

#include <QByteArray>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>

namespace {

void require(bool condition) {
  if (!condition) __builtin_trap();
}

void checkList(const halvane::ChecksumList& list, int64_t lineCount) {
  int64_t previous = 0;
  for (const halvane::ListedFile& file : list.files) {
    require(file.line > previous && file.line <= lineCount);  // in order, one entry per starting line
    previous = file.line;
    require(!file.path.contains('\0'));  // a name ends at a zero byte
    require(file.digests.empty() || file.unsupportedDigest.isEmpty());
    for (const halvane::ListedDigest& digest : file.digests) {
      require(!halvane::listedDigestName(digest.algorithm).isEmpty());
      require(!digest.expected.isEmpty() && std::all_of(digest.expected.begin(), digest.expected.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F');
      }));
    }
  }
  for (const int64_t line : list.badLines) require(line >= 1 && line <= lineCount);
  for (const int64_t line : list.longLines) require(line >= 1 && line <= lineCount);
}

// The same text through a source that hands out `piece` bytes at a time.
halvane::ChecksumList inPieces(const QByteArray& text, const QByteArray& listPath, int algorithm, qsizetype piece) {
  qsizetype at = 0;
  halvane::ChecksumListReader reader(
      [&](char* buffer, int64_t size) -> int64_t {
        const qsizetype n = std::min({text.size() - at, piece, static_cast<qsizetype>(size)});
        std::memcpy(buffer, text.constData() + at, static_cast<size_t>(n));
        at += n;
        return n;
      },
      listPath, algorithm);
  halvane::ChecksumList list;
  for (halvane::ListEntry e; reader.next(e);) {
    if (e.kind == halvane::ListEntry::Kind::File)
      list.files.push_back(e.file);
    else if (e.kind == halvane::ListEntry::Kind::BadLine)
      list.badLines.push_back(e.line);
    else
      list.longLines.push_back(e.line);
  }
  return list;
}

bool same(const halvane::ChecksumList& a, const halvane::ChecksumList& b) {
  if (a.badLines != b.badLines || a.longLines != b.longLines || a.files.size() != b.files.size()) return false;
  for (size_t i = 0; i < a.files.size(); ++i) {
    const halvane::ListedFile& x = a.files[i];
    const halvane::ListedFile& y = b.files[i];
    if (x.path != y.path || x.line != y.line || x.digests.size() != y.digests.size() ||
        x.unsupportedDigest != y.unsupportedDigest)
      return false;
    for (size_t d = 0; d < x.digests.size(); ++d)
      if (x.digests[d].algorithm != y.digests[d].algorithm || x.digests[d].expected != y.digests[d].expected)
        return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const int algorithm = data[0] % 32 - 1;  // -1 (none), the engine's ids, the reader's, and unknown ones
  const QByteArray text(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
  const int64_t lineCount = text.count('\n') + 1;
  for (const QByteArray& listPath :
       {QByteArray("/tmp/SHA256SUMS"), QByteArray("/tmp/B2SUMS"), QByteArray("/tmp/B3SUMS"), QByteArray("/tmp/x.sfv"),
        QByteArray("/tmp/sums.xxh128"), QByteArray("/tmp/CHECKSUM"), QByteArray()}) {
    const halvane::ChecksumList whole = halvane::parseChecksumList(text, listPath, algorithm);
    checkList(whole, lineCount);
    require(same(whole, inPieces(text, listPath, algorithm, 1 + data[0] % 7)));
    checkList(halvane::parseChecksumList(text, listPath), lineCount);
  }
  // The same bytes after the armor of a clear-signed list.
  const QByteArray armored = "-----BEGIN PGP SIGNED MESSAGE-----\nHash: SHA256\n\n" + text;
  checkList(halvane::parseChecksumList(armored, "/tmp/CHECKSUM", algorithm), lineCount + 3);

  QString why;
  const std::optional<halvane::MinisignPublicKey> key = halvane::parseMinisignPublicKey(text, &why);
  require(key.has_value() != !why.isEmpty());
  require(!key || text.startsWith("untrusted comment: "));
  why.clear();
  const std::optional<halvane::MinisignSignature> sig = halvane::parseMinisignSignature(text, &why);
  require(sig.has_value() != !why.isEmpty());
  if (sig) {
    require(text.startsWith("untrusted comment: ") && text.count('\n') >= 3);
    // A key of its own (made by minisign), under the signature's key ID.
    static const std::optional<halvane::MinisignPublicKey> fixed = halvane::parseMinisignPublicKey(
        "untrusted comment: minisign public key C8ECF57B975100C2\n"
        "RWTCAFGXe/XsyMUFX7wHp/Ofo0IL94Bt96uxKg/MxStujG2wvO3KYg80\n");
    require(fixed.has_value());
    halvane::MinisignPublicKey other = *fixed;
    other.keyId = sig->keyId;
    require(halvane::verifyMinisign(text, *sig, other).status != halvane::SignatureStatus::Good);
  }
  return 0;
}
