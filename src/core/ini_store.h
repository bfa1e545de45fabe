// The program's own INI reader and writer. Writing a key replaces its value
// in place, or appends the key to its section (and the section to the file);
// every other line, comments and other writers' keys included, survives a
// save byte for byte. Section and key names compare without letter case.
#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

namespace halvane {

class IniStore {
 public:
  // Reads a file; a missing file reads as empty (true). False only when the
  // file exists and cannot be read.
  bool load(const QString& path);
  // Writes the lines back; creates the file. False on any failure.
  bool save(const QString& path) const;
  void clear() { lines_.clear(); }

  bool contains(const QString& section, const QString& key) const;
  QString readString(const QString& section, const QString& key, const QString& defaultValue = {}) const;
  // Decimal, or hexadecimal after "0x"; text that is not a whole number reads as the default.
  qint64 readInt(const QString& section, const QString& key, qint64 defaultValue) const;
  // An integer, any non-zero value meaning true.
  bool readBool(const QString& section, const QString& key, bool defaultValue) const;

  void writeString(const QString& section, const QString& key, const QString& value);
  void writeInt(const QString& section, const QString& key, qint64 value);
  void writeBool(const QString& section, const QString& key, bool value);  // "1" or "0"

  // The whole text as it would be saved.
  QByteArray text() const;

 private:
  // The file split at each LF. A CR before the LF stays with its line, so
  // every line keeps its own end, even in a file of mixed ends.
  std::vector<QByteArray> lines_;
  QByteArray eol_ = "\n";  // the file's line end (from its first line), given to new lines
  bool finalEol_ = true;   // whether the last line ends with a line end
};

}  // namespace halvane
