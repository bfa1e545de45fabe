// Looks of the program: the style file and the dark theme, the tool bar
// pictures, the glass buttons, the file list's header and the About box.
#include "app/about_dialog.h"
#include "app/file_list.h"
#include "app/files_tab.h"
#include "app/glass_button.h"
#include "app/main_window.h"
#include "app/pictures.h"
#include "app/settings_tab.h"
#include "app/theme.h"
#include "core/app_paths.h"
#include "core/product.h"
#include "core/secret_store.h"
#include "support/qt_files.h"
#include "widgets/message_box.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QRadioButton>
#include <QScopeGuard>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace halvane;

namespace {

// A complete style file the parser must accept: a header line, a comment line, a Name entry and
// one hex colour per key. Each rejection row below changes it by one replace or append, so it must
// stay valid for each row to test a single fault.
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

// Writes content to the named file inside the temporary directory and returns its path, or an
// empty path if the write failed, so callers can pass the result straight to readStyleFile.
QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& content) {
  const QString path = dir.filePath(name);
  return halvane::test::writeAll(path, content) ? path : QString();
}

// Takes the text by value so kValidStyle itself is never changed; QByteArray::replace rewrites
// every occurrence of from in the copy and returns it.
QByteArray replaced(QByteArray text, const char* from, const char* to) { return text.replace(from, to); }

// Compares only red, green and blue, ignoring alpha, each within tolerance: at the default 10,
// (200,20,20) and (206,14,25) are near, but (200,20,20) and (211,20,20) are not.
bool near(const QColor& a, const QColor& b, int tolerance = 10) {
  return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance &&
         qAbs(a.blue() - b.blue()) <= tolerance;
}

// The last address handed to recordUrl; aboutClicks clears it before each row and checks it
// afterwards.
QString urlOpened;
// URL opener for the About box that only records the address and reports success, so no browser is
// launched during the tests.
bool recordUrl(const QString& url) {
  urlOpened = url;
  return true;
}

}  // namespace

class AppearanceTest : public QObject {
  Q_OBJECT

 private slots:
  // Every slot writes into dir_, so an unusable temporary directory fails once here rather than in
  // each test.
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

    // A file that does not exist yields no style at all, not a default one.
    QVERIFY(!readStyleFile(dir_.filePath(QStringLiteral("no-such.vsf"))));

