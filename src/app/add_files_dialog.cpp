/*
 * Runs a browser dialog for adding files: a folder tree on the left and, on the right, the entries
 * of one folder in icon, list or details form. Choosing a folder in the tree, or double-clicking a
 * folder entry, calls showFolder; setFolder also selects that folder in the tree. Both right-hand
 * views use the EntryOrder proxy over items_ and share one selection model. While followTree_ is
 * set, loading in the tree re-scrolls it to the shown folder; any mouse, wheel, key or scroll-bar
 * action in the tree clears it. Add hands the selected paths to the main window, and done() stores
 * the folder and view there for the next opening.
 */
#include "app/add_files_dialog.h"

#include "app/main_window.h"

#include <QApplication>
#include <QCollator>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFileSystemModel>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QScrollBar>
#include <QSortFilterProxyModel>
#include <QSplitter>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QStyle>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>

#include <algorithm>

namespace halvane {

namespace {

// Indices of cb_View's items; main_->int_AddView uses other numbers (2 Icons, 1 List, 0 Details),
// mapped in the constructor and in done().
enum ViewItem { kIcons = 0, kList = 1, kDetails = 2 };
constexpr int kSmallIcon = 16;
constexpr int kLargeIcon = 48;

template <typename T>
int threeWay(const T& a, const T& b) {
  // Uses only operator<, so it serves both the qint64 sizes and the QDateTime values compared
  // below.
  return a < b ? -1 : b < a ? 1 : 0;
}

// The entries of the shown folder in the order of the chosen column and
// direction, with ".." and then the folders ahead of the files either way.
// Names compare as people read them: letter case aside, numbers by value.
class EntryOrder : public QSortFilterProxyModel {
 public:
  EntryOrder(QFileSystemModel* source, QObject* parent) : QSortFilterProxyModel(parent), source_(source) {
    setSourceModel(source);
    names_.setNumericMode(true);
    names_.setCaseSensitivity(Qt::CaseInsensitive);
  }

 protected:
  // Worked case, ascending: a is ".." and b is not, so it returns upA (true) and ".." sorts first.
  // Descending: it returns upB (false) for (a, b) and true for (b, a), and the proxy reverses
  // both, so ".." still comes first. Folders against files are handled the same way.
  bool lessThan(const QModelIndex& a, const QModelIndex& b) const override {
    // The proxy turns the result round for a descending order; what must
    // stay ahead is turned round here as well.
    const bool ascending = sortOrder() == Qt::AscendingOrder;
    const QString nameA = source_->fileName(a);
    const QString nameB = source_->fileName(b);
    const bool upA = nameA == QLatin1String("..");
    const bool upB = nameB == QLatin1String("..");
    if (upA != upB) return ascending ? upA : upB;
    const bool folderA = source_->isDir(a);
    const bool folderB = source_->isDir(b);
    if (folderA != folderB) return ascending ? folderA : folderB;

    int order = 0;
    // Column 0 (name) and any other column leave order at 0, so only the name comparisons below
    // decide.
    switch (a.column()) {
      case 1:
        order = threeWay(source_->size(a), source_->size(b));
        break;
      case 2:
        order = names_.compare(source_->type(a), source_->type(b));
        break;
      case 3:
        order = threeWay(source_->lastModified(a), source_->lastModified(b));
        break;
      default:
        break;
    }
    // Ties, and the name column itself, fall back to the collator: "file2" before "file10", case
    // ignored. The plain compare after it still orders "Readme" and "README".
    if (order == 0) order = names_.compare(nameA, nameB);
    if (order == 0) order = nameA.compare(nameB);
    return order < 0;
  }

