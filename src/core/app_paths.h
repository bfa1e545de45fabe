// Where the program keeps its settings and finds the files shipped beside it.
#pragma once

#include <QString>
#include <QStringList>

namespace halvane {

// APPDATA where it is set, else $XDG_CONFIG_HOME (default ~/.config), then
// "Morvessa/Halvane/"; always ends with "/".
QString settingsFolder();
QString settingsFile();  // settingsFolder() + "halvane.ini"

// A file shipped with the program: beside the executable, else in
// `installedSubfolder` relative to it (for example "../share/halvane").
// Returns the first that exists, or the path beside the executable.
QString shippedFile(const QString& name, const QString& installedSubfolder);

// The files and folders named on the program's command line ("Open with"), as
// the file list takes them: relative paths made absolute from
// `currentFolder` (nothing collapsed), local file URLs turned into paths.
QStringList commandLinePaths(const QStringList& arguments, const QString& currentFolder);

}  // namespace halvane
