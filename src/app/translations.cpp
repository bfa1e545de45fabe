#include "app/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

namespace halvane {

QStringList translationFolders() {
  const QString dir = QCoreApplication::applicationDirPath();
  return {dir + QStringLiteral("/translations"),
          QDir::cleanPath(dir + QStringLiteral("/../share/halvane/translations"))};
}

QStringList wantedLanguages(const QLocale& locale) {
  QStringList wanted;
  for (QString language : locale.uiLanguages()) {
    language.replace(QLatin1Char('-'), QLatin1Char('_'));
    if (language == QLatin1String("C") || language.startsWith(QLatin1String("en"))) break;
    if (!wanted.contains(language)) wanted << language;
    // "de_DE" also finds "de"; "zh_Hans_CN" finds "zh_CN" through its locale name.
    const QString name = QLocale(language).name();
    if (!wanted.contains(name)) wanted << name;
    const QString bare = language.section(QLatin1Char('_'), 0, 0);
    if (!wanted.contains(bare)) wanted << bare;
  }
  return wanted;
}

namespace {
// Loads prefix_<language>.qm for the first language in wanted found in one of
// folders, and installs it; the language found, or empty.
QString install(QCoreApplication& app, const QStringList& wanted, const QString& prefix, const QStringList& folders) {
  for (const QString& language : wanted) {
    for (const QString& folder : folders) {
      auto* translator = new QTranslator(&app);
      // The loader also tries shorter names ("de_DE" finds "de"): the file's own name tells.
      if (translator->load(prefix + language, folder) && QCoreApplication::installTranslator(translator))
        return QFileInfo(translator->filePath()).completeBaseName().mid(prefix.size());
      delete translator;
    }
  }
  return {};
}
}  // namespace

QString installTranslations(QCoreApplication& app, const QLocale& locale) {
  const QStringList wanted = wantedLanguages(locale);
  if (wanted.isEmpty()) return {};
  const QString ours = install(app, wanted, QStringLiteral("halvane_"), translationFolders());
  // Qt's dialogs and standard buttons follow the program's language.
  if (!ours.isEmpty())
    install(app, {ours, ours.section(QLatin1Char('_'), 0, 0)}, QStringLiteral("qtbase_"),
            {QLibraryInfo::path(QLibraryInfo::TranslationsPath)});
  return ours;
}

}  // namespace halvane
