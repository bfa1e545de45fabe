/*
 * Tfrm_Generate runs the caller's work on a BackgroundWork thread. The constructor sets up a 10 ms
 * single-shot timer, firstShown() starts it, and the timer's timeout calls startWork().
 * startWork() wires up Cancel, progress and finish, then starts the work. The work's ShowText
 * drops repeated texts, throws Cancelled once the job is cancelled, and posts the rest, which
 * showText then applies on the window's thread. frm_Generate points at the newest dialog until
 * that dialog is destroyed.
 */
#include "checksum/generate_dialog.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace halvane {

Tfrm_Generate* frm_Generate = nullptr;

namespace {
// One test hook shared by every dialog; it is called from showText.
std::function<void(const QString&)> g_onText;
}  // namespace

void Tfrm_Generate::setOnText(std::function<void(const QString&)> hook) { g_onText = std::move(hook); }

QString Tfrm_Generate::progressText(const QString& stem, int percent) {
  return stem + u' ' + QString::number(percent) + u'%';
}

Tfrm_Generate::Tfrm_Generate(QWidget* owner, Work work)
    : WaitDialog(owner, QStringLiteral("frm_Generate"), tr("Computing..."), tr("Computing checksum...")),
      work_(std::move(work)) {
  tmr_Generate = new QTimer(this);
  tmr_Generate->setInterval(10);
  tmr_Generate->setSingleShot(true);
  connect(tmr_Generate, &QTimer::timeout, this, &Tfrm_Generate::startWork);
  frm_Generate = this;
}

Tfrm_Generate::~Tfrm_Generate() {
  // The pointer is cleared only if no newer dialog has replaced it.
  if (frm_Generate == this) frm_Generate = nullptr;
}

void Tfrm_Generate::firstShown() { tmr_Generate->start(); }

// Esc: Cancel where the dialog has it (the work stops at its next text).
void Tfrm_Generate::reject() {
  WaitDialog::reject();
  // The worker is stopped only when the base class has left the dialog cancelled.
  if (cancelled()) worker_.cancel();
}

void Tfrm_Generate::startWork() {
  if (btn_Cancel) connect(btn_Cancel, &QPushButton::clicked, this, [this] { worker_.cancel(); });
  // Esc pressed before the timer fired already cancelled the dialog, so the job is stopped at
  // once.
  if (cancelled()) worker_.cancel();
  worker_.onProgress([this](QString& text) { showText(text); });
  worker_.onFinished([this] {
    // Stored before finish() so the opener can read it.
    workFailed_ = worker_.failed();
    finish();
  });
  worker_.start([this](BackgroundWork<void, QString>::Job& job) {
    QString lastPosted;  // many small files: the same "100%" again and again
    ShowText show = [&job, &lastPosted](const QString& text) {
      // The throw unwinds work_ up to the catch below, which ends the job.
      if (job.cancelled()) throw Cancelled{};
      if (text == lastPosted) return;
      lastPosted = text;
      job.post(text);
    };
    try {
      work_(show);
    } catch (const Cancelled&) {
      // cancelled() tells the opener
    }
  });
}

void Tfrm_Generate::showText(const QString& text) {
  pnl_Main->setText(text);
  if (g_onText) g_onText(text);
}

}  // namespace halvane
