#include "generate_dialog.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

namespace halvane {

Tfrm_Generate* frm_Generate = nullptr;

namespace {
std::function<void(const QString&)> g_onText;
}  // namespace

void Tfrm_Generate::setOnText(std::function<void(const QString&)> hook) { g_onText = std::move(hook); }

QString Tfrm_Generate::progressText(const QString& stem, int percent) {
  return stem + u' ' + QString::number(percent) + u'%';
}

Tfrm_Generate::Tfrm_Generate(QWidget* owner, Work work)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), work_(std::move(work)) {
  setObjectName(QStringLiteral("frm_Generate"));
  setWindowTitle(QStringLiteral("Computing..."));
  setModal(true);
  setFont(QApplication::font());
  setFixedSize(294, 49);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  pnl_Main = new QLabel(QStringLiteral("Computing checksum..."), this);
  pnl_Main->setObjectName(QStringLiteral("pnl_Main"));
  pnl_Main->setAlignment(Qt::AlignCenter);
  pnl_Main->setFrameShape(QFrame::NoFrame);
  layout->addWidget(pnl_Main);
  tmr_Generate = new QTimer(this);
  tmr_Generate->setInterval(10);
  tmr_Generate->setSingleShot(true);
  connect(tmr_Generate, &QTimer::timeout, this, &Tfrm_Generate::startWork);
  frm_Generate = this;
}

Tfrm_Generate::~Tfrm_Generate() {
  if (thread_.joinable()) thread_.join();
  if (frm_Generate == this) frm_Generate = nullptr;
}

void Tfrm_Generate::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (shown_) return;
  shown_ = true;
  tmr_Generate->start();
}

void Tfrm_Generate::startWork() {
  ShowText show = [this](const QString& text) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (text == lastPosted_) return;  // many small files: the same "100%" again and again
    lastPosted_ = text;
    pending_ = text;
    if (posted_) return;
    posted_ = true;
    QMetaObject::invokeMethod(this, &Tfrm_Generate::showPending, Qt::QueuedConnection);
  };
  thread_ = std::thread([this, show = std::move(show)] {
    try {
      work_(show);
    } catch (...) {
      workFailed_ = true;  // read only after the thread has been joined
    }
    // Queued after every text the work posted, so none arrives after the end.
    QMetaObject::invokeMethod(this, &Tfrm_Generate::finishWork, Qt::QueuedConnection);
  });
}

void Tfrm_Generate::showPending() {
  QString text;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    text = pending_;
    posted_ = false;
  }
  pnl_Main->setText(text);
  if (g_onText) g_onText(text);
}

void Tfrm_Generate::finishWork() {
  thread_.join();
  done_ = true;
  accept();
}

// No close box, no Esc: the dialog closes itself when the work is done.
void Tfrm_Generate::reject() {
  if (done_) QDialog::reject();
}

void Tfrm_Generate::closeEvent(QCloseEvent* event) {
  if (done_)
    QDialog::closeEvent(event);
  else
    event->ignore();
}

}  // namespace halvane
