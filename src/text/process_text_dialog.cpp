#include "process_text_dialog.h"

#include <QCoreApplication>
#include <QLabel>
#include <QTimer>

namespace halvane {

Tfrm_ProcessText* frm_ProcessText = nullptr;

namespace {
std::function<void(Tfrm_ProcessText&, int)> g_onProgress;
}  // namespace

void Tfrm_ProcessText::setOnProgress(std::function<void(Tfrm_ProcessText&, int)> hook) {
  g_onProgress = std::move(hook);
}

Tfrm_ProcessText::Tfrm_ProcessText(ThvCipher& cipher, Job job, QWidget* owner)
    : WaitDialog(owner, QStringLiteral("frm_ProcessText"), QStringLiteral("Processing..."),
                 QStringLiteral("Encrypting text...")),
      cipher_(cipher),
      job_(std::move(job)) {
  tmr_Refresh = new QTimer(this);
  tmr_Refresh->setInterval(500);
  connect(tmr_Refresh, &QTimer::timeout, this, [] { QCoreApplication::processEvents(); });
  tmr_Refresh->start();
  for (QTimer** timer : {&tmr_Encrypt, &tmr_Decrypt}) {
    *timer = new QTimer(this);
    (*timer)->setInterval(10);
    (*timer)->setSingleShot(true);
    connect(*timer, &QTimer::timeout, this, &Tfrm_ProcessText::workStep);
  }
  frm_ProcessText = this;
}

Tfrm_ProcessText::~Tfrm_ProcessText() {
  if (frm_ProcessText == this) frm_ProcessText = nullptr;
}

void Tfrm_ProcessText::firstShown() {
  // After this first showing has been handled, so that the dialog is painted
  // before the engine holds the thread.
  QTimer::singleShot(0, this, &Tfrm_ProcessText::FormShow);
}

void Tfrm_ProcessText::FormShow() {
  QCoreApplication::processEvents();
  if (Encrypt()) {
    setWindowTitle(QStringLiteral("Encrypting..."));
    str_Main = QStringLiteral("Encrypting text...");
  } else {
    setWindowTitle(QStringLiteral("Decrypting..."));
    str_Main = QStringLiteral("Decrypting text...");
  }
  pnl_Main->setText(str_Main + QStringLiteral(" 0%"));
  (Encrypt() ? tmr_Encrypt : tmr_Decrypt)->start();
}

void Tfrm_ProcessText::showPercent(int percent) {
  if (frm_ProcessText != this) return;
  pnl_Main->setText(str_Main + u' ' + QString::number(percent) + u'%');
  // The engine holds the thread: paint now, between two chunks.
  pnl_Main->repaint();
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  if (g_onProgress) g_onProgress(*this, percent);
}

void Tfrm_ProcessText::workStep() {
  tmr_Encrypt->stop();
  tmr_Decrypt->stop();
  outcome_ = runTextIn(job_.format, job_.workFactor, cipher_, job_.direction, job_.algorithm, job_.input, job_.password,
                     [this](int percent) { showPercent(percent); });
  tmr_Refresh->stop();
  finish();
}

}  // namespace halvane
