#include "app/theme.h"

#include "core/app_paths.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPalette>
#include <QStyle>
#include <QWidget>

#include <array>

namespace halvane {

namespace {

// First line of every style file; the number is the format's version.
constexpr QLatin1String kMagic("HalvaneStyle 1");
// A style file is a handful of short lines; anything larger is not one.
constexpr qint64 kMaxStyleFileSize = 64 * 1024;

struct ColourKey {
  QLatin1String key;
  QColor StyleFile::*member;
};

// Every colour a style file must give, under its key.
const std::array<ColourKey, 11> kColourKeys{{
    {QLatin1String("Window"), &StyleFile::window},
    {QLatin1String("WindowText"), &StyleFile::windowText},
    {QLatin1String("Base"), &StyleFile::base},
    {QLatin1String("Text"), &StyleFile::text},
    {QLatin1String("Button"), &StyleFile::button},
    {QLatin1String("ButtonText"), &StyleFile::buttonText},
    {QLatin1String("Highlight"), &StyleFile::highlight},
    {QLatin1String("HighlightedText"), &StyleFile::highlightedText},
    {QLatin1String("scButtonHot"), &StyleFile::buttonHot},
    {QLatin1String("scButtonFocused"), &StyleFile::buttonFocused},
    {QLatin1String("scButtonPressed"), &StyleFile::buttonPressed},
}};

// "#rrggbb" only: a style file names no colours by word and carries no alpha.
std::optional<QColor> parseColour(QStringView value) {
  if (value.size() != 7 || value[0] != u'#') return std::nullopt;
  uint rgb = 0;
  for (QChar c : value.mid(1)) {
    const char16_t u = c.unicode();
    uint digit = 0;
    if (u >= u'0' && u <= u'9') {
      digit = u - u'0';
    } else if (u >= u'a' && u <= u'f') {
      digit = u - u'a' + 10;
    } else if (u >= u'A' && u <= u'F') {
      digit = u - u'A' + 10;
    } else {
      return std::nullopt;
    }
    rgb = rgb << 4 | digit;
  }
  return QColor::fromRgb(QRgb(rgb));
}

QPalette buildPalette(const StyleFile& s) {
  QPalette p;
  const QColor light = s.button.lighter(140);
  const QColor dark = s.button.darker(160);
  p.setColorGroup(QPalette::All,
                  /*windowText*/ s.windowText, /*button*/ s.button, light, dark, /*mid*/ s.button.darker(120),
                  /*text*/ s.text, /*bright_text*/ QColor(Qt::white), /*base*/ s.base, /*window*/ s.window);
  p.setColor(QPalette::All, QPalette::ButtonText, s.buttonText);
  p.setColor(QPalette::All, QPalette::Midlight, s.button.lighter(120));
  p.setColor(QPalette::All, QPalette::Shadow, QColor(0, 0, 0));
  p.setColor(QPalette::All, QPalette::AlternateBase, blend(s.base, s.window, 0.5));
  p.setColor(QPalette::All, QPalette::Highlight, s.highlight);
  p.setColor(QPalette::All, QPalette::HighlightedText, s.highlightedText);
  p.setColor(QPalette::All, QPalette::ToolTipBase, s.window);
  p.setColor(QPalette::All, QPalette::ToolTipText, s.windowText);
  p.setColor(QPalette::All, QPalette::PlaceholderText, blend(s.text, s.base, 0.45));
  p.setColor(QPalette::All, QPalette::Link, s.highlight.lighter(140));
  p.setColor(QPalette::All, QPalette::LinkVisited, s.highlight.lighter(110));

  // Disabled controls: their text fades towards the background they sit on.
  p.setColor(QPalette::Disabled, QPalette::WindowText, blend(s.windowText, s.window, 0.55));
  p.setColor(QPalette::Disabled, QPalette::Text, blend(s.text, s.base, 0.55));
  p.setColor(QPalette::Disabled, QPalette::ButtonText, blend(s.buttonText, s.button, 0.55));
  p.setColor(QPalette::Disabled, QPalette::Base, s.window);
  p.setColor(QPalette::Disabled, QPalette::Highlight, blend(s.highlight, s.window, 0.6));
  p.setColor(QPalette::Disabled, QPalette::HighlightedText, blend(s.highlightedText, s.window, 0.4));
  p.setColor(QPalette::Disabled, QPalette::Light, s.button);
  return p;
}

// Fusion draws the frame of a check box, a radio button and a line edit in the
// widget's window colour made darker, which disappears on a dark window. These
// controls get a window colour from which that frame comes out as a clear
// mid-tone line around their dark field, as the light look's grey frame stands
// around a white one. None of these controls fills its background with it.
void setControlPalettes(const StyleFile& s, const QPalette& base) {
  QPalette p = base;
  const QColor frame = blend(s.window, s.windowText, 0.4);
  p.setColor(QPalette::All, QPalette::Window, frame.lighter(140));
  p.setColor(QPalette::Disabled, QPalette::Window, blend(s.window, s.windowText, 0.25).lighter(140));
  for (const char* control : {"QCheckBox", "QRadioButton", "QLineEdit"}) QApplication::setPalette(p, control);
}

// Setting the application palette does not reach every widget that exists: a
// widget with a style sheet (a tab widget whose tab bar has one counts) takes
// nothing from its parent, so it and everything below it keep the old colours,
// and a widget that had a palette of its class keeps it when those are
// dropped. A window opened afterwards has none of this: its widgets take the
// palette as they are made. So every widget resolves its palette again here;
// one that changes hands the new palette on to its children, so the order
// does not matter.
void resolveEveryWidget() {
  QEvent change(QEvent::ApplicationPaletteChange);
  const QWidgetList widgets = QApplication::allWidgets();
  for (QWidget* w : widgets) QCoreApplication::sendEvent(w, &change);
}

// The light look's thin lines, and how far each moves from the window colour
// towards the text colour in the dark look.
const QColor kSeparatorLight(226, 227, 228);
const QColor kUnderlineLight(217, 217, 217);
constexpr qreal kSeparatorWeight = 0.12;
constexpr qreal kUnderlineWeight = 0.18;

QColor lineColour(const QColor& light, qreal weight) {
  const StyleFile* dark = ThemeManager::instance().activeStyle();
  return dark ? blend(dark->window, dark->windowText, weight) : light;
}

}  // namespace

QColor blend(const QColor& from, const QColor& to, qreal t) {
  return QColor::fromRgbF(float(from.redF() + (to.redF() - from.redF()) * t),
                          float(from.greenF() + (to.greenF() - from.greenF()) * t),
                          float(from.blueF() + (to.blueF() - from.blueF()) * t));
}

QColor focusColour(const QPalette& palette) {
  return blend(palette.color(QPalette::Active, QPalette::Highlight),
               palette.color(QPalette::Active, QPalette::WindowText), 0.5);
}

namespace {

// A frame drawn over its control (a child of it, laid over the whole of it,
// blind to the mouse), shown while the control has the focus.
class FocusOutline : public QWidget {
 public:
  explicit FocusOutline(QWidget* control) : QWidget(control), control_(control) {
    setObjectName(QStringLiteral("focusOutline"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    control->installEventFilter(this);
    setVisible(control->hasFocus());
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == control_) {
      switch (event->type()) {
        case QEvent::FocusIn:
        case QEvent::FocusOut:
        case QEvent::Resize:
        case QEvent::Show:
          setGeometry(control_->rect());
          setVisible(control_->hasFocus());
          raise();
          break;
        default:
          break;
      }
    }
    return QWidget::eventFilter(watched, event);
  }
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setPen(QPen(focusColour(control_->palette()), 2.0));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(rect()).adjusted(1.0, 1.0, -1.0, -1.0));
  }