    // The file shipped beside the program is a valid style file.
    QVERIFY(readStyleFile(QStringLiteral(HALVANE_SOURCE_DIR "/src/app/resources/Dark.vsf")));
  }

  // Each row is kValidStyle with one fault. "colour short" uses a three-digit form. "colour twice"
  // appends a second Text line, so a repeated key is rejected rather than overwriting the first.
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
    // Every row writes to the same bad.vsf, replacing the previous row's content.
    QVERIFY(!readStyleFile(writeFile(dir_, QStringLiteral("bad.vsf"), content)));
  }

  // Ticking, clearing and ticking again reads the file once; clearing brings
  // back the platform's own style and palette.
  void darkThemeReadOnceAndSystemRestored() {
    // The theme manager is a single shared instance, so each test sets the style path itself
    // rather than relying on what an earlier test left.
    auto& theme = ThemeManager::instance();
    theme.setStyleFilePath(writeFile(dir_, QStringLiteral("Dark.vsf"), kValidStyle));
    // Captured before the first activation, so each round compares against the platform look and
    // not the dark one.
    const QPalette systemPalette = QApplication::palette();
    const QString systemStyle = QApplication::style()->name();
    // Taking the counter's current value makes the final check independent of any reads done by
    // earlier tests.
    const int readsBefore = theme.fileReads();

    // Two rounds: the second activation must reuse the style parsed in the first, which the check
    // after the loop confirms as exactly one more read.
    for (int round = 0; round < 2; ++round) {
      QVERIFY(theme.activateDark());
      QVERIFY(theme.darkActive());
      QCOMPARE(QApplication::style()->name().toLower(), QStringLiteral("fusion"));
      const QPalette dark = QApplication::palette();
      QCOMPARE(dark.color(QPalette::Active, QPalette::Window), QColor(0x10, 0x18, 0x20));
      QCOMPARE(dark.color(QPalette::Active, QPalette::Text), QColor(0xf0, 0xf0, 0xf0));
      // The dark palette must give disabled text its own colour rather than copying the active
      // one.
      QVERIFY(dark.color(QPalette::Disabled, QPalette::Text) != dark.color(QPalette::Active, QPalette::Text));
      QCOMPARE(theme.activeStyle()->buttonHot, QColor(0x33, 0x44, 0x55));

      theme.activateSystem();
      QVERIFY(!theme.darkActive());
      // Once the system look is back, activeStyle reports no style.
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
    // broken.vsf holds only the header line, so it exists but lacks every entry. The missing case
    // points into a subfolder that is never created.
    const QString path = fileExists ? writeFile(dir_, QStringLiteral("broken.vsf"), "HalvaneStyle 1\n")
                                    : dir_.filePath(QStringLiteral("absent/Dark.vsf"));
    theme.setStyleFilePath(path);
    const QPalette before = QApplication::palette();
    const QString styleBefore = QApplication::style()->name();
    // A failed activation must leave both the palette and the style exactly as they were.
    QVERIFY(!theme.activateDark());
    QVERIFY(!theme.darkActive());
    QCOMPARE(QApplication::palette(), before);
    QCOMPARE(QApplication::style()->name(), styleBefore);
  }

  void pictureLists() {
    // Names expected at 20 pixels, indexed by picture number. The 40-pixel list differs only in
    // its first two entries.
    const QStringList small{QStringLiteral("padlock"),    QStringLiteral("key"),
                            QStringLiteral("add"),        QStringLiteral("clipboard"),
                            QStringLiteral("calc"),       QStringLiteral("gears"),
                            QStringLiteral("delete"),     QStringLiteral("clipboard_copy"),
                            QStringLiteral("tool_eraser")};
    QStringList large = small;
    large[0] = QStringLiteral("secure_ok");
    large[1] = QStringLiteral("secure_err");

    for (int size : {20, 40}) {
      const QStringList& names = size == 20 ? small : large;
      QList<QImage> seen;
      // names[i] is indexed up to kPictureCount, so that constant must equal the nine names
      // listed.
      for (int i = 0; i < kPictureCount; ++i) {
        QCOMPARE(pictureName(i, size), names[i]);
        const QPixmap pm = picture(i, size);
        QVERIFY(!pm.isNull());
        QCOMPARE(pm.size(), QSize(size, size));
        // Something is drawn, and no two pictures of a list look alike.
        const QImage img = pm.toImage();
        int opaque = 0;
        // Counts pixels with alpha above 128. At 20 pixels a picture needs more than 400/8 = 50 of
        // them; at 40 pixels, more than 200.
        for (int y = 0; y < size; ++y)
          for (int x = 0; x < size; ++x) opaque += qAlpha(img.pixel(x, y)) > 128;
        QVERIFY2(opaque > size * size / 8, qPrintable(names[i]));
        // QImage equality compares pixel data, so two identical drawings under different names
        // fail here.
        QVERIFY2(!seen.contains(img), qPrintable(names[i]));
        seen.append(img);
      }
    }
    // Indices outside 0 to kPictureCount-1 give a null pixmap and an empty name instead of
    // wrapping around.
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

    // grab paints the widget offscreen, so no window has to be shown.
    const QImage up = button.grab().toImage();
    // Row 20 of the 34-pixel-high button lies below the glossy top band, where the plain face
    // colour shows within tolerance.
    QVERIFY(near(up.pixelColor(30, 20), QColor(200, 20, 20)));                    // below the glossy band
    QVERIFY(up.pixelColor(30, 4).lightness() > QColor(200, 20, 20).lightness());  // the lighter top
    // Row 0 is the frame, and it is expected exactly, with no blending.
    QCOMPARE(up.pixelColor(30, 0), QColor(20, 200, 20));

    // A checked, checkable button paints as pressed: the down colour fills both row 4 and row 31,
    // so no gloss is drawn while down.
    button.setChecked(true);
    const QImage down = button.grab().toImage();
    QCOMPARE(down.pixelColor(30, 4), QColor(20, 20, 200));
    QCOMPARE(down.pixelColor(30, 31), QColor(20, 20, 200));

    // The light theme's colours come back from the one place that holds them.
    button.SetLightColors();
    // SetLightColors restores these literal values, and a freshly built button starts with the
    // kLight constants. The test does not compare the literals with the constants directly.
    QCOMPARE(button.Color(), QColor(232, 239, 247));
    QCOMPARE(button.ColorFrame(), QColor(98, 162, 228));
    QCOMPARE(button.ColorDown(), QColor(201, 224, 247));
    const TGlassButton fresh;
    QCOMPARE(fresh.Color(), TGlassButton::kLightColor);
    QCOMPARE(fresh.ColorFrame(), TGlassButton::kLightColorFrame);
    QCOMPARE(fresh.ColorDown(), TGlassButton::kLightColorDown);
  }

  // Under the mouse an enabled button shows a clearly lighter face, in the
  // light and in the dark colours; a disabled or pressed button does not.
  void glassButtonHover_data() {
    QTest::addColumn<QColor>("face");
    QTest::addColumn<QColor>("pressed");
    QTest::newRow("light") << TGlassButton::kLightColor << TGlassButton::kLightColorDown;
    // The dark row's pressed colour is the same value as scButtonPressed in kValidStyle.
    QTest::newRow("dark") << QColor(0x3a, 0x41, 0x4b) << QColor(0x2c, 0x3d, 0x52);
  }
  void glassButtonHover() {
    QFETCH(QColor, face);
    QFETCH(QColor, pressed);
    TGlassButton button;
    button.resize(60, 34);
    button.SetColor(face);
    button.SetColorDown(pressed);
    // Samples the face at (30,20), the same point below the gloss used above, on a fresh grab each
    // time.
    const auto faceShown = [&] { return button.grab().toImage().pixelColor(30, 20); };
    const QColor normal = faceShown();
    QVERIFY(near(normal, face));

    // Setting WA_UnderMouse directly produces the hover state without moving a real cursor, and
    // the next grab paints it.
    button.setAttribute(Qt::WA_UnderMouse, true);
    const QColor hot = faceShown();
    // The hot face must be at least 10 lightness units above the normal one, and near whatever
    // HotColor reports.
    QVERIFY2(hot.lightness() >= normal.lightness() + 10,
             qPrintable(QStringLiteral("%1 -> %2").arg(normal.name(), hot.name())));
    QVERIFY(near(hot, button.HotColor()));

    // Pressed beats hover: with WA_UnderMouse still set, the face shows the down colour exactly.
    button.setDown(true);
    QCOMPARE(faceShown(), pressed);
    button.setDown(false);
    // Disabled beats hover too: still under the mouse, the face goes back to the normal colour.
    button.setEnabled(false);
    QCOMPARE(faceShown(), normal);
  }

  // The picture list follows the screen's physical pixels (logical DPI times
  // the device pixel ratio); either list shows at the buttons' 20 logical
  // pixels, so a picture never outgrows its 34-pixel button.
  void toolBarPictureSize_data() {
    QTest::addColumn<qreal>("dpi");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<int>("physical");  // size of the picture chosen, in pixels
    QTest::addColumn<int>("drawn");     // size of the pixmap the button draws at that ratio
    QTest::newRow("96 dpi") << qreal(96) << qreal(1) << 20 << 20;
    // 96 times 1.5 is 144, below the switch point, so the 20-pixel list is used. An icon does not
    // enlarge its only 20-pixel image, so drawn stays 20 rather than 30.
    QTest::newRow("ratio 1.5") << qreal(96) << qreal(1.5) << 20 << 20;
    QTest::newRow("150 pixels per inch") << qreal(150) << qreal(1) << 20 << 20;
    // One pixel per inch above 150 switches to the 40-pixel list. At ratio 1, though, the button
    // still draws 20 pixels.
    QTest::newRow("151 pixels per inch") << qreal(151) << qreal(1) << 40 << 20;
    QTest::newRow("ratio 2") << qreal(96) << qreal(2) << 40 << 40;
    QTest::newRow("192 dpi, ratio 1") << qreal(192) << qreal(1) << 40 << 20;
  }
  void toolBarPictureSize() {
    QFETCH(qreal, dpi);
    QFETCH(qreal, ratio);
    QFETCH(int, physical);
    QFETCH(int, drawn);
    // The chooser takes the product, physical pixels per inch, so 192 dpi at ratio 1 and 96 dpi at
    // ratio 2 both pick 40.
    QCOMPARE(pictureListSize(dpi * ratio), physical);
    const QPixmap pm = toolBarPicture(picAdd, dpi * ratio);
    QCOMPARE(pm.size(), QSize(physical, physical));
    // Logical size stays 20 by 20, so the pixmap's ratio is physical/20; a 40-pixel picture
    // carries ratio 2.
    QCOMPARE(pm.deviceIndependentSize().toSize(), QSize(20, 20));
    QImage pixels = pm.toImage();
    // With the ratio reset, only the pixel content is compared with the plain picture of that
    // pixel size.
    pixels.setDevicePixelRatio(1);
    QCOMPARE(pixels, picture(picAdd, physical).toImage());

    TGlassButton button;
    button.setToolButtonStyle(Qt::ToolButtonIconOnly);
    button.setFixedSize(34, 34);
    // An offset of 7 centres a 20-pixel picture in a 34-pixel button: (34-20)/2 = 7.
    button.SetPictureOffset(7);
    button.SetPicture(pm);
    // The icon size follows the picture's logical size, not its pixel count.
    QCOMPARE(button.iconSize(), QSize(20, 20));
    // At the screen's ratio the button draws from a pixmap of full resolution.
    const QPixmap shown = button.icon().pixmap(button.iconSize(), ratio);
    QCOMPARE(shown.size(), QSize(drawn, drawn));

    // Painted at that ratio, the picture covers the 20 by 20 logical pixels in
    // the middle of the button and nothing beyond them.
    const auto paint = [&](TGlassButton& b) {
      // An image 34 times ratio pixels square, with the same ratio, so render paints the
      // 34-logical-pixel button at physical resolution. The transparent fill makes both renders
      // start alike.
      QImage image(QSize(34, 34) * ratio, QImage::Format_ARGB32_Premultiplied);
      image.setDevicePixelRatio(ratio);
      image.fill(Qt::transparent);
      b.render(&image);
      return image;
    };
    // The same button without a picture; any pixel that differs between the two renders belongs to
    // the picture.
    TGlassButton bare;
    bare.setToolButtonStyle(Qt::ToolButtonIconOnly);
    bare.setFixedSize(34, 34);
    const QImage with = paint(button);
    const QImage without = paint(bare);
    QRect changed;
    // The union of one-pixel rectangles grows into the bounding box of every differing pixel.
    for (int y = 0; y < with.height(); ++y)
      for (int x = 0; x < with.width(); ++x)
        if (with.pixel(x, y) != without.pixel(x, y)) changed |= QRect(x, y, 1, 1);
    // The expected area in physical pixels. At ratio 1.5 it starts at 10.5 and spans 30, and
    // toAlignedRect widens that to whole pixels: x 10, width 31.
    const QRect picturePixels = QRectF(QPointF(7, 7) * ratio, QSizeF(20, 20) * ratio).toAlignedRect();
    QVERIFY2(picturePixels.contains(changed), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                             .arg(changed.x())
                                                             .arg(changed.y())
                                                             .arg(changed.width())
                                                             .arg(changed.height())));
    // The picture must also fill more than three quarters of that width, so a tiny or blank
    // drawing fails. At ratio 2 the area is 40 wide, and the changed box must exceed 30.
    QVERIFY(changed.width() > picturePixels.width() * 3 / 4);
  }

  // The file list's last column ("Path") reaches the list's right edge, and the
  // captions keep clear of the lines between the sections.
  void fileListHeader() {
    FileListModel model;
    FileListView view;
    view.setModel(&model);
    view.resize(700, 200);
    QHeaderView* header = view.header();
    // The first four sections are fixed at 110 pixels; section 4, the last one, must stretch to
    // take the rest.
    for (int i = 0; i < 4; ++i) header->resizeSection(i, 110);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    const auto rightEdgeOfPath = [&] { return header->sectionViewportPosition(4) + header->sectionSize(4); };
    // QTRY_ waits for the header to lay out after events; the right edge of section 4 must equal
    // the viewport's width.
    QTRY_COMPARE(rightEdgeOfPath(), view.viewport()->width());
    view.resize(950, 200);
    // After the widening, the last section grows again while section 1 keeps its 110.
    QTRY_COMPARE(rightEdgeOfPath(), view.viewport()->width());
    QCOMPARE(header->sectionSize(1), 110);

    // "Size" is right-aligned, "Type" left-aligned: no caption ink within the
    // padding on either side of the line between them.
    const QImage image = header->grab().toImage();
    const QColor ink = header->palette().color(QPalette::ButtonText);
    // The start of section 2 is the boundary between sections 1 and 2.
    const int line = header->sectionViewportPosition(2);
    constexpr int pad = FileListHeader::kCaptionPadding;
    int inkNearLine = 0;
    int inkInSize = 0;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = line - 60; x < line + 60; ++x) {
        // A pixel within 60 of the ink colour on each channel counts as caption ink, which allows
        // for antialiased text.
        if (!near(image.pixelColor(x, y), ink, 60)) continue;
        // The band that must stay free of ink covers pad+1 columns left of the line and pad
        // columns from the line onward.
        if (x >= line - pad - 1 && x < line + pad) ++inkNearLine;
        if (x < line) ++inkInSize;
      }
    }
    // Guards against a hollow pass: if no caption were found at all, zero ink near the line would
    // prove nothing.
    QVERIFY(inkInSize > 10);  // the caption was found
    QCOMPARE(inkNearLine, 0);
  }

  void aboutLayout() {
    // The second argument is pixels per inch; the fixed size and positions checked below are those
    // at 96.
    Tfrm_About about(nullptr, 96);
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    QCOMPARE(about.windowTitle(), QStringLiteral("About"));
    QCOMPARE(about.size(), QSize(534, 237));
    auto label = [&](const char* name) { return about.findChild<QLabel*>(QLatin1String(name)); };
    QCOMPARE(label("lbl_BA")->text(), QStringLiteral("Halvane"));
    QCOMPARE(label("lbl_VersionNumber")->text(), QStringLiteral("Version 4.2 (64-bit)"));
    // The notice spans exactly two lines, meaning one newline.
    QCOMPARE(label("lbl_Version")->text().count(u'\n'), 1);
    QCOMPARE(label("Label1")->text(), QLatin1String(product::kWebSite));
    QCOMPARE(label("lbl_BA")->pos(), QPoint(194, 24));
    QCOMPARE(label("lbl_VersionNumber")->pos(), QPoint(194, 100));
    QCOMPARE(label("lbl_Version")->pos(), QPoint(194, 152));
    const QLabel* notice = label("lbl_Version");
    const QLabel* link = label("Label1");
    // The link sits one of its own heights below the notice's bottom, leaving a gap as tall as
    // itself, and it must still end inside the 237-pixel-high dialog.
    QCOMPARE(link->pos(), QPoint(194, notice->y() + notice->height() + link->height()));
    QVERIFY(link->geometry().bottom() < 237);
    QCOMPARE(label("Image1")->geometry(), QRect(16, 8, 160, 221));
  }

  void aboutSecondPicture_data() {
    QTest::addColumn<qreal>("ppi");
    QTest::addColumn<bool>("second");
    QTest::newRow("96") << qreal(96) << false;
    QTest::newRow("120") << qreal(120) << false;
    // 121 is the first value above 120 that shows the second picture. Either picture keeps the
    // same 160 by 221 logical size, drawn at ratio 2 or 1.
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
    // Printable keys, Enter and Esc close the dialog; function, arrow and modifier keys leave it
    // open.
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
    // keyClick sends both the press and the release to the dialog.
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
    // Only the web address keeps the dialog open; clicking it opens the address instead.
    QTest::newRow("web address") << QStringLiteral("Label1") << false;
  }
  void aboutClicks() {
    QFETCH(QString, target);
    QFETCH(bool, closes);
    // The opener is set before the dialog is built and reset to nullptr at the end, so later tests
    // do not record into urlOpened.
    Tfrm_About::setUrlOpener(recordUrl);
    urlOpened.clear();
    Tfrm_About about(nullptr, 96);
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    auto* widget = about.findChild<QWidget*>(target);
    QVERIFY(widget);
    // Clicks at (2,2) in the target's own coordinates, just inside its top-left corner.
    QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(2, 2));
    QCOMPARE(about.isVisible(), !closes);
    // A click that closes the dialog opens nothing, so urlOpened stays empty.
    QCOMPARE(urlOpened, closes ? QString() : QLatin1String(product::kWebSite));
    Tfrm_About::setUrlOpener(nullptr);
  }

  // --- the look after switching the theme while windows are open ---------

 private:
  // A main window started with the dark theme ticked or not in its settings.
  std::unique_ptr<Tfrm_Main> startWindow(bool dark) {
    // startLight must come first: it sets APPDATA, which is how these tests keep the settings file
    // inside settings_.
    QDir().mkpath(settingsFolder());
    QFile ini(settingsFile());
    // Truncating replaces any settings an earlier window saved. Returning nullptr on any failure
    // lets callers fail with QVERIFY.
    if (!ini.open(QIODevice::WriteOnly | QIODevice::Truncate)) return nullptr;
    // The Dark key under [Settings] decides which theme the window starts with.
    ini.write(dark ? "[Settings]\r\nDark=1\r\n" : "[Settings]\r\nDark=0\r\n");
    ini.close();
    // The window is given ownership of an in-memory secret store.
    auto w = std::make_unique<Tfrm_Main>(std::make_unique<MemorySecretStore>());
    w->show();
    if (!QTest::qWaitForWindowExposed(w.get())) return nullptr;
    return w;
  }

  // Settings in a folder of their own, the shipped dark style, the system
  // look; the system look again when the returned guard goes.
  [[nodiscard]] auto startLight() {
    // qputenv changes the environment for the whole process, which is why every later window of
    // this test reads its settings from settings_.
    qputenv("APPDATA", settings_.path().toUtf8());
    ThemeManager::instance().setStyleFilePath(QStringLiteral(HALVANE_SOURCE_DIR "/src/app/resources/Dark.vsf"));
    // Forces the system look now, so each test starts light whatever the previous one left.
    ThemeManager::instance().activateSystem();
    // The guard is [[nodiscard]], so the caller must hold it; when it leaves scope the system look
    // returns, even after a failed QVERIFY.
    return qScopeGuard([] { ThemeManager::instance().activateSystem(); });
  }

  static void switchTheme(Tfrm_Main& w, bool dark) {
    // trigger toggles the checkable action and runs its handler, as a user's click would. Acting
    // only when the state differs makes repeated calls harmless.
    if (w.Darktheme1->isChecked() != dark) w.Darktheme1->trigger();
  }

  // Names a widget by its ancestors' and its own class, name and place among
  // the siblings of that class and name.
  static QString pathOf(const QWidget* w, const QWidget* top) {
    QStringList parts;
    for (; w && w != top; w = w->parentWidget()) {
      // Counts earlier direct siblings of the same class and name, so the third unnamed QLabel
      // under one parent gets [2]. This keeps paths unique and equal between two windows built
      // alike.
      int index = 0;
      if (const QWidget* parent = w->parentWidget()) {
        for (const QWidget* sibling : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
          if (sibling == w) break;
          if (sibling->metaObject() == w->metaObject() && sibling->objectName() == w->objectName()) ++index;
        }
      }
      // Each step reads class#name[index], from the child of top downward. The loop stops at top,
      // so top itself gets an empty path.
      parts.prepend(
          QStringLiteral("%1#%2[%3]").arg(QLatin1String(w->metaObject()->className()), w->objectName()).arg(index));
    }
    return parts.join(u'/');
  }

  // What each widget of a window shows: its palette in every state, a tool bar
  // button's colours, a thin line's colour.
  static QMap<QString, QString> lookOf(QWidget* window) {
    // Seven roles in three groups give 21 colour names per widget.
    const QPalette::ColorRole roles[] = {QPalette::Window, QPalette::WindowText, QPalette::Base,     QPalette::Text,
                                         QPalette::Button, QPalette::ButtonText, QPalette::Highlight};
    QWidgetList widgets{window};
    widgets += window->findChildren<QWidget*>();
    QMap<QString, QString> look;
    for (QWidget* w : widgets) {
      QString colours;
      const QPalette p = w->palette();
      for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        for (QPalette::ColorRole role : roles) colours += QLatin1Char(' ') + p.color(group, role).name();
      if (auto* b = qobject_cast<TGlassButton*>(w)) {
        // With no valid FontColor, the caption is compared by the active WindowText that the
        // palette gives it.
        const QColor caption =
            b->FontColor().isValid() ? b->FontColor() : p.color(QPalette::Active, QPalette::WindowText);
        colours += QStringLiteral(" button %1 %2 %3 %4")
                       .arg(b->Color().name(), b->ColorFrame().name(), b->ColorDown().name(), caption.name());
      }
      // Only plain QFrame objects (exact meta-object, so not subclasses such as QLabel) with a
      // one-pixel maximum width or height count as thin lines.
      if (w->metaObject() == &QFrame::staticMetaObject && (w->maximumWidth() == 1 || w->maximumHeight() == 1))
        colours += QStringLiteral(" line ") + lineColour(w).name();
      look.insert(pathOf(w, window), colours);
    }
    return look;
  }

  static QColor lineColour(QWidget* line) {
    // Renders only the top-left pixel, onto magenta, so a line that paints nothing reads as
    // magenta.
    QImage pixel(1, 1, QImage::Format_RGB32);
    pixel.fill(Qt::magenta);
    line->render(&pixel, QPoint(), QRegion(0, 0, 1, 1), QWidget::DrawChildren);
    return pixel.pixelColor(0, 0);
  }

  // The first widget of `expected` that looks different in `actual`, or
  // nothing. Widgets made later on demand (a combo box's list) are not compared.
  static QString firstDifference(const QMap<QString, QString>& actual, const QMap<QString, QString>& expected) {
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
      // A widget absent from actual reads as " missing", which no colour string equals. Widgets
      // found only in actual are ignored, since the loop runs over expected.
      const QString got = actual.value(it.key(), QStringLiteral(" missing"));
      if (got != it.value())
        return QStringLiteral("\n  %1\n  got:     %2\n  expected:%3").arg(it.key(), got, it.value());
    }
    return {};
  }

  // The strongest step in grey between the control's frame (or indicator) and
  // the window around it, as drawn on its parent.
  static int frameContrast(QWidget* control) {
    QRect area = control->rect();
    // For a check box or radio button only the indicator rectangle is measured, not the text
    // beside it.
    if (auto* button = qobject_cast<QAbstractButton*>(control)) {
      QStyleOptionButton option;
      option.initFrom(button);
      const bool radio = qobject_cast<QRadioButton*>(control) != nullptr;
      area = control->style()->subElementRect(radio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator,
                                              &option, control);
    }
    QWidget* parent = control->parentWidget();
    // Grabs from the parent, with area moved into the parent's coordinates, so the background
    // around the control is included.
    const QImage image = parent->grab(area.translated(control->pos())).toImage();
    // The result is the largest grey difference from the window; a window grey of 240 and a frame
    // pixel of 160 give 80.
    const int window = qGray(parent->palette().color(QPalette::Window).rgb());
    int strongest = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) strongest = std::max(strongest, qAbs(qGray(image.pixel(x, y)) - window));
    return strongest;
  }

  // Holds the settings for the theme tests for the test object's lifetime; each startWindow
  // rewrites the ini file within it.
  QTemporaryDir settings_;

 private slots:
  // Switching the theme while the window is open gives every widget the look
  // it has when the program starts in that theme, both ways, and so does
  // "Restore default settings" from the dark theme.
  void themeSwitchLooksAsStartedInThatTheme() {
    // Kept in a named variable so the system look returns when the test ends.
    const auto lightAfter = startLight();
    auto light = startWindow(false);
    QVERIFY(light);
    const auto startedLight = lookOf(light.get());

    // The look is recorded while dark, before switching back, for comparison with a window that
    // starts dark.
    switchTheme(*light, true);
    QVERIFY(ThemeManager::instance().darkActive());
    const auto switchedDark = lookOf(light.get());
    switchTheme(*light, false);
    QString diff = firstDifference(lookOf(light.get()), startedLight);
    QVERIFY2(diff.isEmpty(), qPrintable(QStringLiteral("switched back to light:") + diff));

    // The first window is still open. The second reads Dark=1 and must turn on dark itself.
    auto dark = startWindow(true);  // the program is light at this moment, as at a real start
    QVERIFY(dark);
    QVERIFY(ThemeManager::instance().darkActive());
    const auto startedDark = lookOf(dark.get());
    // Guards against a hollow pass if turning on the theme changed nothing visible.
    QVERIFY(startedDark != startedLight);
    // The look of the first window, switched to dark, is compared with the second window, which
    // started dark; paths match because both are Tfrm_Main windows built alike.
    diff = firstDifference(switchedDark, startedDark);
    QVERIFY2(diff.isEmpty(), qPrintable(QStringLiteral("switched to dark:") + diff));

    switchTheme(*dark, false);
    diff = firstDifference(lookOf(dark.get()), startedLight);
    QVERIFY2(diff.isEmpty(), qPrintable(QStringLiteral("started dark, switched to light:") + diff));
    switchTheme(*dark, true);
    diff = firstDifference(lookOf(dark.get()), startedDark);
    QVERIFY2(diff.isEmpty(), qPrintable(QStringLiteral("switched to dark again:") + diff));

    // Test mode makes the confirmation return the preset Yes without showing a dialog.
    MessageBox::setTestMode(true);
    MessageBox::setNextAnswer(QMessageBox::Yes);  // the question before restoring
    dark->Restoredefaultsettings1Click();
    // Restoring the defaults must untick the dark theme and bring back the light look.
    QVERIFY(!dark->Darktheme1->isChecked());
    diff = firstDifference(lookOf(dark.get()), startedLight);
    QVERIFY2(diff.isEmpty(), qPrintable(QStringLiteral("after restoring the defaults:") + diff));
  }

  // The thin lines keep their light colours in the light theme; in the dark
  // one they are quiet lines on the dark window, not the light ones.
  void toolBarLinesFollowTheTheme() {
    const auto lightAfter = startLight();
    auto w = startWindow(false);
    QVERIFY(w);
    QFrame* under = nullptr;
    QFrame* between = nullptr;
    // Keeps the last plain QFrame found with a one-pixel height (under) and with a one-pixel width
    // (between).
    for (QFrame* f : w->tab_Files->findChildren<QFrame*>()) {
      if (f->metaObject() != &QFrame::staticMetaObject) continue;
      if (f->maximumHeight() == 1) under = f;
      if (f->maximumWidth() == 1) between = f;
    }
    QVERIFY(under && between);
    // The light theme's colours are checked exactly.
    QCOMPARE(lineColour(between), QColor(226, 227, 228));
    QCOMPARE(lineColour(under), QColor(217, 217, 217));

    switchTheme(*w, true);
    const QColor window = QApplication::palette().color(QPalette::Window);
    for (QFrame* line : {between, under}) {
      // The grey step must be at least 8, so the line stays visible, and at most 60, so it stays
      // quiet. A window grey of 32 and a line grey of 50 give 18, which passes.
      const int step = qAbs(qGray(lineColour(line).rgb()) - qGray(window.rgb()));
      QVERIFY2(step >= 8 && step <= 60, qPrintable(QString::number(step)));
    }
  }

  // Unticked check boxes and radio buttons and an empty password field stand
  // out from the window around them in both themes.
  void controlsStandOutInBothThemes_data() {
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QString>("control");
    // Three controls in each of two themes give six rows.
    for (bool dark : {false, true}) {
      const char* theme = dark ? "dark" : "light";
      QTest::addRow("%s check box", theme) << dark << QStringLiteral("chk_Scrollbar");
      QTest::addRow("%s radio button", theme) << dark << QStringLiteral("radio_Same");
      QTest::addRow("%s password field", theme) << dark << QStringLiteral("txt_PWD");
    }
  }
  void controlsStandOutInBothThemes() {
    QFETCH(bool, dark);
    QFETCH(QString, control);
    const auto lightAfter = startLight();
    auto w = startWindow(dark);
    QVERIFY(w);
    QCOMPARE(ThemeManager::instance().darkActive(), dark);
    // Shows the settings page so its controls are laid out and visible before they are grabbed.
    w->pc_Layout->setCurrentWidget(w->TabSheet1);
    QTRY_VERIFY(w->TabSheet1->chk_Scrollbar->isVisible());
    // Removes the focus from the password field so no focus frame adds to the contrast being
    // measured.
    w->txt_PWD->clearFocus();
    auto* widget = w->findChild<QWidget*>(control);
    QVERIFY(widget);
    QVERIFY(!widget->hasFocus());
    const int contrast = frameContrast(widget);
    // 40 grey levels is the least contrast accepted for an unticked or empty control.
    QVERIFY2(contrast >= 40, qPrintable(QString::number(contrast)));
  }

 private:
  // Holds the style files written by the first tests.
  QTemporaryDir dir_;
};

// QTEST_MAIN creates a QApplication, which these tests need because they build and paint widgets.
QTEST_MAIN(AppearanceTest)
#include "appearance_test.moc"
