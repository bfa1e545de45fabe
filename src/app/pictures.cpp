/*
 * Draws the program's pictures in code rather than loading them. Each tool-bar picture is a small
 * painting routine on a 20 by 20 grid, and `entry` looks it up by index and pixel size. `picture`
 * scales the routine to that size and caches the result by name and size. `toolBarPicture` picks
 * the size from the screen's density, and `productPicture` composes the product's mark with a glow
 * and rows of bars. `applicationIcon` is the one function that reads the linked resources instead
 * of drawing.
 */
#include "app/pictures.h"

#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>
#include <QRadialGradient>
#include <QScreen>

#include <array>
#include <cmath>
#include <numbers>

// The resources live in a static library: refer to them so that the linker
// keeps them. Q_INIT_RESOURCE has to be used outside any namespace.
static void initHalvaneResources() { Q_INIT_RESOURCE(halvane); }

namespace halvane {

namespace {

// The pictures are drawn on a 20 by 20 grid and scaled to the size asked for.
using Draw = void (*)(QPainter&);

// Round joins and caps, so thick strokes end softly at the small sizes these pictures are shown
// at.
QPen outline(const char* colour, qreal width = 1.0) {
  QPen pen{QColor(QLatin1String(colour)), width};
  pen.setJoinStyle(Qt::RoundJoin);
  pen.setCapStyle(Qt::RoundCap);
  return pen;
}

QBrush fill(const char* colour) { return QBrush(QColor(QLatin1String(colour))); }

void drawPadlock(QPainter& p) {
  QPainterPath shackle;
  shackle.moveTo(6.5, 9.5);
  shackle.lineTo(6.5, 6.5);
  // The arc's box spans x 6.5 to 13.5 and y 3 to 10, so it starts at the left point (6.5, 6.5)
  // reached by the line before it. Sweeping -180 degrees from there goes over the top and ends at
  // (13.5, 6.5), above the line down to the body.
  shackle.arcTo(QRectF(6.5, 3.0, 7.0, 7.0), 180.0, -180.0);
  shackle.lineTo(13.5, 9.5);
  p.setPen(outline("#6b7785", 2.2));
  p.setBrush(Qt::NoBrush);
  p.drawPath(shackle);

  p.setPen(outline("#b7791f"));
  p.setBrush(fill("#eaaa3c"));
  p.drawRoundedRect(QRectF(4.0, 9.0, 12.0, 9.0), 1.5, 1.5);
  p.setPen(Qt::NoPen);
  p.setBrush(fill("#7a4e12"));
  p.drawEllipse(QPointF(10.0, 12.6), 1.4, 1.4);
  p.drawRect(QRectF(9.4, 12.8, 1.2, 2.8));
}

void drawKey(QPainter& p) {
  QPainterPath key;
  // With odd-even filling, the smaller circle inside the bow is cut out as the key's ring hole
  // before the blade and teeth are merged in.
  key.setFillRule(Qt::OddEvenFill);
  key.addEllipse(QPointF(6.0, 10.0), 4.2, 4.2);
  key.addEllipse(QPointF(5.2, 10.0), 1.5, 1.5);
  QPainterPath blade;
  blade.addRect(QRectF(9.6, 8.9, 8.6, 2.2));
  blade.addRect(QRectF(13.6, 11.0, 1.7, 2.9));
  blade.addRect(QRectF(16.4, 11.0, 1.8, 2.2));
  key = key.united(blade);
  p.setPen(outline("#a8741a"));
  p.setBrush(fill("#e3a928"));
  p.drawPath(key);
}

void drawAdd(QPainter& p) {
  p.setPen(outline("#2d7a39"));
  p.setBrush(fill("#40a34f"));
  p.drawEllipse(QPointF(10.0, 10.0), 8.0, 8.0);
  p.setPen(outline("#ffffff", 2.4));
  p.drawLine(QPointF(10.0, 5.8), QPointF(10.0, 14.2));
  p.drawLine(QPointF(5.8, 10.0), QPointF(14.2, 10.0));
}

void drawClipboard(QPainter& p) {
  p.setPen(outline("#7e5328"));
  p.setBrush(fill("#b07a45"));
  p.drawRoundedRect(QRectF(3.5, 3.0, 13.0, 16.0), 1.5, 1.5);
  p.setPen(Qt::NoPen);
  p.setBrush(fill("#ffffff"));
  p.drawRect(QRectF(5.5, 5.5, 9.0, 11.5));
  p.setPen(outline("#9aa5b1", 1.0));
  for (qreal y : {9.0, 11.5, 14.0}) p.drawLine(QPointF(7.0, y), QPointF(13.0, y));
  p.setPen(outline("#5d6874"));
  p.setBrush(fill("#a9b4bf"));
  p.drawRoundedRect(QRectF(7.0, 1.5, 6.0, 3.5), 1.0, 1.0);
}

void drawCalc(QPainter& p) {
  p.setPen(outline("#3e4a57"));
  p.setBrush(fill("#5d6d7e"));
  p.drawRoundedRect(QRectF(4.0, 1.5, 12.0, 17.0), 1.5, 1.5);
  p.setPen(Qt::NoPen);
  p.setBrush(fill("#cfe9d6"));
  p.drawRect(QRectF(5.5, 3.0, 9.0, 4.0));
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      p.setBrush(fill(row == 2 && col == 2 ? "#f08a3c" : "#e8ecef"));
      p.drawRect(QRectF(5.5 + col * 3.25, 9.0 + row * 3.0, 2.5, 2.0));
    }
  }
}

