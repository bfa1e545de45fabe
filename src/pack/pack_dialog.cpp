/*
 * Runs one packArchive or unpackArchive call behind the wait dialog. The constructor picks the
 * mode and keeps the request. firstShown attaches the progress and finish handlers to work_ and
 * then queues start through a zero-delay timer. start runs the job on a worker and fills an
 * Outcome, which the finish handler stores in outcome_ before finish closes the dialog. Problem
 * lines are gathered under a mutex because the pack code reports them from a thread of its own.
 */
#include "pack/pack_dialog.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <mutex>

namespace halvane {

PackDialog::PackDialog(pack::PackRequest request, QWidget* owner)
    : WaitDialog(owner, QStringLiteral("frm_Pack"), tr("Packing..."), tr("Packing...")),
      packing_(true),
      packRequest_(std::move(request)),
      verb_(tr("Packing %1")) {
  allowCancel();
  // Cancel only marks the job; packArchive sees the mark through request.cancelled between entries
  // and blocks. Only the packing constructor offers Cancel.
  connect(btn_Cancel, &QPushButton::clicked, this, [this] { work_.cancel(); });
}

PackDialog::PackDialog(pack::UnpackRequest request, QWidget* owner)
    : WaitDialog(owner, QStringLiteral("frm_Unpack"), tr("Unpacking..."), tr("Unpacking...")),
      packing_(false),
      unpackRequest_(std::move(request)),
      verb_(tr("Unpacking %1")) {}

QString PackDialog::problemLine(const QByteArray& name, const QString& cause) {
  return QFile::decodeName(name) + QStringLiteral(": ") + cause;
}

void PackDialog::firstShown() {
  work_.setMinimumInterval(100);
  work_.onProgress([this](QString& name) {
    // Eliding in the middle keeps both the start and the end of a long path within the label's
    // width.
    pnl_Main->setText(pnl_Main->fontMetrics().elidedText(verb_.arg(name), Qt::ElideMiddle, pnl_Main->width()));
  });
  work_.onFinished([this](Outcome& outcome) {
    outcome_ = std::move(outcome);
    finish();
  });
  // Painted first, then the work.
  QTimer::singleShot(0, this, &PackDialog::start);
}

void PackDialog::reject() {
  WaitDialog::reject();
  if (cancelled()) work_.cancel();
}

void PackDialog::start() {
  work_.start([this](Work::Job& job) {
    Outcome outcome;
    std::mutex mutex;  // the problems come from the tar thread
    const auto problem = [&](const QByteArray& name, const QString& cause) {
      std::lock_guard lock(mutex);
      outcome.problems << problemLine(name, cause);
    };
    const auto entered = [&job](const QByteArray& name) { job.post(QFile::decodeName(name)); };
    if (packing_) {
      // The stored request is copied so that the callbacks, which point at locals of this job, are
      // attached only to the copy.
      pack::PackRequest request = packRequest_;
      request.problem = problem;
      request.entered = entered;
      request.cancelled = [&job] { return job.cancelled(); };
      const pack::PackResult result = pack::packArchive(request);
      outcome.done = result.written;
      outcome.entries = result.entries;
      outcome.failure = result.failure;
      // A cancel that arrives after the archive is already written is not reported as a cancel.
      outcome.cancelled = job.cancelled() && !result.written;
    } else {
      pack::UnpackRequest request = unpackRequest_;
      request.problem = problem;
      request.entered = entered;
      const pack::UnpackResult result = pack::unpackArchive(request);
      // Unpacking counts as done whenever there is no failure text, even when entries were refused
      // as problems.
      outcome.done = result.failure.isEmpty();
      outcome.entries = result.unpacked;
      outcome.failure = result.failure;
    }
    return outcome;
  });
}

}  // namespace halvane
