#include "core/file_rows.h"

#include "core/file_system.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMimeDatabase>
#include <QStandardPaths>

#include <time.h>

#include <algorithm>
#include <limits>
#include <mutex>

namespace halvane {

namespace {

// Matches a name against a shell wildcard pattern ('*', '?', "[a-z]",
// "[!...]"); both are already case-folded.
bool wildcardMatch(QStringView name, QStringView pattern) {
  qsizetype n = 0, p = 0, starP = -1, starN = 0;
  while (n < name.size()) {
    if (p < pattern.size() && pattern[p] == QLatin1Char('*')) {
      starP = p++;
      starN = n;
      continue;
    }
    if (p < pattern.size() && pattern[p] == QLatin1Char('[')) {
      qsizetype q = p + 1;
      const bool negate = q < pattern.size() && (pattern[q] == QLatin1Char('!') || pattern[q] == QLatin1Char('^'));
      if (negate) ++q;
      bool hit = false;
      const qsizetype first = q;
      while (q < pattern.size() && (pattern[q] != QLatin1Char(']') || q == first)) {
        if (q + 2 < pattern.size() && pattern[q + 1] == QLatin1Char('-') && pattern[q + 2] != QLatin1Char(']')) {
          hit = hit || (name[n] >= pattern[q] && name[n] <= pattern[q + 2]);
          q += 3;
        } else {
          hit = hit || name[n] == pattern[q];
          ++q;
        }
      }
      if (q < pattern.size() && hit != negate) {
        p = q + 1;
        ++n;
        continue;
      }
    } else if (p < pattern.size() && (pattern[p] == QLatin1Char('?') || pattern[p] == name[n])) {
      ++p;
      ++n;
      continue;
    }
    if (starP < 0) return false;
    p = starP + 1;
    n = ++starN;
  }
  while (p < pattern.size() && pattern[p] == QLatin1Char('*')) ++p;
  return p == pattern.size();
}

// Type names by file name. Looking a name up in the MIME database takes tens
// of microseconds, too slow for lists of many thousands of files. Most names
// are matched by a plain "*.ext" pattern alone; for those the stem does not
// matter, and the answer is kept per complete suffix. Names that any other
// pattern (literal names, prefixes, character classes) could match are
// looked up one by one.
class TypeNames {
 public:
  TypeNames() {
    // The patterns come from the database's glob lists where it has them:
    // asking every type for its patterns reads each type's description in
    // every language (about 11 MiB kept for the life of the program).
    const QStringList globLists =
        QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, QStringLiteral("mime/globs2"));
    for (const QString& list : globLists) readGlobList(list);
    if (globLists.isEmpty())
      for (const QMimeType& type : db_.allMimeTypes())
        for (const QString& pattern : type.globPatterns()) notePattern(pattern);
    folder_ = db_.mimeTypeForName(QStringLiteral("inode/directory")).comment();
  }

  QString folder() const { return folder_; }

  QString forFileName(const QString& name) {
    std::lock_guard lock(mutex_);
    const qsizetype dot = name.indexOf(QLatin1Char('.'));
    // The stem is replaced by a character no pattern names.
    const QString key = QChar(0x1) + (dot < 0 ? QString() : name.sliced(dot));
    if (!matchesOtherPattern(name)) {
      const auto known = bySuffix_.constFind(key);
      if (known != bySuffix_.cend()) return known.value();
      if (!matchesOtherPattern(key)) return bySuffix_.insert(key, lookUp(name)).value();
    }
    return lookUp(name);
  }

 private:
  void notePattern(const QString& pattern) {
    const bool plainSuffix = pattern.startsWith(QLatin1String("*.")) && pattern.size() > 2 &&
                             !QStringView(pattern).sliced(2).contains(QLatin1Char('*')) &&
                             !pattern.contains(QLatin1Char('?')) && !pattern.contains(QLatin1Char('['));
    if (!plainSuffix) otherPatterns_.push_back(pattern.toCaseFolded());
  }

  // "weight:type:pattern[:flags...]" a line, "#" before a comment.
  void readGlobList(const QString& name) {
    QFile list(name);
    if (!list.open(QIODevice::ReadOnly)) return;
    while (!list.atEnd()) {
      const QByteArray line = list.readLine().trimmed();
      if (line.isEmpty() || line.startsWith('#')) continue;
      const QList<QByteArray> fields = line.split(':');
      if (fields.size() >= 3 && !fields[2].isEmpty()) notePattern(QString::fromUtf8(fields[2]));
    }
  }

