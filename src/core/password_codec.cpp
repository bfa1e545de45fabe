/*
 * Scrambles and unscrambles the old password form: each UTF-8 byte is XORed with the key's high
 * byte, then the key moves on from the scrambled byte, so both directions feed nextKey the same
 * byte and stay in step.
 */
#include "core/password_codec.h"

#include <QByteArray>

namespace halvane {

namespace {

// The running key's multiplier and increment.
constexpr uint16_t kMultiplier = 0x52A7;
constexpr uint16_t kIncrement = 0x3C19;

uint16_t nextKey(uint8_t cipherByte, uint16_t key) {
  // The sum and product are done in 32 bits and the final cast keeps only the low 16.
  return static_cast<uint16_t>((static_cast<uint32_t>(cipherByte) + key) * kMultiplier + kIncrement);
}

int hexDigit(QChar c) {
  const char16_t u = c.unicode();
  if (u >= u'0' && u <= u'9') return u - u'0';
  if (u >= u'A' && u <= u'F') return u - u'A' + 10;
  return -1;
}

}  // namespace

QString EncodePassword(const QString& text, uint16_t seed) {
  QByteArray bytes = text.toUtf8();
  uint16_t key = seed;
  for (char& b : bytes) {
    const auto c = static_cast<uint8_t>(static_cast<uint8_t>(b) ^ (key >> 8));
    b = static_cast<char>(c);
    key = nextKey(c, key);
  }
  return QString::fromLatin1(bytes.toHex().toUpper());
}

QString DecodePassword(const QString& hex, uint16_t seed) {
  const QString upper = hex.toUpper();
  QByteArray bytes;
  bytes.reserve(upper.size() / 2);
  uint16_t key = seed;
  // A trailing odd digit is ignored.
  for (qsizetype i = 0; i + 1 < upper.size(); i += 2) {
    const int high = hexDigit(upper.at(i));
    const int low = hexDigit(upper.at(i + 1));
    // hexDigit knows only 0-9 and A-F; the input was upper-cased, so lower-case digits pass too.
    if (high < 0 || low < 0) return {};
    const auto c = static_cast<uint8_t>(high * 16 + low);
    bytes += static_cast<char>(c ^ (key >> 8));
    key = nextKey(c, key);
  }
  // Bytes that are not valid UTF-8, as a wrong seed gives, are not refused here.
  return QString::fromUtf8(bytes);
}

}  // namespace halvane
