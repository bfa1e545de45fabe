// Rows of the file list and their order, without any widget.
#pragma once

#include <QDateTime>
#include <QHash>
#include <QLocale>
#include <QString>

#include <optional>
#include <vector>

namespace halvane {

struct FileRow {
  QString caption;  // file or folder name, the last element of the path
  bool folder = false;
  QString sizeText;    // "1,234,567" in the locale's grouping, or "<Folder>"
  QString typeName;    // the MIME type's comment (by name for files, inode/directory for folders)
  QString dateText;    // short date, a blank, long time (time left out at midnight)
  QString path;        // exactly as added: the row's key
  qint64 size = 0;     // bytes; 0 for folders
  QDateTime modified;  // as shown (to the second)
};

// Builds the row for an existing file or folder; std::nullopt when the path
// names neither or its entry cannot be read.
std::optional<FileRow> makeRow(const QString& path, const QLocale& locale = QLocale());

// Builds the rows of many paths in one locale (a drop of thousands of files):
// one look at each entry, the locale's formats worked out once, and the texts
// of a size or a time that many rows share held once.
class RowReader {
 public:
  explicit RowReader(const QLocale& locale = QLocale());
  std::optional<FileRow> read(const QString& path);

 private:
  QString sizeText(qint64 size);
  QString dateText(qint64 secondsSinceEpoch);

  QLocale locale_;
  QString timeFormat_;
  QHash<qint64, QString> sizes_;
  QHash<qint64, QString> dates_;
};

QString formatSize(qint64 bytes, const QLocale& locale = QLocale());
QString formatDate(const QDateTime& time, const QLocale& locale = QLocale());
// A wall-clock time in the locale's long time format without the time zone
// ("07:27:03", "7:27:03 AM"): the list's dates and the batch log's stamps.
QString timeText(const QTime& time, const QLocale& locale = QLocale());
QString typeNameFor(const QString& path, bool folder);

enum class SortColumn { Name = 0, Size = 1, Type = 2, Date = 3, Path = 4 };

// Sorts `order` (indices into `rows`) by the column in the direction, then
// puts folders first; stable in both passes.
void sortRows(const std::vector<FileRow>& rows, std::vector<int>& order, SortColumn column, bool descending);

}  // namespace halvane
