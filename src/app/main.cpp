// halvane: the desktop program.
#include "app/main_window.h"
#include "app/translations.h"
#include "app/pictures.h"
#include "core/app_paths.h"
#include "core/file_system.h"
#include "core/product.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>

int main(int argc, char** argv) {
  halvane::ignoreFileSizeSignal();
  QApplication app(argc, argv);
  halvane::installTranslations(app);
  QApplication::setApplicationName(QStringLiteral("Halvane"));
  QApplication::setApplicationVersion(QLatin1String(halvane::product::kVersion));
  QApplication::setOrganizationName(QStringLiteral("Morvessa"));
  QApplication::setWindowIcon(halvane::applicationIcon());

  QCommandLineParser parser;
  parser.setApplicationDescription(
      QStringLiteral("Encrypts and decrypts files, folders and text with a password, and computes checksums."));
  parser.addHelpOption();
  parser.addVersionOption();
  parser.addPositionalArgument(QStringLiteral("paths"), QStringLiteral("Files and folders to put in the file list."),
                               QStringLiteral("[PATH...]"));
  parser.process(app);

  halvane::Tfrm_Main window;
  window.drop_List = halvane::commandLinePaths(parser.positionalArguments(), QDir::currentPath());
  window.AddFiles();
  window.show();
  return QApplication::exec();
}
