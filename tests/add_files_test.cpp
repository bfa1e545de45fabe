// The Add Files dialog on the offscreen platform, on a temporary folder:
// adding the selected entries in each view, their order and sort mark, the
// folder tree following the keyboard and the remembered folder, and icons.
#include "app/add_files_dialog.h"
#include "app/file_list.h"
#include "app/files_tab.h"
#include "app/main_window.h"
#include "support/window_test_env.h"
#include "widgets/file_dialog.h"
#include "widgets/message_box.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

using namespace halvane;
using halvane::test::makeFile;

namespace {

enum View { kIcons = 0, kList = 1, kDetails = 2 };

// The view that shows the entries at the moment.
QAbstractItemView* shownView(const Tfrm_AddFiles& dialog) {
  return dialog.cb_View->currentIndex() == kDetails ? static_cast<QAbstractItemView*>(dialog.lw_Details)
                                                    : static_cast<QAbstractItemView*>(dialog.lw_Data);
}

// The names of the entries as the view shows them, top to bottom.
QStringList entries(const QAbstractItemView* view) {
  QStringList names;
  const QModelIndex root = view->rootIndex();
  for (int r = 0; r < view->model()->rowCount(root); ++r) names << view->model()->index(r, 0, root).data().toString();
  return names;
}

QModelIndex entry(const QAbstractItemView* view, const QString& name) {
  const QModelIndex root = view->rootIndex();
  for (int r = 0; r < view->model()->rowCount(root); ++r) {
    QModelIndex i = view->model()->index(r, 0, root);
    if (i.data().toString() == name) return i;
  }
  return {};
}

QFileSystemModel* folderModel(const Tfrm_AddFiles& dialog) {
  return qobject_cast<QFileSystemModel*>(dialog.tv_Folders->model());
}

QString treeFolder(const Tfrm_AddFiles& dialog) {
  return QDir::cleanPath(folderModel(dialog)->filePath(dialog.tv_Folders->currentIndex()));
}

// The current folder's row is in sight, with its icon and as much of its
// name as fits.
bool showsCurrentFolder(const QTreeView* tree) {
  const QRect row = tree->visualRect(tree->currentIndex());
  const int width = std::min(tree->sizeHintForIndex(tree->currentIndex()).width(), tree->viewport()->width());
  return row.isValid() && tree->viewport()->rect().contains(QRect(row.topLeft(), QSize(width, row.height())));
}

}  // namespace

class AddFilesTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<WindowTestEnv> env_;

  QString path(const QString& name) const { return QDir::cleanPath(env_->files.filePath(name)); }

  std::unique_ptr<Tfrm_Main> window(const QString& remembered) {
    auto w = std::make_unique<Tfrm_Main>(std::make_unique<MemorySecretStore>());
    w->str_AddPath = remembered;
    return w;
  }

  static void showAndWait(Tfrm_AddFiles& dialog) {
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
  }

  // Selects the entries as a user would: Ctrl and a click on each.
  static void ctrlClick(QAbstractItemView* view, const QStringList& names) {
    for (const QString& name : names) {
      const QModelIndex i = entry(view, name);
      QVERIFY2(i.isValid(), qPrintable(name));
      view->scrollTo(i);
      QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::ControlModifier, view->visualRect(i).center());
    }
  }

  // Folders before files, each by name regardless of letter case.
  static QStringList ascending() {
    return {QStringLiteral(".."),        QStringLiteral("alpha"),      QStringLiteral("Zeta"),
            QStringLiteral("apple.txt"), QStringLiteral("Banana.txt"), QStringLiteral("cherry.txt")};
  }

 private slots:
  void init() {
    env_ = std::make_unique<WindowTestEnv>();
    // Created in an order that is neither the shown one nor its reverse.
    QDir dir(env_->files.path());
    makeFile(path(QStringLiteral("Banana.txt")));
    QVERIFY(dir.mkdir(QStringLiteral("Zeta")));
    makeFile(path(QStringLiteral("cherry.txt")));
    makeFile(path(QStringLiteral("apple.txt")));
    QVERIFY(dir.mkdir(QStringLiteral("alpha")));
    QVERIFY(dir.mkpath(QStringLiteral("alpha/inner")));
    makeFile(path(QStringLiteral("alpha/note.txt")));
  }

  void views_data() {
    QTest::addColumn<int>("view");
    QTest::newRow("Icons") << int(kIcons);
    QTest::newRow("List") << int(kList);
    QTest::newRow("Details") << int(kDetails);
  }

  void addTakesTheSelectedEntries_data() { views_data(); }
  void addTakesTheSelectedEntries() {
    QFETCH(int, view);
    auto w = window(env_->files.path());
    Tfrm_AddFiles dialog(w.get());
    dialog.cb_View->setCurrentIndex(view);
    showAndWait(dialog);
    QAbstractItemView* shown = shownView(dialog);
    QVERIFY(shown->isVisible());
    QTRY_COMPARE(entries(shown).size(), ascending().size());
    QVERIFY(!dialog.btn_Add->isEnabled());

    // ".." among the chosen entries is left out.
    ctrlClick(shown, {QStringLiteral("cherry.txt"), QStringLiteral(".."), QStringLiteral("Zeta"),
                      QStringLiteral("apple.txt")});
    QVERIFY(dialog.btn_Add->isEnabled());
    QTest::mouseClick(dialog.btn_Add, Qt::LeftButton);

    FileListModel* list = w->fileModel();
    QStringList added;
    for (int r = 0; r < list->count(); ++r) added << list->row(r).path;
    QCOMPARE(added, QStringList({path(QStringLiteral("Zeta")), path(QStringLiteral("apple.txt")),
                                 path(QStringLiteral("cherry.txt"))}));
    QVERIFY(w->drop_List.isEmpty());
    QVERIFY(dialog.isVisible());  // several folders can be visited and added from
  }

  void entriesAreFoldersFirstThenByName_data() { views_data(); }
  void entriesAreFoldersFirstThenByName() {
    QFETCH(int, view);
    auto w = window(env_->files.path());
    Tfrm_AddFiles dialog(w.get());
    showAndWait(dialog);
    dialog.cb_View->setCurrentIndex(view);
    QAbstractItemView* shown = shownView(dialog);
    QTRY_COMPARE(entries(shown), ascending());

    // Icons run left to right in rows, large; List and Details top to bottom.
    const QRect first = shown->visualRect(entry(shown, QStringLiteral("alpha")));
    const QRect second = shown->visualRect(entry(shown, QStringLiteral("Zeta")));
    if (view == kIcons) {
      QCOMPARE(second.top(), first.top());
      QVERIFY(second.left() > first.right());
      QVERIFY(shown->iconSize().height() >= 32);
    } else {
      QCOMPARE(second.left(), first.left());
      QVERIFY(second.top() > first.bottom());
    }
  }

  void detailsSortMarkPointsAsInTheFileList() {
    auto w = window(env_->files.path());
    QHeaderView* mainHeader = w->tab_Files->lw_Files->header();
    Tfrm_AddFiles dialog(w.get());
    dialog.cb_View->setCurrentIndex(kDetails);
    showAndWait(dialog);
    QHeaderView* header = dialog.lw_Details->header();
    QTRY_COMPARE(entries(dialog.lw_Details), ascending());
    QVERIFY(header->isSortIndicatorShown());
    QCOMPARE(header->sortIndicatorSection(), 0);
    w->tab_Files->SetSortArrow(0, false);
    QCOMPARE(header->sortIndicatorOrder(), mainHeader->sortIndicatorOrder());

    // A click on "Name" turns the order round; folders stay first.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(0) + 8, header->height() / 2));
    QTRY_COMPARE(entries(dialog.lw_Details), QStringList({QStringLiteral(".."), QStringLiteral("Zeta"),
                                                          QStringLiteral("alpha"), QStringLiteral("cherry.txt"),
                                                          QStringLiteral("Banana.txt"), QStringLiteral("apple.txt")}));
    w->tab_Files->SetSortArrow(0, true);
    QCOMPARE(header->sortIndicatorSection(), 0);
    QCOMPARE(header->sortIndicatorOrder(), mainHeader->sortIndicatorOrder());
    // The other views show the same order.
    dialog.cb_View->setCurrentIndex(kList);
    QCOMPARE(entries(dialog.lw_Data), entries(dialog.lw_Details));
  }

  void keyboardInTheTreeChangesTheFolder() {
    auto w = window(path(QStringLiteral("alpha")));
    Tfrm_AddFiles dialog(w.get());
    showAndWait(dialog);
    QCOMPARE(treeFolder(dialog), path(QStringLiteral("alpha")));
    // The remembered folder is open: its subfolder is the next row down.
    QFileSystemModel* tree = folderModel(dialog);
    QTRY_COMPARE(tree->rowCount(dialog.tv_Folders->currentIndex()), 1);
    QVERIFY(dialog.tv_Folders->isExpanded(dialog.tv_Folders->currentIndex()));

    QTest::keyClick(dialog.tv_Folders, Qt::Key_Down);
    QCOMPARE(treeFolder(dialog), path(QStringLiteral("alpha/inner")));
    QCOMPARE(dialog.currentFolder(), path(QStringLiteral("alpha/inner")));
    QCOMPARE(dialog.lbl_Status->text(), path(QStringLiteral("alpha/inner")));
    QTRY_COMPARE(entries(shownView(dialog)), QStringList({QStringLiteral("..")}));

    QTest::keyClick(dialog.tv_Folders, Qt::Key_Up);
    QCOMPARE(dialog.currentFolder(), path(QStringLiteral("alpha")));
    QTRY_COMPARE(entries(shownView(dialog)),
                 QStringList({QStringLiteral(".."), QStringLiteral("inner"), QStringLiteral("note.txt")}));
  }

  void reopeningShowsTheRememberedFolderInTheTree() {
    // Many folders before it, so that it lies below a small tree's bottom.
    QDir dir(env_->files.path());
    for (int i = 0; i < 30; ++i) QVERIFY(dir.mkdir(QStringLiteral("f%1").arg(i, 2, 10, QLatin1Char('0'))));
    QVERIFY(dir.mkpath(QStringLiteral("zz/deep/deeper")));
    const QString remembered = path(QStringLiteral("zz/deep"));
    auto w = window(remembered);
    Tfrm_AddFiles dialog(w.get());
    QSignalSpy loaded(folderModel(dialog), &QFileSystemModel::directoryLoaded);
    dialog.resize(320, 240);
    showAndWait(dialog);
    QTreeView* tree = dialog.tv_Folders;
    QCOMPARE(treeFolder(dialog), remembered);
    QCOMPARE(dialog.currentFolder(), remembered);
    QVERIFY(tree->selectionModel()->isSelected(tree->currentIndex()));

    // Once the folders above it are listed and sorted, it is still in sight.
    const QPersistentModelIndex parent = folderModel(dialog)->index(env_->files.path());
    QTRY_VERIFY(std::any_of(loaded.begin(), loaded.end(), [&](const QList<QVariant>& args) {
      return QDir::cleanPath(args.at(0).toString()) == QDir::cleanPath(env_->files.path());
    }));
    QTRY_COMPARE(folderModel(dialog)->rowCount(parent), 33);  // with alpha and Zeta
    QTRY_COMPARE(folderModel(dialog)->index(32, 0, parent).data().toString(), QStringLiteral("zz"));
    QTRY_VERIFY(showsCurrentFolder(tree));
    for (QModelIndex open = tree->currentIndex(); open.isValid() && open != tree->rootIndex(); open = open.parent())
      QVERIFY(tree->isExpanded(open));
  }

  void iconsForFilesAndFolders() {
    auto w = window(env_->files.path());
    Tfrm_AddFiles dialog(w.get());
    showAndWait(dialog);
    QAbstractItemView* shown = shownView(dialog);
    QTRY_COMPARE(entries(shown).size(), ascending().size());
    const QModelIndex inTree = dialog.tv_Folders->currentIndex();
    for (const QModelIndex& i :
         {entry(shown, QStringLiteral("apple.txt")), entry(shown, QStringLiteral("Zeta")), inTree}) {
      const QIcon icon = i.data(Qt::DecorationRole).value<QIcon>();
      QVERIFY2(!icon.isNull() && !icon.pixmap(16).isNull(), qPrintable(i.data().toString()));
    }
    // Files and folders do not look alike.
    const QIcon file = entry(shown, QStringLiteral("apple.txt")).data(Qt::DecorationRole).value<QIcon>();
    const QIcon folder = entry(shown, QStringLiteral("Zeta")).data(Qt::DecorationRole).value<QIcon>();
    QVERIFY(file.pixmap(16).toImage() != folder.pixmap(16).toImage());
  }
};

QTEST_MAIN(AddFilesTest)
#include "add_files_test.moc"