 private:
  QFileSystemModel* source_;
  QCollator names_;
};

}  // namespace

// The style's pictures are fetched here, on the user-interface thread, so the models' threads only
// read them.
SystemFileIcons::SystemFileIcons() {
  QStyle* style = QApplication::style();
  file_ = style->standardIcon(QStyle::SP_FileIcon);
  folder_ = style->standardIcon(QStyle::SP_DirIcon);
  drive_ = style->standardIcon(QStyle::SP_DriveHDIcon);
  // The provider keeps the icons of the kinds once asked: ask here, not on
  // the models' threads.
  for (IconType type : {Computer, Desktop, Trashcan, Network, Drive, Folder, File}) QFileIconProvider::icon(type);
}

// Used only when the provider returns a null icon: Computer, Drive and Network get the drive
// picture, File gets the file picture, and every other kind gets the folder picture.
QIcon SystemFileIcons::icon(IconType type) const {
  QIcon found = QFileIconProvider::icon(type);
  if (!found.isNull()) return found;
  switch (type) {
    case Computer:
    case Drive:
    case Network:
      return drive_;
    case File:
      return file_;
    default:
      return folder_;
  }
}

QIcon SystemFileIcons::icon(const QFileInfo& info) const {
  QIcon found = QFileIconProvider::icon(info);
  if (!found.isNull()) return found;
  // Root paths such as "/" get the drive picture.
  if (info.isRoot()) return drive_;
  return info.isDir() ? folder_ : file_;
}

// An empty desktop location, or one that is not an existing folder, falls back to the home folder.
QString Tfrm_AddFiles::desktopFolder() {
  QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
  if (!desktop.isEmpty() && QFileInfo(desktop).isDir()) return desktop;
  return QDir::homePath();
}

// Order matters: selection_ must come from lw_Data before the connects that use it. The saved
// folder is shown before cb_ViewChange applies the saved view.
Tfrm_AddFiles::Tfrm_AddFiles(Tfrm_Main* main) : QDialog(main), main_(main) {
  setObjectName(QStringLiteral("frm_AddFiles"));
  setWindowTitle(tr("Add files"));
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

  // Without a provider of its own the model asks only the icon theme, and
  // shows nothing on a desktop without one.
  icons_ = std::make_unique<SystemFileIcons>();
  folders_ = new QFileSystemModel(this);
  folders_->setIconProvider(icons_.get());
  // Only folders, hidden ones included, without "." and "..", listed from the file-system root.
  folders_->setFilter(QDir::AllDirs | QDir::Hidden | QDir::NoDotAndDotDot);
  folders_->setReadOnly(true);
  folders_->setRootPath(QDir::rootPath());
  items_ = new QFileSystemModel(this);
  items_->setIconProvider(icons_.get());
  // NoDot keeps "..": EntryOrder sorts it first, double-clicking it goes up a level, and
  // selectedPaths leaves it out.
  items_->setFilter(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDot);
  items_->setReadOnly(true);
  sorted_ = new EntryOrder(items_, this);
  // Sorting by name ascending from the start gives sortBy a sort column and order to compare
  // against.
  sorted_->sort(0, Qt::AscendingOrder);

  Splitter1 = new QSplitter(Qt::Horizontal, this);
  Splitter1->setObjectName(QStringLiteral("Splitter1"));
  Splitter1->setChildrenCollapsible(false);
  tv_Folders = new QTreeView(Splitter1);
  tv_Folders->setObjectName(QStringLiteral("tv_Folders"));
  tv_Folders->setAccessibleName(tr("Folders"));
  tv_Folders->setModel(folders_);
  tv_Folders->setRootIndex(folders_->index(QDir::rootPath()));
  // Only the name column stays visible in the folder tree.
  for (int c = 1; c < folders_->columnCount(); ++c) tv_Folders->hideColumn(c);
  tv_Folders->setHeaderHidden(true);
  // Deep folders scroll sideways instead of losing their names.
  tv_Folders->header()->setStretchLastSection(false);
  tv_Folders->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
  tv_Folders->setMinimumWidth(100);
  tv_Folders->setEditTriggers(QAbstractItemView::NoEditTriggers);
  tv_Folders->setUniformRowHeights(true);

  views_ = new QStackedWidget(Splitter1);
  views_->setMinimumWidth(100);
  lw_Data = new QListView(views_);
  lw_Data->setObjectName(QStringLiteral("lw_Data"));
  lw_Data->setAccessibleName(tr("Folder contents"));
  lw_Data->setModel(sorted_);
  lw_Data->setSelectionMode(QAbstractItemView::ExtendedSelection);
  // Whole rows, so that the details view shows the same selection.
  lw_Data->setSelectionBehavior(QAbstractItemView::SelectRows);
  lw_Data->setEditTriggers(QAbstractItemView::NoEditTriggers);
  lw_Details = new QTreeView(views_);
  lw_Details->setObjectName(QStringLiteral("lw_Details"));
  lw_Details->setAccessibleName(tr("Folder contents"));
  lw_Details->setModel(sorted_);
  lw_Details->setRootIsDecorated(false);
  lw_Details->setItemsExpandable(false);
  lw_Details->setUniformRowHeights(true);
  lw_Details->setAllColumnsShowFocus(true);
  lw_Details->setSelectionMode(QAbstractItemView::ExtendedSelection);
  lw_Details->setEditTriggers(QAbstractItemView::NoEditTriggers);
  lw_Details->setIconSize(QSize(kSmallIcon, kSmallIcon));
  lw_Details->header()->setSectionsClickable(true);
  lw_Details->header()->setSortIndicatorShown(true);
  lw_Details->header()->resizeSection(0, 200);
  // Marks the name column in the header to match sorted_'s starting order.
  setSortMark(lw_Details->header(), 0, false);
  // One selection for both presentations of the folder.
  selection_ = lw_Data->selectionModel();
  // The details view drops its own selection model and uses lw_Data's, so switching views keeps
  // the selection and updateAddButton watches a single model.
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
  cb_View->setAccessibleName(tr("View"));
  cb_View->addItems({tr("Icons"), tr("List"), tr("Details")});
  // A starting value: the saved view below may replace it, and an unknown saved value leaves List.
  cb_View->setCurrentIndex(kList);
  btn_Add = new QPushButton(tr("Add"), this);
  btn_Add->setObjectName(QStringLiteral("btn_Add"));
  btn_Add->setEnabled(false);
  btn_Close = new QPushButton(tr("Close"), this);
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
  connect(lw_Details->header(), &QHeaderView::sectionClicked, this, &Tfrm_AddFiles::sortBy);
  // Clicks and keys alike: the tree's current folder is the one shown.
  connect(tv_Folders->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& current) {
    // followInTree also changes the current index. For the shown folder the equality check skips
    // reloading it, which would clear the selection. A user's choice clears followTree_ so that
    // the tree stops scrolling back.
    if (!current.isValid()) return;
    const QString folder = QDir::cleanPath(folders_->filePath(current));
    if (folder == folder_) return;
    followTree_ = false;
    showFolder(folder);
  });
  // Folders only, files are ignored. For ".." the path ends in "/..", and cleanPath in showFolder
  // turns it into the parent, e.g. "/home/u/.." into "/home".
  auto enter = [this](const QModelIndex& index) {
    QFileInfo info = items_->fileInfo(sorted_->mapToSource(index));
    if (info.isDir()) setFolder(info.absoluteFilePath());
  };
  connect(lw_Data, &QAbstractItemView::doubleClicked, this, enter);
  connect(lw_Details, &QAbstractItemView::doubleClicked, this, enter);