  bool matchesOtherPattern(const QString& name) const {
    const QString folded = name.toCaseFolded();
    return std::any_of(otherPatterns_.begin(), otherPatterns_.end(),
                       [&](const QString& pattern) { return wildcardMatch(folded, pattern); });
  }

  QString lookUp(const QString& name) {
    const QMimeType type = db_.mimeTypeForFile(name, QMimeDatabase::MatchExtension);
    const auto known = comments_.constFind(type.name());
    if (known != comments_.cend()) return known.value();
    return comments_.insert(type.name(), type.comment()).value();
  }

  QMimeDatabase db_;
  std::vector<QString> otherPatterns_;
  QString folder_;
  std::mutex mutex_;
  QHash<QString, QString> bySuffix_;
  QHash<QString, QString> comments_;
};

TypeNames& typeNames() {
  static TypeNames names;
  return names;
}

// The locale's long time format without the time zone ("t" fields): the
// times shown are local wall-clock times.
QString timeFormatWithoutZone(const QLocale& locale) {
  const QString format = locale.timeFormat(QLocale::LongFormat);
  QString out;
  out.reserve(format.size());
  bool quoted = false;
  for (QChar c : format) {
    if (c == QLatin1Char('\'')) quoted = !quoted;
    if (!quoted && c == QLatin1Char('t')) continue;
    out += c;
  }
  // What enclosed or led up to the zone goes with it: "(t)", "[t]", ", t".
  out.remove(QLatin1String("()")).remove(QLatin1String("[]"));
  out = out.trimmed();
  while (out.endsWith(QLatin1Char(','))) out = out.chopped(1).trimmed();
  return out;
}

// Delphi-style text comparison: ASCII letters compare as upper case, every
// other code unit by its value.
QString asciiUpper(const QString& s) {
  QString out = s;
  for (QChar& c : out)
    if (c >= QLatin1Char('a') && c <= QLatin1Char('z')) c = QChar(c.unicode() - 'a' + 'A');
  return out;
}

// The last element of the path, even when the path ends with a separator or
// holds "." and ".." elements; a plain path is not cleaned first.
QString captionOf(const QString& path) {
  const bool plain = !path.endsWith(QLatin1Char('/')) && !path.contains(QLatin1String("//")) &&
                     !path.contains(QLatin1String("/.")) && !path.startsWith(QLatin1Char('.'));
  if (!plain) return QFileInfo(QDir::cleanPath(path)).fileName();
  return path.sliced(path.lastIndexOf(QLatin1Char('/')) + 1);
}

// Short date, a blank, the time in `timeFormat`; the date alone at midnight.
QString dateAndTime(QDate date, QTime time, const QLocale& locale, const QString& timeFormat) {
  const QString text = locale.toString(date, QLocale::ShortFormat);
  if (time.hour() == 0 && time.minute() == 0 && time.second() == 0) return text;
  return text + QLatin1Char(' ') + locale.toString(time, timeFormat);
}

// Texts kept for the rows that share them, up to a bound.
constexpr qsizetype kSharedTexts = 65536;

}  // namespace

std::optional<FileRow> makeRow(const QString& path, const QLocale& locale) { return RowReader(locale).read(path); }

RowReader::RowReader(const QLocale& locale) : locale_(locale), timeFormat_(timeFormatWithoutZone(locale)) {}

std::optional<FileRow> RowReader::read(const QString& path) {
  if (path.isEmpty()) return std::nullopt;
  // One look at the entry, through links, as the batch takes it.
  const std::optional<FileFacts> facts = factsOf(QFile::encodeName(path), true);
  if (!facts) return std::nullopt;
  const bool folder = facts->isFolder();
  if (!folder && !facts->isRegular()) return std::nullopt;
  const QString caption = captionOf(path);
  if (caption.isEmpty()) return std::nullopt;  // a root folder has no entry of its own
  FileRow row;
  row.caption = caption;
  row.folder = folder;
  row.path = path;
  row.size = folder ? 0 : facts->size;
  row.sizeText = folder ? QStringLiteral("<Folder>") : sizeText(row.size);
  row.typeName = folder ? typeNames().folder() : typeNames().forFileName(caption);
  row.modified = QDateTime::fromSecsSinceEpoch(facts->modified.tv_sec, Qt::UTC);
  row.dateText = dateText(facts->modified.tv_sec);
  return row;
}

