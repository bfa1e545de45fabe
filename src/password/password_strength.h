// How hard a password is to guess, from the zxcvbn estimate: a score of 0 to
// 4, the time an attacker would need, a short summary and hints. Computed in
// memory only; nothing of a password, its length or its strength is logged
// or stored.
#pragma once

#include <QString>
#include <QStringList>

namespace halvane {

struct PasswordStrength {
  int score = 0;           // 0 (guessed at once) .. 4 (very strong), zxcvbn's scale
  double entropyBits = 0;  // log2 of the guesses zxcvbn expects an attacker to need
  QString crackTime;       // "5 minutes", "3 hours", "centuries" (an offline attack on a slow hash); empty for ""
  QString summary;         // "Weak: could be guessed in minutes" ... "Very strong"; empty for ""
  QStringList feedback;    // hints for a better password, from what zxcvbn found in it
};

// The estimate for `password` (as typed; UTF-8 to zxcvbn).
PasswordStrength estimateStrength(const QString& password);

// How long `seconds` is in the estimate's words: "less than a second",
// "1 second", "N seconds", "N minutes", "N hours", "N days", "N months" (of 31
// days), "N years" (of 12 months), "centuries" (100 years and more); N rounded.
QString crackTimeText(double seconds);

// Passwords below this score are weak: encrypting with one asks first (the
// window) or warns (halvane-cli).
inline constexpr int kStrongEnoughScore = 3;

}  // namespace halvane