  // The tree lists folders as they are read; the shown one stays in sight
  // until the user moves about in the tree.
  connect(folders_, &QFileSystemModel::directoryLoaded, this, &Tfrm_AddFiles::scrollTreeSoon);
  // Rows read in above the current folder move it down, so inserts and layout changes also trigger
  // a re-scroll.
  connect(folders_, &QAbstractItemModel::rowsInserted, this, &Tfrm_AddFiles::scrollTreeSoon);
  connect(folders_, &QAbstractItemModel::layoutChanged, this, &Tfrm_AddFiles::scrollTreeSoon);
  // The tree gets key presses, and its viewport gets mouse and wheel events, so both are watched.
  tv_Folders->installEventFilter(this);
  tv_Folders->viewport()->installEventFilter(this);
  // Dragging the scroll bars or clicking their arrows also counts as the user moving about.
  for (QScrollBar* bar : {tv_Folders->verticalScrollBar(), tv_Folders->horizontalScrollBar()})
    connect(bar, &QAbstractSlider::actionTriggered, this, [this] { followTree_ = false; });

  // The folder and view of the last time.
  setFolder(QFileInfo(main_->str_AddPath).isDir() && !main_->str_AddPath.isEmpty() ? main_->str_AddPath
                                                                                   : desktopFolder());
  // Saved codes: 1 List, 2 Icons, 0 Details; any other value leaves List.
  switch (main_->int_AddView) {
    case 1:
      cb_View->setCurrentIndex(kList);
      break;
    case 2:
      cb_View->setCurrentIndex(kIcons);
      break;
    case 0:
      cb_View->setCurrentIndex(kDetails);
      break;
    default:
      break;
  }
  // Called directly because cb_View is already at List when the saved view is List, so no change
  // signal fires and the list settings would not be applied otherwise.
  cb_ViewChange(cb_View->currentIndex());
}

