// The Files tab's controls, its context menu and the settings it keeps (the
// column widths).
#include "app/files_tab.h"

#include "app/form_parts.h"
#include "app/glass_button.h"
#include "app/pictures.h"
#include "app/properties_dialog.h"
#include "app/theme.h"

#include <QAction>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QSet>
#include <QVBoxLayout>

#include <algorithm>

namespace halvane {

// Builds the tool bar, the list and the "Files:" label top to bottom in one margin-less layout,
// then the context menu, then connects the buttons and actions either to the tab's own handlers or
// straight to its signals for the main window to act on.
FilesTab::FilesTab(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("tab_Files"));
  auto* v = new QVBoxLayout(this);
  v->setContentsMargins(0, 0, 0, 0);
  v->setSpacing(0);
  btn_Encrypt = toolButton(this, "btn_Encrypt", tr("Encrypt "), tr("Encrypt files (F7)"));
  btn_Decrypt = toolButton(this, "btn_Decrypt", tr("Decrypt"), tr("Decrypt files (F8)"));
  btn_Add = toolButton(this, "btn_Add", {}, tr("Add files (Ctrl+D)"));
  btn_Paste = toolButton(this, "btn_Paste", {}, tr("Paste (Ctrl+V)"));
  btn_Checksum = toolButton(this, "btn_Checksum", {}, tr("Checksum (F3)"));
  btn_Checksum->setCheckable(true);
  btn_Remove = toolButton(this, "btn_Remove", {}, tr("Remove (Del)"));
  // What a screen reader says for each button: the caption without its
  // trailing blank, or the hint without its key, which is told as the description.
  const std::pair<TGlassButton*, QString> names[] = {
      {btn_Encrypt, tr("Encrypt")}, {btn_Decrypt, tr("Decrypt")},   {btn_Add, tr("Add files")},
      {btn_Paste, tr("Paste")},     {btn_Checksum, tr("Checksum")}, {btn_Remove, tr("Remove")},
  };
  for (const auto& [button, name] : names) button->setAccessibleName(name);
  // Separators go after indices 1, 3 and 4, which groups the buttons as Encrypt and Decrypt, Add
  // and Paste, Checksum, then Remove.
  v->addWidget(toolBar(this, buttons(), {1, 3, 4}));
  v->addWidget(underline(this));

  model_ = new FileListModel(this);
  lw_Files = new FileListView(this);
  lw_Files->setObjectName(QStringLiteral("lw_Files"));
  lw_Files->setAccessibleName(tr("File list"));
  // The model must be set before the selectionModel() connection at the end, because the view has
  // a selection model only once it has a model.
  lw_Files->setModel(model_);
  lw_Files->setRootIsDecorated(false);
  lw_Files->setUniformRowHeights(true);
  lw_Files->setAllColumnsShowFocus(true);
  lw_Files->setSelectionBehavior(QAbstractItemView::SelectRows);
  lw_Files->setSelectionMode(QAbstractItemView::ExtendedSelection);
  lw_Files->setEditTriggers(QAbstractItemView::NoEditTriggers);
  lw_Files->setFrameShape(QFrame::NoFrame);
  lw_Files->setContextMenuPolicy(Qt::CustomContextMenu);
  lw_Files->header()->setSectionsClickable(true);
  lw_Files->header()->setSortIndicatorShown(true);
  outlineFocus(lw_Files);
  v->addWidget(lw_Files, 1);
  lbl_Files = new QLabel(tr("Files: 0"), this);
  lbl_Files->setObjectName(QStringLiteral("lbl_Files"));
  lbl_Files->setContentsMargins(6, 3, 6, 3);
  v->addWidget(lbl_Files);

