// The small pieces the tabs are built from (see the header).
#include "app/form_parts.h"

#include "app/glass_button.h"
#include "app/pictures.h"
#include "app/theme.h"

#include <QAction>
#include <QDesktopServices>
#include <QFrame>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QUrl>

namespace halvane {

namespace {

bool openThroughDesktop(const QString& path) { return QDesktopServices::openUrl(QUrl::fromLocalFile(path)); }
bool (*g_opener)(const QString&) = &openThroughDesktop;

// A one-pixel line in the colour the active look gives it, taken when it is
// painted, so that it follows every switch of the look.
class Line : public QFrame {
 public:
  Line(QWidget* parent, bool vertical, QColor (*colour)()) : QFrame(parent), colour_(colour) {
    if (vertical)
      setFixedWidth(1);
    else
      setFixedHeight(1);
    setFrameShape(QFrame::NoFrame);
    setAttribute(Qt::WA_OpaquePaintEvent);
  }

 protected:
  void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), colour_()); }

 private:
  QColor (*colour_)();
};

}  // namespace

QFrame* separator(QWidget* parent) { return new Line(parent, true, &separatorColour); }
QFrame* underline(QWidget* parent) { return new Line(parent, false, &underlineColour); }

TGlassButton* toolButton(QWidget* parent, const char* name, const QString& caption, const QString& hint) {
  auto* b = new TGlassButton(parent);
  b->setObjectName(QLatin1String(name));
  b->setText(caption);
  b->setToolTip(hint);
  b->setFixedHeight(kToolBarHeight);
  b->setToolButtonStyle(caption.isEmpty() ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextBesideIcon);
  return b;
}

QWidget* toolBar(QWidget* parent, const QList<TGlassButton*>& buttons, const QList<int>& separatorsAfter) {
  auto* bar = new QWidget(parent);
  bar->setFixedHeight(kToolBarHeight);
  auto* h = new QHBoxLayout(bar);
  h->setContentsMargins(0, 0, 0, 0);
  h->setSpacing(0);
  for (int i = 0; i < buttons.size(); ++i) {
    buttons[i]->setParent(bar);
    h->addWidget(buttons[i]);
    if (separatorsAfter.contains(i)) h->addWidget(separator(bar));
  }
  h->addStretch(1);
  return bar;
}

void showPictures(std::initializer_list<std::pair<TGlassButton*, int>> pictures, qreal pixelsPerInch, int offset) {
  for (const auto& [button, index] : pictures) {
    button->SetPicture(toolBarPicture(index, pixelsPerInch));
    button->SetPictureOffset(offset);
  }
  // The sizes of tool bars on tabs not shown yet are kept by their layouts:
  // have them taken again.
  for (const auto& [button, index] : pictures) button->parentWidget()->updateGeometry();
}

void focusToCorrect(QWidget* field) {
  field->setFocus(Qt::OtherFocusReason);
  if (auto* edit = qobject_cast<QLineEdit*>(field)) edit->selectAll();
}

QAction* makeAction(QObject* parent, const char* name, const QString& caption, const QKeySequence& key) {
  auto* a = new QAction(caption, parent);
  a->setObjectName(QLatin1String(name));
  if (!key.isEmpty()) a->setShortcut(key);
  return a;
}

bool openWithDesktop(const QString& path) { return g_opener(path); }
void setDesktopOpener(bool (*opener)(const QString& path)) { g_opener = opener ? opener : &openThroughDesktop; }

}  // namespace halvane
