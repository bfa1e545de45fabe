// The password field, its eye button and the Caps Lock warning (see the header).
#include "password/password_field.h"

#include <QAccessible>
#include <QEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>

namespace halvane {

namespace {

// The keyboard's own Caps Lock state, where the platform tells it.
std::optional<bool> keyboardCapsLock();

// A colour for a warning on the window's background: dark on a light window,
// light on a dark one.
QColor warningColour(const QPalette& palette) {
  return palette.color(QPalette::Window).lightness() < 128 ? QColor(0xff, 0xb7, 0x4d) : QColor(0xa3, 0x3b, 0x00);
}

}  // namespace

// --- Caps Lock -------------------------------------------------------------

CapsLock& CapsLock::instance() {
  static CapsLock state;
  return state;
}

void CapsLock::set(std::optional<bool> state) {
  if (state == state_) return;
  state_ = state;
  emit changed(on());
}

void CapsLock::learnFrom(int key, const QString& text, Qt::KeyboardModifiers modifiers) {
  if (key == Qt::Key_CapsLock) {
    // Where the keyboard can be asked, it is asked when the key is up (the
    // lock comes off at the release); otherwise the known state turns over.
    if (!keyboardCapsLock() && state_) set(!*state_);
    return;
  }
  if (text.size() != 1) return;
  const QChar c = text.front();
  // Only letters that have two cases say anything.
  if (!c.isLetter() || c.toUpper() == c.toLower()) return;
  const bool shift = modifiers.testFlag(Qt::ShiftModifier);
  set(c.isUpper() != shift);
}

void CapsLock::query() {
  if (const std::optional<bool> asked = keyboardCapsLock()) set(asked);
}

// --- the eye -----------------------------------------------------------------

RevealButton::RevealButton(QWidget* parent) : QToolButton(parent) {
  setObjectName(QStringLiteral("btn_Reveal"));
  setCheckable(true);
  // Tab stops here; a click leaves the focus (and the caret) in the field.
  setFocusPolicy(Qt::TabFocus);
  setCursor(Qt::ArrowCursor);
  setAutoRaise(true);
}

QSize RevealButton::sizeHint() const {
  const int side = fontMetrics().height() + 6;
  return {side + 4, side};
}

void RevealButton::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const QPalette& pal = palette();
  const QRectF box = QRectF(rect()).adjusted(1, 1, -1, -1);
  if (isDown() || underMouse()) {
    QColor hover = pal.color(QPalette::Text);
    hover.setAlpha(isDown() ? 60 : 28);
    p.setPen(Qt::NoPen);
    p.setBrush(hover);
    p.drawRoundedRect(box, 3, 3);
  }
  if (hasFocus()) {
    p.setPen(QPen(pal.color(QPalette::Highlight), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(box.adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
  }
  // An eye, as wide as the button's height allows; crossed out while the
  // text is shown (the button then hides it).
  const QColor ink = isEnabled() ? pal.color(QPalette::Text) : pal.color(QPalette::Disabled, QPalette::Text);
  const qreal h = std::min(box.height(), box.width()) * 0.55;
  const qreal w = h * 1.6;
  const QPointF c = box.center();
  QPainterPath eye;
  eye.moveTo(c.x() - w / 2, c.y());
  eye.quadTo(c.x(), c.y() - h, c.x() + w / 2, c.y());
  eye.quadTo(c.x(), c.y() + h, c.x() - w / 2, c.y());
  p.setPen(QPen(ink, 1.4));
  p.setBrush(Qt::NoBrush);
  p.drawPath(eye);
  p.setBrush(ink);
  p.drawEllipse(c, h * 0.22, h * 0.22);
  if (isChecked()) {
    p.setPen(QPen(ink, 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(c.x() - w / 2, c.y() + h * 0.55), QPointF(c.x() + w / 2, c.y() - h * 0.55));
  }
}

// --- the field ---------------------------------------------------------------

PasswordField::PasswordField(QWidget* parent) : QLineEdit(parent) {
  setEchoMode(QLineEdit::Password);
  // Shown or not, the text is nothing for input methods to learn or complete.
  setInputMethodHints(Qt::ImhHiddenText | Qt::ImhSensitiveData | Qt::ImhNoPredictiveText | Qt::ImhNoAutoUppercase);
  reveal_ = new RevealButton(this);
  setTabOrder(this, reveal_);
  connect(reveal_, &QToolButton::toggled, this, &PasswordField::setTextShown);
  nameButton();
  placeButton();
}

void PasswordField::setTextShown(bool shown) {
  const bool changed = shown != isTextShown();
  setEchoMode(shown ? QLineEdit::Normal : QLineEdit::Password);
  // The hints go with the password mode: put back what it takes away.
  setInputMethodHints(Qt::ImhHiddenText | Qt::ImhSensitiveData | Qt::ImhNoPredictiveText | Qt::ImhNoAutoUppercase);
  {
    const QSignalBlocker quiet(reveal_);
    reveal_->setChecked(shown);
  }
  nameButton();
  if (changed) emit textShownChanged(shown);
}

void PasswordField::follow(PasswordField* leader) {
  following_ = true;
  reveal_->hide();
  placeButton();
  connect(leader, &PasswordField::textShownChanged, this, &PasswordField::setTextShown);
  setTextShown(leader->isTextShown());
}

void PasswordField::nameButton() {
  const QString name = isTextShown() ? tr("Hide password") : tr("Show password");
  reveal_->setAccessibleName(name);
  reveal_->setToolTip(name);
}

void PasswordField::placeButton() {
  if (following_) {
    setTextMargins(0, 0, 0, 0);
    return;
  }
  const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
  const QSize hint = reveal_->sizeHint();
  const int side = std::max(8, std::min(hint.height(), height() - 2 * frame));
  const int width = std::min(hint.width(), side + 4);
  const int x = isRightToLeft() ? frame : this->width() - frame - width;
  reveal_->setGeometry(x, (height() - side) / 2, width, side);
  if (isRightToLeft())
    setTextMargins(width, 0, 0, 0);
  else
    setTextMargins(0, 0, width, 0);
}

void PasswordField::keyPressEvent(QKeyEvent* event) {
  CapsLock::instance().learnFrom(event->key(), event->text(), event->modifiers());
  QLineEdit::keyPressEvent(event);
}

void PasswordField::keyReleaseEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_CapsLock) CapsLock::instance().query();
  QLineEdit::keyReleaseEvent(event);
}

void PasswordField::focusInEvent(QFocusEvent* event) {
  CapsLock::instance().query();
  QLineEdit::focusInEvent(event);
}

void PasswordField::resizeEvent(QResizeEvent* event) {
  QLineEdit::resizeEvent(event);
  placeButton();
}

void PasswordField::changeEvent(QEvent* event) {
  QLineEdit::changeEvent(event);
  if (event->type() == QEvent::StyleChange || event->type() == QEvent::FontChange ||
      event->type() == QEvent::LayoutDirectionChange)
    placeButton();
}

// --- the warning -------------------------------------------------------------

CapsLockWarning::CapsLockWarning(QWidget* parent) : QLabel(parent) {
  setObjectName(QStringLiteral("lbl_CapsLock"));
  setText(tr("Caps Lock is on"));
  setAccessibleName(tr("Caps Lock is on"));
  QSizePolicy keep = sizePolicy();
  keep.setRetainSizeWhenHidden(true);
  setSizePolicy(keep);
  colour();
  setVisible(false);
  connect(&CapsLock::instance(), &CapsLock::changed, this, &CapsLockWarning::refresh);
}

void CapsLockWarning::watch(PasswordField* field) {
  fields_ << field;
  field->installEventFilter(this);
  refresh();
}

bool CapsLockWarning::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
    // After the field has taken or lost the focus.
    QMetaObject::invokeMethod(this, &CapsLockWarning::refresh, Qt::QueuedConnection);
  }
  return QLabel::eventFilter(watched, event);
}

