// Tfrm_Export: the choices of "Generate and export" and its save. The
// choices come from the settings file when the dialog is made and go back to
// it whenever it closes; "Save" asks for the file, runs the export in the
// wait dialog and keeps the outcome for the main window to report.
#pragma once

#include "checksum/export_writer.h"

#include <QDialog>
#include <QString>

#include <vector>

class QCheckBox;
class QComboBox;
class QPushButton;

namespace halvane {

class Tfrm_Export : public QDialog {
  Q_OBJECT
 public:
  // `rows`: the file list's rows, in its order.
  Tfrm_Export(QWidget* owner, std::vector<ExportSource> rows);
  ~Tfrm_Export() override;

  QCheckBox* chk_Name = nullptr;
  QCheckBox* chk_Path = nullptr;
  QCheckBox* chk_Hash = nullptr;
  QCheckBox* chk_MD5 = nullptr;
  QCheckBox* chk_SHA1 = nullptr;
  QCheckBox* chk_SHA256 = nullptr;
  QCheckBox* chk_SHA384 = nullptr;
  QCheckBox* chk_SHA512 = nullptr;
  // The form of the text: Halvane (the blocks), GNU or BSD lines; the
  // three "Include" boxes apply to the blocks alone.
  QComboBox* cb_Format = nullptr;
  QPushButton* btn_Save = nullptr;
  QPushButton* btn_Cancel = nullptr;

  // A save ran (the file was chosen and the export done or attempted).
  bool bool_Export = false;
  // How it ended: success, the save's failure or the run's last failure.
  ExportOutcome outcome{ExportOutcomeKind::Success, {}};

  ExportOptions options() const;
  void btn_SaveClick();

  // "Generate and export" as the main window runs it: the dialog, then the
  // outcome in a message box when a save ran.
  static void run(QWidget* owner, std::vector<ExportSource> rows);

 protected:
  void done(int result) override;

 private:
  std::array<QCheckBox*, kChecksumCount> digestBoxes() const;
  void readSettings();
  void writeSettings() const;
  void formatChanged();

  std::vector<ExportSource> rows_;
};

// Points to the export dialog while it exists.
extern Tfrm_Export* frm_Export;

}  // namespace halvane