  // Context menu; its shortcuts act while the list has the focus.
  PopupMenu1 = new QMenu(lw_Files);
  PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
  Paste3 = makeAction(PopupMenu1, "Paste3", tr("&Paste\tCtrl+V"));
  SelectAll3 = makeAction(PopupMenu1, "SelectAll3", tr("Select &All\tCtrl+A"));
  AddFiles2 = makeAction(PopupMenu1, "AddFiles2", tr("Add &files"), QKeySequence(QStringLiteral("Ctrl+D")));
  Encrypt2 = makeAction(PopupMenu1, "Encrypt2", tr("&Encrypt\tF7"));
  Decrypt2 = makeAction(PopupMenu1, "Decrypt2", tr("&Decrypt\tF8"));
  Pack2 = makeAction(PopupMenu1, "Pack2", tr("Pac&k into one file..."));
  Remove2 = makeAction(PopupMenu1, "Remove2", tr("&Remove"), QKeySequence(Qt::Key_Delete));
  Properties2 = makeAction(PopupMenu1, "Properties2", tr("Pr&operties"), QKeySequence(Qt::Key_F4));
  PopupMenu1->addAction(Paste3);
  PopupMenu1->addAction(SelectAll3);
  PopupMenu1->addSeparator();
  PopupMenu1->addAction(AddFiles2);
  PopupMenu1->addSeparator();
  PopupMenu1->addAction(Encrypt2);
  PopupMenu1->addAction(Decrypt2);
  PopupMenu1->addAction(Pack2);
  PopupMenu1->addSeparator();
  PopupMenu1->addAction(Remove2);
  PopupMenu1->addSeparator();
  PopupMenu1->addAction(Properties2);
  // Only these three actions become shortcuts of the list itself. The other captions carry their
  // keys after a tab character, which the menu shows as text but does not bind.
  for (QAction* a : {AddFiles2, Remove2, Properties2}) {
    a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    lw_Files->addAction(a);
  }
  // The enabled states are set from the current list and clipboard before the menu opens, not kept
  // up to date in between.
  connect(lw_Files, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
    PopupMenu1Popup();
    PopupMenu1->popup(lw_Files->viewport()->mapToGlobal(pos));
  });
  // The enabled states hold while the menu is open; the shortcuts work again after.
  connect(PopupMenu1, &QMenu::aboutToHide, this, [this] {
    // Without this, an action disabled for one opening would stay disabled, and so would its
    // shortcut; for example, Del would stop working after the menu was opened with nothing
    // selected. Pack2 is never disabled.
    for (QAction* a : PopupMenu1->actions()) a->setEnabled(true);
  });
  connect(Paste3, &QAction::triggered, this, &FilesTab::pasteRequested);
  connect(SelectAll3, &QAction::triggered, this, &FilesTab::selectAll);
  connect(AddFiles2, &QAction::triggered, this, &FilesTab::addRequested);
  connect(Remove2, &QAction::triggered, this, &FilesTab::btn_RemoveClick);
  connect(Properties2, &QAction::triggered, this, &FilesTab::Properties1Click);
  connect(Encrypt2, &QAction::triggered, this, &FilesTab::encryptRequested);
  connect(Decrypt2, &QAction::triggered, this, &FilesTab::decryptRequested);
  connect(Pack2, &QAction::triggered, this, &FilesTab::packRequested);

  connect(btn_Encrypt, &QToolButton::clicked, this, &FilesTab::encryptRequested);
  connect(btn_Decrypt, &QToolButton::clicked, this, &FilesTab::decryptRequested);
  connect(btn_Add, &QToolButton::clicked, this, &FilesTab::addRequested);
  connect(btn_Paste, &QToolButton::clicked, this, &FilesTab::pasteRequested);
  connect(btn_Remove, &QToolButton::clicked, this, &FilesTab::btn_RemoveClick);
  connect(btn_Checksum, &QToolButton::clicked, this, &FilesTab::checksumToggled);
  connect(lw_Files, &FileListView::filesDropped, this, &FilesTab::filesOffered);
  connect(lw_Files->header(), &QHeaderView::sectionClicked, this, &FilesTab::lw_FilesColumnClick);
  connect(lw_Files, &QAbstractItemView::doubleClicked, this, [this] { lw_FilesDblClick(); });
  // The count and the Remove button are updated before the signal, so listeners see them already
  // matching the new selection.
  connect(lw_Files->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
    UpdateFileCount();
    emit selectionChanged();
  });
}

QList<TGlassButton*> FilesTab::buttons() const {
  return {btn_Encrypt, btn_Decrypt, btn_Add, btn_Paste, btn_Checksum, btn_Remove};
}

void FilesTab::load(const MainSettings& settings) {
  QHeaderView* header = lw_Files->header();
  // Entries 0 to 4 of settings.columns map to header sections 0 to 4 in order.
  for (int i = 0; i < 5; ++i) header->resizeSection(i, settings.columns[static_cast<size_t>(i)]);
}

void FilesTab::store(MainSettings& settings) const {
  const QHeaderView* header = lw_Files->header();
  for (int i = 0; i < 5; ++i) settings.columns[static_cast<size_t>(i)] = header->sectionSize(i);
}

std::array<int, 5> FilesTab::defaultColumns(int listWidth) const {
  // For a list 600 wide this gives 120, 100, 120, max(120, the date width) and 120. The view
  // stretches the last column over whatever width is left.
  return {listWidth / 5, listWidth / 6, listWidth / 5, std::max(listWidth / 5, lw_Files->dateColumnWidth()),
          listWidth / 5};
}

void FilesTab::setPictures(qreal pixelsPerInch, int offset) {
  showPictures({{btn_Encrypt, picPadlock},
                {btn_Decrypt, picKey},
                {btn_Add, picAdd},
                {btn_Paste, picClipboard},
                {btn_Checksum, picCalc},
                {btn_Remove, picDelete}},
               pixelsPerInch, offset);
}

// The buttons are fixed at kToolBarHeight (34) by toolButton, so with a picture size of 20 the
// offset would be (34 - 20) / 2 = 7.
int FilesTab::pictureOffset() const { return (btn_Add->height() - kToolBarPictureSize) / 2; }

void FilesTab::setChecksumPressed(bool pressed) { btn_Checksum->setChecked(pressed); }

void FilesTab::selectAll() { lw_Files->selectAll(); }

