// The small modal wait dialogs of the Text tab and the checksums: a caption
// and one centred line of text, 294 by 49 pixels, with no close box. The user
// cannot close or cancel it (Esc and the window's close do nothing); the work
// closes it with finish().
#pragma once

#include <QDialog>
#include <QString>

class QLabel;

namespace halvane {

class WaitDialog : public QDialog {
 public:
  WaitDialog(QWidget* owner, const QString& objectName, const QString& caption, const QString& text);

  QLabel* pnl_Main = nullptr;  // the line of text

 protected:
  // Called once, when the dialog is first shown.
  virtual void firstShown() = 0;
  // Closes the dialog: the work is done.
  void finish();
  bool finished() const { return done_; }

  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void reject() override;

 private:
  bool shown_ = false;
  bool done_ = false;
};

}  // namespace halvane
