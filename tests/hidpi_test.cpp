// The main window on a screen of device pixel ratio 2 (QT_SCALE_FACTOR=2):
// the tool bar buttons take the 40-pixel pictures and show them at 20
// logical pixels, inside their 34-pixel buttons and clear of the captions.
#include "app/glass_button.h"
#include "app/main_window.h"
#include "app/pictures.h"
#include "core/secret_store.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

using namespace halvane;

class HiDpiTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QVERIFY(appData_.isValid());
    qputenv("APPDATA", appData_.path().toUtf8());
    QCOMPARE(QGuiApplication::primaryScreen()->devicePixelRatio(), 2.0);
    QVERIFY(screenPixelsPerInch() > 150);
  }

  void toolBarPicturesFitTheirButtons() {
    Tfrm_Main window(std::make_unique<MemorySecretStore>());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QList<TGlassButton*> buttons = window.findChildren<TGlassButton*>();
    QCOMPARE(buttons.size(), 15);
    for (TGlassButton* b : buttons) {
      const QString name = b->objectName();
      QCOMPARE(b->height(), 34);
      QVERIFY2(b->iconSize() == QSize(20, 20), qPrintable(name));
      QVERIFY2(b->PictureOffset() == 7, qPrintable(name));
      // Drawn from the 40-pixel picture: full detail on this screen.
      const QPixmap shown = b->icon().pixmap(b->iconSize(), b->devicePixelRatioF());
      QVERIFY2(shown.size() == QSize(40, 40), qPrintable(name));
      // The picture ends before the caption begins.
      if (!b->text().isEmpty()) {
        const int captionWidth = b->fontMetrics().horizontalAdvance(b->text());
        QVERIFY2(b->PictureOffset() + b->iconSize().width() + captionWidth <= b->width(), qPrintable(name));
      }
    }
  }

 private:
  QTemporaryDir appData_;
};

int main(int argc, char** argv) {
  qputenv("QT_SCALE_FACTOR", "2");
  QApplication app(argc, argv);
  HiDpiTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "hidpi_test.moc"
