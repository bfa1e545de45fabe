// Arbitrary bytes as a checksum file, named like a GNU list and read from
// standard input, with any digest forced (the first byte picks it, unknown
// ids included): the reader must never crash, and whatever it takes from the
// text must be well formed.
#include "checksum_list.h"

#include <QByteArray>

#include <algorithm>
#include <cstdint>

namespace {

void require(bool condition) {
  if (!condition) __builtin_trap();
}

void checkList(const halvane::ChecksumList& list, int lineCount) {
  int previous = 0;
  for (const halvane::ListedFile& file : list.files) {
    require(file.line > previous && file.line <= lineCount);  // in order, one entry per starting line
    previous = file.line;
    require(!file.path.isEmpty());
    for (const halvane::ListedDigest& digest : file.digests) {
      require(!halvane::listedDigestName(digest.algorithm).isEmpty());
      require(!digest.expected.isEmpty() && std::all_of(digest.expected.begin(), digest.expected.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F');
      }));
    }
  }
  for (const int line : list.badLines) require(line >= 1 && line <= lineCount);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const int algorithm = data[0] % 16 - 1;  // -1 (none), the engine's ids, and ids it does not have
  const QByteArray text(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
  const int lineCount = static_cast<int>(text.count('\n')) + 1;
  for (const QByteArray& listPath : {QByteArray("/tmp/SHA256SUMS"), QByteArray()}) {
    checkList(halvane::parseChecksumList(text, listPath, algorithm), lineCount);
    checkList(halvane::parseChecksumList(text, listPath), lineCount);
  }
  return 0;
}
