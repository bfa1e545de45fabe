/*
 * Turns each file named in a checksum list into one verdict, and adds the verdicts up into a
 * summary line. check first asks resultWithoutReading whether any reading is needed at all. It
 * then computes every digest the one-pass reader knows with one hashFile call, and each other
 * digest with its own hashFileAs read. The first read error ends the check as Missing or
 * Unreadable; otherwise each digest is compared with its expected value. CheckCounts::add tallies
 * verdicts, and text() writes the counts as a sentence for the user.
 */
#include "checksum/checksum_verify.h"

#include "core/count_text.h"
#include "core/file_system.h"

#include <QCoreApplication>
#include <QLocale>

#include <optional>

namespace halvane {

QString verdictText(FileVerdict verdict) {
  switch (verdict) {
    case FileVerdict::OK:
      return QCoreApplication::translate("ChecksumVerify", "OK");
    case FileVerdict::Failed:
      return QCoreApplication::translate("ChecksumVerify", "FAILED");
    case FileVerdict::Missing:
      return QCoreApplication::translate("ChecksumVerify", "missing");
    case FileVerdict::Unreadable:
      return QCoreApplication::translate("ChecksumVerify", "unreadable");
    case FileVerdict::NothingToCheck:
      return QCoreApplication::translate("ChecksumVerify", "nothing to check");
    case FileVerdict::NotSupported:
      return QCoreApplication::translate("ChecksumVerify", "digest not supported");
  }
  // Reached only for a value outside the listed enumerators, which gets an empty string.
  return {};
}

void CheckCounts::add(FileVerdict verdict) {
  switch (verdict) {
    case FileVerdict::OK:
      ++ok;
      break;
    case FileVerdict::Failed:
      ++failed;
      break;
    case FileVerdict::Missing:
      ++missing;
      break;
    case FileVerdict::Unreadable:
      ++unreadable;
      break;
    case FileVerdict::NothingToCheck:
      ++nothing;
      break;
    case FileVerdict::NotSupported:
      ++notSupported;
      break;
  }
}

QString CheckCounts::text() const {
  const QLocale locale;
  // OK is always written, even at zero, while the other counts are written only when above zero;
  // for example, ok=3 and missing=1 give "3 OK, 1 missing".
  QString out = QCoreApplication::translate("ChecksumVerify", "%1 OK").arg(locale.toString(ok));
  auto part = [&](int64_t n, const char* what) {
    if (n > 0)
      out += QStringLiteral(", ") +
             QCoreApplication::translate("ChecksumVerify", what).arg(locale.toString(static_cast<qlonglong>(n)));
  };
  // QT_TRANSLATE_NOOP only marks the source string; it is translated inside part, under the same
  // context.
  part(failed, QT_TRANSLATE_NOOP("ChecksumVerify", "%1 FAILED"));
  part(missing, QT_TRANSLATE_NOOP("ChecksumVerify", "%1 missing"));
  part(unreadable, QT_TRANSLATE_NOOP("ChecksumVerify", "%1 unreadable"));
  part(nothing, QT_TRANSLATE_NOOP("ChecksumVerify", "%1 with nothing to check"));
  part(notSupported, QT_TRANSLATE_NOOP("ChecksumVerify", "%1 with a digest not supported"));
  // Bad lines use the plural-aware countText, so 1 and 2 pick different forms.
  if (badLines > 0)
    out += QStringLiteral(", ") + countText("ChecksumVerify", "%Ln improperly formatted line",
                                            QT_TRANSLATE_N_NOOP("ChecksumVerify", "%Ln improperly formatted lines"),
                                            static_cast<qlonglong>(badLines));
  return out;
}

std::optional<FileResult> resultWithoutReading(const ListedFile& file) {
  FileResult result;
  if (!file.unsupportedDigest.isEmpty()) {
    result.verdict = FileVerdict::NotSupported;
    result.error = file.unsupportedDigest;
    return result;
  }
  // An entry with no digests keeps FileResult's default verdict, NothingToCheck.
  if (file.digests.empty()) return result;  // nothing to check
  return std::nullopt;
}

FileResult ChecksumVerifier::check(const ListedFile& file, const ChecksumProgress& progress) {
  if (std::optional<FileResult> known = resultWithoutReading(file)) return *known;
  FileResult result;
  // actual gets one slot per listed digest; slots not reached before an early return stay empty.
  result.actual.resize(file.digests.size());
  // Whether a file that could not be read is there at all is asked only
  // then: a file that is read costs no look-up besides its opening.
  const auto unreadable = [&](const QString& error) {
    // The verdict is Missing when there is no path or factsOf finds nothing, and Missing carries
    // no error text.
    result.verdict = file.path.isEmpty() || !factsOf(file.path, true) ? FileVerdict::Missing : FileVerdict::Unreadable;
    result.error = result.verdict == FileVerdict::Missing ? QString() : error;
    return result;
  };
  if (file.path.isEmpty()) return unreadable({});  // no name: not the empty message the reader would hash
  // Every digest the one-pass reader computes from one read; any other
  // (SHA-224, SHA-3 ...) from a read of its own.
  ChecksumSet inOneRead{};
  std::vector<std::optional<ChecksumKind>> kinds(file.digests.size());
  for (size_t i = 0; i < file.digests.size(); ++i) {
    kinds[i] = checksumOfAlgorithm(file.digests[i].algorithm);
    if (kinds[i]) inOneRead[static_cast<size_t>(*kinds[i])] = true;
  }
  ChecksumValues values;
  // hashFile is skipped when no listed digest is a one-pass kind.
  if (std::find(inOneRead.begin(), inOneRead.end(), true) != inOneRead.end())
    values = reader_.hashFile(file.path, inOneRead, progress);
  if (!values.ok()) return unreadable(values.error);
  bool allMatch = true;
  for (size_t i = 0; i < file.digests.size(); ++i) {
    if (kinds[i]) {
      result.actual[i] = values.value(*kinds[i]);
    } else {
      QString error;
      result.actual[i] = reader_.hashFileAs(file.path, file.digests[i].algorithm, error, progress);
      // The first failing separate read ends the check, leaving the later slots of actual empty.
      if (!error.isEmpty()) return unreadable(error);
    }
    // The loop does not stop at a mismatch, so every slot of actual is still filled, while a
    // single mismatch makes the verdict Failed.
    allMatch = allMatch && result.actual[i] == file.digests[i].expected;
  }
  result.verdict = allMatch ? FileVerdict::OK : FileVerdict::Failed;
  return result;
}

}  // namespace halvane
