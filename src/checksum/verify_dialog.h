// Tfrm_Verify: the results of checking a checksum file. The list is read and
// its files checked on a worker thread; the window shows each file with its
// digest and result as they come, the counts, a filter for the problems, a
// progress bar with the current file, Cancel, and a copy of the report.
#pragma once

#include "checksum/checksum_verify.h"

#include <QDialog>
#include <QString>

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

class QCheckBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QSortFilterProxyModel;
class QTableView;
class QTimer;

namespace halvane {

class VerifyResultsModel;

class Tfrm_Verify : public QDialog {
  Q_OBJECT
 public:
  // `listPath`: the checksum file, in the file system's bytes.
  Tfrm_Verify(QWidget* owner, QByteArray listPath);
  ~Tfrm_Verify() override;

  QLabel* lbl_Counts = nullptr;
  QCheckBox* chk_Problems = nullptr;  // show only the files that did not check out
  QTableView* lv_Results = nullptr;
  QLabel* lbl_Current = nullptr;
  QProgressBar* pb_Progress = nullptr;
  QPushButton* btn_Copy = nullptr;
  QPushButton* btn_Cancel = nullptr;  // "Cancel" while checking, then "Close"

  bool finished() const { return finished_; }
  const CheckCounts& counts() const { return counts_; }
  // The report: a line per file as "name: RESULT", then the counts.
  QString reportText() const;
  int shownRows() const;

 protected:
  void showEvent(QShowEvent* event) override;
  void reject() override;

 private:
  struct Shared;
  void startWork();
  void takeResults();
  void finish();

  QByteArray listPath_;
  std::shared_ptr<Shared> shared_;
  std::thread worker_;
  QTimer* tmr_Take = nullptr;
  VerifyResultsModel* model_ = nullptr;
  QSortFilterProxyModel* filter_ = nullptr;
  CheckCounts counts_;
  bool started_ = false;
  bool finished_ = false;
};

}  // namespace halvane
