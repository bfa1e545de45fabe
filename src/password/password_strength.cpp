// The strength estimate: zxcvbn-c finds the parts of a password (words,
// keyboard runs, dates ...) and the guesses they cost; from its entropy come
// the score, the crack time and the summary, and from its parts the hints.
#include "password/password_strength.h"

#include "core/count_text.h"

#include <QCoreApplication>

#include <openssl/crypto.h>
#include <zxcvbn.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace halvane {

namespace {

// Translates under the "PasswordStrength" context, the same context the QT_TRANSLATE_NOOP marks in
// hintsOf use, so the marked source texts find their translations at run time.
QString tr(const char* text) { return QCoreApplication::translate("PasswordStrength", text); }

// An offline attack on a slow hash (bcrypt, scrypt, PBKDF2 with many rounds).
constexpr double kGuessesPerSecond = 1e4;

// Steps of powers of ten over the expected guesses: under 1e3 is 0, under 1e6 is 1, under 1e8 is
// 2, under 1e10 is 3, else 4. For example, 20 bits gives 2^20 = 1048576 guesses, which is at least
// 1e6 and under 1e8, so the score is 2.
int scoreOf(double guesses) {
  if (guesses < 1e3) return 0;
  if (guesses < 1e6) return 1;
  if (guesses < 1e8) return 2;
  if (guesses < 1e10) return 3;
  return 4;
}

}  // namespace

// Picks the largest unit that `seconds` reaches and rounds the count to the nearest whole. For
// example, 5400 seconds is at least an hour but under a day, and 5400 / 3600 = 1.5 rounds to 2,
// giving "2 hours".
QString crackTimeText(double seconds) {
  constexpr double kMinute = 60, kHour = 60 * kMinute, kDay = 24 * kHour, kMonth = 31 * kDay, kYear = 12 * kMonth,
                   kCentury = 100 * kYear;
  // The English texts for 1 and the plural source the translations know.
  struct Unit {
    double seconds;
    const char* one;
    const char* many;
  };
  // Largest unit first, so the first unit the loop does not skip is the largest one that fits;
  // each keeps its singular and plural source texts for countText.
  static const Unit kUnits[] = {
      {kYear, "1 year", QT_TRANSLATE_N_NOOP("PasswordStrength", "%n years")},
      {kMonth, "1 month", QT_TRANSLATE_N_NOOP("PasswordStrength", "%n months")},
      {kDay, "1 day", QT_TRANSLATE_N_NOOP("PasswordStrength", "%n days")},
      {kHour, "1 hour", QT_TRANSLATE_N_NOOP("PasswordStrength", "%n hours")},
      {kMinute, "1 minute", QT_TRANSLATE_N_NOOP("PasswordStrength", "%n minutes")},
      {1, "1 second", QT_TRANSLATE_N_NOOP("PasswordStrength", "%n seconds")},
  };
  // Very small estimates land here. A 0-bit estimate is 1 guess, and 1 / 1e4 seconds is well under
  // a second.
  if (seconds < 1) return QCoreApplication::translate("PasswordStrength", "less than a second");
  if (seconds >= kCentury) return QCoreApplication::translate("PasswordStrength", "centuries");
  // The last unit is one second, so any `seconds` of 1 or more that is below a century returns
  // from this loop.
  for (const Unit& unit : kUnits) {
    if (seconds < unit.seconds) continue;
    const auto count = static_cast<long long>(std::llround(seconds / unit.seconds));
    return countText("PasswordStrength", unit.one, unit.many, count);
  }
  return QCoreApplication::translate("PasswordStrength", "less than a second");
}

