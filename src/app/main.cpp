// halvane: the desktop program.
#include "file_system.h"
#include "main_window.h"
#include "pictures.h"

#include <QApplication>

int main(int argc, char** argv) {
  halvane::ignoreFileSizeSignal();
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Halvane"));
  QApplication::setOrganizationName(QStringLiteral("Morvessa"));
  QApplication::setWindowIcon(halvane::applicationIcon());
  halvane::Tfrm_Main window;
  window.show();
  return QApplication::exec();
}
