// Tfrm_Generate: the small modal wait dialog of the checksum panel and of the
// checksum export. The work runs on a worker thread (BackgroundWork), so the
// dialog keeps painting and shows the percentage of a large file; it cannot be closed, and
// closes itself when the work has ended. With allowCancel(), its "Cancel"
// stops the work at its next progress text (within a chunk).
#pragma once

#include "widgets/background_work.h"
#include "widgets/wait_dialog.h"

#include <QString>

#include <functional>

class QTimer;

namespace halvane {

class Tfrm_Generate : public WaitDialog {
  Q_OBJECT
 public:
  // Shows a progress text in the dialog; safe to call from the work's thread.
  // Throws Cancelled once the user has cancelled, which ends the work.
  using ShowText = std::function<void(const QString& text)>;
  // Runs on the work's thread. It must not touch any widget.
  using Work = std::function<void(const ShowText& show)>;

  struct Cancelled {};

  Tfrm_Generate(QWidget* owner, Work work);
  ~Tfrm_Generate() override;

  // The caption of a run under way: the stem, a blank and the percentage.
  static QString progressText(const QString& stem, int percent);

  QTimer* tmr_Generate = nullptr;  // one-shot: starts the work once the dialog is painted
  int int_Hash = 0;                // the panel's selection code (1..5 one checksum, 6 all)
  bool bool_MultiHash = false;     // true for an export run
  QString str_Checkshum;           // the stem shown with the percentage

  // True when the work ended by an exception it did not handle.
  bool workFailed() const { return workFailed_; }

  // Tests: called on the window's thread with each text the dialog shows.
  static void setOnText(std::function<void(const QString&)> hook);

 protected:
  void firstShown() override;
  void reject() override;

 private:
  void startWork();
  void showText(const QString& text);

  Work work_;
  bool workFailed_ = false;
  // Runs work_; the newest text from it reaches the dialog. Last: stopped
  // and waited for before the members it reads go.
  BackgroundWork<void, QString> worker_;
};

// Points to the wait dialog while it exists.
extern Tfrm_Generate* frm_Generate;

}  // namespace halvane
