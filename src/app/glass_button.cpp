#include "app/glass_button.h"

#include "app/theme.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace halvane {

namespace {

// How far the light top part is lifted towards white (0 to 255), and how much
// of the button's height it covers, in percent.
constexpr int kGlossyLevel = 75;
constexpr int kLightHeight = 25;
// Gap between the picture and the caption.
constexpr int kCaptionGap = 4;
// How much lighter the face is under the mouse, in percent of its value.
constexpr int kHotLift = 135;

}  // namespace

TGlassButton::TGlassButton(QWidget* parent) : QToolButton(parent) {
  setAttribute(Qt::WA_Hover);
  setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  setIconSize(QSize(20, 20));
}

void TGlassButton::SetLightColors() {
  color_ = kLightColor;
  frame_ = kLightColorFrame;
  down_ = kLightColorDown;
  update();
}

void TGlassButton::SetPicture(const QPixmap& picture) {
  setIcon(QIcon(picture));
  setIconSize(picture.deviceIndependentSize().toSize());
}

void TGlassButton::SetColor(const QColor& c) {
  color_ = c;
  update();
}

void TGlassButton::SetColorFrame(const QColor& c) {
  frame_ = c;
  update();
}

void TGlassButton::SetColorDown(const QColor& c) {
  down_ = c;
  update();
}

void TGlassButton::SetFontColor(const QColor& c) {
  text_ = c;
  update();
}

void TGlassButton::SetPictureOffset(int offset) {
  offset_ = std::max(0, offset);
  update();
}

QSize TGlassButton::sizeHint() const {
  const QFontMetrics fm = fontMetrics();
  const bool hasPicture = !icon().isNull();
  const QSize pic = hasPicture ? iconSize() : QSize(0, 0);
  const int height = std::max(pic.height(), fm.height()) + 2 * offset_;
  if (text().isEmpty()) return {std::max(pic.width() + 2 * offset_, height), height};
  const int width = offset_ + pic.width() + (hasPicture ? kCaptionGap : 0) + fm.horizontalAdvance(text()) + 2 * offset_;
  return {width, height};
}

QColor TGlassButton::HotColor() const {
  // A face near white turns white; a dark one gets 35% lighter.
  return color_.lighter(kHotLift);
}

void TGlassButton::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);

  const bool pressed = isDown() || isChecked();
  const bool hot = isEnabled() && underMouse() && !pressed;
  const QRectF face = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
  constexpr qreal radius = 2.0;
  QPainterPath outline;
  outline.addRoundedRect(face, radius, radius);

  // The face: flat in the pressed colour when down, otherwise the face colour
  // with a lighter band along the top.
  if (pressed) {
    p.fillPath(outline, down_);
  } else {
    const QColor base = hot ? HotColor() : color_;
    const qreal gloss = kGlossyLevel / 255.0;
    const qreal split = kLightHeight / 100.0;
    QLinearGradient g(face.topLeft(), face.bottomLeft());
    g.setColorAt(0.0, blend(base, Qt::white, gloss));
    g.setColorAt(split, blend(base, Qt::white, gloss * 0.6));
    g.setColorAt(std::min(1.0, split + 0.001), base);
    g.setColorAt(1.0, base.darker(104));
    p.fillPath(outline, g);
  }
  p.setPen(QPen(frame_, 1.0));
  p.setBrush(Qt::NoBrush);
  p.drawPath(outline);
  // The keyboard focus (a tool bar button takes it by Tab only): a two-pixel
  // ring just inside the frame, in both looks.
  if (hasFocus()) {
    QPainterPath ring;
    ring.addRoundedRect(face.adjusted(2.0, 2.0, -2.0, -2.0), radius, radius);
    p.setPen(QPen(focusColour(palette()), 2.0));
    p.drawPath(ring);
  }

  // The picture, left of the caption; alone it sits in the middle.
  int captionLeft = offset_;
  if (!icon().isNull()) {
    const QSize pic = iconSize();
    const QIcon::Mode mode = isEnabled() ? QIcon::Normal : QIcon::Disabled;
    const QPixmap pm = icon().pixmap(pic, devicePixelRatioF(), mode, pressed ? QIcon::On : QIcon::Off);
    const int x = text().isEmpty() ? (width() - pic.width()) / 2 : offset_;
    const int y = std::clamp(offset_, 0, std::max(0, height() - pic.height()));
    p.drawPixmap(QRect(QPoint(x, y), pic), pm);
    captionLeft = x + pic.width() + kCaptionGap;
  }

  if (!text().isEmpty()) {
    QColor ink = text_.isValid() ? text_ : palette().color(QPalette::Active, QPalette::WindowText);
    if (!isEnabled()) ink = blend(ink, pressed ? down_ : color_, 0.55);
    p.setPen(ink);
    p.setFont(font());
    const QRect area(captionLeft, 0, std::max(0, width() - captionLeft - offset_ / 2), height());
    p.drawText(area, Qt::AlignCenter | Qt::TextSingleLine | Qt::TextShowMnemonic, text());
  }
}

}  // namespace halvane
