// Tfrm_Verify: the results of checking a checksum file. The list is read and
// its files checked on a worker thread (BackgroundWork); the window shows each file with its
// digest and result as they come, the counts, a filter for the problems, a
// progress bar with the current file, Cancel, and a copy of the report.
// With a keyring, the list's signature is checked first: "Signature: good
// (KEY)" above the results, or the list refused with the cause.
#pragma once

#include "checksum/checksum_verify.h"
#include "widgets/background_work.h"

#include <QDialog>
#include <QString>

#include <vector>

class QCheckBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QSortFilterProxyModel;
class QTableView;

namespace halvane {

class VerifyResultsModel;

// One file of the list as the window shows it.
struct VerifyRow {
  QString name;
  QString digests;  // "SHA256", "MD5, SHA512"
  FileVerdict verdict = FileVerdict::OK;
  QString detail;  // why a file could not be read
};

class Tfrm_Verify : public QDialog {
  Q_OBJECT
 public:
  // `listPath`: the checksum file, in the file system's bytes; `keyring`:
  // the OpenPGP keys its signature is checked against, none when empty.
  Tfrm_Verify(QWidget* owner, QByteArray listPath, QByteArray keyring = {});
  ~Tfrm_Verify() override;

  QLabel* lbl_Signature = nullptr;  // with a keyring: what the signature says
  QLabel* lbl_Counts = nullptr;
  QCheckBox* chk_Problems = nullptr;  // show only the files that did not check out
  QTableView* lv_Results = nullptr;
  QLabel* lbl_Current = nullptr;
  QProgressBar* pb_Progress = nullptr;
  QPushButton* btn_Copy = nullptr;
  QPushButton* btn_Cancel = nullptr;  // "Cancel" while checking, then "Close"

  bool finished() const { return finished_; }
  const CheckCounts& counts() const { return counts_; }
  // The report: the signature's line (with a keyring), a line per file as
  // "name: RESULT", then the counts, or why the list was not read.
  QString reportText() const;
  int shownRows() const;

 protected:
  void showEvent(QShowEvent* event) override;
  void reject() override;

 private:
  // What the worker has found since the window last looked.
  struct Progress {
    std::vector<VerifyRow> fresh;  // results not shown yet
    QString current;               // the file being read
    int done = 0;
    int permille = 0;  // of the list read so far
    int percent = 0;   // of the current file
    int64_t badLines = 0;
    QString signature;  // "good (KEY)" or the cause, once checked
    bool signatureGood = false;
  };
  using Work = BackgroundWork<QString, Progress>;  // the result: why the list could not be read
  static QString check(const QByteArray& listPath, const QByteArray& keyring, Work::Job& job, Progress& state);
  void startWork();
  void takeResults(Progress& progress);
  void finish(const QString& failure);

  QByteArray listPath_;
  QByteArray keyring_;
  VerifyResultsModel* model_ = nullptr;
  QSortFilterProxyModel* filter_ = nullptr;
  CheckCounts counts_;
  QString failure_;  // why the list could not be read or was refused
  bool started_ = false;
  bool finished_ = false;
  // Last: stopped and waited for before the members it reads go.
  Work work_;
};

}  // namespace halvane