 private:
  QWidget* control_;
};

}  // namespace

void outlineFocus(QWidget* control) { new FocusOutline(control); }

QColor separatorColour() { return lineColour(kSeparatorLight, kSeparatorWeight); }
QColor underlineColour() { return lineColour(kUnderlineLight, kUnderlineWeight); }

std::optional<StyleFile> readStyleFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return std::nullopt;
  if (file.size() > kMaxStyleFileSize) return std::nullopt;
  const QString content = QString::fromUtf8(file.readAll());
  const QStringList lines = content.split(u'\n');

  if (lines.isEmpty()) return std::nullopt;
  QString first = lines.front().trimmed();
  if (first.startsWith(QChar(0xFEFF))) first.remove(0, 1);
  if (first != kMagic) return std::nullopt;

  StyleFile style;
  bool haveName = false;
  std::array<bool, kColourKeys.size()> have{};
  for (qsizetype i = 1; i < lines.size(); ++i) {
    const QString line = lines[i].trimmed();
    if (line.isEmpty() || line.startsWith(u'#') || line.startsWith(u';')) continue;
    const qsizetype eq = line.indexOf(u'=');
    if (eq <= 0) return std::nullopt;
    const QString key = line.left(eq).trimmed();
    const QString value = line.mid(eq + 1).trimmed();
    if (key == QLatin1String("Name")) {
      if (haveName || value.isEmpty()) return std::nullopt;
      style.name = value;
      haveName = true;
      continue;
    }
    // Keys this version does not know are left for later versions.
    for (std::size_t k = 0; k < kColourKeys.size(); ++k) {
      if (key != kColourKeys[k].key) continue;
      if (have[k]) return std::nullopt;
      const auto colour = parseColour(value);
      if (!colour) return std::nullopt;
      style.*kColourKeys[k].member = *colour;
      have[k] = true;
    }
  }
  if (!haveName) return std::nullopt;
  for (bool h : have) {
    if (!h) return std::nullopt;
  }
  return style;
}

