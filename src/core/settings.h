// Keys, defaults and value forms of halvane.ini, and the main window's
// values as they are loaded and saved.
#pragma once

#include "core/ini_store.h"

#include <QString>
#include <QStringList>

#include <array>

namespace halvane {

inline const QString kSectionSettings = QStringLiteral("Settings");
inline const QString kSectionForm = QStringLiteral("Form");

// Geometry-dependent defaults, computed by the window at load time.
struct SettingsGeometry {
  int screenWidth = 0;
  int screenHeight = 0;
};

struct LayoutDefaults {
  int textWidth = 0;             // half the window's width
  std::array<int, 5> columns{};  // from the file list's width
};

// Everything the main window reads and writes in section "Settings".
struct MainSettings {
  bool savePwd = false;
  QString password;  // legacy scrambled value, decoded; empty when none
  QString addPath;
  int view = 1;
  bool update = true;
  int layout = 0;
  int textWidth = 0;
  std::array<int, 5> columns{};
  int algorithm = 0;
  bool select = true;
  bool backup = true;
  bool hex = true;
  bool scrollbar = false;
  int length = 0;
  bool dark = false;
  bool checksum = false;
  int format = 0;          // the file format of new files: 0 classic, 1 age
  int ageSeal = 0;         // what new age files are sealed for: 0 the password, 1 the recipients file's keys
  QString recipients;      // the recipients file (age's form: one public key a line); empty when none
  QStringList identities;  // identity files tried first when decrypting age files
  QString keyring;         // the OpenPGP keys that checked checksum lists must be signed by; empty when none
};

// Section "Form": read only.
int formHeight(const IniStore& ini, const SettingsGeometry& g);  // default: screen height - screen height / 3
int formWidth(const IniStore& ini, const SettingsGeometry& g);   // default: screen width - screen width / 2

MainSettings loadMainSettings(const IniStore& ini, const LayoutDefaults& defaults);
// Writes the main window's keys in their order (SavePwd, Password, AddPath,
// View, Update, Layout, TextWidth, Column1..Column5, Algorithm, Select,
// Backup, Hex, Scrollbar, Length, Dark, Checksum, Format, AgeSeal, Recipients,
// Identities, Keyring). `Password` is always written empty: the password lives in the
// secret store. The key files' paths are written as their bytes with "%",
// ";", blanks, controls and every byte beyond ASCII as "%XX", so that any name
// survives the file; Identities separates its paths with ";".
void saveMainSettings(IniStore& ini, const MainSettings& values);

// A path as the settings keep it, and back (see saveMainSettings).
QString encodeSettingsPath(const QString& path);
QString decodeSettingsPath(const QString& value);

}  // namespace halvane