void FilesTab::AddFiles(const QStringList& paths) {
  // The selection is remembered by path, because add() sorts and the display indices of existing
  // rows can move.
  QSet<QString> selected;
  for (int r : selectedRows()) selected.insert(model_->row(r).path);
  // Painting stays off while rows are added. The tick lets events run but excludes user input, so
  // no click or key can change the list halfway through.
  lw_Files->setUpdatesEnabled(false);
  model_->add(paths, [] { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); });
  // Keep the selection on the same rows after the new order: one pass over
  // the rows, whole runs of selected rows as one range.
  if (!selected.isEmpty()) {
    QItemSelection sel;
    const int last = model_->columnCount() - 1;
    for (int r = 0; r < model_->count(); ++r) {
      if (!selected.contains(model_->row(r).path)) continue;
      // Each run of consecutive selected rows becomes one range. For selected rows 2, 3, 4 and 7
      // this gives 2–4 and 7–7. Setting r = end makes the loop's ++r continue just past the run.
      int end = r;
      while (end + 1 < model_->count() && selected.contains(model_->row(end + 1).path)) ++end;
      // Ranges span every column, matching the view's whole-row selection.
      sel.select(model_->index(r, 0), model_->index(end, last));
      r = end;
    }
    // This replaces the old selection, which still pointed at the display indices from before the
    // sort.
    lw_Files->selectionModel()->select(sel, QItemSelectionModel::ClearAndSelect);
  }
  lw_Files->setUpdatesEnabled(true);
  UpdateFileCount();
}

QList<int> FilesTab::selectedRows() const {
  QList<int> rows;
  // Each range covers several columns of the same rows, and ranges can touch or overlap, so rows
  // may be collected more than once.
  for (const QItemSelectionRange& range : lw_Files->selectionModel()->selection())
    for (int r = range.top(); r <= range.bottom(); ++r) rows << r;
  // Sorting and then removing adjacent duplicates leaves each row once, in display order.
  std::sort(rows.begin(), rows.end());
  rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
  return rows;
}

void FilesTab::UpdateFileCount() {
  lbl_Files->setText(tr("Files: %1").arg(model_->count()));
  // Remove is enabled only while something is selected.
  btn_Remove->setEnabled(lw_Files->selectionModel()->hasSelection());
}

QStringList FilesTab::GetClipboardFiles() { return localPathsOf(QGuiApplication::clipboard()->mimeData()); }

void FilesTab::SetSortArrow(int column, bool descending) { setSortMark(lw_Files->header(), column, descending); }

void FilesTab::setSingleSelection(bool single) {
  lw_Files->setSelectionMode(single ? QAbstractItemView::SingleSelection : QAbstractItemView::ExtendedSelection);
}

void FilesTab::Clear() {
  model_->clear();
  UpdateFileCount();
}

void FilesTab::btn_RemoveClick() {
  QList<int> rows = selectedRows();
  // With nothing selected, the model is left untouched.
  if (rows.isEmpty()) return;
  lw_Files->setUpdatesEnabled(false);
  // removeRows takes display indices, which is what selectedRows returns.
  model_->removeRows(rows);
  lw_Files->setUpdatesEnabled(true);
  UpdateFileCount();
}

void FilesTab::lw_FilesColumnClick(int column) {
  // Clicking the column already sorted on flips the direction; clicking any other column starts
  // ascending. This relies on header section numbers matching the SortColumn values, since the
  // column is cast to one.
  bool descending = column == static_cast<int>(model_->sortColumn()) ? !model_->descending() : false;
  lw_Files->setUpdatesEnabled(false);
  // The mark is set before the rows are reordered, with painting off, so both appear together.
  SetSortArrow(column, descending);
  model_->sort(static_cast<SortColumn>(column), descending);
  lw_Files->setUpdatesEnabled(true);
}

void FilesTab::lw_FilesDblClick() {
  QList<int> rows = selectedRows();
  // With several rows selected, only the topmost one in display order is opened.
  if (!rows.isEmpty()) openWithDesktop(model_->row(rows.first()).path);
}

void FilesTab::Properties1Click() {
  QList<int> rows = selectedRows();
  if (rows.isEmpty()) return;
  // The dialog lives on the stack and runs modally; it is gone once exec() returns.
  Tfrm_Properties dialog(model_->row(rows.first()).path, this);
  dialog.exec();
}

void FilesTab::PopupMenu1Popup() {
  const bool hasRows = model_->count() > 0;
  const bool hasSelection = lw_Files->selectionModel()->hasSelection();
  // The clipboard is read on every opening, so Paste follows whatever was copied since the last
  // time.
  Paste3->setEnabled(!GetClipboardFiles().isEmpty());
  SelectAll3->setEnabled(hasRows);
  // Adding files is always possible, even on an empty list.
  AddFiles2->setEnabled(true);
  Encrypt2->setEnabled(hasRows);
  Decrypt2->setEnabled(hasRows);
  Remove2->setEnabled(hasSelection);
  Properties2->setEnabled(hasSelection);
}

}  // namespace halvane
