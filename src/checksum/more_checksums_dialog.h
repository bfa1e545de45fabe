// Tfrm_MoreChecksums: every checksum the program computes of one file, from
// one read of it on a worker thread (BackgroundWork), each in a read-only
// field with its own Copy button, and Copy all. Closing stops the read.
#pragma once

#include "checksum/multi_digest.h"
#include "widgets/background_work.h"

#include <QDialog>
#include <QString>

#include <array>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace halvane {

class Tfrm_MoreChecksums : public QDialog {
  Q_OBJECT
 public:
  // `path`: the file, as the file list holds it.
  Tfrm_MoreChecksums(QWidget* owner, QString path);
  ~Tfrm_MoreChecksums() override;

  QLabel* lbl_File = nullptr;
  std::array<QLineEdit*, kDigestCount> txt_Values{};  // in the order of ChecksumKind
  std::array<QPushButton*, kDigestCount> btn_Copy{};
  QLabel* lbl_Status = nullptr;  // the percentage, then any failure
  QProgressBar* pb_Progress = nullptr;
  QPushButton* btn_CopyAll = nullptr;
  QPushButton* btn_Close = nullptr;

  bool finished() const { return finished_; }
  // "NAME: VALUE" a line each, CR LF after each; empty before the values are in.
  QString copyAllText() const;

  // "More checksums..." of the main window: the dialog for the selected
  // file, or a warning when none is selected.
  static void run(QWidget* owner, const QString& path);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void finish(ChecksumValues& values);

  QString path_;
  bool finished_ = false;
  // Last: stopped and waited for before the members it reads go.
  BackgroundWork<ChecksumValues, int> work_;
};

}  // namespace halvane