ThemeManager& ThemeManager::instance() {
  static ThemeManager manager;
  return manager;
}

ThemeManager::ThemeManager() = default;

QString ThemeManager::styleFilePath() const {
  if (!path_.isEmpty()) return path_;
  return shippedFile(QStringLiteral("Dark.vsf"), QStringLiteral("../share/halvane"));
}

void ThemeManager::setStyleFilePath(const QString& path) { path_ = path; }

bool ThemeManager::activateDark() {
  const QString path = styleFilePath();
  if (!QFileInfo(path).isFile()) return false;

  // The style is registered the first time its file is read; later switches
  // to it reuse the registered colours without touching the file again.
  if (!registered_ || registeredFrom_ != path) {
    ++reads_;
    auto style = readStyleFile(path);
    if (!style) return false;
    if (!registered_ || registered_->name != style->name) registered_ = std::move(style);
    registeredFrom_ = path;
  }

  if (!systemSaved_) {
    systemStyle_ = QApplication::style()->name();
    systemPalette_ = QApplication::palette();
    systemSaved_ = true;
  }
  // The style first: setting it puts back the platform's palettes of single
  // widget classes, which the application palette then replaces.
  if (!QApplication::setStyle(QStringLiteral("Fusion"))) return false;
  active_ = registered_;
  const QPalette palette = buildPalette(*active_);
  QApplication::setPalette(palette);
  setControlPalettes(*active_, palette);
  resolveEveryWidget();
  return true;
}

void ThemeManager::activateSystem() {
  if (!active_) return;
  active_.reset();
  if (!systemSaved_) return;
  // The palette first (it drops the dark look's palettes of single widget
  // classes), then the style, which brings back the platform's own.
  QApplication::setPalette(systemPalette_);
  QApplication::setStyle(systemStyle_);
  resolveEveryWidget();
}

}  // namespace halvane
