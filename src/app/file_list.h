// The Files tab's list: a table model over FileRow values in display order,
// and the view that accepts dropped files.
#pragma once

#include "core/file_rows.h"

#include <QAbstractTableModel>
#include <QFileIconProvider>
#include <QHash>
#include <QHeaderView>
#include <QIcon>
#include <QSet>
#include <QTreeView>

class QHeaderView;
class QMimeData;

namespace halvane {

// Shows the sort mark on `column` of `header`: up for ascending, down for
// descending. (Qt draws its ascending order as an arrow pointing down.)
void setSortMark(QHeaderView* header, int column, bool descending);

class FileListModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  explicit FileListModel(QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  // True when a row with exactly this path exists.
  bool IsListed(const QString& path) const { return paths_.contains(path); }
  // Appends the rows of those paths that name an existing file or folder and
  // are not listed yet, then sorts. Calls `tick` every so often so that the
  // caller can keep the window responsive. Returns the number added.
  int add(const QStringList& paths, const std::function<void()>& tick = {});
  void removeRows(QList<int> rows);  // display indices
  void clear();
  void sort(SortColumn column, bool descending);
  // Reads the rows of these paths again where their files have changed (size,
  // time), as after a batch that replaced them in place, and keeps the sort.
  // A path that names nothing now keeps its row as it was.
  void refresh(const QStringList& paths);

  const FileRow& row(int displayIndex) const {
    return rows_[static_cast<size_t>(order_[static_cast<size_t>(displayIndex)])];
  }
  int count() const { return static_cast<int>(order_.size()); }
  SortColumn sortColumn() const { return column_; }
  bool descending() const { return descending_; }

 private:
  QIcon iconFor(const FileRow& r) const;

  std::vector<FileRow> rows_;
  std::vector<int> order_;  // display order: indices into rows_
  QSet<QString> paths_;
  SortColumn column_ = SortColumn::Name;
  bool descending_ = false;
  QFileIconProvider icons_;
  mutable QHash<QString, QIcon> iconCache_;  // by suffix
  mutable QIcon folderIcon_;                 // looked up at the first folder row shown
};

// The list's column header: captions kept clear of the section edges, so
// that a right-aligned caption ("Size") does not run into the next one.
class FileListHeader : public QHeaderView {
  Q_OBJECT
 public:
  static constexpr int kCaptionPadding = 6;  // on either side of a caption
  explicit FileListHeader(QWidget* parent = nullptr);
  // The width a section needs for its caption and sort mark.
  int captionWidth(int logicalIndex) const { return sectionSizeFromContents(logicalIndex).width(); }

 protected:
  void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
  QSize sectionSizeFromContents(int logicalIndex) const override;
};

// The list view: drops of local files and folders become a path list. The
// last column ("Path") takes the width that the others leave.
class FileListView : public QTreeView {
  Q_OBJECT
 public:
  explicit FileListView(QWidget* parent = nullptr);
  // What a drop of this data does: the local paths in it, if any, are announced.
  bool acceptDrop(const QMimeData* mime);
  // What the empty list says in its middle.
  static QString emptyHint();
  // The width at which the "Date Modified" column shows its caption and a
  // date of this locale whole.
  int dateColumnWidth() const;

 signals:
  void filesDropped(const QStringList& paths);

 protected:
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
};

// Local paths on a clipboard or in a drop: file URLs, and the list that
// GNOME-style file managers write as x-special/gnome-copied-files.
QStringList localPathsOf(const QMimeData* mime);

}  // namespace halvane
