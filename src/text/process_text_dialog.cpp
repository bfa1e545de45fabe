#include "text/process_text_dialog.h"

#include "text/text_stream.h"

#include <QCoreApplication>
#include <QLabel>
#include <QTextDocument>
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
  allowCancel();
  frm_ProcessText = this;
}

Tfrm_ProcessText::~Tfrm_ProcessText() {
  if (thread_.joinable()) thread_.join();
  if (frm_ProcessText == this) frm_ProcessText = nullptr;
}

void Tfrm_ProcessText::firstShown() {
  // After this first showing has been handled, so that the dialog is painted
  // before the work starts.
  QTimer::singleShot(0, this, &Tfrm_ProcessText::FormShow);
}

void Tfrm_ProcessText::FormShow() {
  QCoreApplication::processEvents();
  if (Encrypt()) {
    setWindowTitle(tr("Encrypting..."));
    str_Main = tr("Encrypting text...");
  } else {
    setWindowTitle(tr("Decrypting..."));
    str_Main = tr("Decrypting text...");
  }
  pnl_Main->setText(str_Main + QStringLiteral(" 0%"));
  (Encrypt() ? tmr_Encrypt : tmr_Decrypt)->start();
}

// From the work's thread: the newest percentage, shown when the window's
// thread comes to it.
void Tfrm_ProcessText::post(int percent) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (percent == posted_) return;
  posted_ = pending_ = percent;
  if (queued_) return;
  queued_ = true;
  QMetaObject::invokeMethod(this, &Tfrm_ProcessText::showPending, Qt::QueuedConnection);
}

void Tfrm_ProcessText::showPending() {
  int percent;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    percent = pending_;
    queued_ = false;
  }
  if (frm_ProcessText != this) return;
  pnl_Main->setText(str_Main + u' ' + QString::number(percent) + u'%');
  if (g_onProgress) g_onProgress(*this, percent);
}

// The operation, then the pane's document: the first half of the percentage
// is the operation's, the second the document's.
void Tfrm_ProcessText::workStep() {
  tmr_Encrypt->stop();
  tmr_Decrypt->stop();
  QThread* home = thread();
  thread_ = std::thread([this, home] {
    try {
      const std::atomic<bool>& stop = cancelFlag();
      TextPiecesOutcome done = runTextInPieces(job_.format, job_.workFactor, cipher_, job_.direction, job_.algorithm,
                                               job_.input, job_.password, [this](int p) { post(p / 2); }, stop);
      if (!done.cancelled && done.error.isEmpty()) {
        document_ = paneDocument(textToPane(done.output), job_.look, home, [this](int p) { post(50 + p / 2); },
                                 [this] { return cancelled(); });
        post(100);
      }
      outcome_.error = done.error;
    } catch (...) {
      // Out of memory: the operation's own failure, the pane as it was.
      document_.reset();
      outcome_.error = textFailure(nullptr, job_.direction);
    }
    // Queued after every percentage the work posted.
    QMetaObject::invokeMethod(this, &Tfrm_ProcessText::workEnded, Qt::QueuedConnection);
  });
}

void Tfrm_ProcessText::workEnded() {
  thread_.join();
  // A Cancel pressed at the very end still leaves the panes as they were.
  if (cancelled()) {
    document_.reset();
    outcome_ = {};
  }
  tmr_Refresh->stop();
  finish();
}

}  // namespace halvane
