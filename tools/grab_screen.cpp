// Saves a picture of the whole screen of the current X display as PNG; used by
// scripts/screenshots.sh under Xvfb.
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

#include <cstdio>

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: halvane-grab-screen FILE.png\n");
    return 2;
  }
  QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen || !screen->grabWindow(0).save(QString::fromLocal8Bit(argv[1]), "PNG")) {
    std::fprintf(stderr, "halvane-grab-screen: cannot save %s\n", argv[1]);
    return 1;
  }
  return 0;
}
