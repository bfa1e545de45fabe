// The small modal wait dialogs of the Text tab and the checksums: a caption
// and one centred line of text, 294 by 49 pixels, with no close box. The user
// cannot close it (the window's close does nothing); where the work allows
// it, a "Cancel" button (and Esc) asks the work to stop, which it does between
// two of its pieces. The work closes the dialog with finish().
#pragma once

#include <QDialog>
#include <QString>

#include <atomic>

class QLabel;
class QPushButton;

namespace halvane {

class WaitDialog : public QDialog {
 public:
  WaitDialog(QWidget* owner, const QString& objectName, const QString& caption, const QString& text);

  QLabel* pnl_Main = nullptr;         // the line of text
  QPushButton* btn_Cancel = nullptr;  // only once allowCancel() was called

  // Adds the "Cancel" button below the line of text.
  void allowCancel();
  // Asks the work to stop (what the button and Esc do); the dialog still
  // closes only when the work has ended.
  void cancel();
  // Whether the user asked the work to stop. The work polls this from any
  // thread between two pieces.
  bool cancelled() const { return cancel_.load(std::memory_order_relaxed); }
  const std::atomic<bool>& cancelFlag() const { return cancel_; }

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
  std::atomic<bool> cancel_{false};
};

}  // namespace halvane
