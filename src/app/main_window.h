// Tfrm_Main: the main window. It owns the cipher engine, the working
// settings, the password fields and the menus, and wires the tabs and the
// checksum panel, which own their controls and load and store their part of
// the settings. Its handlers forward to what they do.
#pragma once

#include "batch/batch_runner.h"
#include "core/crypt_options.h"
#include "core/launch_request.h"
#include "core/secret_store.h"
#include "core/settings.h"
#include "engine/hvcipher.h"
#include "password/password_field.h"

#include <QMainWindow>
#include <QStringList>

#include <array>
#include <memory>

class QAction;
class QCheckBox;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QWidget;

namespace halvane {

class ChecksumPanel;
class FileListModel;
class FilesTab;
class SettingsTab;
class StrengthBar;
class TextTab;
class TGlassButton;
class UpdateCheck;

class Tfrm_Main : public QMainWindow {
  Q_OBJECT
 public:
  // `secrets` keeps the remembered password; by default the desktop's store.
  explicit Tfrm_Main(std::unique_ptr<SecretStore> secrets = nullptr, QWidget* parent = nullptr);
  ~Tfrm_Main() override;

  // Working fields, filled by LoadSettings; the batch and the text
  // operations read them, not the Settings tab.
  int int_Algorithm = 0;
  int int_Format = 0;  // new files: 0 classic, 1 age; follows the Settings tab at once
  bool bool_Select = true;
  bool bool_Backup = true;
  bool bool_Hex = true;
  QString str_AddPath;
  int int_AddView = 1;
  bool bool_Shown = false;

  // The cipher engine, for the whole life of the window.
  std::unique_ptr<ThvCipher> hvCipher1;

  // Paths waiting for AddFiles; every route that adds files fills it.
  QStringList drop_List;

  // Adds drop_List to the file list and empties it.
  void AddFiles();
  // The settings file into the window and its tabs, and back.
  void LoadSettings();
  void SaveSettings();
  // The tool bar buttons' colours: the light ones, or the active style's.
  void SetColors(bool light);
  // The look that "Dark theme" asks for.
  void ApplyTheme();

  FileListModel* fileModel() const;

  // Opens a file or folder with the desktop; replaceable for tests.
  static void setOpener(bool (*opener)(const QString& path));
  // Where the manual is looked for; empty means beside the program (tests).
  static void setHelpFile(const QString& path);

  // The top panel: the password with its eye button (which shows the
  // confirmation too), the generator, and below them the strength and the
  // Caps Lock warning.
  QWidget* pnl_Top = nullptr;
  PasswordField* txt_PWD = nullptr;
  PasswordField* txt_Confirm = nullptr;
  QPushButton* btn_Generate = nullptr;
  QCheckBox* chk_Remember = nullptr;
  StrengthBar* bar_Strength = nullptr;
  CapsLockWarning* lbl_CapsLock = nullptr;
  // The tabs and the checksum panel; each owns its controls.
  QTabWidget* pc_Layout = nullptr;
  FilesTab* tab_Files = nullptr;
  TextTab* tab_Text = nullptr;
  SettingsTab* TabSheet1 = nullptr;
  ChecksumPanel* pnl_Hash = nullptr;
  UpdateCheck* updateCheck = nullptr;  // tmr_Update and the fetch

  QAction* New1 = nullptr;
  QAction* EncryptText1 = nullptr;
  QAction* DecryptText1 = nullptr;
  QAction* Pack1 = nullptr;
  QAction* Keys1 = nullptr;
  QAction* Restoredefaultsettings1 = nullptr;
  QAction* Exit1 = nullptr;
  QAction* Paste1 = nullptr;
  QAction* SelectAll1 = nullptr;
  QAction* Checksum3 = nullptr;
  QAction* Generate1 = nullptr;
  QAction* GenerateandExport1 = nullptr;
  QAction* VerifyChecksumFile1 = nullptr;
  QAction* Darktheme1 = nullptr;
  QAction* Help2 = nullptr;
  QAction* CheckforUpdateonStartup1 = nullptr;
  QAction* About1 = nullptr;

