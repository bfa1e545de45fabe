/*
 * Holds each English cause text once, marked for translation under the "AgeCause" context, and
 * maps a cause string back to its entry. ageCauseSource compares entries without placeholders
 * exactly. For an entry with %1 or %2, it builds an anchored regular expression from the fixed
 * parts, with one signed-integer group per placeholder. ageCauseText translates the entry it finds
 * and fills in the captured numbers; a cause that matches nothing comes back unchanged.
 */
#include "batch/age_cause_text.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <array>

namespace halvane {

namespace {

// Entries are tried in this order and the first match wins; QT_TRANSLATE_NOOP leaves each literal
// as it is and only marks it for the translation tools.
constexpr std::array kCauses = {
    QT_TRANSLATE_NOOP("AgeCause", "the file is damaged or was changed"),
    QT_TRANSLATE_NOOP("AgeCause", "not an age file"),
    QT_TRANSLATE_NOOP("AgeCause", "made for a version of the age format other than v1"),
    QT_TRANSLATE_NOOP("AgeCause", "not an age passphrase file (it is encrypted to age keys)"),
    QT_TRANSLATE_NOOP("AgeCause", "wrong passphrase"),
    QT_TRANSLATE_NOOP("AgeCause", "the file is cut short (its end is missing)"),
    QT_TRANSLATE_NOOP("AgeCause", "the file goes on after its end (extra data was added)"),
    QT_TRANSLATE_NOOP("AgeCause", "the file is damaged or was changed (a passphrase file with other recipients)"),
    QT_TRANSLATE_NOOP("AgeCause", "the ASCII armor is damaged or was changed"),
    QT_TRANSLATE_NOOP("AgeCause", "there is text after the end of the ASCII armor"),
    QT_TRANSLATE_NOOP("AgeCause", "no random numbers"),
    QT_TRANSLATE_NOOP("AgeCause", "the payload key could not be derived"),
    QT_TRANSLATE_NOOP("AgeCause", "the work factor must be at least 1"),
    QT_TRANSLATE_NOOP("AgeCause", "the work factor %1 is above %2"),
    QT_TRANSLATE_NOOP("AgeCause", "the key for work factor %1 could not be computed (not enough memory?)"),
    QT_TRANSLATE_NOOP("AgeCause", "the header size changed"),
    QT_TRANSLATE_NOOP("AgeCause", "the encryption failed"),
    QT_TRANSLATE_NOOP("AgeCause", "the header MAC could not be computed"),
    QT_TRANSLATE_NOOP("AgeCause", "out of memory"),
    QT_TRANSLATE_NOOP("AgeCause", "cancelled"),
    QT_TRANSLATE_NOOP("AgeCause", "no identity matched"),
    QT_TRANSLATE_NOOP("AgeCause", "the file is sealed with a passphrase"),
    QT_TRANSLATE_NOOP("AgeCause", "the identity file is sealed with a passphrase"),
    QT_TRANSLATE_NOOP("AgeCause", "the file exists already (it is not overwritten)"),
    QT_TRANSLATE_NOOP("AgeCause", "a key could not be computed"),
    QT_TRANSLATE_NOOP("AgeCause", "the OpenSSH private key is damaged"),
    QT_TRANSLATE_NOOP("AgeCause", "RSA keys need at least %1 bits; this one has %2"),
};

}  // namespace

std::span<const char* const> ageCauseTexts() { return kCauses; }

const char* ageCauseSource(const QString& cause, QStringList* numbers) {
  static const QRegularExpression place(QStringLiteral("%[12]"));
  for (const char* text : kCauses) {
    const QString source = QString::fromLatin1(text);
    if (!source.contains(u'%')) {
      if (source == cause) return text;
      continue;
    }
    // A cause with numbers: its fixed parts around them.
    const QStringList parts = source.split(place);
    QString pattern = QRegularExpression::escape(parts.constFirst());
    for (qsizetype i = 1; i < parts.size(); ++i)
      pattern += QStringLiteral("(-?\\d+)") + QRegularExpression::escape(parts[i]);
    // anchoredPattern makes the whole cause match, so a longer text with the same start is not
    // taken for this entry.
    const QRegularExpressionMatch m = QRegularExpression(QRegularExpression::anchoredPattern(pattern)).match(cause);
    if (!m.hasMatch()) continue;
    // mid(1) drops capture 0, the whole match, leaving the numbers in placeholder order.
    if (numbers) *numbers = m.capturedTexts().mid(1);
    return text;
  }
  return nullptr;
}

QString ageCauseText(const std::string& cause) {
  const QString given = QString::fromStdString(cause);
  QStringList numbers;
  const char* source = ageCauseSource(given, &numbers);
  if (!source) return given;
  QString out = QCoreApplication::translate("AgeCause", source);
  // Each arg() fills the lowest remaining placeholder, so the numbers go in as %1 and then %2,
  // wherever the translation puts them.
  for (const QString& number : numbers) out = out.arg(number);
  return out;
}

}  // namespace halvane