// The members, icons_ among them, are destroyed before the QObject base deletes its children, so
// the models are deleted here first. The proxy goes before its source.
Tfrm_AddFiles::~Tfrm_AddFiles() {
  // The models' threads ask icons_ until the models are gone.
  delete sorted_;
  delete items_;
  delete folders_;
}

void Tfrm_AddFiles::setFolder(const QString& folder) {
  showFolder(folder);
  followInTree();
}

// Leaves the tree alone. setRootPath starts reading the folder, and the source index is mapped
// into the proxy for both views. The old folder's selection is cleared, and Add is disabled with
// it.
void Tfrm_AddFiles::showFolder(const QString& folder) {
  folder_ = QDir::cleanPath(folder);
  items_->setRootPath(folder_);
  const QModelIndex root = sorted_->mapFromSource(items_->index(folder_));
  lw_Data->setRootIndex(root);
  lw_Details->setRootIndex(root);
  selection_->clearSelection();
  lbl_Status->setText(folder_);
  updateAddButton();
}

// followTree_ is set last, after setCurrentIndex has run the tree's currentChanged handler.
void Tfrm_AddFiles::followInTree() {
  const QModelIndex inTree = folders_->index(folder_);
  tv_Folders->setCurrentIndex(inTree);
  tv_Folders->expand(inTree);
  scrollTreeTo(inTree);
  followTree_ = true;
}

void Tfrm_AddFiles::scrollTreeTo(const QModelIndex& index) {
  // In the middle, with the folders around it and its own below.
  tv_Folders->scrollTo(index, QAbstractItemView::PositionAtCenter);
  // Sideways the tree goes by whole columns, and its one column is as wide
  // as the widest folder shown: keep as much of the left as leaves this
  // folder's icon and name in sight.
  QScrollBar* bar = tv_Folders->horizontalScrollBar();
  // The rectangle is relative to the current scroll, so adding bar->value() gives content
  // positions. Example: rect left 40 with value 100 gives left 140; a hint width of 200 gives
  // right 340; a viewport 250 wide gives clamp(90, 0, 140) = 90. If the name is wider than the
  // viewport, the upper bound keeps the icon at the left edge.
  const int left = tv_Folders->visualRect(index).left() + bar->value();
  const int right = left + tv_Folders->sizeHintForIndex(index).width();
  bar->setValue(std::clamp(right - tv_Folders->viewport()->width(), 0, std::max(0, left)));
}

// Many rowsInserted and layoutChanged signals collapse into one deferred scroll.
void Tfrm_AddFiles::scrollTreeSoon() {
  if (!followTree_ || treeScrollPending_) return;
  treeScrollPending_ = true;
  QTimer::singleShot(0, this, [this] {
    treeScrollPending_ = false;
    // followTree_ is checked again, since the user may have acted before the timer fired.
    if (followTree_) scrollTreeTo(tv_Folders->currentIndex());
  });
}

