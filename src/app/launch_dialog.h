// The password for files handed to the program from outside (a file
// manager's "Encrypt with Halvane"): a small dialog of its own with the
// password, its confirmation, strength and the weak-password question when
// encrypting. Its OK checks as the main window's Encrypt and Decrypt do.
#pragma once

#include <QDialog>

class QDialogButtonBox;
class QLabel;

namespace halvane {

class CapsLockWarning;
class PasswordField;
class StrengthBar;

class Tfrm_LaunchPassword : public QDialog {
  Q_OBJECT
 public:
  // `files`: the paths as shown, listed in the dialog.
  Tfrm_LaunchPassword(QWidget* parent, bool encrypt, const QStringList& files);

  QString password() const;

  QLabel* lbl_Files = nullptr;
  PasswordField* txt_PWD = nullptr;
  PasswordField* txt_Confirm = nullptr;  // encrypting only
  StrengthBar* bar_Strength = nullptr;   // encrypting only
  CapsLockWarning* lbl_CapsLock = nullptr;
  QDialogButtonBox* buttons = nullptr;

  void accept() override;

 private:
  bool encrypt_;
};

}  // namespace halvane
