// The passphrase dialog of identity files, the reading of identity files for
// a decryption, and the Keys dialog.
#include "age/key_forms.h"

#include "batch/age_cause_text.h"
#include "core/file_system.h"
#include "password/password_field.h"
#include "widgets/file_dialog.h"
#include "widgets/message_box.h"

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <openssl/crypto.h>

#include <cerrno>
#include <ctime>
#include <string>

namespace halvane {

namespace {

// QFile::encodeName gives the path in the local 8-bit file name encoding, the form the age readers
// and writers take as a std::string.
std::string pathBytes(const QString& path) { return QFile::encodeName(path).toStdString(); }

// Bytes that held a secret, overwritten before they go.
void wipe(std::string& s) {
  // The bytes are overwritten in place first, because clear() alone may leave them in the buffer
  // it keeps.
  if (!s.empty()) OPENSSL_cleanse(s.data(), s.size());
  s.clear();
}
void wipe(QByteArray& b) {
  if (!b.isEmpty()) OPENSSL_cleanse(b.data(), static_cast<size_t>(b.size()));
  b.clear();
}

}  // namespace

// A ReadError carries an errno in `error`, so its text comes from systemError; every other status
// is described from the age cause text.
QString keyFileCause(const age::Outcome& o) {
  if (o.status == age::Status::ReadError) return KeysDialog::tr("it cannot be read: %1").arg(systemError(o.error));
  return ageCauseText(o.cause);
}

// --- the passphrase of an identity file --------------------------------------

IdentityPassphraseDialog::IdentityPassphraseDialog(QWidget* parent, const QString& path, bool wrong) : QDialog(parent) {
  // `wrong` only decides whether the "Wrong passphrase" line shows, so the same dialog serves the
  // first prompt and each retry.
  setObjectName(QStringLiteral("frm_IdentityPassphrase"));
  setWindowTitle(tr("Identity file passphrase"));
  auto* v = new QVBoxLayout(this);
  lbl_Prompt = new QLabel(tr("The identity file %1 is sealed with a passphrase. Enter it to use the file.")
                              .arg(QDir::toNativeSeparators(path)),
                          this);
  lbl_Prompt->setObjectName(QStringLiteral("lbl_Prompt"));
  lbl_Prompt->setWordWrap(true);
  lbl_Prompt->setTextFormat(Qt::PlainText);
  v->addWidget(lbl_Prompt);
  lbl_Wrong = new QLabel(tr("Wrong passphrase. Try again."), this);
  lbl_Wrong->setObjectName(QStringLiteral("lbl_Wrong"));
  lbl_Wrong->setVisible(wrong);
  v->addWidget(lbl_Wrong);
  auto* row = new QGridLayout;
  auto* label = new QLabel(tr("&Passphrase:"), this);
  txt_Passphrase = new PasswordField(this);
  txt_Passphrase->setObjectName(QStringLiteral("txt_Passphrase"));
  txt_Passphrase->setAccessibleName(tr("Passphrase"));
  txt_Passphrase->setMinimumWidth(280);
  label->setBuddy(txt_Passphrase);
  row->addWidget(label, 0, 0);
  row->addWidget(txt_Passphrase, 0, 1);
  lbl_CapsLock = new CapsLockWarning(this);
  lbl_CapsLock->watch(txt_Passphrase);
  row->addWidget(lbl_CapsLock, 1, 1);
  v->addLayout(row);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  btn_OK = buttons->button(QDialogButtonBox::Ok);
  btn_OK->setObjectName(QStringLiteral("btn_OK"));
  btn_Cancel = buttons->button(QDialogButtonBox::Cancel);
  btn_Cancel->setObjectName(QStringLiteral("btn_Cancel"));
  // OK stays disabled until the field holds text, so an empty passphrase can never be accepted.
  btn_OK->setEnabled(false);
  connect(txt_Passphrase, &QLineEdit::textChanged, this,
          [this](const QString& text) { btn_OK->setEnabled(!text.isEmpty()); });
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  v->addWidget(buttons);
  // The tab order puts the field's reveal button right after the field.
  setTabOrder(txt_Passphrase, txt_Passphrase->revealButton());
  txt_Passphrase->setFocus();
}

QString IdentityPassphraseDialog::passphrase() const { return txt_Passphrase->text(); }

// --- identity files for a decryption ------------------------------------------

IdentitiesRead readIdentityFiles(QWidget* owner, const QStringList& files, std::vector<age::Identity>& identities) {
  // Identities from every file are appended to the same vector; a cancel or failure part way
  // leaves those already read in it.
  for (const QString& path : files) {
    age::Outcome read = age::readIdentityFile(pathBytes(path), identities);
    bool wrong = false;
    // Re-asks while the file needs a passphrase or the last one was wrong. For example,
    // PassphraseNeeded opens the dialog plain, and a wrong entry returns WrongPassphrase, which
    // reopens it with the warning shown. Only a cancel leaves the loop early.
    while (read.status == age::Status::PassphraseNeeded || read.status == age::Status::WrongPassphrase) {
      wrong = read.status == age::Status::WrongPassphrase;
      QByteArray passphrase;
      {
        // The dialog lives in its own block so that it, and the field cleared below, are gone
        // before the file is read again.
        IdentityPassphraseDialog dialog(owner, path, wrong);
        if (dialog.exec() != QDialog::Accepted) return IdentitiesRead::Cancelled;
        passphrase = dialog.passphrase().toUtf8();
        dialog.txt_Passphrase->clear();
      }
      // The whole file is read again from disk with the passphrase; the UTF-8 bytes are wiped
      // right after that call, whatever it returns.
      read = age::readIdentityFile(pathBytes(path), identities,
                                   std::string_view(passphrase.constData(), static_cast<size_t>(passphrase.size())));
      wipe(passphrase);
    }
    // Any outcome left after the loop that is not Ok, including a ReadError, is shown with its
    // cause and stops the remaining files.
    if (!read.ok()) {
      MessageBox::warning(owner, KeysDialog::tr("The identity file cannot be used:\n%1\n\nCause: %2")
                                     .arg(QDir::toNativeSeparators(path), keyFileCause(read)));
      return IdentitiesRead::Failed;
    }
  }
  return IdentitiesRead::Ok;
}

// Gives one line per distinct public key text, in the order first seen. Two identities with the
// same key give one line; no identities give an empty string.
QString publicKeysText(const std::vector<age::Identity>& identities) {
  QStringList keys;
  for (const age::Identity& identity : identities) {
    const QString key = QString::fromStdString(identity.recipient.text);
    if (!keys.contains(key)) keys << key;
  }
  return keys.join(u'\n');
}

// --- the Keys dialog -------------------------------------------------------------

KeysDialog::KeysDialog(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frm_Keys"));
  setWindowTitle(tr("Keys"));
  auto* v = new QVBoxLayout(this);
  auto* intro = new QLabel(tr("An identity opens the age files encrypted for its public key. Give the public key "
                              "to the people who encrypt files for you; keep the identity file to yourself."),
                           this);
  intro->setObjectName(QStringLiteral("lbl_Intro"));
  intro->setWordWrap(true);
  v->addWidget(intro);
  auto* actions = new QHBoxLayout;
  btn_New = new QPushButton(tr("&New identity..."), this);
  btn_New->setObjectName(QStringLiteral("btn_New"));
  btn_New->setAccessibleName(tr("New identity"));
  btn_Show = new QPushButton(tr("Public key of a &file..."), this);
  btn_Show->setObjectName(QStringLiteral("btn_Show"));
  btn_Show->setAccessibleName(tr("Public key of an identity file"));
  actions->addWidget(btn_New);
  actions->addWidget(btn_Show);
  actions->addStretch(1);
  v->addLayout(actions);

  auto* grid = new QGridLayout;
  auto* fileLabel = new QLabel(tr("&Identity file:"), this);
  txt_IdentityFile = new QLineEdit(this);
  txt_IdentityFile->setObjectName(QStringLiteral("txt_IdentityFile"));
  txt_IdentityFile->setReadOnly(true);
  txt_IdentityFile->setAccessibleName(tr("Identity file"));
  fileLabel->setBuddy(txt_IdentityFile);
  auto* keyLabel = new QLabel(tr("Public &key:"), this);
  txt_PublicKey = new QPlainTextEdit(this);
  txt_PublicKey->setObjectName(QStringLiteral("txt_PublicKey"));
  txt_PublicKey->setReadOnly(true);
  txt_PublicKey->setTabChangesFocus(true);
  txt_PublicKey->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  txt_PublicKey->setWordWrapMode(QTextOption::WrapAnywhere);
  txt_PublicKey->setAccessibleName(tr("Public key"));
  // An X25519 key ("age1" and 58 more characters) on one line; SSH keys wrap.
  txt_PublicKey->setMinimumWidth(txt_PublicKey->fontMetrics().horizontalAdvance(QString(63, u'q')) +
                                 2 * txt_PublicKey->frameWidth() + 12);
  // The height allows three lines of text plus the frame and a small margin, room for a wrapped
  // SSH key.
  txt_PublicKey->setFixedHeight(txt_PublicKey->fontMetrics().lineSpacing() * 3 + 2 * txt_PublicKey->frameWidth() + 8);
  keyLabel->setBuddy(txt_PublicKey);
  btn_Copy = new QPushButton(tr("&Copy"), this);
  btn_Copy->setObjectName(QStringLiteral("btn_Copy"));
  btn_Copy->setAccessibleName(tr("Copy the public key"));
  btn_Copy->setEnabled(false);
  grid->addWidget(fileLabel, 0, 0);
  grid->addWidget(txt_IdentityFile, 0, 1, 1, 2);
  grid->addWidget(keyLabel, 1, 0, Qt::AlignTop);
  grid->addWidget(txt_PublicKey, 1, 1);
  grid->addWidget(btn_Copy, 1, 2, Qt::AlignTop);
  grid->setColumnStretch(1, 1);
  v->addLayout(grid);

  // Close maps to reject(), so the dialog returns Rejected however it is left.
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  btn_Close = buttons->button(QDialogButtonBox::Close);
  btn_Close->setObjectName(QStringLiteral("btn_Close"));
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  v->addWidget(buttons);

  connect(btn_New, &QPushButton::clicked, this, &KeysDialog::newIdentity);
  connect(btn_Show, &QPushButton::clicked, this, &KeysDialog::showPublicKey);
  connect(btn_Copy, &QPushButton::clicked, this, &KeysDialog::copyPublicKey);
  btn_New->setDefault(true);
  btn_New->setFocus();
}

// The save path is chosen before any key is made, so a cancelled file dialog generates nothing.
// The folder offered is that of the identity file last shown, or the home folder.
bool KeysDialog::newIdentity() {
  const QString folder = txt_IdentityFile->text().isEmpty()
                             ? QDir::homePath()
                             : QFileInfo(QDir::fromNativeSeparators(txt_IdentityFile->text())).path();
  const QString path = FileDialog::getSaveFileName(this, tr("Save the new identity"), folder,
                                                   tr("Identity files (*.txt);;All files (*)"), QStringLiteral("txt"),
                                                   FileDialog::Taken::CallerRefuses);
  if (path.isEmpty()) return false;
  age::Identity identity;
  // generateIdentity fails only without system random numbers; nothing has been written at that
  // point.
  if (const age::Outcome made = age::generateIdentity(identity); !made.ok()) {
    MessageBox::error(this, tr("No new identity could be made.\n\nCause: %1").arg(keyFileCause(made)));
    return false;
  }
  // The file text holds the private key, so it is wiped as soon as the write returns, on success
  // or failure.
  std::string text = age::identityFileText(identity, std::time(nullptr));
  const age::Outcome written = age::writeNewKeyFile(pathBytes(path), text);
  wipe(text);
  if (!written.ok()) {
    // EEXIST gets its own message because writeNewKeyFile never writes over an existing file or
    // link. Other write errors show the system text, and anything else the age cause.
    const QString cause = written.status == age::Status::WriteError && written.error == EEXIST
                              ? tr("a file of that name exists; an identity is never written over a file")
                          : written.status == age::Status::WriteError ? systemError(written.error)
                                                                      : keyFileCause(written);
    MessageBox::error(this,
                      tr("The identity was not saved:\n%1\n\nCause: %2").arg(QDir::toNativeSeparators(path), cause));
    return false;
  }
  // Shows the X25519 recipient ("age1...") of the identity just saved.
  showKeys(path, QString::fromStdString(identity.recipient.text));
  return true;
}

// Several files may be picked, but only the first is read.
bool KeysDialog::showPublicKey() {
  const QStringList chosen =
      FileDialog::getOpenFileNames(this, tr("Public key of an identity file"), {}, tr("All files (*)"));
  if (chosen.isEmpty()) return false;
  std::vector<age::Identity> identities;
  // readIdentityFiles asks for a passphrase when needed and reports failures itself, so a cancel
  // or failure only returns false here.
  if (readIdentityFiles(this, {chosen.first()}, identities) != IdentitiesRead::Ok) return false;
  // A file holding several identities shows one line per distinct public key.
  showKeys(chosen.first(), publicKeysText(identities));
  return true;
}

// Copies the whole shown text, several lines when the file held several keys; nothing is copied
// while it is empty.
void KeysDialog::copyPublicKey() {
  if (!txt_PublicKey->toPlainText().isEmpty()) QApplication::clipboard()->setText(txt_PublicKey->toPlainText());
}

void KeysDialog::showKeys(const QString& path, const QString& keys) {
  // The cursor goes back to position 0 so the start of a long path stays visible in the narrow
  // field.
  txt_IdentityFile->setText(QDir::toNativeSeparators(path));
  txt_IdentityFile->setCursorPosition(0);
  txt_PublicKey->setPlainText(keys);
  // Copy is enabled only when there is a key to copy.
  btn_Copy->setEnabled(!keys.isEmpty());
}

}  // namespace halvane