QPainterPath gear(QPointF centre, qreal outer, qreal inner, int teeth, qreal hole) {
  QPainterPath path;
  path.setFillRule(Qt::OddEvenFill);
  // One tooth per step of the full turn: with 8 teeth, step is pi/4, about 0.785 radians.
  const qreal step = 2.0 * std::numbers::pi / teeth;
  for (int i = 0; i < teeth; ++i) {
    const qreal a = i * step;
    // Each tooth is four points: at ±0.30 of a step on the inner radius, the root, and at ±0.17 on
    // the outer radius, the tip. This makes teeth narrower at the top than at the base.
    const std::array<std::pair<qreal, qreal>, 4> corners{
        {{a - step * 0.30, inner}, {a - step * 0.17, outer}, {a + step * 0.17, outer}, {a + step * 0.30, inner}}};
    for (const auto& [angle, r] : corners) {
      const QPointF pt(centre.x() + r * std::cos(angle), centre.y() + r * std::sin(angle));
      // The very first corner starts the path; every later one, across all teeth, joins it into
      // one closed outline.
      if (path.elementCount() == 0) {
        path.moveTo(pt);
      } else {
        path.lineTo(pt);
      }
    }
  }
  path.closeSubpath();
  // The fill is odd-even, so this circle becomes the gear's axle hole instead of being painted
  // over.
  path.addEllipse(centre, hole, hole);
  return path;
}

void drawGears(QPainter& p) {
  p.setPen(outline("#4f5b66"));
  p.setBrush(fill("#7a8794"));
  p.drawPath(gear({7.8, 8.2}, 6.6, 4.9, 8, 2.0));
  p.setPen(outline("#5f6b76"));
  p.setBrush(fill("#a9b4bf"));
  p.drawPath(gear({14.6, 14.6}, 4.4, 3.2, 6, 1.3));
}

void drawDelete(QPainter& p) {
  // Each cross is drawn twice, first wide and dark, then narrower and bright on top, so the dark
  // pass shows as a border around the bright one.
  for (auto [colour, width] : {std::pair{"#a32d26", 4.4}, std::pair{"#e2544a", 2.6}}) {
    p.setPen(outline(colour, width));
    p.drawLine(QPointF(5.0, 5.0), QPointF(15.0, 15.0));
    p.drawLine(QPointF(15.0, 5.0), QPointF(5.0, 15.0));
  }
}

void drawClipboardCopy(QPainter& p) {
  p.setPen(outline("#4b7dbf"));
  p.setBrush(fill("#ffffff"));
  p.drawRect(QRectF(2.5, 2.5, 10.0, 12.0));
  p.setBrush(fill("#eaf2fc"));
  p.drawRect(QRectF(7.5, 6.5, 10.0, 11.5));
  p.setPen(outline("#8fb3df"));
  for (qreal y : {10.0, 12.5, 15.0}) p.drawLine(QPointF(9.5, y), QPointF(15.5, y));
}

void drawToolEraser(QPainter& p) {
  // The eraser is drawn in a rotated frame; restore returns to the plain grid, so the line under
  // it stays level.
  p.save();
  p.translate(10.0, 9.0);
  p.rotate(-40.0);
  p.setPen(outline("#b94f69"));
  p.setBrush(fill("#f07c98"));
  p.drawRoundedRect(QRectF(-7.5, -3.2, 15.0, 6.4), 1.2, 1.2);
  p.setPen(outline("#2f5a9a"));
  p.setBrush(fill("#4f7fc9"));
  p.drawRoundedRect(QRectF(0.0, -3.2, 7.5, 6.4), 1.2, 1.2);
  p.restore();
  p.setPen(outline("#9aa5b1"));
  p.drawLine(QPointF(3.0, 18.0), QPointF(11.0, 18.0));
}

