/*
 * Reads the main settings from an IniStore into MainSettings and writes them back, with a default
 * for each missing key and for integers beyond 32 bits. Paths are stored percent-encoded through
 * encodeSettingsPath so that separators and blanks survive, and the identity list is joined with
 * ';'. A password kept in the old scrambled form under "Password" is only read, with the saved
 * Length as its seed; each save blanks that key.
 */
#include "core/settings.h"

#include "core/password_codec.h"

#include <QFile>

#include <limits>

namespace halvane {

namespace {

// The settings are 32-bit integers; a value beyond that range reads as the default.
int readInt32(const IniStore& ini, const QString& section, const QString& key, int defaultValue) {
  // Read as 64 bits so an out-of-range value can be seen; 3000000000 gives defaultValue instead of
  // a wrapped number.
  const qint64 v = ini.readInt(section, key, defaultValue);
  if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return defaultValue;
  return static_cast<int>(v);
}

// Keys count from one: index 0 is "Column1".
QString columnKey(size_t i) { return QStringLiteral("Column%1").arg(i + 1); }

// Printable ASCII that a path keeps as it is; "%", ";" (between the paths of a
// list) and the blank, which the file would trim at either end, are written as "%XX".
constexpr char kPathKeeps[] = "!\"#$&'()*+,/:<=>?@[\\]^`{|}";
constexpr QChar kPathSeparator = u';';

}  // namespace

QString encodeSettingsPath(const QString& path) {
  // The path goes through the file system's byte encoding first, so each byte outside the kept set
  // becomes "%XX", a blank becoming "%20".
  return QString::fromLatin1(QFile::encodeName(path).toPercentEncoding(kPathKeeps));
}

QString decodeSettingsPath(const QString& value) {
  // The reverse of encodeSettingsPath; plain non-ASCII text typed into the file comes back through
  // its UTF-8 bytes.
  return QFile::decodeName(QByteArray::fromPercentEncoding(value.toUtf8()));
}

int formHeight(const IniStore& ini, const SettingsGeometry& g) {
  // The default is the screen height less a third, rounded down: 1080 gives 1080 - 360 = 720.
  return readInt32(ini, kSectionForm, QStringLiteral("Height"), g.screenHeight - g.screenHeight / 3);
}

int formWidth(const IniStore& ini, const SettingsGeometry& g) {
  // The default is the screen width less half, rounded down: 1921 gives 1921 - 960 = 961.
  return readInt32(ini, kSectionForm, QStringLiteral("Width"), g.screenWidth - g.screenWidth / 2);
}

MainSettings loadMainSettings(const IniStore& ini, const LayoutDefaults& defaults) {
  MainSettings s;
  s.update = ini.readBool(kSectionSettings, QStringLiteral("Update"), true);
  s.savePwd = ini.readBool(kSectionSettings, QStringLiteral("SavePwd"), false);
  s.length = readInt32(ini, kSectionSettings, QStringLiteral("Length"), 0);
  if (s.savePwd) {
    const QString stored = ini.readString(kSectionSettings, QStringLiteral("Password"));
    // Length is read first because it is the seed; hex that is not valid leaves the password
    // empty.
    if (!stored.isEmpty()) s.password = DecodePassword(stored, static_cast<uint16_t>(s.length));
  }
  s.layout = readInt32(ini, kSectionSettings, QStringLiteral("Layout"), 0);
  s.textWidth = readInt32(ini, kSectionSettings, QStringLiteral("TextWidth"), defaults.textWidth);
  for (size_t i = 0; i < s.columns.size(); ++i)
    s.columns[i] = readInt32(ini, kSectionSettings, columnKey(i), defaults.columns[i]);
  s.algorithm = readInt32(ini, kSectionSettings, QStringLiteral("Algorithm"), 0);
  s.select = ini.readBool(kSectionSettings, QStringLiteral("Select"), true);
  s.backup = ini.readBool(kSectionSettings, QStringLiteral("Backup"), true);
  s.hex = ini.readBool(kSectionSettings, QStringLiteral("Hex"), true);
  s.scrollbar = ini.readBool(kSectionSettings, QStringLiteral("Scrollbar"), false);
  s.addPath = ini.readString(kSectionSettings, QStringLiteral("AddPath"));
  s.view = readInt32(ini, kSectionSettings, QStringLiteral("View"), 1);
  s.dark = ini.readBool(kSectionSettings, QStringLiteral("Dark"), false);
  s.checksum = ini.readBool(kSectionSettings, QStringLiteral("Checksum"), false);
  // Only 1 is kept; any other number, out of range included, reads as 0.
  s.format = ini.readInt(kSectionSettings, QStringLiteral("Format"), 0) == 1 ? 1 : 0;
  s.ageSeal = ini.readInt(kSectionSettings, QStringLiteral("AgeSeal"), 0) == 1 ? 1 : 0;
  s.recipients = decodeSettingsPath(ini.readString(kSectionSettings, QStringLiteral("Recipients")));
  const QString identities = ini.readString(kSectionSettings, QStringLiteral("Identities"));
  // Empty entries between separators are skipped and a path already listed is not added again, so
  // the first order is kept.
  for (const QString& value : identities.split(kPathSeparator, Qt::SkipEmptyParts)) {
    const QString path = decodeSettingsPath(value);
    if (!s.identities.contains(path)) s.identities << path;
  }
  s.keyring = decodeSettingsPath(ini.readString(kSectionSettings, QStringLiteral("Keyring")));
  return s;
}

void saveMainSettings(IniStore& ini, const MainSettings& values) {
  ini.writeBool(kSectionSettings, QStringLiteral("SavePwd"), values.savePwd);
  // Written empty on each save, so a password in the old scrambled form does not survive one.
  ini.writeString(kSectionSettings, QStringLiteral("Password"), QString());
  ini.writeString(kSectionSettings, QStringLiteral("AddPath"), values.addPath);
  ini.writeInt(kSectionSettings, QStringLiteral("View"), values.view);
  ini.writeBool(kSectionSettings, QStringLiteral("Update"), values.update);
  ini.writeInt(kSectionSettings, QStringLiteral("Layout"), values.layout);
  ini.writeInt(kSectionSettings, QStringLiteral("TextWidth"), values.textWidth);
  for (size_t i = 0; i < values.columns.size(); ++i) ini.writeInt(kSectionSettings, columnKey(i), values.columns[i]);
  ini.writeInt(kSectionSettings, QStringLiteral("Algorithm"), values.algorithm);
  ini.writeBool(kSectionSettings, QStringLiteral("Select"), values.select);
  ini.writeBool(kSectionSettings, QStringLiteral("Backup"), values.backup);
  ini.writeBool(kSectionSettings, QStringLiteral("Hex"), values.hex);
  ini.writeBool(kSectionSettings, QStringLiteral("Scrollbar"), values.scrollbar);
  ini.writeInt(kSectionSettings, QStringLiteral("Length"), values.length);
  ini.writeBool(kSectionSettings, QStringLiteral("Dark"), values.dark);
  ini.writeBool(kSectionSettings, QStringLiteral("Checksum"), values.checksum);
  ini.writeInt(kSectionSettings, QStringLiteral("Format"), values.format);
  ini.writeInt(kSectionSettings, QStringLiteral("AgeSeal"), values.ageSeal);
  ini.writeString(kSectionSettings, QStringLiteral("Recipients"), encodeSettingsPath(values.recipients));
  QStringList identities;
  for (const QString& path : values.identities) identities << encodeSettingsPath(path);
  // Any ';' inside a path is percent-encoded, so splitting on ';' when loading gives back the same
  // entries.
  ini.writeString(kSectionSettings, QStringLiteral("Identities"), identities.join(kPathSeparator));
  ini.writeString(kSectionSettings, QStringLiteral("Keyring"), encodeSettingsPath(values.keyring));
}

}  // namespace halvane