void CapsLockWarning::changeEvent(QEvent* event) {
  QLabel::changeEvent(event);
  if (event->type() == QEvent::PaletteChange) colour();
}

void CapsLockWarning::colour() {
  QPalette pal = palette();
  const QColor ink = warningColour(pal);
  if (pal.color(QPalette::WindowText) == ink) return;
  pal.setColor(QPalette::WindowText, ink);
  setPalette(pal);  // the change this raises finds the colour in place
}

void CapsLockWarning::refresh() {
  bool focused = false;
  for (const QPointer<PasswordField>& f : fields_) focused = focused || (f && f->hasFocus());
  const bool show = focused && CapsLock::instance().on();
  if (show == isVisibleTo(parentWidget())) return;
  setVisible(show);
  if (show) {
    QAccessibleEvent alert(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
  }
}

}  // namespace halvane

// The keyboard's locked modifiers, on X11 only; the X11 headers come last,
// since their macros clash with Qt's names.
#if HALVANE_HAVE_X11
#include <QtGui/qguiapplication_platform.h>

#include <X11/XKBlib.h>
#endif

namespace halvane {
namespace {

std::optional<bool> keyboardCapsLock() {
#if HALVANE_HAVE_X11
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  Display* display = x11 ? x11->display() : nullptr;
  if (!display) return std::nullopt;
  XkbStateRec state{};
  if (XkbGetState(display, XkbUseCoreKbd, &state) != Success) return std::nullopt;
  return (state.locked_mods & LockMask) != 0;
#else
  return std::nullopt;
#endif
}

}  // namespace
}  // namespace halvane
