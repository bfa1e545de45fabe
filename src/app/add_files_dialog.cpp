#include "add_files_dialog.h"

#include "main_window.h"

#include <QComboBox>
#include <QDir>
#include <QFileSystemModel>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QSplitter>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTreeView>
#include <QVBoxLayout>

namespace halvane {

namespace {
enum ViewItem { kIcons = 0, kList = 1, kDetails = 2 };
}

QString Tfrm_AddFiles::desktopFolder() {
  QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
  if (!desktop.isEmpty() && QFileInfo(desktop).isDir()) return desktop;
  return QDir::homePath();
}

Tfrm_AddFiles::Tfrm_AddFiles(Tfrm_Main* main) : QDialog(main), main_(main) {
  setObjectName(QStringLiteral("frm_AddFiles"));
  setWindowTitle(QStringLiteral("Add files"));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setMinimumSize(200, 200);
  resize(624, 437);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 8);
  lbl_Status = new QLabel(this);
  lbl_Status->setObjectName(QStringLiteral("lbl_Status"));
  lbl_Status->setFixedHeight(28);
  lbl_Status->setContentsMargins(8, 0, 8, 0);
  lbl_Status->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  layout->addWidget(lbl_Status);

  folders_ = new QFileSystemModel(this);
  folders_->setFilter(QDir::AllDirs | QDir::Hidden | QDir::NoDotAndDotDot);
  folders_->setReadOnly(true);
  folders_->setRootPath(QDir::rootPath());
  items_ = new QFileSystemModel(this);
  items_->setFilter(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDot);
  items_->setReadOnly(true);

  Splitter1 = new QSplitter(Qt::Horizontal, this);
  Splitter1->setObjectName(QStringLiteral("Splitter1"));
  Splitter1->setChildrenCollapsible(false);
  tv_Folders = new QTreeView(Splitter1);
  tv_Folders->setObjectName(QStringLiteral("tv_Folders"));
  tv_Folders->setModel(folders_);
  tv_Folders->setRootIndex(folders_->index(QDir::rootPath()));
  for (int c = 1; c < folders_->columnCount(); ++c) tv_Folders->hideColumn(c);
  tv_Folders->setHeaderHidden(true);
  tv_Folders->setMinimumWidth(100);
  tv_Folders->setEditTriggers(QAbstractItemView::NoEditTriggers);

  views_ = new QStackedWidget(Splitter1);
  views_->setMinimumWidth(100);
  lw_Data = new QListView(views_);
  lw_Data->setObjectName(QStringLiteral("lw_Data"));
  lw_Data->setModel(items_);
  lw_Data->setSelectionMode(QAbstractItemView::ExtendedSelection);
  lw_Data->setEditTriggers(QAbstractItemView::NoEditTriggers);
  lw_Data->setResizeMode(QListView::Adjust);
  lw_Details = new QTreeView(views_);
  lw_Details->setObjectName(QStringLiteral("lw_Details"));
  lw_Details->setModel(items_);
  lw_Details->setRootIsDecorated(false);
  lw_Details->setItemsExpandable(false);
  lw_Details->setSelectionMode(QAbstractItemView::ExtendedSelection);
  lw_Details->setEditTriggers(QAbstractItemView::NoEditTriggers);
  lw_Details->setSortingEnabled(true);
  // One selection for both presentations of the folder.
  selection_ = lw_Data->selectionModel();
  lw_Details->setSelectionModel(selection_);
  views_->addWidget(lw_Data);
  views_->addWidget(lw_Details);
  Splitter1->addWidget(tv_Folders);
  Splitter1->addWidget(views_);
  Splitter1->setSizes({156, 468});
  Splitter1->setStretchFactor(1, 1);
  layout->addWidget(Splitter1, 1);

