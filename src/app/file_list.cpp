/*
 * Holds the main file list and shows it in a tree view. FileListModel keeps each row once in
 * rows_, in the order rows were added, and order_ maps display rows to positions in rows_. paths_
 * keeps a path from being listed twice, and sortRows reorders order_ only. FileListHeader pads and
 * elides the column captions, and FileListView draws a hint on an empty list. It also accepts
 * drops of local files, handing their paths on through filesDropped; localPathsOf reads those
 * paths from drag or clipboard data.
 */
#include "app/file_list.h"

#include <QDateTime>
#include <QDragEnterEvent>
#include <QFileInfo>
#include <QHeaderView>
#include <QMimeData>
#include <QPainter>
#include <QUrl>

#include <QStyleOptionHeaderV2>
#include <algorithm>

namespace halvane {

void setSortMark(QHeaderView* header, int column, bool descending) {
  // descending true sets the Qt::AscendingOrder indicator, and false sets Qt::DescendingOrder.
  header->setSortIndicator(column, descending ? Qt::AscendingOrder : Qt::DescendingOrder);
}

namespace {
// Marked for translation in the model's context, so tr() in headerData translates them when asked;
// the index is the column number 0 to 4.
const char* const kHeaders[] = {
    QT_TRANSLATE_NOOP("halvane::FileListModel", "Name"), QT_TRANSLATE_NOOP("halvane::FileListModel", "Size"),
    QT_TRANSLATE_NOOP("halvane::FileListModel", "Type"), QT_TRANSLATE_NOOP("halvane::FileListModel", "Date Modified"),
    QT_TRANSLATE_NOOP("halvane::FileListModel", "Path")};
}

FileListModel::FileListModel(QObject* parent) : QAbstractTableModel(parent) {}

// A flat table: only the invisible root has rows.
int FileListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : count(); }
int FileListModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : 5; }

QVariant FileListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= count()) return {};
  const FileRow& r = row(index.row());
  // Tool tips show the cell's own text, so clipped text can be read in full.
  if (role == Qt::DisplayRole || role == Qt::ToolTipRole) {
    switch (index.column()) {
      case 0:
        return r.caption;
      case 1:
        return r.sizeText;
      case 2:
        return r.typeName;
      case 3:
        return r.dateText;
      case 4:
        return r.path;
      default:
        return {};
    }
  }
  if (role == Qt::DecorationRole && index.column() == 0) return iconFor(r);
  if (role == Qt::TextAlignmentRole)
    return QVariant::fromValue(
        Qt::Alignment(index.column() == 1 ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter));
  return {};
}

QVariant FileListModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || section < 0 || section > 4) return {};
  if (role == Qt::DisplayRole) return tr(kHeaders[section]);
  if (role == Qt::TextAlignmentRole)
    return QVariant::fromValue(
        Qt::Alignment(section == 1 ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter));
  return {};
}

// Folder rows share one icon, fetched on first use.
QIcon FileListModel::iconFor(const FileRow& r) const {
  if (r.folder) {
    // Looked up when the first folder row is shown: finding it in the icon
    // theme takes longer than building the rest of the list.
    if (folderIcon_.isNull()) folderIcon_ = icons_.icon(QFileIconProvider::Folder);
    return folderIcon_;
  }
  // Icons by name alone: one look-up per suffix.
  QString suffix = QFileInfo(r.caption).suffix().toLower();
  auto it = iconCache_.constFind(suffix);
  if (it != iconCache_.constEnd()) return *it;
  QIcon icon = icons_.icon(QFileInfo(r.path));
  iconCache_.insert(suffix, icon);
  return icon;
}

// tick runs once per 256 paths taken in, duplicates included, e.g. after the 256th and 512th. A
// path already listed is skipped, even if it repeats within paths, and so is one RowReader cannot
// read. Returns how many rows were added; the model is reset even when none were.
int FileListModel::add(const QStringList& paths, const std::function<void()>& tick) {
  int added = 0;
  int n = 0;
  RowReader reader;
  rows_.reserve(rows_.size() + static_cast<size_t>(paths.size()));
  paths_.reserve(paths_.size() + paths.size());
  for (const QString& path : paths) {
    if (tick && (++n % 256) == 0) tick();
    if (paths_.contains(path)) continue;
    std::optional<FileRow> r = reader.read(path);
    if (!r) continue;
    paths_.insert(path);
    rows_.push_back(std::move(*r));
    ++added;
  }
  beginResetModel();
  order_.resize(rows_.size());
  // New rows join the end of the current order before the stable sort.
  for (size_t i = order_.size() - static_cast<size_t>(added); i < order_.size(); ++i) order_[i] = static_cast<int>(i);
  sortRows(rows_, order_, column_, descending_);
  endResetModel();
  return added;
}

