/*
 * Builds a fixed-size modal dialog with one centred label filling it, and adds a Cancel row on
 * demand. Cancel, Esc and the window's close are routed so that the dialog closes only after
 * finish has set done_. Until then, Esc only sets the atomic cancel flag and a close is ignored.
 * firstShown runs once, on the first show.
 */
#include "widgets/wait_dialog.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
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

void WaitDialog::allowCancel() {
  // A second call does nothing, so at most one button is added.
  if (btn_Cancel) return;
  btn_Cancel = new QPushButton(QDialog::tr("Cancel"), this);
  btn_Cancel->setObjectName(QStringLiteral("btn_Cancel"));
  btn_Cancel->setAccessibleName(QDialog::tr("Cancel"));
  btn_Cancel->setAutoDefault(false);
  auto* row = new QHBoxLayout;
  row->setContentsMargins(0, 0, 0, 10);
  row->addStretch(1);
  row->addWidget(btn_Cancel);
  row->addStretch(1);
  static_cast<QVBoxLayout*>(layout())->addLayout(row);
  // The height grows by the button's height plus the 10-pixel bottom margin of its row.
  setFixedSize(294, 49 + btn_Cancel->sizeHint().height() + 10);
  connect(btn_Cancel, &QPushButton::clicked, this, [this] { cancel(); });
}

void WaitDialog::cancel() {
  // Without a Cancel button, or after finish, the flag is left unchanged, so Esc does nothing in a
  // dialog without Cancel.
  if (!btn_Cancel || done_) return;
  cancel_.store(true, std::memory_order_relaxed);
  btn_Cancel->setEnabled(false);
}

void WaitDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (shown_) return;
  shown_ = true;
  firstShown();
}

void WaitDialog::finish() {
  // done_ is set before accept, so any later Esc or close goes through to QDialog instead of being
  // refused.
  done_ = true;
  accept();
}

// Esc: Cancel where the dialog has it; otherwise nothing until the work has ended.
void WaitDialog::reject() {
  if (done_)
    QDialog::reject();
  else
    cancel();
}

void WaitDialog::closeEvent(QCloseEvent* event) {
  // Ignoring the event keeps the window open while the work is still running.
  if (done_)
    QDialog::closeEvent(event);
  else
    event->ignore();
}

}  // namespace halvane
