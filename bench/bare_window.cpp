// The reference for bench/window_start.sh: a bare Qt Widgets window, one
// QMainWindow shown at the size the program's window takes on a first start
// (half the screen wide, two thirds of it high, centred). With --text it
// shows one line of text, and so loads the fonts as any window with text;
// with --loaded it ends at once, its libraries loaded.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QScreen>

#include <cstring>

int main(int argc, char** argv) {
  if (argc > 1 && std::strcmp(argv[1], "--loaded") == 0) return 0;
  QApplication app(argc, argv);
  QMainWindow window;
  if (argc > 1 && std::strcmp(argv[1], "--text") == 0)
    window.setCentralWidget(new QLabel(QStringLiteral("A bare window with one line of text")));
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect avail = screen->availableGeometry();
    window.resize(avail.width() - avail.width() / 2, avail.height() - avail.height() / 3);
    window.move(avail.center() - window.rect().center());
  }
  window.show();
  return QApplication::exec();
}
