// Tfrm_AddFiles: browse folders and add entries to the file list.
#pragma once

#include "app/file_list.h"

#include <QDialog>
#include <QFileIconProvider>

#include <memory>

class QComboBox;
class QFileSystemModel;
class QHeaderView;
class QItemSelectionModel;
class QLabel;
class QListView;
class QPushButton;
class QSortFilterProxyModel;
class QSplitter;
class QStackedWidget;
class QTreeView;

namespace halvane {

class Tfrm_Main;

// The desktop's icons for files and folders, with the style's own file and
// folder pictures where the desktop has no icon theme to offer.
class SystemFileIcons : public QFileIconProvider {
 public:
  SystemFileIcons();
  QIcon icon(IconType type) const override;
  QIcon icon(const QFileInfo& info) const override;

 private:
  // Made once, on the user-interface thread: the models ask from theirs.
  QIcon file_;
  QIcon folder_;
  QIcon drive_;
};

class Tfrm_AddFiles : public QDialog {
  Q_OBJECT
 public:
  explicit Tfrm_AddFiles(Tfrm_Main* main);
  ~Tfrm_AddFiles() override;

  // The folder whose entries the item list shows.
  QString currentFolder() const { return folder_; }
  void setFolder(const QString& folder);
  // The user's desktop folder, or the home folder where there is none.
  static QString desktopFolder();

  QLabel* lbl_Status = nullptr;
  QTreeView* tv_Folders = nullptr;
  QSplitter* Splitter1 = nullptr;
  QListView* lw_Data = nullptr;     // Icons and List
  QTreeView* lw_Details = nullptr;  // Details
  QComboBox* cb_View = nullptr;
  QPushButton* btn_Add = nullptr;
  QPushButton* btn_Close = nullptr;

  void btn_AddClick();

 protected:
  void done(int result) override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Shows the folder's entries; setFolder also shows it in the tree.
  void showFolder(const QString& folder);
  void cb_ViewChange(int item);
  void updateAddButton();
  void sortBy(int column);
  // The full paths of the selected entries, in list order, without "..".
  QStringList selectedPaths() const;
  // Brings the shown folder into sight in the tree, now and as the folders
  // above it are listed, until the user moves about in the tree.
  void followInTree();
  void scrollTreeSoon();
  void scrollTreeTo(const QModelIndex& index);

  Tfrm_Main* main_;
  // Outlives the models, which ask it from their own threads.
  std::unique_ptr<SystemFileIcons> icons_;
  QFileSystemModel* folders_ = nullptr;
  QFileSystemModel* items_ = nullptr;
  QSortFilterProxyModel* sorted_ = nullptr;
  QItemSelectionModel* selection_ = nullptr;
  QStackedWidget* views_ = nullptr;
  QString folder_;
  bool followTree_ = false;
  bool treeScrollPending_ = false;
};

}  // namespace halvane