// Takes display rows and maps them through order_; rows out of range are ignored, and a row given
// twice is dropped once.
void FileListModel::removeRows(QList<int> displayRows) {
  if (displayRows.isEmpty()) return;
  std::vector<bool> drop(rows_.size(), false);
  for (int d : displayRows)
    if (d >= 0 && d < count()) drop[static_cast<size_t>(order_[static_cast<size_t>(d)])] = true;
  beginResetModel();
  std::vector<FileRow> kept;
  std::vector<int> remap(rows_.size(), -1);
  kept.reserve(rows_.size());
  for (size_t i = 0; i < rows_.size(); ++i) {
    if (drop[i]) {
      paths_.remove(rows_[i].path);
      continue;
    }
    // Example: four rows, row 1 dropped: remap becomes {0, -1, 1, 2}, and order_ {3, 1, 0, 2}
    // becomes {2, 0, 1}.
    remap[i] = static_cast<int>(kept.size());
    kept.push_back(std::move(rows_[i]));
  }
  std::vector<int> order;
  order.reserve(kept.size());
  for (int idx : order_)
    if (remap[static_cast<size_t>(idx)] >= 0) order.push_back(remap[static_cast<size_t>(idx)]);
  rows_ = std::move(kept);
  order_ = std::move(order);
  endResetModel();
}

void FileListModel::clear() {
  beginResetModel();
  rows_.clear();
  order_.clear();
  paths_.clear();
  endResetModel();
}

// Persistent indexes, such as the view's selection and current row, follow their rows. Each one's
// rows_ position is recorded before sorting, where[] inverts the new order_, and the index is
// moved to the row's new display row.
void FileListModel::sort(SortColumn column, bool descending) {
  column_ = column;
  descending_ = descending;
  emit layoutAboutToBeChanged();
  QModelIndexList before = persistentIndexList();
  std::vector<int> rowsBefore;
  for (const QModelIndex& i : before) rowsBefore.push_back(order_[static_cast<size_t>(i.row())]);
  sortRows(rows_, order_, column_, descending_);
  if (!before.isEmpty()) {
    std::vector<int> where(rows_.size());
    for (size_t d = 0; d < order_.size(); ++d) where[static_cast<size_t>(order_[d])] = static_cast<int>(d);
    QModelIndexList after;
    for (int k = 0; k < before.size(); ++k)
      after.push_back(index(where[static_cast<size_t>(rowsBefore[static_cast<size_t>(k)])], before[k].column()));
    changePersistentIndexList(before, after);
  }
  emit layoutChanged();
}

void FileListModel::refresh(const QStringList& paths) {
  const QSet<QString> wanted(paths.begin(), paths.end());
  bool changed = false;
  RowReader reader;
  // Only listed rows are read again. A row that cannot be read now keeps its old values, and a row
  // is replaced only when one of the compared values differs.
  for (FileRow& r : rows_) {
    if (!wanted.contains(r.path)) continue;
    std::optional<FileRow> now = reader.read(r.path);
    if (!now ||
        (now->folder == r.folder && now->size == r.size && now->modified == r.modified && now->dateText == r.dateText))
      continue;
    r = std::move(*now);
    changed = true;
  }
  if (!changed) return;
  // Reached only after a change, so there is at least one row. The whole table is marked changed,
  // then re-sorted, since size and date may be sort keys.
  emit dataChanged(index(0, 0), index(count() - 1, columnCount() - 1));
  sort(column_, descending_);
}