namespace {

// Scores of 4 and above get no crack time in their summary. Every lower score names the time.
QString summaryOf(int score, const QString& crackTime) {
  switch (score) {
    case 0:
      return QCoreApplication::translate("PasswordStrength", "Very weak: could be guessed in %1").arg(crackTime);
    case 1:
      return QCoreApplication::translate("PasswordStrength", "Weak: could be guessed in %1").arg(crackTime);
    case 2:
      return QCoreApplication::translate("PasswordStrength", "Fair: could be guessed in %1").arg(crackTime);
    case 3:
      return QCoreApplication::translate("PasswordStrength", "Strong: could be guessed in %1").arg(crackTime);
    default:
      return QCoreApplication::translate("PasswordStrength", "Very strong");
  }
}

// Deleter for the match list, so ZxcvbnFreeInfo runs on every way out of estimateStrength.
struct FreeInfo {
  void operator()(ZxcMatch_t* info) const { ZxcvbnFreeInfo(info); }
};

// ASCII letters only. The bytes of a multi-byte UTF-8 character are neither upper nor lower here.
bool isUpper(char c) { return c >= 'A' && c <= 'Z'; }
bool isLower(char c) { return c >= 'a' && c <= 'z'; }

// Hints for a weak password from the parts zxcvbn found in it, each once,
// in the order the parts come.
QStringList hintsOf(const ZxcMatch_t* matches, const QByteArray& utf8) {
  QStringList hints;
  auto add = [&hints](const char* text) {
    const QString hint = tr(text);
    if (!hints.contains(hint)) hints << hint;
  };
  // Added first and unconditionally, so every weak password's hints begin with this one.
  add(QT_TRANSLATE_NOOP("PasswordStrength", "Add another word or two. Uncommon words are better."));
  for (const ZxcMatch_t* m = matches; m; m = m->Next) {
    // MULTIPLE_MATCH is a flag bit on the type; it is masked off for the switch below.
    if (m->Type & MULTIPLE_MATCH) add(QT_TRANSLATE_NOOP("PasswordStrength", "Avoid repeated words and characters."));
    // Begin and Length are used as offsets into the UTF-8 bytes; a range outside them leaves
    // `part` empty, which turns off the capitalisation checks below.
    const QByteArray part =
        m->Begin >= 0 && m->Length > 0 && m->Begin + m->Length <= utf8.size() ? utf8.mid(m->Begin, m->Length) : "";
    switch (static_cast<int>(m->Type) & ~MULTIPLE_MATCH) {
      case DICTIONARY_MATCH:
      case DICT_LEET_MATCH:
      case USER_MATCH:
      case USER_LEET_MATCH: {
        // The match covers every byte, so the whole password is one word.
        if (m->Length == utf8.size())
          add(QT_TRANSLATE_NOOP("PasswordStrength", "A single common word is easy to guess."));
        const auto type = static_cast<int>(m->Type) & ~MULTIPLE_MATCH;
        if (type == DICT_LEET_MATCH || type == USER_LEET_MATCH)
          add(QT_TRANSLATE_NOOP("PasswordStrength",
                                "Predictable substitutions like '@' instead of 'a' don't help "
                                "very much."));
        // All-uppercase means no lowercase letter and at least one uppercase one. "PASS1" gets the
        // all-uppercase hint, "Password" the capitalisation hint, and "password" neither.
        bool allUpper = !part.isEmpty();
        for (char c : part) allUpper = allUpper && !isLower(c);
        if (allUpper && std::any_of(part.begin(), part.end(), isUpper))
          add(QT_TRANSLATE_NOOP("PasswordStrength", "All-uppercase is almost as easy to guess as all-lowercase."));
        else if (!part.isEmpty() && isUpper(part.front()))
          add(QT_TRANSLATE_NOOP("PasswordStrength", "Capitalization doesn't help very much."));
        break;
      }
      case REPEATS_MATCH:
        add(QT_TRANSLATE_NOOP("PasswordStrength", "Avoid repeated words and characters."));
        break;
      case SEQUENCE_MATCH:
        add(QT_TRANSLATE_NOOP("PasswordStrength", "Avoid sequences."));
        break;
      case SPATIAL_MATCH:
        add(QT_TRANSLATE_NOOP("PasswordStrength", "Short keyboard patterns are easy to guess."));
        break;
      case DATE_MATCH:
      case YEAR_MATCH:
        add(QT_TRANSLATE_NOOP("PasswordStrength", "Avoid recent years and dates."));
        break;
      default:
        break;
    }
  }
  // Counts UTF-16 units of the decoded text, not bytes. "pässwö" is 6 characters but 8 bytes, so
  // it still gets this hint.
  if (QString::fromUtf8(utf8).size() < 8)
    add(QT_TRANSLATE_NOOP("PasswordStrength", "Short passwords are easy to guess: use a few uncommon words."));
  return hints;
}

}  // namespace

PasswordStrength estimateStrength(const QString& password) {
  PasswordStrength out;
  // An empty password keeps the default result, with score 0 and an empty summary, which
  // StrengthBar takes as nothing estimated.
  if (password.isEmpty()) return out;
  QByteArray utf8 = password.toUtf8();
  ZxcMatch_t* raw = nullptr;
  // The nullptr passes no extra words of the user's to match against.
  const double bits = ZxcvbnMatch(utf8.constData(), nullptr, &raw);
  const std::unique_ptr<ZxcMatch_t, FreeInfo> matches(raw);
  // A zero or negative estimate becomes 0 bits, which is one guess.
  out.entropyBits = bits > 0 ? bits : 0;
  const double guesses = std::exp2(out.entropyBits);
  out.score = scoreOf(guesses);
  // For example, 30 bits is about 1.07e9 guesses, and divided by 1e4 per second that is about
  // 107374 seconds. That is at least a day, so it reads "1 day", with score 3 and no hints.
  out.crackTime = crackTimeText(guesses / kGuessesPerSecond);
  out.summary = summaryOf(out.score, out.crackTime);
  if (out.score < kStrongEnoughScore) out.feedback = hintsOf(matches.get(), utf8);
  // Overwrites the UTF-8 copy of the password before its buffer is released.
  OPENSSL_cleanse(utf8.data(), static_cast<size_t>(utf8.size()));
  return out;
}

}  // namespace halvane