// Only watches for user activity; the event is never consumed.
bool Tfrm_AddFiles::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::Wheel:
    case QEvent::KeyPress:
      followTree_ = false;
      break;
    default:
      break;
  }
  return QDialog::eventFilter(watched, event);
}

void Tfrm_AddFiles::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Re-scrolls once the dialog is shown, so centring uses the shown viewport.
  scrollTreeSoon();
}

// Details only switches the page; lw_Data keeps its last Icons or List settings for the next
// switch back.
void Tfrm_AddFiles::cb_ViewChange(int item) {
  // A list view keeps what was set for one mode in the other: set everything.
  switch (item) {
    case kIcons: {
      const QFontMetrics metrics(lw_Data->font());
      lw_Data->setViewMode(QListView::IconMode);
      lw_Data->setIconSize(QSize(kLargeIcon, kLargeIcon));
      // Room for the icon and two lines of name.
      lw_Data->setGridSize(QSize(std::max(2 * kLargeIcon, 13 * metrics.averageCharWidth()),
                                 kLargeIcon + 2 * metrics.lineSpacing() + 12));
      lw_Data->setFlow(QListView::LeftToRight);
      lw_Data->setWordWrap(true);
      break;
    }
    case kList:
      lw_Data->setViewMode(QListView::ListMode);
      lw_Data->setIconSize(QSize(kSmallIcon, kSmallIcon));
      lw_Data->setGridSize(QSize());
      lw_Data->setFlow(QListView::TopToBottom);
      lw_Data->setWordWrap(false);
      break;
    case kDetails:
      views_->setCurrentWidget(lw_Details);
      return;
    default:
      return;
  }
  // Settings common to Icons and List.
  lw_Data->setWrapping(true);
  lw_Data->setMovement(QListView::Static);
  lw_Data->setResizeMode(QListView::Adjust);
  views_->setCurrentWidget(lw_Data);
}

void Tfrm_AddFiles::sortBy(int column) {
  // Clicking the column already sorted ascending makes it descending. Any other click sorts
  // ascending: a new column, or the same column when it is already descending.
  const bool descending = column == sorted_->sortColumn() && sorted_->sortOrder() == Qt::AscendingOrder;
  setSortMark(lw_Details->header(), column, descending);
  sorted_->sort(column, descending ? Qt::DescendingOrder : Qt::AscendingOrder);
}

void Tfrm_AddFiles::updateAddButton() { btn_Add->setEnabled(selection_->hasSelection()); }

QStringList Tfrm_AddFiles::selectedPaths() const {
  // The name column's entries: a list view selects only those, the details
  // view whole rows.
  const QModelIndex root = lw_Data->rootIndex();
  QModelIndexList chosen;
  for (const QModelIndex& index : selection_->selectedIndexes())
    if (index.column() == 0 && index.parent() == root) chosen << index;
  // Proxy rows, so the paths come out in display order.
  std::sort(chosen.begin(), chosen.end(), [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
  QStringList paths;
  for (const QModelIndex& index : chosen) {
    const QModelIndex entry = sorted_->mapToSource(index);
    if (items_->fileName(entry) == QLatin1String("..")) continue;
    paths << items_->filePath(entry);
  }
  return paths;
}

void Tfrm_AddFiles::btn_AddClick() {
  // The dialog stays open, so entries can be added several times; an empty selection adds nothing.
  main_->drop_List = selectedPaths();
  if (!main_->drop_List.isEmpty()) main_->AddFiles();
}

// Reached by Close, by the window's close button and by Escape, since each rejects. The shown
// folder and view are saved whichever way the dialog ends.
void Tfrm_AddFiles::done(int result) {
  main_->str_AddPath = folder_;
  switch (cb_View->currentIndex()) {
    case kIcons:
      main_->int_AddView = 2;
      break;
    case kList:
      main_->int_AddView = 1;
      break;
    case kDetails:
      main_->int_AddView = 0;
      break;
    default:
      break;
  }
  QDialog::done(result);
}

}  // namespace halvane
