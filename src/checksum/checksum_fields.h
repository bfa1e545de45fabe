// What the checksum panel does with its fields, without any widget: the
// bytes of a text subject, "Copy all" and "Verify".
#pragma once

#include "checksum/multi_digest.h"

#include <QByteArray>
#include <QString>

#include <array>

namespace halvane {

// The panel's five fields in the order MD5, SHA-1, SHA-256, SHA-384, SHA-512.
using ChecksumFields = std::array<QString, kChecksumCount>;

// The bytes hashed for the Text tab's left pane: its text as it stands, lines
// separated by CR LF, in UTF-8.
QByteArray checksumTextBytes(const QString& paneText);

// True when a text has nothing but blanks and control characters: "Refresh
// all" then asks for a text, although the text is hashed as it stands.
bool checksumTextIsBlank(const QString& paneText);

// "Copy all": every non-empty field, each followed by CR LF; empty when all
// fields are.
QString copyAllText(const ChecksumFields& fields);

enum class VerifyKind { Blank, Valid, NotFound };
struct VerifyAnswer {
  VerifyKind kind;
  QString message;  // as the box shows it
};

// "Verify": the first field that holds the checksum, in the fields' order.
// Letter case and blanks or line breaks around the pasted text do not count,
// as other tools print checksums in lower case and a pasted one often brings
// a blank or a line break along.
VerifyAnswer verifyChecksum(const QString& input, const ChecksumFields& fields);

}  // namespace halvane
