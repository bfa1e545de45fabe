// Checking the files that a checksum file lists, without any window: each
// file is read once for every checksum the one-pass reader computes (one
// more read for each other digest a list may name), and gets one verdict.
#pragma once

#include "checksum/checksum_list.h"
#include "checksum/multi_digest.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace halvane {

enum class FileVerdict {
  OK,
  Failed,
  Missing,
  Unreadable,
  NothingToCheck,
  NotSupported,  // listed under a digest this program does not compute: not checked
};

struct FileResult {
  FileVerdict verdict = FileVerdict::NothingToCheck;
  std::vector<QByteArray> actual;  // per listed digest: the value computed, empty when not
  QString error;                   // Unreadable: the engine's message; NotSupported: the digest
};

// "OK", "FAILED", "missing", "unreadable", "nothing to check", "digest not supported".
QString verdictText(FileVerdict verdict);

struct CheckCounts {
  int ok = 0;
  int failed = 0;
  int missing = 0;
  int unreadable = 0;
  int nothing = 0;
  int notSupported = 0;
  int64_t badLines = 0;

  void add(FileVerdict verdict);
  bool allMatched() const { return failed == 0 && missing == 0 && unreadable == 0 && notSupported == 0; }
  // "1,234 OK, 2 FAILED, 1 missing": the counts that are not zero (OK always).
  QString text() const;
};

// The result of a listed file that needs no reading (nothing to check, or a
// digest this program does not compute); none when the file must be read.
std::optional<FileResult> resultWithoutReading(const ListedFile& file);

class ChecksumVerifier {
 public:
  // `progress` gets the percentage of the file read so far.
  FileResult check(const ListedFile& file, const ChecksumProgress& progress = {});

 private:
  MultiDigestReader reader_;
};

}  // namespace halvane
