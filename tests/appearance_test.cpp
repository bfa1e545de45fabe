// Looks of the program: the style file and the dark theme, the tool bar
// pictures, the glass buttons and the About box.
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>

#include "about_dialog.h"
#include "glass_button.h"
#include "pictures.h"
#include "product.h"
#include "theme.h"

using namespace halvane;

namespace {

const QByteArray kValidStyle =
    "HalvaneStyle 1\n"
    "# a comment\n"
    "Name=Night\n"
    "Window=#101820\n"
    "WindowText=#e0e0e0\n"
    "Base=#080c10\n"
    "Text=#f0f0f0\n"
    "Button=#203040\n"
    "ButtonText=#d0d0d0\n"
    "Highlight=#3d6fa8\n"
    "HighlightedText=#ffffff\n"
    "scButtonHot=#334455\n"
    "scButtonFocused=#5c8fc7\n"
    "scButtonPressed=#2c3d52\n";

QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& content) {
  const QString path = dir.filePath(name);
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly)) return {};
  f.write(content);
  return path;
}

QByteArray replaced(QByteArray text, const char* from, const char* to) { return text.replace(from, to); }

bool near(const QColor& a, const QColor& b, int tolerance = 10) {
  return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance &&
         qAbs(a.blue() - b.blue()) <= tolerance;
}

QString urlOpened;
bool recordUrl(const QString& url) {
  urlOpened = url;
  return true;
}

}  // namespace

class AppearanceTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QVERIFY(dir_.isValid()); }

  void styleFileParsed() {
    const auto style = readStyleFile(writeFile(dir_, QStringLiteral("valid.vsf"), kValidStyle));
    QVERIFY(style);
    QCOMPARE(style->name, QStringLiteral("Night"));
    QCOMPARE(style->window, QColor(0x10, 0x18, 0x20));
    QCOMPARE(style->text, QColor(0xf0, 0xf0, 0xf0));
    QCOMPARE(style->buttonHot, QColor(0x33, 0x44, 0x55));
    QCOMPARE(style->buttonFocused, QColor(0x5c, 0x8f, 0xc7));
    QCOMPARE(style->buttonPressed, QColor(0x2c, 0x3d, 0x52));

    QVERIFY(!readStyleFile(dir_.filePath(QStringLiteral("no-such.vsf"))));

    // The file shipped beside the program is a valid style file.
    QVERIFY(readStyleFile(QStringLiteral(HALVANE_SOURCE_DIR "/src/app/resources/Dark.vsf")));
  }

  void styleFileRejected_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("wrong first line") << replaced(kValidStyle, "HalvaneStyle 1", "HalvaneStyle 2");
    QTest::newRow("no name") << replaced(kValidStyle, "Name=Night\n", "");
    QTest::newRow("empty name") << replaced(kValidStyle, "Name=Night", "Name=");
    QTest::newRow("colour missing") << replaced(kValidStyle, "scButtonPressed=#2c3d52\n", "");
    QTest::newRow("colour not hex") << replaced(kValidStyle, "Base=#080c10", "Base=#080c1g");
    QTest::newRow("colour short") << replaced(kValidStyle, "Base=#080c10", "Base=#08c");
    QTest::newRow("colour by word") << replaced(kValidStyle, "Base=#080c10", "Base=black");
    QTest::newRow("colour twice") << kValidStyle + "Text=#000000\n";
    QTest::newRow("line without =") << kValidStyle + "Window #000000\n";
  }
  void styleFileRejected() {
    QFETCH(QByteArray, content);
    QVERIFY(!readStyleFile(writeFile(dir_, QStringLiteral("bad.vsf"), content)));
  }

  // Ticking, clearing and ticking again reads the file once; clearing brings
  // back the platform's own style and palette.
  void darkThemeReadOnceAndSystemRestored() {
    auto& theme = ThemeManager::instance();
    theme.setStyleFilePath(writeFile(dir_, QStringLiteral("Dark.vsf"), kValidStyle));
    const QPalette systemPalette = QApplication::palette();
    const QString systemStyle = QApplication::style()->name();
    const int readsBefore = theme.fileReads();

    for (int round = 0; round < 2; ++round) {
      QVERIFY(theme.activateDark());
      QVERIFY(theme.darkActive());
      QCOMPARE(QApplication::style()->name().toLower(), QStringLiteral("fusion"));
      const QPalette dark = QApplication::palette();
      QCOMPARE(dark.color(QPalette::Active, QPalette::Window), QColor(0x10, 0x18, 0x20));
      QCOMPARE(dark.color(QPalette::Active, QPalette::Text), QColor(0xf0, 0xf0, 0xf0));
      QVERIFY(dark.color(QPalette::Disabled, QPalette::Text) != dark.color(QPalette::Active, QPalette::Text));
      QCOMPARE(theme.activeStyle()->buttonHot, QColor(0x33, 0x44, 0x55));

      theme.activateSystem();
      QVERIFY(!theme.darkActive());
      QVERIFY(!theme.activeStyle());
      QCOMPARE(QApplication::palette(), systemPalette);
      QCOMPARE(QApplication::style()->name(), systemStyle);
    }
    QCOMPARE(theme.fileReads(), readsBefore + 1);
  }

  void darkThemeNotApplied_data() {
    QTest::addColumn<bool>("fileExists");
    QTest::newRow("missing") << false;
    QTest::newRow("invalid") << true;
  }
  void darkThemeNotApplied() {
    QFETCH(bool, fileExists);
    auto& theme = ThemeManager::instance();
    const QString path = fileExists ? writeFile(dir_, QStringLiteral("broken.vsf"), "HalvaneStyle 1\n")
                                    : dir_.filePath(QStringLiteral("absent/Dark.vsf"));
    theme.setStyleFilePath(path);
    const QPalette before = QApplication::palette();
    const QString styleBefore = QApplication::style()->name();
    QVERIFY(!theme.activateDark());
    QVERIFY(!theme.darkActive());
    QCOMPARE(QApplication::palette(), before);
    QCOMPARE(QApplication::style()->name(), styleBefore);
  }

  void pictureLists() {
    const QStringList small{QStringLiteral("padlock"), QStringLiteral("key"), QStringLiteral("add"),
                            QStringLiteral("clipboard"), QStringLiteral("calc"), QStringLiteral("gears"),
                            QStringLiteral("delete"), QStringLiteral("clipboard_copy"), QStringLiteral("tool_eraser")};
    QStringList large = small;
    large[0] = QStringLiteral("secure_ok");
    large[1] = QStringLiteral("secure_err");

    for (int size : {20, 40}) {
      const QStringList& names = size == 20 ? small : large;
      QList<QImage> seen;
      for (int i = 0; i < kPictureCount; ++i) {
        QCOMPARE(pictureName(i, size), names[i]);
        const QPixmap pm = picture(i, size);
        QVERIFY(!pm.isNull());
        QCOMPARE(pm.size(), QSize(size, size));
        // Something is drawn, and no two pictures of a list look alike.
        const QImage img = pm.toImage();
        int opaque = 0;
        for (int y = 0; y < size; ++y)
          for (int x = 0; x < size; ++x) opaque += qAlpha(img.pixel(x, y)) > 128;
        QVERIFY2(opaque > size * size / 8, qPrintable(names[i]));
        QVERIFY2(!seen.contains(img), qPrintable(names[i]));
        seen.append(img);
      }
    }
    QVERIFY(picture(kPictureCount, 20).isNull());
    QVERIFY(picture(-1, 40).isNull());
    QVERIFY(pictureName(kPictureCount, 20).isEmpty());
    QVERIFY(!applicationIcon().isNull());
  }

  // The face, the frame and the pressed colour all reach the screen.
  void glassButtonColours() {
    TGlassButton button;
    button.resize(60, 34);
    button.setCheckable(true);
    button.SetColor(QColor(200, 20, 20));
    button.SetColorFrame(QColor(20, 200, 20));
    button.SetColorDown(QColor(20, 20, 200));

    const QImage up = button.grab().toImage();
    QVERIFY(near(up.pixelColor(30, 20), QColor(200, 20, 20)));  // below the glossy band
    QVERIFY(up.pixelColor(30, 4).lightness() > QColor(200, 20, 20).lightness());  // the lighter top
    QCOMPARE(up.pixelColor(30, 0), QColor(20, 200, 20));

    button.setChecked(true);
    const QImage down = button.grab().toImage();
    QCOMPARE(down.pixelColor(30, 4), QColor(20, 20, 200));
    QCOMPARE(down.pixelColor(30, 31), QColor(20, 20, 200));
  }

  void aboutLayout() {
    Tfrm_About about(nullptr, 96);
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    QCOMPARE(about.windowTitle(), QStringLiteral("About"));
    QCOMPARE(about.size(), QSize(534, 237));
    auto label = [&](const char* name) { return about.findChild<QLabel*>(QLatin1String(name)); };
    QCOMPARE(label("lbl_BA")->text(), QStringLiteral("Halvane"));
    QCOMPARE(label("lbl_VersionNumber")->text(), QStringLiteral("Version 4.2 (64-bit)"));
    QCOMPARE(label("lbl_Version")->text().count(u'\n'), 1);
    QCOMPARE(label("Label1")->text(), QLatin1String(product::kWebSite));
    QCOMPARE(label("lbl_BA")->pos(), QPoint(194, 24));
    QCOMPARE(label("lbl_VersionNumber")->pos(), QPoint(194, 100));
    QCOMPARE(label("lbl_Version")->pos(), QPoint(194, 152));
    const QLabel* notice = label("lbl_Version");
    const QLabel* link = label("Label1");
    QCOMPARE(link->pos(), QPoint(194, notice->y() + notice->height() + link->height()));
    QVERIFY(link->geometry().bottom() < 237);
    QCOMPARE(label("Image1")->geometry(), QRect(16, 8, 160, 221));
  }

  void aboutSecondPicture_data() {
    QTest::addColumn<qreal>("ppi");
    QTest::addColumn<bool>("second");
    QTest::newRow("96") << qreal(96) << false;
    QTest::newRow("120") << qreal(120) << false;
    QTest::newRow("121") << qreal(121) << true;
    QTest::newRow("192") << qreal(192) << true;
  }
  void aboutSecondPicture() {
    QFETCH(qreal, ppi);
    QFETCH(bool, second);
    Tfrm_About about(nullptr, ppi);
    QCOMPARE(about.showsSecondPicture(), second);
    const QPixmap shown = about.findChild<QLabel*>(QStringLiteral("Image1"))->pixmap();
    QCOMPARE(shown.devicePixelRatio(), second ? 2.0 : 1.0);
    QCOMPARE(shown.deviceIndependentSize().toSize(), QSize(160, 221));
  }

  void aboutKeys_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("closes");
    QTest::newRow("letter") << int(Qt::Key_A) << true;
    QTest::newRow("digit") << int(Qt::Key_7) << true;
    QTest::newRow("space") << int(Qt::Key_Space) << true;
    QTest::newRow("enter") << int(Qt::Key_Return) << true;
    QTest::newRow("esc") << int(Qt::Key_Escape) << true;
    QTest::newRow("F1") << int(Qt::Key_F1) << false;
    QTest::newRow("F5") << int(Qt::Key_F5) << false;
    QTest::newRow("left") << int(Qt::Key_Left) << false;
    QTest::newRow("down") << int(Qt::Key_Down) << false;
    QTest::newRow("shift") << int(Qt::Key_Shift) << false;
  }
  void aboutKeys() {
    QFETCH(int, key);
    QFETCH(bool, closes);
    Tfrm_About about(nullptr, 96);
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    QTest::keyClick(&about, Qt::Key(key));
    QCOMPARE(about.isVisible(), !closes);
  }

  void aboutClicks_data() {
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("closes");
    QTest::newRow("picture") << QStringLiteral("Image1") << true;
    QTest::newRow("name") << QStringLiteral("lbl_BA") << true;
    QTest::newRow("version") << QStringLiteral("lbl_VersionNumber") << true;
    QTest::newRow("notice") << QStringLiteral("lbl_Version") << true;
    QTest::newRow("panel") << QStringLiteral("Panel3") << true;
    QTest::newRow("web address") << QStringLiteral("Label1") << false;
  }
  void aboutClicks() {
    QFETCH(QString, target);
    QFETCH(bool, closes);
    Tfrm_About::setUrlOpener(recordUrl);
    urlOpened.clear();
    Tfrm_About about(nullptr, 96);
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    auto* widget = about.findChild<QWidget*>(target);
    QVERIFY(widget);
    QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(2, 2));
    QCOMPARE(about.isVisible(), !closes);
    QCOMPARE(urlOpened, closes ? QString() : QLatin1String(product::kWebSite));
    Tfrm_About::setUrlOpener(nullptr);
  }

 private:
  QTemporaryDir dir_;
};

QTEST_MAIN(AppearanceTest)
#include "appearance_test.moc"
