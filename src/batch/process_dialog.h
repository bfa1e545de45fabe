// Tfrm_Process: the modal batch dialog. The batch runs on a worker thread
// (BackgroundWork); everything it reports reaches the dialog on the UI
// thread, in order.
#pragma once

#include "batch/batch_runner.h"
#include "batch/output_naming.h"
#include "widgets/background_work.h"

#include <QColor>
#include <QDialog>
#include <QList>
#include <QPair>

#include <functional>
#include <vector>

class QLabel;
class QPushButton;
class QTextEdit;
class QTimer;

namespace halvane {

class Tfrm_Process : public QDialog {
  Q_OBJECT
 public:
  struct Inputs {
    std::vector<BatchRow> rows;  // the file list's rows in their current order
    BatchSettings settings;
    bool dark = false;  // the main window's "Dark theme" mark
    QColor darkText;    // the tool bar buttons' text colour in the dark style
  };

  Tfrm_Process(ThvCipher& cipher, Inputs inputs, QWidget* owner);
  ~Tfrm_Process() override;

  bool Encrypt() const { return inputs_.settings.encrypt; }
  QString str_Path() const { return displayPath(inputs_.settings.outputFolder); }

  QLabel* lbl_Count = nullptr;
  QLabel* lbl_Time = nullptr;
  QTextEdit* log_Main = nullptr;
  QPushButton* btn_OK = nullptr;
  QTimer* Timer2 = nullptr;

  void AddToLog(const QString& line, LogStyle style);
  void btn_OKClick();
  void Timer2Timer();
  // The log as (line, colour) pairs, for tests and for copying.
  const QList<QPair<QString, QColor>>& lines() const { return lines_; }
  bool finished() const { return tag_ == 1; }
  const BatchResult& result() const { return result_; }

  // Tests: called on the UI thread when a batch has ended.
  static void setOnFinished(std::function<void(Tfrm_Process&)> hook);

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void reject() override;

 private:
  class Sink;
  // One report of the batch: a log line, a new status stem or a percentage.
  struct Report {
    enum class Kind { Log, Status, Progress } kind;
    QString text;
    LogStyle style = LogStyle::Plain;
    int percent = 0;
  };
  using Work = BackgroundWork<BatchResult, std::vector<Report>>;
  QColor colourOf(LogStyle style) const;
  void showReports(std::vector<Report>& reports);
  void thr_Terminate();

  ThvCipher& cipher_;
  Inputs inputs_;
  QString str_Main;
  int seconds_ = 0;
  int tag_ = 0;
  bool started_ = false;
  BatchResult result_;
  QList<QPair<QString, QColor>> lines_;
  // The batch; Abort is its cancel (bool_Abort). Last: it stops and is
  // waited for before the members it reads go.
  Work work_;
};

// "Total time: MM:SS" for a number of seconds (minutes with at least two digits).
QString totalTimeText(int seconds);

}  // namespace halvane
