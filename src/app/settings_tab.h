// The Settings tab: the algorithm, the file format, the output folder policy,
// hex encoding, backups and the text panes' scroll bar, and for age files
// what new ones are sealed with (the password or the keys of a recipients
// file) and the identity files that open them, and the keyring that signed
// checksum lists are checked against. It loads and stores them with
// the window's settings; the algorithm, output folder, hex and backup take
// effect at the next start, as the tab says; the file format, the scroll bar
// and the age keys at once (the window reads the keys as it starts a job).
#pragma once

#include "core/settings.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace halvane {

class SettingsTab : public QWidget {
  Q_OBJECT
 public:
  explicit SettingsTab(QWidget* parent);

  QComboBox* cb_Algorithm = nullptr;
  QComboBox* cb_Format = nullptr;  // "Classic" (0) or "age (authenticated)" (1)
  QRadioButton* radio_Select = nullptr;
  QRadioButton* radio_Same = nullptr;
  QCheckBox* chk_Hex = nullptr;
  QCheckBox* chk_Backup = nullptr;
  QCheckBox* chk_Scrollbar = nullptr;
  QLabel* lbl_NextStart = nullptr;
  // age: "Password" or "Recipients", enabled with the age format only.
  QRadioButton* radio_Password = nullptr;
  QRadioButton* radio_Recipients = nullptr;
  QLineEdit* txt_Recipients = nullptr;  // the recipients file's path, read-only
  QPushButton* btn_Recipients = nullptr;
  QPushButton* btn_ClearRecipients = nullptr;
  QListWidget* lst_Identities = nullptr;  // the identity files' paths
  QPushButton* btn_AddIdentity = nullptr;
  QPushButton* btn_RemoveIdentity = nullptr;
  // The OpenPGP keys that a checksum file's signature is checked against.
  QLineEdit* txt_Keyring = nullptr;  // its path, read-only
  QPushButton* btn_Keyring = nullptr;
  QPushButton* btn_ClearKeyring = nullptr;

  // What the window reads as it starts a job: 0 the password, 1 the
  // recipients file's keys (age only); the files as chosen.
  int ageSeal() const;
  QString recipientsFile() const;
  QStringList identityFiles() const;
  // The keyring the verify results window checks signatures against; empty when none.
  QString keyringFile() const;

  // "Choose...": a recipients file through the file dialog; one that cannot
  // be read or holds no recipient is refused with its cause, the choice
  // before it staying. True when a file was taken.
  bool chooseRecipients();
  // "Add...": identity files through the file dialog; each that cannot be
  // read or holds no identity is refused with its cause (a file sealed with
  // a passphrase is taken: it is opened when used).
  void addIdentities();
  void removeIdentities();
  // "Choose...": a keyring through the file dialog (its keys are read when a
  // list is checked). True when a file was taken.
  bool chooseKeyring();

  // The choices from the settings (an algorithm it does not list leaves the
  // box without a selection), and back as they stand.
  void load(const MainSettings& settings);
  void store(MainSettings& settings) const;

 signals:
  void scrollbarClicked(bool both);
  // The file format chosen: 0 classic, 1 age. With age the algorithm has no
  // part in new files, and its box is disabled.
  void formatChanged(int format);

 private:
  void setRecipientsFile(const QString& path);
  void addIdentity(const QString& path);
  void updateKeyControls();
  void setKeyringFile(const QString& path);

  QString recipients_;  // txt_Recipients shows it natively
  QString keyring_;     // txt_Keyring likewise
};

}  // namespace halvane
