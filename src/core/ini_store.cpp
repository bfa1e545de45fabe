#include "core/ini_store.h"

#include "base/ascii.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <optional>
#include <string_view>

namespace halvane {

namespace {

// A line without the CR that may precede its LF, and without a UTF-8 byte
// order mark when it is the first line.
QByteArrayView body(const QByteArray& line, bool first) {
  QByteArrayView b(line);
  if (b.endsWith('\r')) b.chop(1);
  if (first && b.startsWith("\xEF\xBB\xBF")) b = b.sliced(3);
  return b;
}

QByteArrayView trimBlanks(QByteArrayView b) {
  while (!b.isEmpty() && isBlank(b.front())) b = b.sliced(1);
  while (!b.isEmpty() && isBlank(b.back())) b.chop(1);
  return b;
}

bool sameName(QByteArrayView name, const QString& wanted) {
  return QString::fromUtf8(name).compare(wanted, Qt::CaseInsensitive) == 0;
}

// The name of a section header "[name]", or nothing for any other line.
std::optional<QByteArrayView> sectionOf(QByteArrayView b) {
  b = trimBlanks(b);
  if (!b.startsWith('[')) return std::nullopt;
  const qsizetype close = b.indexOf(']');
  if (close < 0) return std::nullopt;
  return trimBlanks(b.sliced(1, close - 1));
}

// The key of a "key=value" line, or nothing for comments and other lines.
std::optional<QByteArrayView> keyOf(QByteArrayView b) {
  const QByteArrayView t = trimBlanks(b);
  if (t.startsWith(';')) return std::nullopt;
  const qsizetype eq = b.indexOf('=');
  if (eq < 0) return std::nullopt;
  return trimBlanks(b.first(eq));
}

struct Location {
  int section = -1;      // header line of the first matching section
  int key = -1;          // first line of the key in that section
  int lastKeyLine = -1;  // where a new key goes after (the header when the section has no keys)
};

Location locate(const std::vector<QByteArray>& lines, const QString& section, const QString& key) {
  Location at;
  for (size_t i = 0; i < lines.size(); ++i) {
    const QByteArrayView b = body(lines[i], i == 0);
    if (const auto name = sectionOf(b)) {
      if (at.section >= 0) break;  // only the first matching section counts
      if (sameName(*name, section)) at.section = at.lastKeyLine = static_cast<int>(i);
      continue;
    }
    if (at.section < 0) continue;
    if (const auto k = keyOf(b)) {
      at.lastKeyLine = static_cast<int>(i);
      if (sameName(*k, key)) {
        at.key = static_cast<int>(i);
        break;
      }
    }
  }
  return at;
}

QByteArray valueBytes(const QString& value) {
  QByteArray v = value.toUtf8();
  // A line break would end the line early; the file cannot hold one.
  v.replace('\r', ' ').replace('\n', ' ');
  return v;
}

std::string_view view(QByteArrayView t) { return {t.data(), static_cast<std::size_t>(t.size())}; }

bool isDecimal(QByteArrayView t) {
  if (t.startsWith('-') || t.startsWith('+')) t = t.sliced(1);
  return allDigits(view(t));
}

bool isHex(QByteArrayView t) { return allHexDigits(view(t)); }

}  // namespace

bool IniStore::load(const QString& path) {
  lines_.clear();
  eol_ = "\n";
  finalEol_ = true;
  const QFileInfo info(path);
  if (!info.exists()) return true;
  if (info.isDir()) return false;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return false;
  const QByteArray data = file.readAll();
  if (file.error() != QFileDevice::NoError) return false;
  if (data.isEmpty()) return true;

  const qsizetype firstLf = data.indexOf('\n');
  if (firstLf > 0 && data.at(firstLf - 1) == '\r') eol_ = "\r\n";
  finalEol_ = data.endsWith('\n');
  qsizetype start = 0;
  while (start < data.size()) {
    qsizetype lf = data.indexOf('\n', start);
    if (lf < 0) lf = data.size();
    lines_.push_back(data.mid(start, lf - start));
    start = lf + 1;
  }
  return true;
}

bool IniStore::save(const QString& path) const {
  const QFileInfo info(path);
  if (!QDir().mkpath(info.absolutePath())) return false;
  // The text goes to a temporary file beside the target, which then replaces it.
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  const QByteArray data = text();
  if (file.write(data) != data.size()) {
    file.cancelWriting();
    return false;
  }
  return file.commit();
}

bool IniStore::contains(const QString& section, const QString& key) const {
  return locate(lines_, section, key).key >= 0;
}

QString IniStore::readString(const QString& section, const QString& key, const QString& defaultValue) const {
  const Location at = locate(lines_, section, key);
  if (at.key < 0) return defaultValue;
  const QByteArrayView b = body(lines_[static_cast<size_t>(at.key)], at.key == 0);
  return QString::fromUtf8(trimBlanks(b.sliced(b.indexOf('=') + 1)));
}

qint64 IniStore::readInt(const QString& section, const QString& key, qint64 defaultValue) const {
  const Location at = locate(lines_, section, key);
  if (at.key < 0) return defaultValue;
  const QByteArrayView b = body(lines_[static_cast<size_t>(at.key)], at.key == 0);
  const QByteArrayView t = trimBlanks(b.sliced(b.indexOf('=') + 1));
  bool ok = false;
  qint64 value = 0;
  if (t.startsWith("0x") || t.startsWith("0X")) {
    const QByteArrayView digits = t.sliced(2);
    if (isHex(digits)) value = digits.toLongLong(&ok, 16);
  } else if (isDecimal(t)) {
    value = t.toLongLong(&ok, 10);
  }
  return ok ? value : defaultValue;
}

bool IniStore::readBool(const QString& section, const QString& key, bool defaultValue) const {
  return readInt(section, key, defaultValue ? 1 : 0) != 0;
}

void IniStore::writeString(const QString& section, const QString& key, const QString& value) {
  const QByteArray cr = eol_ == "\r\n" ? QByteArray("\r") : QByteArray();
  const Location at = locate(lines_, section, key);
  if (at.key >= 0) {
    // Keep the key as it is spelt and the blanks after '='; replace only the value.
    QByteArray& line = lines_[static_cast<size_t>(at.key)];
    const bool hadCr = line.endsWith('\r');
    qsizetype start = line.indexOf('=') + 1;
    while (start < line.size() && isBlank(line.at(start))) ++start;
    line.truncate(start);
    line += valueBytes(value);
    if (hadCr) line += '\r';
    return;
  }
  const QByteArray entry = key.toUtf8() + '=' + valueBytes(value) + cr;
  if (at.section >= 0) {
    lines_.insert(lines_.begin() + at.lastKeyLine + 1, entry);
    return;
  }
  lines_.push_back('[' + section.toUtf8() + ']' + cr);
  lines_.push_back(entry);
}

void IniStore::writeInt(const QString& section, const QString& key, qint64 value) {
  writeString(section, key, QString::number(value));
}

void IniStore::writeBool(const QString& section, const QString& key, bool value) {
  writeString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

QByteArray IniStore::text() const {
  QByteArray out;
  qsizetype total = 0;
  for (const QByteArray& line : lines_) total += line.size() + 1;
  out.reserve(total);
  for (size_t i = 0; i < lines_.size(); ++i) {
    if (i > 0) out += '\n';
    out += lines_[i];
  }
  if (finalEol_ && !lines_.empty()) out += '\n';
  return out;
}

}  // namespace halvane