QString RowReader::sizeText(qint64 size) {
  const auto known = sizes_.constFind(size);
  if (known != sizes_.cend()) return known.value();
  if (sizes_.size() >= kSharedTexts) sizes_.clear();
  return sizes_.insert(size, formatSize(size, locale_)).value();
}

// The local wall-clock time of the moment, as QDateTime gives it, without a
// look at the system's time zone settings for every row.
QString RowReader::dateText(qint64 secondsSinceEpoch) {
  const auto known = dates_.constFind(secondsSinceEpoch);
  if (known != dates_.cend()) return known.value();
  const time_t t = static_cast<time_t>(secondsSinceEpoch);
  struct tm local {};
  QString text;
  if (localtime_r(&t, &local))
    text = dateAndTime(QDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday),
                       QTime(local.tm_hour, local.tm_min, std::min(local.tm_sec, 59)), locale_, timeFormat_);
  else
    text = formatDate(QDateTime::fromSecsSinceEpoch(secondsSinceEpoch), locale_);
  if (dates_.size() >= kSharedTexts) dates_.clear();
  return dates_.insert(secondsSinceEpoch, text).value();
}

QString formatSize(qint64 bytes, const QLocale& locale) {
  // Groups of three digits, whatever grouping the locale itself prefers.
  QLocale plain = locale;
  plain.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
  const bool negative = bytes < 0;
  const quint64 magnitude = negative ? 0 - static_cast<quint64>(bytes) : static_cast<quint64>(bytes);
  const QString digits = plain.toString(magnitude);
  const qsizetype width = std::max<qsizetype>(1, locale.zeroDigit().size());
  const qsizetype count = digits.size() / width;
  const QString separator = locale.groupSeparator();
  QString out;
  out.reserve(digits.size() + (count / 3) * separator.size() + 2);
  if (negative) out += locale.negativeSign();
  for (qsizetype i = 0; i < count; ++i) {
    if (i > 0 && (count - i) % 3 == 0) out += separator;
    out += QStringView(digits).sliced(i * width, width);
  }
  return out;
}

QString formatDate(const QDateTime& time, const QLocale& locale) {
  if (!time.isValid()) return {};
  return dateAndTime(time.date(), time.time(), locale, timeFormatWithoutZone(locale));
}

QString timeText(const QTime& time, const QLocale& locale) {
  return locale.toString(time, timeFormatWithoutZone(locale));
}

QString typeNameFor(const QString& path, bool folder) {
  if (folder) return typeNames().folder();
  // By the name alone; the file itself is not opened.
  return typeNames().forFileName(QFileInfo(path).fileName());
}

void sortRows(const std::vector<FileRow>& rows, std::vector<int>& order, SortColumn column, bool descending) {
  // Keys are computed once per row, outside the comparisons.
  const auto byKey = [&](const auto& key) {
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
      return descending ? key[static_cast<size_t>(b)] < key[static_cast<size_t>(a)]
                        : key[static_cast<size_t>(a)] < key[static_cast<size_t>(b)];
    });
  };
  const auto textKeys = [&](auto make) {
    std::vector<QString> keys(rows.size());
    for (int i : order) keys[static_cast<size_t>(i)] = make(rows[static_cast<size_t>(i)]);
    return keys;
  };

  switch (column) {
    case SortColumn::Name: {
      const QLocale locale;
      byKey(textKeys([&](const FileRow& r) { return locale.toUpper(r.caption); }));
      break;
    }
    case SortColumn::Size: {
      std::vector<qint64> keys(rows.size());
      for (int i : order) keys[static_cast<size_t>(i)] = rows[static_cast<size_t>(i)].size;
      byKey(keys);
      break;
    }
    case SortColumn::Type:
      byKey(textKeys([](const FileRow& r) { return asciiUpper(r.typeName); }));
      break;
    case SortColumn::Date: {
      std::vector<qint64> keys(rows.size());
      for (int i : order) {
        const QDateTime& t = rows[static_cast<size_t>(i)].modified;
        keys[static_cast<size_t>(i)] = t.isValid() ? t.toSecsSinceEpoch() : std::numeric_limits<qint64>::min();
      }
      byKey(keys);
      break;
    }
    case SortColumn::Path:
      byKey(textKeys([](const FileRow& r) { return r.path.toCaseFolded(); }));
      break;
  }
  std::stable_partition(order.begin(), order.end(), [&](int i) { return rows[static_cast<size_t>(i)].folder; });
}

}  // namespace halvane
