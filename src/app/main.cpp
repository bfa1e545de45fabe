// halvane: the desktop program. Its command line is read before anything
// else (an unknown option ends it with status 2 and no window); a start while
// another runs hands its request to that one.
#include "app/launch_actions.h"
#include "app/main_window.h"
#include "app/pictures.h"
#include "app/single_instance.h"
#include "app/translations.h"
#include "core/file_system.h"
#include "core/launch_request.h"
#include "core/product.h"

#include <QApplication>
#include <QDir>
#include <QFile>

#include <cstdio>
#include <vector>

int main(int argc, char** argv) {
  halvane::ignoreFileSizeSignal();
  // The arguments as the file system's bytes: names that are not UTF-8 stay whole.
  std::vector<QByteArray> arguments;
  for (int i = 1; i < argc; ++i) arguments.emplace_back(argv[i]);
  const halvane::LaunchCommand command = halvane::parseLaunchArguments(arguments);
  switch (command.kind) {
    case halvane::LaunchCommand::Kind::Help:
      std::fputs(halvane::launchUsage().toLocal8Bit().constData(), stdout);
      return 0;
    case halvane::LaunchCommand::Kind::Version:
      std::printf("Halvane %s\n", halvane::product::kVersion);
      return 0;
    case halvane::LaunchCommand::Kind::Error:
      std::fprintf(stderr, "halvane: %s\nTry 'halvane --help' for more information.\n",
                   command.error.toLocal8Bit().constData());
      return 2;
    case halvane::LaunchCommand::Kind::Run:
      break;
  }

  QApplication app(argc, argv);
  halvane::installTranslations(app);
  QApplication::setApplicationName(QStringLiteral("Halvane"));
  QApplication::setApplicationVersion(QLatin1String(halvane::product::kVersion));
  QApplication::setOrganizationName(QStringLiteral("Morvessa"));
  QApplication::setWindowIcon(halvane::applicationIcon());

  halvane::LaunchRequest request = command.request;
  request.paths = halvane::resolvedPaths(request.paths, QFile::encodeName(QDir::currentPath()));

  halvane::SingleInstance instance;
  const halvane::SingleInstance::HandOver handed = instance.handOver(request);
  if (handed == halvane::SingleInstance::HandOver::Taken) return 0;
  if (request.action == halvane::LaunchAction::Verify) {
    // The results window needs no main window behind it, and stays no
    // running instance for later starts.
    halvane::verifyAlone(request.paths.front());
    return 0;
  }
  // A running one that did not answer is left alone: this window then
  // works without taking over its socket.
  if (handed == halvane::SingleInstance::HandOver::NoneRuns) instance.listen();

  halvane::Tfrm_Main window;
  QObject::connect(&instance, &halvane::SingleInstance::requestReceived, &window, &halvane::Tfrm_Main::launch);
  window.show();
  // After the first showing, so that the window is there behind its dialogs.
  QMetaObject::invokeMethod(
      &window, [&window, request] { window.launch(request); }, Qt::QueuedConnection);
  return QApplication::exec();
}
