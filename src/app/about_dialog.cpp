#include "app/about_dialog.h"

#include "app/pictures.h"
#include "core/product.h"

#include <QApplication>
#include <QDesktopServices>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QUrl>

namespace halvane {

namespace {

constexpr int kWidth = 534;
constexpr int kPanelHeight = 237;
constexpr int kTextLeft = 194;
constexpr qreal kSecondPictureAbove = 120.0;  // pixels per inch

bool openWithDesktop(const QString& url) { return QDesktopServices::openUrl(QUrl(url)); }

bool (*urlOpener)(const QString&) = openWithDesktop;

void setTextColour(QWidget* w, const QColor& c) {
  QPalette pal = w->palette();
  pal.setColor(QPalette::WindowText, c);
  w->setPalette(pal);
}

// `base` made bold and `extra` points larger (or pixels, for a font sized in pixels).
QFont boldPlus(const QFont& base, int extra) {
  QFont f = base;
  f.setBold(true);
  if (f.pointSizeF() > 0) {
    f.setPointSizeF(f.pointSizeF() + extra);
  } else if (f.pixelSize() > 0) {
    f.setPixelSize(f.pixelSize() + extra);
  }
  return f;
}

}  // namespace

bool Tfrm_About::openUrl(const QString& url) { return urlOpener(url); }

void Tfrm_About::setUrlOpener(bool (*opener)(const QString& url)) { urlOpener = opener ? opener : openWithDesktop; }

Tfrm_About::Tfrm_About(QWidget* owner, qreal pixelsPerInch) : QDialog(owner) {
  setObjectName(QStringLiteral("frm_About"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setFixedSize(kWidth, kPanelHeight);
  setFont(QApplication::font());
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, Qt::white);
  setPalette(pal);

  Panel3 = new QWidget(this);
  Panel3->setObjectName(QStringLiteral("Panel3"));
  Panel3->setGeometry(0, 0, kWidth, kPanelHeight);
  Panel3->setAutoFillBackground(true);
  QPalette panelPal = Panel3->palette();
  panelPal.setColor(QPalette::Window, QColor(27, 35, 46));
  Panel3->setPalette(panelPal);

  auto makeLabel = [this](const char* name) {
    auto* label = new QLabel(Panel3);
    label->setObjectName(QLatin1String(name));
    label->installEventFilter(this);
    return label;
  };
  Image1 = makeLabel("Image1");
  Image1->setGeometry(16, 8, 160, 221);
  Image1->setAlignment(Qt::AlignCenter);
  Image2 = makeLabel("Image2");
  Image2->setGeometry(Image1->geometry());
  Image2->setAlignment(Qt::AlignCenter);
  Image2->setPixmap(productPicture(true));
  Image2->hide();
  lbl_BA = makeLabel("lbl_BA");
  lbl_VersionNumber = makeLabel("lbl_VersionNumber");
  lbl_Version = makeLabel("lbl_Version");
  lbl_Version->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
  Label1 = makeLabel("Label1");
  Label1->setCursor(Qt::PointingHandCursor);
  Panel3->installEventFilter(this);

  const qreal ppi = pixelsPerInch > 0 ? pixelsPerInch : screenPixelsPerInch();
  secondPicture_ = ppi > kSecondPictureAbove;
  Image1->setPixmap(secondPicture_ ? Image2->pixmap() : productPicture(false));
}

void Tfrm_About::FormShow() {
  setWindowTitle(tr("About"));
  setTextColour(this, Qt::black);

  const QFont base = font();
  lbl_BA->setFont(boldPlus(base, 6));
  setTextColour(lbl_BA, Qt::white);
  lbl_BA->setText(QLatin1String(product::kName));
  lbl_BA->adjustSize();
  lbl_BA->move(kTextLeft, 24);

  lbl_VersionNumber->setFont(boldPlus(base, 1));
  setTextColour(lbl_VersionNumber, Qt::white);
  lbl_VersionNumber->setText(tr("Version %1 (64-bit)").arg(QLatin1String(product::kVersion)));
  lbl_VersionNumber->adjustSize();
  lbl_VersionNumber->move(kTextLeft, 100);

  lbl_Version->setFont(base);
  setTextColour(lbl_Version, QColor(173, 173, 173));
  lbl_Version->setText(tr("Copyright © 2026 %1.\nAll rights reserved.").arg(QLatin1String(product::kMaker)));
  lbl_Version->adjustSize();
  lbl_Version->move(kTextLeft, 152);

  QFont link = base;
  link.setUnderline(true);
  Label1->setFont(link);
  setTextColour(Label1, QColor(132, 183, 234));
  Label1->setText(QLatin1String(product::kWebSite));
  Label1->adjustSize();
  Label1->move(kTextLeft, lbl_Version->y() + lbl_Version->height() + Label1->height());
}

void Tfrm_About::showEvent(QShowEvent* event) {
  FormShow();
  QDialog::showEvent(event);
}

void Tfrm_About::keyPressEvent(QKeyEvent* event) {
  // Any key that types a character closes the box, Enter and Esc included;
  // function and arrow keys type nothing and leave it open.
  if (!event->text().isEmpty()) {
    close();
    return;
  }
  event->ignore();
}

bool Tfrm_About::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    if (watched == Label1) {
      urlOpener(QLatin1String(product::kWebSite));
      return true;
    }
    if (watched == Image1 || watched == lbl_BA || watched == lbl_VersionNumber || watched == lbl_Version ||
        watched == Panel3) {
      close();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace halvane
