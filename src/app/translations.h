// The window's language: Qt's own texts and the program's, for the desktop's
// language (LANGUAGE, then LANG). English is the source and needs no file.
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

class QCoreApplication;

namespace halvane {

// The folders searched for halvane_<language>.qm, first found wins: beside the
// program (build folder), then the installed share/halvane/translations.
QStringList translationFolders();

// The languages to try, best first, from locale.uiLanguages(): the list stops
// at the first English entry, since English is the program's own language and
// a later language in the list is only a fallback for it.
QStringList wantedLanguages(const QLocale& locale);

// Installs the translators for locale on app (Qt's qtbase texts and the
// program's), both kept by the application. Returns the language of the
// program's texts that was loaded, or an empty string for English.
QString installTranslations(QCoreApplication& app, const QLocale& locale = QLocale::system());

}  // namespace halvane
