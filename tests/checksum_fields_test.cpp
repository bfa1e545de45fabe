// The checksum panel's own rules without a window: the bytes of a text,
// "Copy all" and "Verify".
#include "checksum/checksum_fields.h"

#include <gtest/gtest.h>

namespace halvane {
namespace {

// Upper-case hex values of MD5's length (32 digits) and SHA-1's length (40 digits), used as field
// contents.
const QString kMD5 = QStringLiteral("900150983CD24FB0D6963F7D28E17F72");
const QString kSHA1 = QStringLiteral("A9993E364706816ABA3E25717850C26C9CD0D89D");

// Each "\n" becomes "\r\n", and other text becomes UTF-8: é takes two bytes, the CJK sign three
// and the emoji four. Empty text gives no bytes.
TEST(ChecksumFields, TextBytesAreUtf8WithCrLfBetweenLines) {
  EXPECT_EQ(checksumTextBytes(QStringLiteral("a\nb\n")), QByteArray("a\r\nb\r\n"));
  EXPECT_EQ(checksumTextBytes(QStringLiteral("  \u00e9\u6f22\U0001F600 ")),
            QByteArray("  \xc3\xa9\xe6\xbc\xa2\xf0\x9f\x98\x80 "));
  EXPECT_EQ(checksumTextBytes({}), QByteArray());
  // Text made only of whitespace and control characters counts as blank.
  EXPECT_TRUE(checksumTextIsBlank(QStringLiteral(" \t\r\n\x01")));
  EXPECT_FALSE(checksumTextIsBlank(QStringLiteral(" x ")));
}

// Only filled fields are copied, in field order, each followed by CR LF. All empty fields give an
// empty string.
TEST(ChecksumFields, CopyAllTakesFilledFieldsEachWithCrLf) {
  EXPECT_EQ(copyAllText(ChecksumFields{}), QString());
  EXPECT_EQ(copyAllText(ChecksumFields{{{}, kSHA1, {}, {}, kMD5}}),
            kSHA1 + QStringLiteral("\r\n") + kMD5 + QStringLiteral("\r\n"));
}

TEST(ChecksumFields, VerifyIgnoresCaseAndSurroundingBlanks) {
  // Only the first two slots are filled, MD5 then SHA-1.
  const ChecksumFields fields{{kMD5, kSHA1, {}, {}, {}}};
  struct Case {
    QString input;
    VerifyKind kind;
    const char* message;
  };
  // Case and surrounding whitespace, including a no-break space, are ignored. A shorter value,
  // trailing text or an inner blank is not found, and empty or blank input asks for a checksum.
  const Case cases[] = {
      {kMD5, VerifyKind::Valid, "Valid MD5 checksum!"},
      {kSHA1.toLower(), VerifyKind::Valid, "Valid SHA-1 checksum!"},
      {QStringLiteral(" \t") + kSHA1.toLower() + QStringLiteral("\r\n"), VerifyKind::Valid, "Valid SHA-1 checksum!"},
      {QString(QChar(0x00a0)) + kMD5 + QStringLiteral("\n"), VerifyKind::Valid, "Valid MD5 checksum!"},
      {kMD5.left(31), VerifyKind::NotFound, "Checksum is not found!"},
      {kMD5 + QStringLiteral(" x"), VerifyKind::NotFound, "Checksum is not found!"},
      {QStringLiteral("9001 50983CD24FB0D6963F7D28E17F72"), VerifyKind::NotFound, "Checksum is not found!"},
      {{}, VerifyKind::Blank, "Please enter a checksum to verify!"},
      {QStringLiteral(" \r\n\t"), VerifyKind::Blank, "Please enter a checksum to verify!"},
  };
  for (const Case& c : cases) {
    const VerifyAnswer answer = verifyChecksum(c.input, fields);
    EXPECT_EQ(answer.kind, c.kind) << c.input.toStdString();
    EXPECT_EQ(answer.message, QString::fromLatin1(c.message)) << c.input.toStdString();
  }
  // Empty fields never match, and the first field in order wins.
  EXPECT_EQ(verifyChecksum(QStringLiteral("x"), ChecksumFields{}).kind, VerifyKind::NotFound);
  // Slots 2 and 4 both hold kMD5, and the SHA-256 message shows that the earlier slot wins, not
  // the value's length.
  EXPECT_EQ(verifyChecksum(kMD5, ChecksumFields{{{}, {}, kMD5, {}, kMD5}}).message,
            QStringLiteral("Valid SHA-256 checksum!"));
}

}  // namespace
}  // namespace halvane
