/*
 * Turns pane text into checksum bytes and checks a pasted checksum against the computed fields.
 * verifyChecksum trims the input, answers Blank when nothing is left, and otherwise looks for a
 * case-insensitive match among the non-empty fields.
 */
#include "checksum/checksum_fields.h"

#include "core/pane_text.h"

#include <QCoreApplication>

namespace halvane {

QByteArray checksumTextBytes(const QString& paneText) { return paneToText(paneText).toUtf8(); }

bool checksumTextIsBlank(const QString& paneText) { return trimControls(paneText).isEmpty(); }

QString copyAllText(const ChecksumFields& fields) {
  QString text;
  // Empty fields are skipped and each kept one ends with CRLF, so all-empty fields give an empty
  // string.
  for (const QString& value : fields)
    if (!value.isEmpty()) text += value + QStringLiteral("\r\n");
  return text;
}

namespace {
// Blanks, line breaks and other control characters at both ends, Unicode
// spaces included.
QString trimPasted(const QString& text) {
  // Anything up to U+0020 counts, taking in control characters, and isSpace adds Unicode spaces
  // such as U+00A0.
  auto loose = [](QChar c) { return c.unicode() <= 0x20 || c.isSpace(); };
  qsizetype begin = 0;
  qsizetype end = text.size();
  while (begin < end && loose(text.at(begin))) ++begin;
  while (end > begin && loose(text.at(end - 1))) --end;
  return text.mid(begin, end - begin);
}
}  // namespace

VerifyAnswer verifyChecksum(const QString& input, const ChecksumFields& fields) {
  const QString wanted = trimPasted(input);
  if (wanted.isEmpty())
    return {VerifyKind::Blank,
            QCoreApplication::translate("halvane::ChecksumVerify", "Please enter a checksum to verify!")};
  // Fields are tried in index order and the first match names the kind, its index cast to
  // ChecksumKind.
  for (std::size_t i = 0; i < kChecksumCount; ++i) {
    if (!fields[i].isEmpty() && fields[i].compare(wanted, Qt::CaseInsensitive) == 0)
      return {VerifyKind::Valid, QCoreApplication::translate("halvane::ChecksumVerify", "Valid %1 checksum!")
                                     .arg(checksumName(static_cast<ChecksumKind>(i)))};
  }
  return {VerifyKind::NotFound, QCoreApplication::translate("halvane::ChecksumVerify", "Checksum is not found!")};
}

}  // namespace halvane
