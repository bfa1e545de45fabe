#include "checksum/generate_dialog.h"

#include <QLabel>
#include <QTimer>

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
    : WaitDialog(owner, QStringLiteral("frm_Generate"), QStringLiteral("Computing..."),
                 QStringLiteral("Computing checksum...")),
      work_(std::move(work)) {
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

void Tfrm_Generate::firstShown() { tmr_Generate->start(); }

void Tfrm_Generate::startWork() {
  ShowText show = [this](const QString& text) {
    if (cancelled()) throw Cancelled{};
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
    } catch (const Cancelled&) {
      // cancelled() tells the opener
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
  finish();
}

}  // namespace halvane
