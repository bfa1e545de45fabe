#include "core/file_rows.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QMimeDatabase>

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
    for (const QMimeType& type : db_.allMimeTypes())
      for (const QString& pattern : type.globPatterns()) {
        const bool plainSuffix = pattern.startsWith(QLatin1String("*.")) && pattern.size() > 2 &&
                                 !QStringView(pattern).sliced(2).contains(QLatin1Char('*')) &&
                                 !pattern.contains(QLatin1Char('?')) && !pattern.contains(QLatin1Char('['));
        if (!plainSuffix) otherPatterns_.push_back(pattern.toCaseFolded());
      }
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

QDateTime toSeconds(const QDateTime& time) {
  if (!time.isValid()) return time;
  return QDateTime::fromSecsSinceEpoch(time.toSecsSinceEpoch());
}

// Delphi-style text comparison: ASCII letters compare as upper case, every
// other code unit by its value.
QString asciiUpper(const QString& s) {
  QString out = s;
  for (QChar& c : out)
    if (c >= QLatin1Char('a') && c <= QLatin1Char('z')) c = QChar(c.unicode() - 'a' + 'A');
  return out;
}

}  // namespace

std::optional<FileRow> makeRow(const QString& path, const QLocale& locale) {
  if (path.isEmpty()) return std::nullopt;
  const QFileInfo info(path);
  const bool folder = info.isDir();
  if (!folder && !info.isFile()) return std::nullopt;
  // The caption is the last element even when the path ends with a separator.
  const QString caption = QFileInfo(QDir::cleanPath(path)).fileName();
  if (caption.isEmpty()) return std::nullopt;  // a root folder has no entry of its own

  FileRow row;
  row.caption = caption;
  row.folder = folder;
  row.path = path;
  row.size = folder ? 0 : info.size();
  row.sizeText = folder ? QStringLiteral("<Folder>") : formatSize(row.size, locale);
  row.typeName = typeNameFor(path, folder);
  row.modified = toSeconds(info.lastModified());
  row.dateText = formatDate(row.modified, locale);
  return row;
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
  const QString date = locale.toString(time.date(), QLocale::ShortFormat);
  const QTime t = time.time();
  if (t.hour() == 0 && t.minute() == 0 && t.second() == 0) return date;
  return date + QLatin1Char(' ') + timeText(t, locale);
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
