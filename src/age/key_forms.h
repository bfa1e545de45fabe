// The windows of age's keys: the passphrase of an identity file sealed with
// one, the reading of the identity files a decryption uses (asking for each
// such passphrase once), and the Keys dialog, which makes a new identity file
// and shows the public key of an identity file. The keys themselves are
// age_keys.h's; a private key is never shown and lives only as long as the
// work that needs it.
#pragma once

#include "age/age_keys.h"

#include <QDialog>
#include <QString>
#include <QStringList>

#include <vector>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace halvane {

class CapsLockWarning;
class PasswordField;

// Asks for the passphrase of the identity file `path` (no strength: it is
// typed, not chosen). After a wrong one the caller opens it again with
// `wrong` set, which says so.
class IdentityPassphraseDialog : public QDialog {
  Q_OBJECT
 public:
  IdentityPassphraseDialog(QWidget* parent, const QString& path, bool wrong);

  QString passphrase() const;

  QLabel* lbl_Prompt = nullptr;
  QLabel* lbl_Wrong = nullptr;
  PasswordField* txt_Passphrase = nullptr;
  CapsLockWarning* lbl_CapsLock = nullptr;
  QPushButton* btn_OK = nullptr;
  QPushButton* btn_Cancel = nullptr;
};

enum class IdentitiesRead { Ok, Cancelled, Failed };

// The identities of `files`, in order, appended to `identities`. A file sealed
// with a passphrase asks for it (again after a wrong one) until it opens or
// the user cancels (Cancelled). A file that cannot be read or holds no
// identity is Failed, told in a warning that names it and its cause.
IdentitiesRead readIdentityFiles(QWidget* owner, const QStringList& files, std::vector<age::Identity>& identities);

// The public keys of `identities`, one a line, as age writes recipients.
QString publicKeysText(const std::vector<age::Identity>& identities);

// Why a key file (recipients or identities) was refused, in the window's words.
QString keyFileCause(const age::Outcome& outcome);

class KeysDialog : public QDialog {
  Q_OBJECT
 public:
  explicit KeysDialog(QWidget* parent);

  QPushButton* btn_New = nullptr;
  QPushButton* btn_Show = nullptr;
  QLineEdit* txt_IdentityFile = nullptr;    // the identity file the key shown belongs to
  QPlainTextEdit* txt_PublicKey = nullptr;  // read-only: age1... or ssh-... one a line
  QPushButton* btn_Copy = nullptr;
  QPushButton* btn_Close = nullptr;

  // "New identity...": a new X25519 identity saved to a new file (mode
  // 0600, never over an existing file) chosen in the save dialog; its public
  // key is shown. False when nothing was written (cancelled or refused).
  bool newIdentity();
  // "Public key of a file...": an identity file chosen in the open dialog.
  bool showPublicKey();
  // The public keys shown, onto the clipboard.
  void copyPublicKey();

 private:
  void showKeys(const QString& path, const QString& keys);
};

}  // namespace halvane