// Columns can be dragged into another order and clicked to sort, and the last column fills the
// remaining width.
FileListHeader::FileListHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {
  setSectionsMovable(true);
  setSectionsClickable(true);
  setStretchLastSection(true);
  setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

// Draws the section background, then the caption inside the style's label rectangle less
// kCaptionPadding on each side, elided to fit. The sort arrow goes in its own rectangle. The clip
// keeps the drawing inside this section, and save/restore removes the clip afterwards.
void FileListHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const {
  if (!rect.isValid()) return;
  // As the style draws a header section, with the caption's rectangle narrowed.
  QStyleOptionHeaderV2 opt;
  initStyleOption(&opt);
  initStyleOptionForIndex(&opt, logicalIndex);
  opt.rect = rect;
  painter->save();
  painter->setClipRect(rect, Qt::IntersectClip);
  style()->drawControl(QStyle::CE_HeaderSection, &opt, painter, this);
  QStyleOptionHeaderV2 sub = opt;
  sub.rect =
      style()->subElementRect(QStyle::SE_HeaderLabel, &opt, this).adjusted(kCaptionPadding, 0, -kCaptionPadding, 0);
  if (sub.rect.isValid()) {
    sub.text = sub.fontMetrics.elidedText(opt.text, opt.textElideMode, sub.rect.width());
    style()->drawControl(QStyle::CE_HeaderLabel, &sub, painter, this);
  }
  if (opt.sortIndicator != QStyleOptionHeader::None) {
    sub.rect = style()->subElementRect(QStyle::SE_HeaderArrow, &opt, this);
    style()->drawPrimitive(QStyle::PE_IndicatorHeaderArrow, &sub, painter, this);
  }
  painter->restore();
}

QSize FileListHeader::sectionSizeFromContents(int logicalIndex) const {
  // Widens each section by the padding removed in paintSection, so a caption that fits its size
  // hint is not elided.
  return QHeaderView::sectionSizeFromContents(logicalIndex) + QSize(2 * kCaptionPadding, 0);
}

FileListView::FileListView(QWidget* parent) : QTreeView(parent) {
  setHeader(new FileListHeader(this));
  setAcceptDrops(true);
  viewport()->setAcceptDrops(true);
  setDropIndicatorShown(false);
  setDragDropMode(QAbstractItemView::DropOnly);
}

QString FileListView::emptyHint() { return tr("Drop files and folders here, or press Ctrl+D to add files."); }

// Measures a late-December date at two times, giving two-digit days, months and hours, and keeps
// the wider text. Example: text 120 with a focus-frame margin of 2 gives 120 + 2 × 3 + 8 = 134.
// The result is never narrower than column 3's caption.
int FileListView::dateColumnWidth() const {
  // Two-digit days, months and hours, as wide as a date of this locale gets.
  int text = 0;
  for (const QTime& time : {QTime(23, 58, 58), QTime(10, 58, 58)})
    text = std::max(text, fontMetrics().horizontalAdvance(formatDate(QDateTime(QDate(2026, 12, 28), time))));
  const int cellMargins = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1) + 8;
  const auto* captions = static_cast<const FileListHeader*>(header());
  return std::max(text + cellMargins, captions->captionWidth(3));
}

void FileListView::paintEvent(QPaintEvent* event) {
  QTreeView::paintEvent(event);
  // The hint is drawn only when a model is set and has no rows, over the normal painting, 12
  // pixels inside the viewport's edges.
  if (!model() || model()->rowCount() > 0) return;
  // The empty list tells what to do with it, in the look's placeholder colour.
  QPainter painter(viewport());
  painter.setPen(palette().color(QPalette::PlaceholderText));
  const QRect area = viewport()->rect().adjusted(12, 12, -12, -12);
  painter.drawText(area, Qt::AlignCenter | Qt::TextWordWrap, emptyHint());
}

void FileListView::dragEnterEvent(QDragEnterEvent* event) {
  // Accepted only when the data holds at least one local path.
  if (!localPathsOf(event->mimeData()).isEmpty())
    event->acceptProposedAction();
  else
    event->ignore();
}

void FileListView::dragMoveEvent(QDragMoveEvent* event) {
  // Checked again on each move: a move that is not accepted would refuse the drop.
  if (!localPathsOf(event->mimeData()).isEmpty())
    event->acceptProposedAction();
  else
    event->ignore();
}

void FileListView::dropEvent(QDropEvent* event) {
  if (acceptDrop(event->mimeData()))
    event->acceptProposedAction();
  else
    event->ignore();
}

// Emits filesDropped with the local paths, and returns false when there are none.
bool FileListView::acceptDrop(const QMimeData* mime) {
  QStringList paths = localPathsOf(mime);
  if (paths.isEmpty()) return false;
  emit filesDropped(paths);
  return true;
}

// A null mime gives an empty list. Non-local URLs are skipped.
QStringList localPathsOf(const QMimeData* mime) {
  QStringList paths;
  if (!mime) return paths;
  const QString gnome = QStringLiteral("x-special/gnome-copied-files");
  if (mime->hasFormat(gnome)) {
    // "copy" or "cut", then one URL a line
    const QList<QByteArray> lines = mime->data(gnome).split('\n');
    for (qsizetype i = 1; i < lines.size(); ++i) {
      QUrl url(QString::fromUtf8(lines[i].trimmed()));
      if (url.isLocalFile()) paths << url.toLocalFile();
    }
    // If the GNOME data holds no local path, the plain URL list is used instead.
    if (!paths.isEmpty()) return paths;
  }
  for (const QUrl& url : mime->urls())
    if (url.isLocalFile()) paths << url.toLocalFile();
  return paths;
}

}  // namespace halvane
