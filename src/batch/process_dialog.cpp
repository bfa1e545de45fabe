#include "batch/process_dialog.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

namespace halvane {

namespace {
std::function<void(Tfrm_Process&)>& finishedHook() {
  static std::function<void(Tfrm_Process&)> hook;
  return hook;
}
}  // namespace

// Carries the worker's reports to the dialog, in the order the worker makes
// them; a percentage that nothing has shown yet gives way to the next one.
class Tfrm_Process::Sink : public BatchSink {
 public:
  explicit Sink(Work::Job& job) : job_(job) {}
  void log(const QString& line, LogStyle style) override { job_.post({{Report::Kind::Log, line, style}}); }
  void status(const QString& stem) override { job_.post({{Report::Kind::Status, stem}}); }
  void progress(int percent) override { job_.post({{Report::Kind::Progress, {}, LogStyle::Plain, percent}}); }

 private:
  Work::Job& job_;
};

void Tfrm_Process::setOnFinished(std::function<void(Tfrm_Process&)> hook) { finishedHook() = std::move(hook); }

QString totalTimeText(int seconds) {
  return QCoreApplication::translate("halvane::Tfrm_Process", "Total time: %1:%2")
      .arg(seconds / 60, 2, 10, QLatin1Char('0'))
      .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

Tfrm_Process::Tfrm_Process(ThvCipher& cipher, Inputs inputs, QWidget* owner)
    : QDialog(owner), cipher_(cipher), inputs_(std::move(inputs)) {
  setObjectName(QStringLiteral("frm_Process"));
  setWindowTitle(tr("Process"));
  // A fixed dialog without a close box: it closes through OK once the batch has ended.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setFixedSize(470, 363);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 8);
  lbl_Count = new QLabel(tr("Processing files, please wait..."), this);
  lbl_Count->setObjectName(QStringLiteral("lbl_Count"));
  lbl_Count->setFixedHeight(28);
  lbl_Count->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
  QFont bold = lbl_Count->font();
  bold.setBold(true);
  lbl_Count->setFont(bold);
  lbl_Time = new QLabel(tr("Total time: 00:00"), this);
  lbl_Time->setObjectName(QStringLiteral("lbl_Time"));
  lbl_Time->setAlignment(Qt::AlignCenter);
  log_Main = new QTextEdit(this);
  log_Main->setObjectName(QStringLiteral("log_Main"));
  log_Main->setReadOnly(true);
  log_Main->setFrameShape(QFrame::NoFrame);
  log_Main->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // Long lines (paths, causes, the closing notes) wrap within the fixed
  // dialog instead of running out of sight.
  log_Main->setLineWrapMode(QTextEdit::WidgetWidth);
  log_Main->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  log_Main->setAccessibleName(tr("Log"));
  btn_OK = new QPushButton(tr("Abort"), this);
  btn_OK->setObjectName(QStringLiteral("btn_OK"));
  btn_OK->setDefault(true);
  layout->addWidget(lbl_Count);
  layout->addWidget(lbl_Time);
  layout->addWidget(log_Main, 1);
  layout->addWidget(btn_OK, 0, Qt::AlignHCenter);
  Timer2 = new QTimer(this);
  Timer2->setInterval(1000);
  connect(Timer2, &QTimer::timeout, this, &Tfrm_Process::Timer2Timer);
  connect(btn_OK, &QPushButton::clicked, this, &Tfrm_Process::btn_OKClick);
  Timer2->start();
  work_.setMerge([](std::vector<Report>& pending, std::vector<Report>&& fresh) {
    for (Report& r : fresh) {
      if (r.kind == Report::Kind::Progress && !pending.empty() && pending.back().kind == Report::Kind::Progress)
        pending.back() = std::move(r);
      else
        pending.push_back(std::move(r));
    }
  });
  work_.onProgress([this](std::vector<Report>& reports) { showReports(reports); });
  work_.onFinished([this](BatchResult& result) {
    result_ = result;
    thr_Terminate();
  });
}

// The dialog closes only after the batch has ended; a worker still running
// when it is destroyed (its owner going away) is stopped between files and
// waited for, by work_.
Tfrm_Process::~Tfrm_Process() = default;

void Tfrm_Process::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (started_) return;
  started_ = true;
  seconds_ = 0;
  str_Main = inputs_.settings.encrypt ? tr("Encrypting...") : tr("Decrypting...");
  work_.start([this](Work::Job& job) {
    Sink sink(job);
    BatchRunner runner(cipher_, sink);
    return runner.run(inputs_.rows, inputs_.settings, job.cancelFlag());
  });
}

void Tfrm_Process::showReports(std::vector<Report>& reports) {
  for (const Report& r : reports) {
    switch (r.kind) {
      case Report::Kind::Log:
        AddToLog(r.text, r.style);
        break;
      case Report::Kind::Status:
        str_Main = r.text;
        break;
      case Report::Kind::Progress:
        lbl_Count->setText(QStringLiteral("%1 %2%").arg(str_Main).arg(r.percent));
        break;
    }
  }
}

// After the worker has ended (BackgroundWork has joined it).
void Tfrm_Process::thr_Terminate() {
  btn_OK->setText(tr("OK"));
  tag_ = 1;
  Timer2->stop();
  lbl_Count->setText(tr("Done."));
  AddToLog(tr("Done."), LogStyle::Final);
  if (finishedHook()) finishedHook()(*this);
}

void Tfrm_Process::btn_OKClick() {
  if (tag_ == 1) {
    accept();
    return;
  }
  work_.cancel();  // bool_Abort: the worker reads it before each row and each file of a folder
  AddToLog(tr("Cancelling..."), LogStyle::Error);
}

// While the batch runs, Esc and close requests do nothing (only Abort acts);
// once it has ended, they close the dialog as OK does.
void Tfrm_Process::reject() {
  if (tag_ == 1) accept();
}

void Tfrm_Process::closeEvent(QCloseEvent* event) {
  if (tag_ == 1)
    QDialog::closeEvent(event);
  else
    event->ignore();
}

void Tfrm_Process::Timer2Timer() {
  ++seconds_;
  lbl_Time->setText(totalTimeText(seconds_));
}

QColor Tfrm_Process::colourOf(LogStyle style) const {
  const bool dark = inputs_.dark;
  switch (style) {
    case LogStyle::Plain:
      return dark && inputs_.darkText.isValid() ? inputs_.darkText : QColor(0, 0, 0);
    case LogStyle::Progress:
      return dark ? QColor(55, 221, 130) : QColor(0, 128, 0);
    case LogStyle::Deleted:
      return dark ? QColor(214, 146, 146) : QColor(128, 0, 0);
    case LogStyle::Error:
      return dark ? QColor(228, 97, 97) : QColor(255, 0, 0);
    case LogStyle::Final:
      return dark ? QColor(98, 162, 228) : QColor(0, 0, 255);
  }
  return QColor(0, 0, 0);
}

void Tfrm_Process::AddToLog(const QString& line, LogStyle style) {
  const QColor colour = colourOf(style);
  lines_.append({line, colour});
  QTextCursor cursor(log_Main->document());
  cursor.movePosition(QTextCursor::End);
  if (!log_Main->document()->isEmpty() || lines_.size() > 1) cursor.insertBlock();
  QTextCharFormat format;
  format.setForeground(colour);
  cursor.insertText(line, format);
  log_Main->verticalScrollBar()->setValue(log_Main->verticalScrollBar()->maximum());
}

}  // namespace halvane
