/*
 * A fixed-size modal dialog that the user cannot dismiss. reject() and closeEvent() let it close
 * only after finish() has set done_. showEvent() calls the subclass's firstShown() on the first
 * show only, so that is where the subclass starts its work.
 */
#include "wait_dialog.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

namespace halvane {

WaitDialog::WaitDialog(QWidget* owner, const QString& objectName, const QString& caption, const QString& text)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setObjectName(objectName);
  setWindowTitle(caption);
  setModal(true);
  setFont(QApplication::font());
  setFixedSize(294, 49);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  pnl_Main = new QLabel(text, this);
  pnl_Main->setObjectName(QStringLiteral("pnl_Main"));
  pnl_Main->setAlignment(Qt::AlignCenter);
  pnl_Main->setFrameShape(QFrame::NoFrame);
  layout->addWidget(pnl_Main);
}

void WaitDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // A later show after a hide skips firstShown, since shown_ stays true.
  if (shown_) return;
  shown_ = true;
  firstShown();
}

void WaitDialog::finish() {
  // done_ is set before accept() so that reject() and closeEvent() pass from now on.
  done_ = true;
  accept();
}

void WaitDialog::reject() {
  // Esc arrives here; until finish() it is dropped and the dialog stays open.
  if (done_) QDialog::reject();
}

void WaitDialog::closeEvent(QCloseEvent* event) {
  if (done_)
    QDialog::closeEvent(event);
  else
    event->ignore();
}

}  // namespace halvane
