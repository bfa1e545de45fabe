// The scrambled form of a password that older settings files kept under
// "Password": upper-case hex of the UTF-8 bytes, each XORed with the high
// byte of a running 16-bit key. It hides nothing from anyone who looks; the
// program only reads it, to move such a password into the secret store.
#pragma once

#include <QString>

#include <cstdint>

namespace halvane {

QString EncodePassword(const QString& text, uint16_t seed);
// An empty text when the hex is not valid.
QString DecodePassword(const QString& hex, uint16_t seed);

}  // namespace halvane
