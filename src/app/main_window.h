// Tfrm_Main: the main window.
#pragma once

#include "file_list.h"
#include "hvcipher.h"
#include "hvhash.h"
#include "secret_store.h"

#include <QMainWindow>
#include <QStringList>
#include <array>
#include <memory>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSplitter;
class QTabWidget;
class QWidget;

namespace halvane {

class TGlassButton;

class Tfrm_Main : public QMainWindow {
  Q_OBJECT
 public:
  // `secrets` keeps the remembered password; by default the desktop's store.
  explicit Tfrm_Main(std::unique_ptr<SecretStore> secrets = nullptr, QWidget* parent = nullptr);
  ~Tfrm_Main() override;

  // Working fields, filled by LoadSettings.
  int int_Algorithm = 0;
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

  // Paths waiting for AddFiles; every route that adds files fills it.
  QStringList drop_List;

  void AddFiles();
  bool IsListed(const QString& path) const { return model_->IsListed(path); }
  void UpdateFileCount();
  QStringList GetClipboardFiles() const;
  void SetSortArrow(int column, bool descending);
  QString MrsGetFileType(const QString& strFilename, bool Folder) const;
  void LoadSettings();
  void SaveSettings();
  void SetColors(bool light);
  void ApplyTheme();

  FileListModel* fileModel() const { return model_; }

  // Opens a file or folder with the desktop; replaceable for tests.
  static void setOpener(bool (*opener)(const QString& path));
  // Where the manual is looked for; empty means beside the program (tests).
  static void setHelpFile(const QString& path);

  // Controls, named as the rest of the program refers to them.
  QWidget* pnl_Top = nullptr;
  QLineEdit* txt_PWD = nullptr;
  QLineEdit* txt_Confirm = nullptr;
  QCheckBox* chk_Remember = nullptr;
  QTabWidget* pc_Layout = nullptr;
  QWidget* tab_Files = nullptr;
  QWidget* tab_Text = nullptr;
  QWidget* TabSheet1 = nullptr;

  TGlassButton* btn_Encrypt = nullptr;
  TGlassButton* btn_Decrypt = nullptr;
  TGlassButton* btn_Add = nullptr;
  TGlassButton* btn_Paste = nullptr;
  TGlassButton* btn_Checksum = nullptr;
  TGlassButton* btn_Remove = nullptr;
  FileListView* lw_Files = nullptr;
  QLabel* lbl_Files = nullptr;
  QMenu* PopupMenu1 = nullptr;
  QAction* Paste3 = nullptr;
  QAction* SelectAll3 = nullptr;
  QAction* AddFiles2 = nullptr;
  QAction* Encrypt2 = nullptr;
  QAction* Decrypt2 = nullptr;
  QAction* Remove2 = nullptr;
  QAction* Properties2 = nullptr;

  QSplitter* Splitter2 = nullptr;
  QWidget* pnl_Original = nullptr;
  QWidget* Panel2 = nullptr;
  QLabel* lbl_Original = nullptr;
  QLabel* lbl_Encrypted = nullptr;
  QPlainTextEdit* txt_Original = nullptr;
  QPlainTextEdit* txt_Encrypted = nullptr;
  TGlassButton* btn_EncryptText = nullptr;
  TGlassButton* btn_Paste2 = nullptr;
  TGlassButton* btn_CopyText = nullptr;
  TGlassButton* btn_ChecksumText = nullptr;
  TGlassButton* btn_ClearText = nullptr;
  TGlassButton* btn_DecryptText = nullptr;
  TGlassButton* btn_Paste3 = nullptr;
  TGlassButton* btn_CopyText2 = nullptr;
  TGlassButton* btn_ClearText2 = nullptr;

  QComboBox* cb_Algorithm = nullptr;
  QRadioButton* radio_Select = nullptr;
  QRadioButton* radio_Same = nullptr;
  QCheckBox* chk_Hex = nullptr;
  QCheckBox* chk_Backup = nullptr;
  QCheckBox* chk_Scrollbar = nullptr;

  QWidget* pnl_Hash = nullptr;
  QLineEdit* txt_MD5 = nullptr;
  QLineEdit* txt_SHA1 = nullptr;
  QLineEdit* txt_SHA256 = nullptr;
  QLineEdit* txt_SHA384 = nullptr;
  QLineEdit* txt_SHA512 = nullptr;
  std::array<QPushButton*, 5> btn_Refresh{};  // Button1 .. Button5
  std::array<QPushButton*, 5> btn_Copy{};     // btn_CopyMD5 .. btn_CopySHA512
  QPushButton* btn_Generate = nullptr;
  QPushButton* btn_CopyAll = nullptr;
  QPushButton* Button6 = nullptr;
  QLineEdit* txt_Verify = nullptr;
  QPushButton* btn_Verify = nullptr;
  QPlainTextEdit* Memo1 = nullptr;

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
  QAction* Darktheme1 = nullptr;
  QAction* Help2 = nullptr;
  QAction* CheckforUpdateonStartup1 = nullptr;
  QAction* About1 = nullptr;

  // Handlers.
  void btn_EncryptClick() { startBatch(true); }
  void btn_DecryptClick() { startBatch(false); }
  void btn_AddClick();
  void Paste1Click();
  void Paste2Click();
  void SelectAll2Click();
  void btn_RemoveClick();
  void btn_ClearClick();
  void lw_FilesColumnClick(int column);
  void lw_FilesDblClick();
  void Properties1Click();
  void PopupMenu1Popup();
  void btn_ChecksumClick();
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
  void buildTopPanel(QWidget* parent);
  QWidget* buildFilesTab();
  QWidget* buildTextTab();
  QWidget* buildSettingsTab();
  QWidget* buildHashPanel();
  void buildMenus();
  void buildPictures();
  void FormShow();
  void tabChanged(int index);
  void setChecksumVisible(bool visible);
  void setTextScrollbars(bool both);
  QList<TGlassButton*> glassButtons() const;
  QList<int> selectedRows() const;

  FileListModel* model_ = nullptr;
  std::unique_ptr<SecretStore> secrets_;
  bool warnedSecretStore_ = false;
  bool filesCommandsActive_ = true;  // the File menu's Encrypt/Decrypt follow the last Files or Text tab
};

}  // namespace halvane
