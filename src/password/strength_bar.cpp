// The strength bar and the weak-password question (see the header).
#include "password/strength_bar.h"

#include "widgets/message_box.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QLineEdit>
#include <QPainter>

#include <array>

namespace halvane {

namespace {

// With five steps, the steps span 5 × 18 + 4 × 3 = 102 pixels, and the summary starts 8 pixels
// after them.
constexpr int kStepWidth = 18;
constexpr int kStepGap = 3;
constexpr int kStepHeight = 6;
constexpr int kTextGap = 8;

// Lightness runs from 0 to 255; under 128 the dark-window colours are used.
bool darkWindow(const QPalette& palette) { return palette.color(QPalette::Window).lightness() < 128; }

// Red, orange, amber, a light green and a green; each stands out from its
// window by at least 3 to 1.
constexpr std::array<QRgb, StrengthBar::kSteps> kOnLight{0xc62828, 0xc43e00, 0x9a6200, 0x4f7f2b, 0x1b5e20};
constexpr std::array<QRgb, StrengthBar::kSteps> kOnDark{0xef5350, 0xff8a50, 0xffca28, 0x9ccc65, 0x66bb6a};

// Screen readers see the bar as a progress bar named "Password strength":
// its value the steps filled (0 to 5) and, as text, the summary; its
// description the hints.
class StrengthBarAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
 public:
  // Screen readers are told the widget is a progress bar.
  explicit StrengthBarAccessible(QWidget* w) : QAccessibleWidget(w, QAccessible::ProgressBar) {}
  // Exposes the value interface so that currentValue and the maximum and minimum are queried.
  void* interface_cast(QAccessible::InterfaceType t) override {
    return t == QAccessible::ValueInterface ? static_cast<QAccessibleValueInterface*>(this)
                                            : QAccessibleWidget::interface_cast(t);
  }
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Value) return bar()->summary();
    // The hints serve as the description only while no accessible description has been set on the
    // widget.
    if (t == QAccessible::Description && widget()->accessibleDescription().isEmpty())
      return bar()->strength().feedback.join(u' ');
    return QAccessibleWidget::text(t);
  }
  QVariant currentValue() const override { return bar()->filledSteps(); }
  // Ignored: the value follows the password only.
  void setCurrentValue(const QVariant&) override {}
  QVariant maximumValue() const override { return StrengthBar::kSteps; }
  QVariant minimumValue() const override { return 0; }
  QVariant minimumStepSize() const override { return 1; }

 private:
  // The cast holds because the factory makes this interface only for objects whose class name is
  // halvane::StrengthBar.
  const StrengthBar* bar() const { return static_cast<const StrengthBar*>(widget()); }
};

QAccessibleInterface* strengthBarFactory(const QString& className, QObject* object) {
  if (className == QLatin1String("halvane::StrengthBar") && object && object->isWidgetType())
    return new StrengthBarAccessible(static_cast<QWidget*>(object));
  // Returning nullptr for any other class lets Qt keep looking for an interface elsewhere.
  return nullptr;
}

}  // namespace

// Only this leading part is ever estimated, by both the bar and acceptWeakPassword, so the bar and
// the question agree.
QString estimatedPart(const QString& password) { return password.left(StrengthBar::kEstimatedCharacters); }

StrengthBar::StrengthBar(QWidget* parent) : QWidget(parent) {
  // Installs the factory once per process, when the first bar is built.
  static const bool installed = [] {
    QAccessible::installFactory(&strengthBarFactory);
    return true;
  }();
  Q_UNUSED(installed);
  setObjectName(QStringLiteral("bar_Strength"));
  setAccessibleName(tr("Password strength"));
  // As high as its summary needs at the width it is given (see heightForWidth).
  QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  policy.setHeightForWidth(true);
  setSizePolicy(policy);
}

void StrengthBar::watch(QLineEdit* field) {
  connect(field, &QLineEdit::textChanged, this, &StrengthBar::setPassword);
  // Estimates the text the field already holds, since textChanged fires only on later edits.
  setPassword(field->text());
}

void StrengthBar::setPassword(const QString& password) {
  const QString part = estimatedPart(password);
  // Only a hash of the estimated part is kept, not its text.
  const size_t seen = qHash(part);
  // Typing past the estimated characters changes nothing that is estimated.
  if (any_ && seen == estimated_) return;
  estimated_ = seen;
  any_ = true;
  strength_ = part.isEmpty() ? PasswordStrength{} : estimateStrength(part);
  describe();
  update();
}

// Score plus one, clamped to the step count. Score 2 fills 3 steps, and an empty summary fills
// none.
int StrengthBar::filledSteps() const {
  if (strength_.summary.isEmpty()) return 0;
  return std::clamp(strength_.score, 0, kSteps - 1) + 1;
}

