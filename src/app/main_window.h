// Tfrm_Main: the main window. It owns the engines, the working settings and
// the menus, and wires the tabs and the checksum panel, which own their controls.
#pragma once

#include "engine/hvcipher.h"
#include "engine/hvhash.h"
#include "core/secret_store.h"
#include "core/settings.h"

#include <QMainWindow>
#include <QStringList>
#include <array>
#include <memory>

class QAction;
class QCheckBox;
class QLineEdit;
class QTabWidget;
class QWidget;

namespace halvane {

class ChecksumPanel;
class FileListModel;
class FilesTab;
class SettingsTab;
class TextTab;
class TGlassButton;
class UpdateCheck;

class Tfrm_Main : public QMainWindow {
  Q_OBJECT
 public:
  // `secrets` keeps the remembered password; by default the desktop's store.
  explicit Tfrm_Main(std::unique_ptr<SecretStore> secrets = nullptr, QWidget* parent = nullptr);
  ~Tfrm_Main() override;

  // Working fields, filled by LoadSettings.
  int int_Algorithm = 0;
  int int_Format = 0;  // new files: 0 classic, 1 age; follows the Settings tab at once
  bool bool_Select = true;
  bool bool_Backup = true;
  bool bool_Hex = true;
  bool bool_Scrollbar = false;
  QString str_AddPath;
  int int_AddView = 1;
  bool bool_Shown = false;

  // The engine components, for the whole life of the window.
  std::unique_ptr<ThvCipher> hvCipher1;
  std::unique_ptr<ThvHash> hvHash1;

  // The outcome of the last text operation: empty means success, otherwise
  // the message shown after the wait dialog has gone.
  QString str_TextError;

  // Paths waiting for AddFiles; every route that adds files fills it.
  QStringList drop_List;

  // Adds drop_List to the file list and empties it.
  void AddFiles();
  bool IsListed(const QString& path) const;
  QString MrsGetFileType(const QString& strFilename, bool Folder) const;
  void LoadSettings();
  void SaveSettings();
  void SetColors(bool light);
  void ApplyTheme();

  FileListModel* fileModel() const;

  // Opens a file or folder with the desktop; replaceable for tests.
  static void setOpener(bool (*opener)(const QString& path));
  // Where the manual is looked for; empty means beside the program (tests).
  static void setHelpFile(const QString& path);

  // The top panel.
  QWidget* pnl_Top = nullptr;
  QLineEdit* txt_PWD = nullptr;
  QLineEdit* txt_Confirm = nullptr;
  QCheckBox* chk_Remember = nullptr;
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

  // Handlers.
  void btn_EncryptClick() { startBatch(true); }
  void btn_DecryptClick() { startBatch(false); }
  void btn_EncryptTextClick();
  void btn_DecryptTextClick();
  void btn_AddClick();
  void Paste1Click();
  void Paste2Click();
  void SelectAll2Click();
  void btn_ClearClick();
  void btn_ChecksumClick();
  void Checksum1Click();
  void GenerateandExport1Click();
  // Opens the results window for a checksum file; asks for one when empty.
  void VerifyChecksumFile1Click(const QString& listPath = {});
  void Darktheme1Click();
  void chk_ScrollbarClick();
  void Help2Click();
  void About1Click();
  void Restoredefaultsettings1Click();
  void Exit1Click();

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void startBatch(bool encrypt);
  void runTextFlow(bool encrypt);
  static void focusField(QWidget* field);
  QWidget* passwordInQuestion() const;
  void buildTopPanel(QWidget* parent);
  void buildMenus();
  void buildPictures();
  void FormShow();
  void tabChanged(int index);
  void setChecksumVisible(bool visible);
  void wireChecksums();
  QString storePassword(MainSettings& settings);
  QList<TGlassButton*> glassButtons() const;

  std::unique_ptr<SecretStore> secrets_;
  bool warnedSecretStore_ = false;
  bool saving_ = false;
  bool filesCommandsActive_ = true;  // the File menu's Encrypt/Decrypt follow the last Files or Text tab
  QString lastOutputFolder_;          // the folder the last batch wrote to, for the next chooser
};

}  // namespace halvane
