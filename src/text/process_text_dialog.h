// Tfrm_ProcessText: the small modal wait dialog of the Text tab. It paints
// itself, runs one text operation on the shared engine from a one-shot timer,
// shows the engine's percentage as it goes, and closes itself. It cannot be
// closed or cancelled otherwise.
#pragma once

#include "text_crypt.h"

#include "wait_dialog.h"

#include <functional>

class QTimer;

namespace halvane {

class Tfrm_ProcessText : public WaitDialog {
  Q_OBJECT
 public:
  struct Job {
    TextDirection direction = TextDirection::Encrypt;
    int algorithm = 0;  // int_Algorithm
    FileFormat format = FileFormat::Classic;  // of an encrypted text
    int workFactor = 18;  // age
    QString input;      // the source pane's text (lines joined by CR LF)
    QString password;   // as typed
  };

  Tfrm_ProcessText(ThvCipher& cipher, Job job, QWidget* owner);
  ~Tfrm_ProcessText() override;

  bool Encrypt() const { return job_.direction == TextDirection::Encrypt; }
  const TextOutcome& outcome() const { return outcome_; }

  QTimer* tmr_Refresh = nullptr;
  QTimer* tmr_Encrypt = nullptr;
  QTimer* tmr_Decrypt = nullptr;
  QString str_Main;

  // Tests: called with each percentage as the dialog shows it.
  static void setOnProgress(std::function<void(Tfrm_ProcessText&, int)> hook);

 protected:
  void firstShown() override;

 private:
  void FormShow();
  void workStep();
  void showPercent(int percent);

  ThvCipher& cipher_;
  Job job_;
  TextOutcome outcome_;
};

// Points to the text wait dialog while it exists; the engine's progress
// handler tests it before it touches the dialog.
extern Tfrm_ProcessText* frm_ProcessText;

}  // namespace halvane
