// Texts with a count, in the window's language: the translation's plural
// form where one is installed. Where none is (an English window, halvane-cli)
// the English texts stay as they always read: `one` for a count of 1 and
// `many` (with "%n" for the count, "%Ln" for it in the locale's digits)
// otherwise.
#pragma once

#include <QCoreApplication>
#include <QLocale>
#include <QString>

namespace halvane {

// `many` is the source text the translations know, marked for lupdate with
// QT_TRANSLATE_N_NOOP(context, ...) or passed as a literal to a
// QT_TRANSLATE_N_NOOP at the caller; `one` may be null when `many` serves for 1.
inline QString countText(const char* context, const char* one, const char* many, qlonglong count) {
  const QString translated = QCoreApplication::translate(context, many, nullptr, static_cast<int>(count));
  auto filled = [count](const char* text) {
    return QString::fromUtf8(text)
        .replace(QLatin1String("%Ln"), QLocale().toString(count))
        .replace(QLatin1String("%n"), QString::number(count));
  };
  const QString english = filled(many);
  if (translated != english) return translated;
  return count == 1 && one ? filled(one) : english;
}

}  // namespace halvane