void StrengthBar::describe() {
  // The summary first, for when the bar is too narrow to show it whole.
  QStringList lines;
  // The tooltip is empty while nothing is estimated.
  if (!strength_.summary.isEmpty()) lines << strength_.summary << strength_.feedback;
  setToolTip(lines.join(u'\n'));
  QAccessibleValueChangeEvent value(this, filledSteps());
  QAccessible::updateAccessibility(&value);
  QAccessibleEvent hints(this, QAccessible::DescriptionChanged);
  QAccessible::updateAccessibility(&hints);
  // The height depends on how the summary wraps, so the layout must ask again.
  updateGeometry();
}

QColor StrengthBar::stepColour(int score, const QPalette& palette) {
  const auto& colours = darkWindow(palette) ? kOnDark : kOnLight;
  return QColor(colours[static_cast<size_t>(std::clamp(score, 0, kSteps - 1))]);
}

QColor StrengthBar::emptyColour(const QPalette& palette) {
  // Halfway between the window and its text: seen on both looks, quieter
  // than any filled step.
  const QColor a = palette.color(QPalette::Window);
  const QColor b = palette.color(QPalette::WindowText);
  // Two parts window to one part text: a white window with black text gives (170, 170, 170).
  return QColor((a.red() * 2 + b.red()) / 3, (a.green() * 2 + b.green()) / 3, (a.blue() * 2 + b.blue()) / 3);
}

QSize StrengthBar::sizeHint() const {
  const int steps = kSteps * kStepWidth + (kSteps - 1) * kStepGap;
  // "M" stands in while there is no summary, so an empty bar still asks for room for text.
  const QString text = strength_.summary.isEmpty() ? QStringLiteral("M") : strength_.summary;
  return {steps + kTextGap + fontMetrics().horizontalAdvance(text), fontMetrics().height() + 2};
}

int StrengthBar::textWidth(int width) const {
  // Never below 1. For example, a 300-pixel bar with five steps leaves 300 − 110 = 190 pixels for
  // the summary.
  return std::max(1, width - (kSteps * kStepWidth + (kSteps - 1) * kStepGap + kTextGap));
}

int StrengthBar::heightForWidth(int width) const {
  const int line = fontMetrics().height() + 2;
  if (strength_.summary.isEmpty()) return line;
  const QRect wrapped =
      fontMetrics().boundingRect(QRect(0, 0, textWidth(width), 100 * line), Qt::TextWordWrap, strength_.summary);
  return std::max(line, wrapped.height() + 2);
}

QSize StrengthBar::minimumSizeHint() const {
  return {kSteps * kStepWidth + (kSteps - 1) * kStepGap, fontMetrics().height() + 2};
}

void StrengthBar::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QPalette& pal = palette();
  const int filled = filledSteps();
  // All filled steps take the colour of the score, so score 1 paints 2 steps orange.
  const QColor on = filled ? stepColour(filled - 1, pal) : QColor();
  const QColor off = emptyColour(pal);
  // The steps beside the summary's first line.
  const int y = (fontMetrics().height() + 2 - kStepHeight) / 2;
  for (int i = 0; i < kSteps; ++i) {
    // Right to left, step 0 sits at the right edge and the steps run leftwards.
    const int x = isRightToLeft() ? width() - (i + 1) * kStepWidth - i * kStepGap : i * (kStepWidth + kStepGap);
    p.fillRect(QRect(x, y, kStepWidth, kStepHeight), i < filled ? on : off);
  }
  if (strength_.summary.isEmpty()) return;
  const int left = width() - textWidth(width());
  // The text rectangle excludes the side the steps occupy.
  const QRect text = rect().adjusted(isRightToLeft() ? 0 : left, 1, isRightToLeft() ? -left : 0, 0);
  p.setPen(pal.color(QPalette::WindowText));
  p.drawText(text, Qt::AlignTop | Qt::AlignLeading | Qt::TextWordWrap, strength_.summary);
}

bool acceptWeakPassword(QWidget* owner, const QString& password) {
  const PasswordStrength strength = estimateStrength(estimatedPart(password));
  // Strong enough passwords return at once, without a question.
  if (strength.score >= kStrongEnoughScore) return true;
  // Only a Yes answer accepts the password; any other result refuses it.
  return MessageBox::show(
             owner, StrengthBar::tr("Weak password"),
             StrengthBar::tr("This password could be guessed in %1. Encrypt anyway?").arg(strength.crackTime),
             QMessageBox::Warning, QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}

}  // namespace halvane