QPainterPath shield() {
  QPainterPath path;
  path.moveTo(10.0, 1.5);
  path.lineTo(17.0, 4.3);
  path.lineTo(17.0, 9.5);
  path.cubicTo(17.0, 14.0, 13.8, 16.9, 10.0, 18.6);
  path.cubicTo(6.2, 16.9, 3.0, 14.0, 3.0, 9.5);
  path.lineTo(3.0, 4.3);
  path.closeSubpath();
  return path;
}

void drawSecureOk(QPainter& p) {
  p.setPen(outline("#2a7436"));
  p.setBrush(fill("#3a9a4a"));
  p.drawPath(shield());
  p.setPen(outline("#ffffff", 2.0));
  p.setBrush(Qt::NoBrush);
  p.drawPolyline(QPolygonF({QPointF(6.6, 10.0), QPointF(9.0, 12.5), QPointF(13.6, 7.3)}));
}

void drawSecureErr(QPainter& p) {
  p.setPen(outline("#9e2e27"));
  p.setBrush(fill("#d0443a"));
  p.drawPath(shield());
  p.setPen(outline("#ffffff", 2.0));
  p.drawLine(QPointF(7.4, 7.0), QPointF(12.6, 12.2));
  p.drawLine(QPointF(12.6, 7.0), QPointF(7.4, 12.2));
}

struct Entry {
  QLatin1String name;
  Draw draw;
};

const std::array<Entry, kPictureCount> kSmall{{
    {QLatin1String("padlock"), drawPadlock},
    {QLatin1String("key"), drawKey},
    {QLatin1String("add"), drawAdd},
    {QLatin1String("clipboard"), drawClipboard},
    {QLatin1String("calc"), drawCalc},
    {QLatin1String("gears"), drawGears},
    {QLatin1String("delete"), drawDelete},
    {QLatin1String("clipboard_copy"), drawClipboardCopy},
    {QLatin1String("tool_eraser"), drawToolEraser},
}};
const std::array<Entry, 2> kLargeFirst{{
    {QLatin1String("secure_ok"), drawSecureOk},
    {QLatin1String("secure_err"), drawSecureErr},
}};

// Out-of-range indexes give null. At exactly 40 pixels, indexes 0 and 1 give the shield pictures
// instead of the padlock and key. For example, entry(1, 40) is "secure_err" while entry(1, 20) is
// "key". Every other index or size uses kSmall.
const Entry* entry(int index, int size) {
  if (index < 0 || index >= kPictureCount) return nullptr;
  if (size == 40 && index < int(kLargeFirst.size())) return &kLargeFirst[std::size_t(index)];
  return &kSmall[std::size_t(index)];
}

// The product's mark: a blue tile with a white padlock whose right half is
// shaded, drawn into `area`.
void drawMark(QPainter& p, const QRectF& area) {
  // Scaling by the area's size lets the mark be drawn in unit coordinates, 0 to 1 on both axes, at
  // any size.
  p.save();
  p.translate(area.topLeft());
  p.scale(area.width(), area.height());
  QLinearGradient tile(0, 0, 0, 1);
  tile.setColorAt(0, QColor(0x3c, 0x86, 0xd6));
  tile.setColorAt(1, QColor(0x1e, 0x4f, 0x8f));
  p.setPen(Qt::NoPen);
  p.setBrush(tile);
  p.drawRoundedRect(QRectF(0, 0, 1, 1), 0.22, 0.22);

  QPainterPath shackle;
  shackle.moveTo(0.34, 0.47);
  shackle.lineTo(0.34, 0.38);
  shackle.arcTo(QRectF(0.34, 0.22, 0.32, 0.32), 180.0, -180.0);
  shackle.lineTo(0.66, 0.47);
  QPen pen(Qt::white, 0.075);
  pen.setCapStyle(Qt::FlatCap);
  p.setPen(pen);
  p.setBrush(Qt::NoBrush);
  p.drawPath(shackle);

  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  p.drawRoundedRect(QRectF(0.24, 0.45, 0.52, 0.34), 0.06, 0.06);
  p.setBrush(QColor(0xc8, 0xdd, 0xf5));
  // This square-edged strip covers the left rounded corners of the next rectangle. Together they
  // shade the right half with a straight edge at the middle and rounded corners on the outside.
  p.drawRect(QRectF(0.5, 0.45, 0.26 - 0.06, 0.34));
  p.drawRoundedRect(QRectF(0.5, 0.45, 0.26, 0.34), 0.06, 0.06);
  p.setBrush(QColor(0x1e, 0x4f, 0x8f));
  p.drawEllipse(QPointF(0.5, 0.585), 0.045, 0.045);
  p.drawRect(QRectF(0.485, 0.6, 0.03, 0.1));
  p.restore();
}

}  // namespace

