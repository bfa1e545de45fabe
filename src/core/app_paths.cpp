/*
 * Works out where settings live, where files shipped with the program are found, and how
 * command-line arguments become absolute paths. Folders are joined through withSlash, so exactly
 * one "/" separates the parts.
 */
#include "core/app_paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace halvane {

namespace {

QString withSlash(QString folder) {
  if (!folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
  return folder;
}

}  // namespace

QString settingsFolder() {
  // Converting native separators lets a Windows APPDATA value join cleanly with the "/" parts
  // added below.
  QString base = QDir::fromNativeSeparators(qEnvironmentVariable("APPDATA"));
  if (base.isEmpty()) {
    base = qEnvironmentVariable("XDG_CONFIG_HOME");
    // A relative XDG_CONFIG_HOME is invalid and is ignored.
    if (base.isEmpty() || QDir::isRelativePath(base)) base = QDir::homePath() + QStringLiteral("/.config");
  }
  return withSlash(base) + QStringLiteral("Morvessa/Halvane/");
}

QString settingsFile() { return settingsFolder() + QStringLiteral("halvane.ini"); }

QString shippedFile(const QString& name, const QString& installedSubfolder) {
  const QString dir = withSlash(QCoreApplication::applicationDirPath());
  const QString beside = dir + name;
  if (QFileInfo::exists(beside)) return beside;
  const QString installed = QDir::cleanPath(dir + withSlash(installedSubfolder) + name);
  if (QFileInfo::exists(installed)) return installed;
  // When neither file exists, the path beside the executable is still returned, so callers cannot
  // assume the file exists.
  return beside;
}

QStringList commandLinePaths(const QStringList& arguments, const QString& currentFolder) {
  QStringList paths;
  for (const QString& argument : arguments) {
    const QString path = argument.startsWith(QLatin1String("file:")) ? QUrl(argument).toLocalFile() : argument;
    // A file: URL that is not local converts to an empty path, so it is skipped like an empty
    // argument instead of becoming the current folder.
    if (path.isEmpty()) continue;
    paths << (QDir::isAbsolutePath(path)
                  ? path
                  : currentFolder + (currentFolder.endsWith(u'/') ? QString() : QStringLiteral("/")) + path);
  }
  return paths;
}

}  // namespace halvane
