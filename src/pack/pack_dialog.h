// The small wait dialog of packing and unpacking in the window: it shows the
// entry in work, runs the work on a worker thread (BackgroundWork) and closes
// itself when it ends; "Cancel" (or Esc) stops packing between two blocks,
// and the archive is then not written. Unpacking cannot be stopped halfway:
// nothing of it appears before the whole archive has been verified.
#pragma once

#include "pack/pack_archive.h"
#include "widgets/background_work.h"
#include "widgets/wait_dialog.h"

#include <QStringList>

namespace halvane {

class PackDialog : public WaitDialog {
  Q_OBJECT
 public:
  struct Outcome {
    bool done = false;       // the archive is written, or the entries are in the folder
    bool cancelled = false;  // the user stopped packing
    int entries = 0;         // entries packed or unpacked
    QString failure;         // why nothing was written
    QStringList problems;    // "NAME: cause", one per entry left out or refused
  };

  PackDialog(pack::PackRequest request, QWidget* owner);
  PackDialog(pack::UnpackRequest request, QWidget* owner);

  // After the dialog has closed.
  const Outcome& outcome() const { return outcome_; }

 protected:
  void firstShown() override;
  void reject() override;

 private:
  using Work = BackgroundWork<Outcome, QString>;
  static QString problemLine(const QByteArray& name, const QString& cause);
  void start();

  bool packing_;
  pack::PackRequest packRequest_;
  pack::UnpackRequest unpackRequest_;
  QString verb_;
  Outcome outcome_;
  Work work_;  // last: stopped before the members it reads go
};

}  // namespace halvane
