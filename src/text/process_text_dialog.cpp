#include "text/process_text_dialog.h"

#include "text/text_stream.h"

#include <QLabel>
#include <QPushButton>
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
    : WaitDialog(owner, QStringLiteral("frm_ProcessText"), tr("Processing..."), tr("Encrypting text...")),
      cipher_(cipher),
      job_(std::move(job)) {
  for (QTimer** timer : {&tmr_Encrypt, &tmr_Decrypt}) {
    *timer = new QTimer(this);
    (*timer)->setInterval(10);
    (*timer)->setSingleShot(true);
    connect(*timer, &QTimer::timeout, this, &Tfrm_ProcessText::workStep);
  }
  allowCancel();
  connect(btn_Cancel, &QPushButton::clicked, this, [this] { work_.cancel(); });
  work_.onProgress([this](int& percent) { showPercent(percent); });
  work_.onFinished([this](Done& done) { workEnded(done); });
  frm_ProcessText = this;
}

Tfrm_ProcessText::~Tfrm_ProcessText() {
  if (frm_ProcessText == this) frm_ProcessText = nullptr;
}

void Tfrm_ProcessText::firstShown() {
  // After this first showing has been handled, so that the dialog is painted
  // before the work starts.
  QTimer::singleShot(0, this, &Tfrm_ProcessText::FormShow);
}

// Esc: Cancel (the work stops at its next piece).
void Tfrm_ProcessText::reject() {
  WaitDialog::reject();
  if (cancelled()) work_.cancel();
}

void Tfrm_ProcessText::FormShow() {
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

void Tfrm_ProcessText::showPercent(int percent) {
  if (frm_ProcessText != this) return;
  pnl_Main->setText(str_Main + u' ' + QString::number(percent) + u'%');
  if (g_onProgress) g_onProgress(*this, percent);
}

// On the worker: the operation, then the pane's document. The first half of
// the percentage is the operation's, the second the document's.
void Tfrm_ProcessText::workStep() {
  tmr_Encrypt->stop();
  tmr_Decrypt->stop();
  if (cancelled()) work_.cancel();
  QThread* home = thread();
  work_.start([this, home](Work::Job& job) {
    int posted = -1;  // the last percentage handed to the window's thread
    auto post = [&](int percent) {
      if (percent == posted) return;
      posted = percent;
      job.post(percent);
    };
    Done done;
    try {
      TextPiecesOutcome ran = runTextInPieces(
          job_.format, job_.workFactor, cipher_, job_.direction, job_.algorithm, job_.input, job_.password,
          [&](int p) { post(p / 2); }, job.cancelFlag(), TextKeys{job_.recipients, job_.identities});
      if (!ran.cancelled && ran.error.isEmpty()) {
        done.document = paneDocument(
            textToPane(ran.output), job_.look, home, [&](int p) { post(50 + p / 2); },
            [&job] { return job.cancelled(); });
        post(100);
      }
      done.outcome.error = ran.error;
    } catch (...) {
      // Out of memory: the operation's own failure, the pane as it was.
      done.document.reset();
      done.outcome.error = textFailure(nullptr, job_.direction);
    }
    return done;
  });
}

void Tfrm_ProcessText::workEnded(Done& done) {
  outcome_ = done.outcome;
  document_ = std::move(done.document);
  // A Cancel pressed at the very end still leaves the panes as they were.
  if (cancelled()) {
    document_.reset();
    outcome_ = {};
  }
  finish();
}

}  // namespace halvane
