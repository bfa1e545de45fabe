// Whole-file reads and writes for the tests that name files as Qt does
// (QString paths), the window tests and the Qt-based suites alike. A write
// that fails is returned, for the caller's test framework to report.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

namespace halvane::test {

// The whole file; `unreadable` (empty by default) when it cannot be opened.
inline QByteArray readAll(const QString& path, const QByteArray& unreadable = {}) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : unreadable;
}

// `bytes` as the whole content of the file, made or emptied first; false
// when it cannot be opened or not every byte is written.
[[nodiscard]] inline bool writeAll(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  const bool written = f.write(bytes) == bytes.size();
  return f.flush() && written;
}

}  // namespace halvane::test
