/*
 * Builds the password dialog shown for files handed over at launch. The constructor lays out a
 * heading, the listed paths and the password field. When encrypting it adds a confirmation field
 * and a strength bar. The overridden accept runs the same password checks as the main window's
 * Encrypt and Decrypt, and a refusal keeps the dialog open. After exec returns Accepted, the
 * caller reads password().
 */
#include "app/launch_dialog.h"

#include "app/form_parts.h"
#include "core/crypt_options.h"
#include "core/pane_text.h"
#include "password/password_field.h"
#include "password/strength_bar.h"
#include "widgets/message_box.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace halvane {

namespace {

// At most this many paths are written out; the rest are counted.
constexpr int kFilesShown = 5;

// For seven files, the label shows the first five paths, one per line, and then "and 2 more".
QString filesText(const QStringList& files) {
  QStringList shown = files.mid(0, kFilesShown);
  QString text = shown.join(u'\n');
  if (files.size() > kFilesShown)
    text += u'\n' + Tfrm_LaunchPassword::tr("and %1 more").arg(files.size() - kFilesShown);
  return text;
}

}  // namespace

// When decrypting, txt_Confirm and bar_Strength stay null. The later code tests txt_Confirm to
// know which mode it is in.
Tfrm_LaunchPassword::Tfrm_LaunchPassword(QWidget* parent, bool encrypt, const QStringList& files)
    : QDialog(parent), encrypt_(encrypt) {
  setObjectName(QStringLiteral("frm_LaunchPassword"));
  setWindowTitle(encrypt ? tr("Encrypt with Halvane") : tr("Decrypt with Halvane"));
  auto* layout = new QVBoxLayout(this);
  auto* heading = new QLabel(encrypt ? tr("Encrypt with this password:") : tr("Decrypt with this password:"), this);
  layout->addWidget(heading);
  lbl_Files = new QLabel(filesText(files), this);
  lbl_Files->setObjectName(QStringLiteral("lbl_Files"));
  // Plain text, so that a path is never taken as rich-text markup.
  lbl_Files->setTextFormat(Qt::PlainText);
  lbl_Files->setTextInteractionFlags(Qt::TextSelectableByMouse);
  lbl_Files->setIndent(12);
  layout->addWidget(lbl_Files);

  auto* form = new QFormLayout;
  txt_PWD = new PasswordField(this);
  txt_PWD->setObjectName(QStringLiteral("txt_PWD"));
  txt_PWD->setAccessibleName(tr("Password"));
  txt_PWD->setMinimumWidth(360);
  form->addRow(tr("&Password:"), txt_PWD);
  if (encrypt) {
    txt_Confirm = new PasswordField(this);
    txt_Confirm->setObjectName(QStringLiteral("txt_Confirm"));
    txt_Confirm->setAccessibleName(tr("Confirm password"));
    txt_Confirm->follow(txt_PWD);
    form->addRow(tr("&Confirm:"), txt_Confirm);
    bar_Strength = new StrengthBar(this);
    bar_Strength->watch(txt_PWD);
    form->addRow(bar_Strength);  // as wide as the dialog: its summary needs the room
  }
  lbl_CapsLock = new CapsLockWarning(this);
  lbl_CapsLock->watch(txt_PWD);
  // When encrypting, the Caps Lock warning watches both fields.
  if (txt_Confirm) lbl_CapsLock->watch(txt_Confirm);
  form->addRow(QString(), lbl_CapsLock);
  layout->addLayout(form);

  buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
  ok->setObjectName(QStringLiteral("btn_OK"));
  ok->setText(encrypt ? tr("&Encrypt") : tr("&Decrypt"));
  buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("btn_Cancel"));
  buttons->button(QDialogButtonBox::Cancel)->setText(tr("Cancel"));
  layout->addWidget(buttons);
  // OK goes through the overridden accept so that the checks run. Cancel goes straight to
  // QDialog::reject.
  connect(buttons, &QDialogButtonBox::accepted, this, &Tfrm_LaunchPassword::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  // The password, its confirmation, then the eye that shows both.
  if (txt_Confirm) {
    // This order applies only when encrypting, since without a confirmation the default order is
    // kept.
    setTabOrder(txt_PWD, txt_Confirm);
    setTabOrder(txt_Confirm, txt_PWD->revealButton());
  }
  txt_PWD->setFocus();
}

QString Tfrm_LaunchPassword::password() const { return txt_PWD->text(); }

// The checks of the main window's Encrypt and Decrypt, before anything is
// done; a refusal keeps the dialog open with the field to correct focused.
void Tfrm_LaunchPassword::accept() {
  const QString confirm = txt_Confirm ? txt_Confirm->text() : QString();
  // A confirmation is passed only when encrypting. Focus goes to the password field when its
  // trimmed text is empty or there is no confirmation field. Otherwise the password is there but
  // unconfirmed, so the confirmation takes the focus.
  if (const QString problem = passwordProblem(txt_PWD->text(), encrypt_ ? &confirm : nullptr); !problem.isEmpty()) {
    MessageBox::warning(this, problem);
    focusToCorrect(trimControls(txt_PWD->text()).isEmpty() || !txt_Confirm ? static_cast<QWidget*>(txt_PWD)
                                                                           : txt_Confirm);
    return;
  }
  // The weak-password question is asked only when encrypting. Answered no, the dialog stays open
  // with the password field focused.
  if (encrypt_ && !acceptWeakPassword(this, txt_PWD->text())) {
    focusToCorrect(txt_PWD);
    return;
  }
  QDialog::accept();
}

}  // namespace halvane
