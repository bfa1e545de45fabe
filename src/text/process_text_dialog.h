// Tfrm_ProcessText: the small modal wait dialog of the Text tab. It paints
// itself, then runs one text operation on the shared engine on a worker
// thread (BackgroundWork), piece by piece, and makes the target pane's new document there
// too, so that the window keeps answering whatever the text's length. It
// shows the percentage as it goes and closes itself; its "Cancel" (or Esc)
// stops the work at the next piece, and the panes stay as they were.
#pragma once

#include "age/age_keys.h"
#include "text/text_crypt.h"
#include "text/text_pane.h"
#include "widgets/background_work.h"
#include "widgets/wait_dialog.h"

#include <functional>
#include <memory>
#include <vector>

class QTextDocument;
class QTimer;

namespace halvane {

class Tfrm_ProcessText : public WaitDialog {
  Q_OBJECT
 public:
  struct Job {
    TextDirection direction = TextDirection::Encrypt;
    int algorithm = 0;                        // int_Algorithm
    FileFormat format = FileFormat::Classic;  // of an encrypted text
    int workFactor = 18;                      // age
    QString input;                            // the source pane's text (lines joined by CR LF)
    QString password;                         // as typed
    PaneLook look;                            // of the target pane
    // age with keys (see TextKeys): encrypting to `recipients` when there
    // are any; decrypting with `identities`, the password then only for a
    // text sealed with a passphrase. Released with the dialog.
    std::vector<age::Recipient> recipients;
    std::vector<age::Identity> identities;
  };

  Tfrm_ProcessText(ThvCipher& cipher, Job job, QWidget* owner);
  ~Tfrm_ProcessText() override;

  bool Encrypt() const { return job_.direction == TextDirection::Encrypt; }
  // After the dialog has closed: the failure, or with none the target
  // pane's new document (takeDocument). Nothing when the user cancelled.
  const TextOutcome& outcome() const { return outcome_; }
  std::unique_ptr<QTextDocument> takeDocument() { return std::move(document_); }

  QTimer* tmr_Encrypt = nullptr;
  QTimer* tmr_Decrypt = nullptr;
  QString str_Main;

  // Tests: called on the window's thread with each percentage as the dialog
  // shows it.
  static void setOnProgress(std::function<void(Tfrm_ProcessText&, int)> hook);

 protected:
  void firstShown() override;
  void reject() override;

 private:
  // What the work hands back: the failure, or the target pane's document.
  struct Done {
    TextOutcome outcome;
    std::unique_ptr<QTextDocument> document;
  };
  using Work = BackgroundWork<Done, int>;

  void FormShow();
  void workStep();
  void showPercent(int percent);
  void workEnded(Done& done);

  ThvCipher& cipher_;
  Job job_;
  TextOutcome outcome_;
  std::unique_ptr<QTextDocument> document_;
  // The operation; its newest percentage reaches the dialog. Last: stopped
  // and waited for before the members it reads go.
  Work work_;
};

// Points to the text wait dialog while it exists.
extern Tfrm_ProcessText* frm_ProcessText;

}  // namespace halvane