  // What the window does for its buttons and menu items.
  void encryptFiles() { runBatch(true); }
  void decryptFiles() { runBatch(false); }
  // Every row sealed into one new age file holding a tar.
  void packFiles();
  void encryptText();
  void decryptText();
  // The generator; its "Use" fills both password fields.
  void generatePassword();
  // The Add Files dialog; its choice goes into the list.
  void browseForFiles();
  // The files and folders on the clipboard into the list.
  void pasteFiles();
  // Edit "Paste" and "Select all": on the Files tab the list's, on the Text
  // tab the focused pane's; nothing elsewhere.
  void paste();
  void selectAll();
  void clearFileList();
  // Shows the checksum panel when hidden, hides it when shown.
  void toggleChecksums();
  // Enables "Refresh" and "Generate and export" for the moment's state.
  void updateChecksumCommands();
  void exportChecksums();
  // Opens the results window for a checksum file; asks for one when empty.
  void verifyChecksumFile(const QString& listPath = {});
  void setTextScrollbars(bool both);
  void showHelp();
  void showAbout();
  // The Keys dialog: a new identity file, the public key of one.
  void showKeys();
  // Asks first; then the settings file goes and every setting is loaded again.
  void restoreDefaults();

  // The handlers the window's buttons and menu items are known by.
  void btn_EncryptClick() { encryptFiles(); }
  void btn_DecryptClick() { decryptFiles(); }
  void btn_EncryptTextClick() { encryptText(); }
  void btn_DecryptTextClick() { decryptText(); }
  void btn_AddClick() { browseForFiles(); }
  void Paste1Click() { pasteFiles(); }
  void Paste2Click() { paste(); }
  void SelectAll2Click() { selectAll(); }
  void btn_ClearClick() { clearFileList(); }
  void btn_ChecksumClick() { toggleChecksums(); }
  void Checksum1Click() { updateChecksumCommands(); }
  void GenerateandExport1Click() { exportChecksums(); }
  void VerifyChecksumFile1Click(const QString& listPath = {}) { verifyChecksumFile(listPath); }
  void Darktheme1Click() { ApplyTheme(); }
  void chk_ScrollbarClick(bool both) { setTextScrollbars(both); }
  void Help2Click() { showHelp(); }
  void About1Click() { showAbout(); }
  void Restoredefaultsettings1Click() { restoreDefaults(); }
  void Exit1Click() { close(); }

  // A launch of the program, its own or handed over by a later start: the
  // paths into the list and the action made ready (launch_actions.cpp).
  void launch(const LaunchRequest& request);
  // Shown, raised and activated, out of its minimized state.
  void bringToFront();

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  // `weakAsked`: the weak-password question was already answered.
  void runBatch(bool encrypt, bool weakAsked = false);
  void offerUnpack(const std::vector<QByteArray>& outputs);
  // The file list's rows as the batch takes them.
  std::vector<BatchRow> listedRows() const;
  // New age files for the recipients file's keys (age + "Recipients"), no password.
  bool encryptsToKeys(bool encrypt) const;
  // Whether the batch asks for the password: not to keys, and for a
  // decryption with identities only when a listed file needs it.
  bool batchNeedsPassword(bool encrypt) const;
  void runText(bool encrypt);
  FileFormat newFileFormat() const;
  QWidget* passwordInQuestion() const;
  bool weakPasswordAccepted(const QString& password);
  void buildTopPanel(QWidget* parent);
  void buildMenus();
  void buildPictures();
  void FormShow();
  void tabChanged(int index);
  void setChecksumVisible(bool visible);
  void pressChecksumButtons(bool pressed);
  void clearChecksumsShown();
  void wireChecksums();
  QString storePassword(MainSettings& settings);
  QList<TGlassButton*> glassButtons() const;

  std::unique_ptr<SecretStore> secrets_;
  bool warnedSecretStore_ = false;
  bool saving_ = false;
  bool filesCommandsActive_ = true;  // the File menu's Encrypt/Decrypt follow the last Files or Text tab
  QString lastOutputFolder_;         // the folder the last batch wrote to, for the next chooser
};

}  // namespace halvane
