// Tfrm_AddFiles: browse folders and add entries to the file list.
#pragma once

#include <QDialog>

class QComboBox;
class QFileSystemModel;
class QItemSelectionModel;
class QLabel;
class QListView;
class QPushButton;
class QSplitter;
class QStackedWidget;
class QTreeView;

namespace halvane {

class Tfrm_Main;

class Tfrm_AddFiles : public QDialog {
  Q_OBJECT
 public:
  explicit Tfrm_AddFiles(Tfrm_Main* main);

  // The folder whose entries the item list shows.
  QString currentFolder() const { return folder_; }
  void setFolder(const QString& folder);
  // The user's desktop folder, or the home folder where there is none.
  static QString desktopFolder();

  QLabel* lbl_Status = nullptr;
  QTreeView* tv_Folders = nullptr;
  QSplitter* Splitter1 = nullptr;
  QListView* lw_Data = nullptr;      // Icons and List
  QTreeView* lw_Details = nullptr;   // Details
  QComboBox* cb_View = nullptr;
  QPushButton* btn_Add = nullptr;
  QPushButton* btn_Close = nullptr;

  void btn_AddClick();

 protected:
  void done(int result) override;

 private:
  void cb_ViewChange(int item);
  void updateAddButton();
  QModelIndex rootIndexFor(const QString& folder) const;

  Tfrm_Main* main_;
  QFileSystemModel* folders_ = nullptr;
  QFileSystemModel* items_ = nullptr;
  QItemSelectionModel* selection_ = nullptr;
  QStackedWidget* views_ = nullptr;
  QString folder_;
};

}  // namespace halvane