  auto* bottom = new QHBoxLayout;
  bottom->setContentsMargins(8, 0, 8, 0);
  cb_View = new QComboBox(this);
  cb_View->setObjectName(QStringLiteral("cb_View"));
  cb_View->addItems({QStringLiteral("Icons"), QStringLiteral("List"), QStringLiteral("Details")});
  cb_View->setCurrentIndex(kList);
  btn_Add = new QPushButton(QStringLiteral("Add"), this);
  btn_Add->setObjectName(QStringLiteral("btn_Add"));
  btn_Add->setEnabled(false);
  btn_Close = new QPushButton(QStringLiteral("Close"), this);
  btn_Close->setObjectName(QStringLiteral("btn_Close"));
  bottom->addWidget(cb_View);
  bottom->addStretch(1);
  bottom->addWidget(btn_Add);
  bottom->addWidget(btn_Close);
  layout->addLayout(bottom);

  connect(cb_View, &QComboBox::currentIndexChanged, this, &Tfrm_AddFiles::cb_ViewChange);
  connect(btn_Add, &QPushButton::clicked, this, &Tfrm_AddFiles::btn_AddClick);
  connect(btn_Close, &QPushButton::clicked, this, &QDialog::reject);
  connect(selection_, &QItemSelectionModel::selectionChanged, this, &Tfrm_AddFiles::updateAddButton);
  connect(tv_Folders, &QTreeView::clicked, this,
          [this](const QModelIndex& index) { setFolder(folders_->filePath(index)); });
  auto enter = [this](const QModelIndex& index) {
    QFileInfo info = items_->fileInfo(index);
    if (info.isDir()) setFolder(info.absoluteFilePath());
  };
  connect(lw_Data, &QAbstractItemView::doubleClicked, this, enter);
  connect(lw_Details, &QAbstractItemView::doubleClicked, this, enter);

  // The folder and view of the last time.
  setFolder(QFileInfo(main_->str_AddPath).isDir() && !main_->str_AddPath.isEmpty() ? main_->str_AddPath
                                                                                    : desktopFolder());
  switch (main_->int_AddView) {
    case 1: cb_View->setCurrentIndex(kList); break;
    case 2: cb_View->setCurrentIndex(kIcons); break;
    case 0: cb_View->setCurrentIndex(kDetails); break;
    default: break;
  }
  cb_ViewChange(cb_View->currentIndex());
}

QModelIndex Tfrm_AddFiles::rootIndexFor(const QString& folder) const { return items_->index(folder); }

void Tfrm_AddFiles::setFolder(const QString& folder) {
  folder_ = QDir::cleanPath(folder);
  items_->setRootPath(folder_);
  QModelIndex root = rootIndexFor(folder_);
  lw_Data->setRootIndex(root);
  lw_Details->setRootIndex(root);
  selection_->clearSelection();
  QModelIndex inTree = folders_->index(folder_);
  tv_Folders->setCurrentIndex(inTree);
  tv_Folders->scrollTo(inTree);
  lbl_Status->setText(folder_);
  updateAddButton();
}

void Tfrm_AddFiles::cb_ViewChange(int item) {
  switch (item) {
    case kIcons:
      lw_Data->setViewMode(QListView::IconMode);
      lw_Data->setWrapping(true);
      views_->setCurrentWidget(lw_Data);
      break;
    case kList:
      lw_Data->setViewMode(QListView::ListMode);
      lw_Data->setFlow(QListView::TopToBottom);
      lw_Data->setWrapping(true);
      views_->setCurrentWidget(lw_Data);
      break;
    case kDetails: views_->setCurrentWidget(lw_Details); break;
    default: break;
  }
}

void Tfrm_AddFiles::updateAddButton() { btn_Add->setEnabled(selection_->hasSelection()); }

void Tfrm_AddFiles::btn_AddClick() {
  main_->drop_List.clear();
  QModelIndexList chosen = selection_->selectedRows(0);
  if (chosen.isEmpty()) return;
  std::sort(chosen.begin(), chosen.end(), [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
  for (const QModelIndex& index : chosen) {
    if (items_->fileName(index) == QStringLiteral("..")) continue;
    main_->drop_List << items_->filePath(index);
  }
  if (!main_->drop_List.isEmpty()) main_->AddFiles();
}

void Tfrm_AddFiles::done(int result) {
  main_->str_AddPath = folder_;
  switch (cb_View->currentIndex()) {
    case kIcons: main_->int_AddView = 2; break;
    case kList: main_->int_AddView = 1; break;
    case kDetails: main_->int_AddView = 0; break;
    default: break;
  }
  QDialog::done(result);
}

}  // namespace halvane
