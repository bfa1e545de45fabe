// The main window's side of a launch: the paths into the list and the action
// made ready; nothing is done to a file before the user has said so.
#include "app/launch_actions.h"

#include "app/file_list.h"
#include "app/files_tab.h"
#include "app/launch_dialog.h"
#include "app/main_window.h"
#include "app/settings_tab.h"
#include "app/theme.h"
#include "checksum/checksum_panel.h"
#include "checksum/verify_dialog.h"
#include "core/app_paths.h"
#include "core/ini_store.h"
#include "core/settings.h"
#include "widgets/message_box.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QItemSelectionModel>
#include <QTabWidget>
#include <QTimer>

namespace halvane {

namespace {

// A request that arrives while a modal window is open waits this long before
// it is looked at again.
constexpr int kBusyRetryMs = 400;

// The list holds paths as text: a name that text cannot carry back to its
// bytes (not UTF-8) cannot be listed.
bool textCarries(const QByteArray& path) { return QFile::encodeName(QFile::decodeName(path)) == path; }

}  // namespace

void Tfrm_Main::bringToFront() {
  if (isMinimized()) showNormal();
  show();
  raise();
  activateWindow();
}

void Tfrm_Main::launch(const LaunchRequest& request) {
  bringToFront();
  // A batch, a question or another dialog is open: this one's turn comes
  // when it has closed, so that no dialog opens inside another.
  if (QApplication::activeModalWidget()) {
    QTimer::singleShot(kBusyRetryMs, this, [this, request] { launch(request); });
    return;
  }
  QStringList paths;
  QStringList refused;
  for (const QByteArray& path : request.paths) {
    if (textCarries(path))
      paths << QFile::decodeName(path);
    else
      refused << QString::fromUtf8(path);  // shown with U+FFFD for the bytes text cannot carry
  }
  if (request.action == LaunchAction::Verify) {
    if (!request.paths.empty()) {
      Tfrm_Verify dialog(this, request.paths.front(), QFile::encodeName(TabSheet1->keyringFile()));
      dialog.exec();
    }
    return;
  }
  if (!refused.isEmpty())
    MessageBox::warning(this, tr("These names are not UTF-8 text, which the file list cannot hold; "
                                 "they were left out:\n\n%1")
                                  .arg(refused.join(u'\n')));
  if (request.action == LaunchAction::Open) {
    drop_List = paths;
    AddFiles();
    return;
  }
  pc_Layout->setCurrentWidget(tab_Files);
  FileListModel* model = fileModel();
  if (request.action == LaunchAction::Checksums) {
    if (paths.isEmpty()) return;
    drop_List = paths;
    AddFiles();
    int row = -1;
    for (int r = 0; r < model->count(); ++r)
      if (model->row(r).path == paths.first()) row = r;
    if (row < 0) {
      MessageBox::warning(this, tr("The file is not found:\n\n%1").arg(paths.first()));
      return;
    }
    if (pnl_Hash->isHidden()) toggleChecksums();
    tab_Files->lw_Files->selectionModel()->select(model->index(row, 0),
                                                  QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    tab_Files->lw_Files->setCurrentIndex(model->index(row, 0));
    pnl_Hash->refreshAll();
    return;
  }
  // Encrypt or decrypt: the list holds these paths alone, so that the batch
  // touches nothing else that was listed.
  const bool encrypt = request.action == LaunchAction::Encrypt;
  if (paths.isEmpty()) return;
  clearFileList();
  drop_List = paths;
  AddFiles();
  if (model->count() == 0) {
    MessageBox::warning(this, tr("None of these files and folders is found:\n\n%1").arg(paths.join(u'\n')));
    return;
  }
  // To keys, or with identities that open every file: no password to ask for.
  if (!batchNeedsPassword(encrypt)) {
    runBatch(encrypt);
    return;
  }
  if (chk_Remember->isChecked() && !txt_PWD->text().isEmpty()) {
    runBatch(encrypt);  // the remembered password, asked about as F7 and F8 would
    return;
  }
  QStringList listed;
  for (int r = 0; r < model->count(); ++r) listed << model->row(r).path;
  Tfrm_LaunchPassword dialog(this, encrypt, listed);
  if (dialog.exec() != QDialog::Accepted) return;
  txt_PWD->setText(dialog.password());
  txt_Confirm->setText(dialog.password());
  runBatch(encrypt, true);
}

void verifyAlone(const QByteArray& listPath) {
  IniStore ini;
  ini.load(settingsFile());
  if (ini.readBool(QStringLiteral("Settings"), QStringLiteral("Dark"), false)) ThemeManager::instance().activateDark();
  const QString keyring = decodeSettingsPath(ini.readString(kSectionSettings, QStringLiteral("Keyring")));
  Tfrm_Verify dialog(nullptr, listPath, QFile::encodeName(keyring));
  dialog.exec();
}

}  // namespace halvane