// Follows the same size rule as entry, so the name at size 40 can differ from the name at other
// sizes.
QString pictureName(int index, int size) {
  const Entry* e = entry(index, size);
  return e ? QString(e->name) : QString();
}

QPixmap picture(int index, int size) {
  const Entry* e = entry(index, size);
  if (!e || size <= 0) return {};
  // The key holds both the name and the size, so the 40-pixel shield and the 20-pixel padlock are
  // cached apart. If the cache drops an entry, it is drawn again.
  const QString key = QStringLiteral("halvane/picture/%1/%2").arg(e->name).arg(size);
  QPixmap pm;
  if (QPixmapCache::find(key, &pm)) return pm;

  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  {
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The grid is 20 units wide, so a 40-pixel picture is drawn at scale 2.
    p.scale(size / 20.0, size / 20.0);
    e->draw(p);
  }
  pm = QPixmap::fromImage(image);
  QPixmapCache::insert(key, pm);
  return pm;
}

int pictureListSize(qreal pixelsPerInch) { return pixelsPerInch > 150 ? 40 : kToolBarPictureSize; }

QPixmap toolBarPicture(int index, qreal pixelsPerInch) {
  const int size = pictureListSize(pixelsPerInch);
  QPixmap pm = picture(index, size);
  // The ratio keeps the picture's logical size at kToolBarPictureSize. A 40-pixel picture is
  // therefore shown at that size, with more detail, instead of looking larger.
  if (!pm.isNull()) pm.setDevicePixelRatio(qreal(size) / kToolBarPictureSize);
  return pm;
}

QPixmap productPicture(bool highDpi) {
  constexpr int kWidth = 160;
  constexpr int kHeight = 221;
  // With highDpi the image is 320 by 442 pixels. The ratio set at the end keeps its logical size
  // at 160 by 221. The result is not cached.
  const int scale = highDpi ? 2 : 1;
  QImage image(kWidth * scale, kHeight * scale, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  {
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scale, scale);

    // A soft glow behind the mark, fading into the box's dark panel.
    QRadialGradient glow(QPointF(80, 92), 78);
    glow.setColorAt(0, QColor(60, 134, 214, 90));
    glow.setColorAt(1, QColor(60, 134, 214, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(QPointF(80, 92), 78, 78);

    drawMark(p, QRectF(28, 40, 104, 104));

    // Rows of "cipher text" under the mark.
    const std::array<std::array<int, 4>, 3> rows{{{18, 30, 12, 24}, {26, 14, 30, 10}, {12, 22, 18, 28}}};
    // Each row starts at x 28 and moves right by a bar's width plus 6. Rows sit 12 apart from y
    // 166, and their alpha falls 150, 110, 70, so the lower rows fade.
    for (std::size_t r = 0; r < rows.size(); ++r) {
      qreal x = 28;
      const qreal y = 166 + qreal(r) * 12;
      for (int w : rows[r]) {
        p.setBrush(QColor(132, 183, 234, 150 - int(r) * 40));
        p.drawRoundedRect(QRectF(x, y, w, 5), 2.5, 2.5);
        x += w + 6;
      }
    }
  }
  QPixmap pm = QPixmap::fromImage(image);
  pm.setDevicePixelRatio(scale);
  return pm;
}

QIcon applicationIcon() {
  // Exported once from drawMark() at these sizes; kept as files so that
  // desktops can be given the same icon.
  static const bool loaded = (initHalvaneResources(), true);
  Q_UNUSED(loaded);
  QIcon icon;
  for (int size : {16, 32, 48, 256}) icon.addFile(QStringLiteral(":/halvane/icons/halvane-%1.png").arg(size));
  return icon;
}

// With no primary screen, 96 is used. Otherwise logical DPI times the device ratio: 96 times 2
// gives 192, above 150, so pictureListSize picks the 40-pixel set.
qreal screenPixelsPerInch() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return 96.0;
  return screen->logicalDotsPerInch() * screen->devicePixelRatio();
}

}  // namespace halvane
