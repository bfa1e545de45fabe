// The UI-free core of the program: the INI store, the scrambled legacy
// password, the settings keys, the file list's rows and their order.
#include "core/app_paths.h"
#include "core/file_rows.h"
#include "core/ini_store.h"
#include "core/password_codec.h"
#include "core/secret_store.h"
#include "core/settings.h"
#include "support/qt_files.h"
#include "support/qt_print.h"

#include <QDir>
#include <QFile>
#include <QMimeDatabase>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <ctime>
#include <numeric>

namespace halvane {
namespace {

// Turns a UTF-8 literal into a QString, so expected texts with non-ASCII characters can be written
// in the source as they would appear.
QString q(const char* utf8) { return QString::fromUtf8(utf8); }

// Gives each test a fresh temporary folder, which QTemporaryDir deletes with its contents when the
// fixture is destroyed; the helpers build paths inside it, write files, read them back and load an
// IniStore from bytes.
class TempFolder : public ::testing::Test {
 protected:
  // A failed ASSERT in SetUp stops the test before any helper writes into a folder that does not
  // exist.
  void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
  QString path(const QString& name) const { return dir_.filePath(name); }
  // Returns the full path even when the write fails; the failure is only an EXPECT, so the test
  // goes on and the later content check reports the real difference.
  QString write(const QString& name, const QByteArray& bytes) const {
    EXPECT_TRUE(test::writeAll(path(name), bytes)) << name.toStdString();
    return path(name);
  }
  static QByteArray read(const QString& file) { return test::readAll(file, "<unreadable>"); }
  // Every call writes the same in.ini, so each load replaces the file of the previous one; the
  // store is returned by value for the caller to inspect or change.
  IniStore loaded(const QByteArray& bytes) const {
    IniStore ini;
    EXPECT_TRUE(ini.load(write(QStringLiteral("in.ini"), bytes)));
    return ini;
  }

  QTemporaryDir dir_;
};

// ---------------------------------------------------------------- INI store

using IniStoreTest = TempFolder;

// Loading and saving must not normalise anything the store does not understand: comments, lines
// without '=', a '#' line, a padded section header, a hex value, a repeated section, mixed line
// ends, missing or extra final line ends and leading non-ASCII bytes all come back unchanged, both
// from text() and from the file save() writes.
TEST_F(IniStoreTest, UntouchedTextSurvivesSaveByteForByte) {
  const QByteArray texts[] = {
      "; comment\r\n[Settings]\r\nSavePwd=1\r\n\r\nodd line without equals\r\n[Other]\r\nx = y \r\n",
      "[Settings]\nPath=1\n# not a comment here\n  [  Form ]  \nHeight=0x20",
      "\xEF\xBB\xBF[Settings]\nAddPath=/home/j\xC3\xBCrgen\r\nmixed=1\n",
      "[A]\nk=1\n[A]\nk=2\n\n\n",
      "\n",
  };
  for (const QByteArray& text : texts) {
    SCOPED_TRACE(text.toStdString());
    const IniStore ini = loaded(text);
    EXPECT_EQ(ini.text(), text);
    ASSERT_TRUE(ini.save(path(QStringLiteral("out.ini"))));
    EXPECT_EQ(read(path(QStringLiteral("out.ini"))), text);
  }
}

// Each case loads a text, writes the single value "new" and compares the whole text; section and
// key are matched without letter case, but the file keeps its own spelling, its blanks around '='
// and its line ending, which the CRLF cases show is also used for any new line; the old value's
// trailing blank goes with the old value.
TEST_F(IniStoreTest, WritesReplaceAppendOrAddSectionKeepingLineEnds) {
  struct Case {
    const char* name;
    QByteArray before;
    const char* section;
    const char* key;
    QByteArray after;
  };
  // The append cases show where a new key goes: straight after the last key line of the first
  // matching section, ahead of blank lines and comments, so text before the next section stays
  // with it; a missing section is added at the end.
  const Case cases[] = {
      {"replace in place, key and blanks as spelt", "[settings]\r\nA=1\r\n VIEW =  2 \r\n; c\r\n", "Settings", "View",
       "[settings]\r\nA=1\r\n VIEW =  new\r\n; c\r\n"},
      {"first key of the first matching section", "[S]\nk=1\nk=2\n[s]\nk=3\n", "S", "K", "[S]\nk=new\nk=2\n[s]\nk=3\n"},
      {"append after the section's last key", "[S]\r\na=1\r\n\r\n; about T\r\n[T]\r\nb=2\r\n", "S", "n",
       "[S]\r\na=1\r\nn=new\r\n\r\n; about T\r\n[T]\r\nb=2\r\n"},
      {"append to a section without keys", "[S]\n; only a comment\n[T]\n", "S", "n",
       "[S]\nn=new\n; only a comment\n[T]\n"},
      {"append the section", "[T]\r\nb=2\r\n", "S", "n", "[T]\r\nb=2\r\n[S]\r\nn=new\r\n"},
      {"no final line end stays so", "[T]\nb=2", "S", "n", "[T]\nb=2\n[S]\nn=new"},
      {"a comment is no key", "[S]\n;n=old\n", "S", "n", "[S]\nn=new\n;n=old\n"},
      {"empty file", "", "S", "n", "[S]\nn=new\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    IniStore ini = loaded(c.before);
    ini.writeString(QString::fromLatin1(c.section), QString::fromLatin1(c.key), QStringLiteral("new"));
    EXPECT_EQ(ini.text(), c.after);
  }
}

// Values are trimmed of surrounding blanks but keep inner blanks and quotes, a line is split at
// its first '=' only, keys before any header belong to no section, and a later section of the same
// name in other letter case is not merged into the first.
TEST_F(IniStoreTest, ReadsValuesAsTheyStandWithoutLetterCase) {
  const IniStore ini = loaded(
      "k=outside\n[Settings]\n  AddPath =  /tmp/a b \"q\"  \nEmpty=\nPlain=x=y\n[settings]\nLate=1\n"
      "[Form]\nk=form\n");
  EXPECT_EQ(ini.readString(QStringLiteral("SETTINGS"), QStringLiteral("addpath")), q("/tmp/a b \"q\""));
  EXPECT_EQ(ini.readString(QStringLiteral("Settings"), QStringLiteral("Plain")), q("x=y"));
  EXPECT_TRUE(ini.contains(QStringLiteral("Settings"), QStringLiteral("Empty")));
  // An empty value counts as present, so the default "d" is not used and an empty string comes
  // back.
  EXPECT_EQ(ini.readString(QStringLiteral("Settings"), QStringLiteral("Empty"), QStringLiteral("d")), QString());
  EXPECT_EQ(ini.readString(QStringLiteral("Settings"), QStringLiteral("Late"), QStringLiteral("d")), q("d"))
      << "only the first matching section is read";
  EXPECT_FALSE(ini.contains(QStringLiteral("Settings"), QStringLiteral("k")));
  EXPECT_EQ(ini.readString(QStringLiteral("Form"), QStringLiteral("K")), q("form"));
}

// readInt accepts blanks and an optional sign around decimal digits, or a 0x/0X prefix in either
// case, and falls back to the default for anything else, including a sign after the prefix,
// trailing text, decimals and values beyond qint64; "0x1F" gives 31, and the largest qint64 is
// still read.
TEST_F(IniStoreTest, IntegersAndBooleans) {
  struct Case {
    const char* text;
    qint64 value;  // -99 is the default
  };
  const Case cases[] = {
      {"12", 12},
      {" -7 ", -7},
      {"+3", 3},
      {"0x1F", 31},
      {"0XfF", 255},
      {"0x", -99},
      {"0x-1", -99},
      {"12abc", -99},
      {"1 2", -99},
      {"abc", -99},
      {"", -99},
      {"1.5", -99},
      {"99999999999999999999", -99},
      {"9223372036854775807", 9223372036854775807LL},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const IniStore ini = loaded(QByteArray("[S]\nv=") + c.text + "\n");
    EXPECT_EQ(ini.readInt(QStringLiteral("S"), QStringLiteral("v"), -99), c.value);
    // readBool follows readInt: any non-zero number is true and zero false, so " -7 " is true;
    // with the default true every unreadable text also gives true, which is why c.value != 0 holds
    // for the -99 rows too.
    EXPECT_EQ(ini.readBool(QStringLiteral("S"), QStringLiteral("v"), true), c.value != 0);
  }
  // Writes into an empty store create the section on the first write and use "\n"; integers are
  // written in decimal and booleans as 1 and 0.
  IniStore ini;
  ini.writeInt(QStringLiteral("S"), QStringLiteral("n"), -42);
  ini.writeBool(QStringLiteral("S"), QStringLiteral("t"), true);
  ini.writeBool(QStringLiteral("S"), QStringLiteral("f"), false);
  EXPECT_EQ(ini.text(), QByteArray("[S]\nn=-42\nt=1\nf=0\n"));
  EXPECT_EQ(ini.readInt(QStringLiteral("S"), QStringLiteral("missing"), 5), 5);
}

// Loading a file that does not exist succeeds and drops what was written before, so the "stale"
// key must not reappear; saving then creates the missing folders a/b.
TEST_F(IniStoreTest, MissingFileReadsEmptyAndSaveCreatesFolders) {
  IniStore ini;
  ini.writeString(QStringLiteral("S"), QStringLiteral("stale"), QStringLiteral("1"));
  ASSERT_TRUE(ini.load(path(QStringLiteral("none/halvane.ini"))));
  EXPECT_EQ(ini.text(), QByteArray());

  const QString target = path(QStringLiteral("a/b/halvane.ini"));
  // The value holds a line break; the expected file shows it written as a blank, so the value
  // stays on one line.
  ini.writeString(QStringLiteral("S"), QStringLiteral("k"), q("\u00e9t\u00e9\nline"));
  ASSERT_TRUE(ini.save(target));
  EXPECT_EQ(read(target), QByteArray("[S]\nk=\xC3\xA9t\xC3\xA9 line\n")) << "a line break cannot enter the file";
  // QDir::Hidden is included so that a leftover file whose name begins with a dot would be counted
  // too.
  EXPECT_EQ(QDir(path(QStringLiteral("a/b"))).entryList(QDir::Files | QDir::Hidden),
            QStringList{QStringLiteral("halvane.ini")})
      << "no temporary file is left behind";
}

// A folder can neither be loaded nor saved over; the later part checks that a save into a folder
// without write permission leaves the file's old bytes in place.
TEST_F(IniStoreTest, FailuresLeaveTheOldFile) {
  IniStore ini;
  EXPECT_FALSE(ini.load(dir_.path())) << "a folder is no settings file";
  ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("folder")));
  EXPECT_FALSE(ini.save(path(QStringLiteral("folder"))));

  const QString file = write(QStringLiteral("seed.ini"), "[S]\nk=1\n");
  ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("ro")));
  const QString inReadOnly = path(QStringLiteral("ro/halvane.ini"));
  ASSERT_TRUE(QFile::copy(file, inReadOnly));
  // Owner read and execute only: the file can still be loaded, but nothing can be created in the
  // folder.
  ASSERT_TRUE(QFile::setPermissions(path(QStringLiteral("ro")), QFile::ReadOwner | QFile::ExeOwner));
  ASSERT_TRUE(ini.load(inReadOnly));
  ini.writeString(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("2"));
  const bool saved = ini.save(inReadOnly);  // root may write anyway
  // Write permission is restored before any check so that QTemporaryDir can still delete the
  // folder when the fixture ends.
  QFile::setPermissions(path(QStringLiteral("ro")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  // The old content is checked only when save() reported failure, since a process that ignores
  // permissions may succeed.
  if (!saved) {
    EXPECT_EQ(read(inReadOnly), QByteArray("[S]\nk=1\n"));
  }
}

// ---------------------------------------------------------------- scrambled password

TEST(PasswordCodec, RoundTripsThroughUtf8) {
  // The texts cover the empty string, accented Latin, the Euro sign, CJK and a character outside
  // the Basic Multilingual Plane, each tried with the seeds 0, 3 and 0xFFFF.
  const QString texts[] = {QString(), q("abc"), q("p\u00e4ss w\u00f6rd \u20ac"), q("\u65e5\u672c\u8a9e\U0001F511"),
                           q("a long password with several words, 0123456789")};
  for (const QString& text : texts)
    for (const uint16_t seed : {uint16_t{0}, uint16_t{3}, uint16_t{0xFFFF}}) {
      SCOPED_TRACE(text.toStdString() + " / " + std::to_string(seed));
      const QString hex = EncodePassword(text, seed);
      // One UTF-8 byte becomes two hex digits, so "abc" gives 6 digits and a character that takes
      // four UTF-8 bytes adds 8.
      EXPECT_EQ(hex.size(), 2 * text.toUtf8().size());
      // \A and \z anchor the whole string, so only upper-case hex digits may appear.
      EXPECT_TRUE(QRegularExpression(QStringLiteral("\\A[0-9A-F]*\\z")).match(hex).hasMatch()) << hex.toStdString();
      EXPECT_EQ(DecodePassword(hex, seed), text);
      EXPECT_EQ(DecodePassword(hex.toLower(), seed), text) << "the hex is upper-cased first";
    }
}

TEST(PasswordCodec, ScramblesWithARunningKey) {
  // The first byte meets the seed's high byte alone.
  EXPECT_EQ(EncodePassword(q("a"), 0x1234).left(2), QStringLiteral("73"));  // 0x61 ^ 0x12
  // Three equal bytes with seed 3 give six digits; because the key runs on from byte to byte, the
  // second and third pairs differ.
  const QString hex = EncodePassword(q("aaa"), 3);
  EXPECT_EQ(hex.size(), 6);
  EXPECT_NE(hex.mid(2, 2), hex.mid(4, 2)) << "equal bytes scramble differently";
  // The seed is the stored length, so decoding with 4 instead of 3 must not give back the text.
  EXPECT_NE(DecodePassword(hex, 4), q("aaa")) << "a wrong length gives a wrong password";
}

// An odd final digit is dropped before decoding, whether it is a hex digit or not: "abc" gives six
// digits, and a seventh "F" or "Z" still decodes to "abc".
TEST(PasswordCodec, InvalidHexGivesEmptyTextAndALastSingleDigitIsIgnored) {
  const QString hex = EncodePassword(q("abc"), 3);
  EXPECT_EQ(DecodePassword(hex + QStringLiteral("F"), 3), q("abc"));
  EXPECT_EQ(DecodePassword(hex + QStringLiteral("Z"), 3), q("abc"));
  // Each of these holds a pair that is not two hex digits ("G1", "1 ", "0x", "-1", "+1"), and any
  // such pair makes the whole result empty rather than a partly decoded text.
  for (const QString& bad : {QStringLiteral("G1"), QStringLiteral("1 "), QStringLiteral("0x12"),
                             hex.left(4) + QStringLiteral("-1"), QStringLiteral("+1FF")}) {
    SCOPED_TRACE(bad.toStdString());
    EXPECT_EQ(DecodePassword(bad, 3), QString());
  }
}

// ---------------------------------------------------------------- settings

LayoutDefaults layoutDefaults() { return LayoutDefaults{396, {100, 83, 100, 100, 101}}; }

// With nothing stored every field takes its default; textWidth and columns come from the
// LayoutDefaults passed in, 396 and {100, 83, 100, 100, 101}.
TEST(Settings, DefaultsOnAnEmptyStore) {
  const IniStore ini;
  const MainSettings s = loadMainSettings(ini, layoutDefaults());
  EXPECT_FALSE(s.savePwd);
  EXPECT_EQ(s.password, QString());
  EXPECT_EQ(s.addPath, QString());
  EXPECT_EQ(s.view, 1);
  EXPECT_TRUE(s.update);
  EXPECT_EQ(s.layout, 0);
  EXPECT_EQ(s.textWidth, 396);
  EXPECT_EQ(s.columns, (std::array<int, 5>{100, 83, 100, 100, 101}));
  EXPECT_EQ(s.algorithm, 0);
  EXPECT_TRUE(s.select);
  EXPECT_TRUE(s.backup);
  EXPECT_TRUE(s.hex);
  EXPECT_FALSE(s.scrollbar);
  EXPECT_EQ(s.length, 0);
  EXPECT_FALSE(s.dark);
  EXPECT_FALSE(s.checksum);
  // With no Form keys the sizes are derived from the two numbers given: 1001 - 333 = 668 for the
  // height and 1001 - 500 = 501 for the width.
  EXPECT_EQ(formHeight(ini, {1001, 1001}), 1001 - 333);
  EXPECT_EQ(formWidth(ini, {1001, 1001}), 1001 - 500);
}

// saveMainSettings writes every key of the Settings section in a fixed order, and Password stays
// empty although savePwd is set and a password is present; fields not set here, such as update,
// backup and hex, are written from MainSettings' own defaults.
TEST(Settings, SaveWritesEveryKeyInOrderWithoutThePassword) {
  MainSettings s;
  s.savePwd = true;
  s.password = QStringLiteral("secret");
  s.addPath = q("/home/j\u00fcrgen/My files");
  s.view = 2;
  s.layout = 1;
  s.textWidth = 300;
  s.columns = {1, 2, 3, 4, 5};
  s.algorithm = 1;
  s.select = false;
  s.length = 6;
  s.dark = true;
  s.checksum = true;
  s.format = 1;
  s.keyring = q("/home/j\u00fcrgen/.gnupg/pubring.kbx");
  IniStore ini;
  saveMainSettings(ini, s);
  // AddPath is written as raw UTF-8 while Keyring is percent-encoded, so the same ü appears as
  // %C3%BC only in Keyring; loading decodes it again, as the check on back.keyring shows.
  EXPECT_EQ(ini.text(),
            QByteArray("[Settings]\nSavePwd=1\nPassword=\nAddPath=/home/j\xC3\xBCrgen/My files\nView=2\nUpdate=1\n"
                       "Layout=1\nTextWidth=300\nColumn1=1\nColumn2=2\nColumn3=3\nColumn4=4\nColumn5=5\n"
                       "Algorithm=1\nSelect=0\nBackup=1\nHex=1\nScrollbar=0\nLength=6\nDark=1\nChecksum=1\n"
                       "Format=1\nAgeSeal=0\nRecipients=\nIdentities=\n"
                       "Keyring=/home/j%C3%BCrgen/.gnupg/pubring.kbx\n"));

  const MainSettings back = loadMainSettings(ini, layoutDefaults());
  EXPECT_EQ(back.keyring, s.keyring);
  EXPECT_EQ(back.addPath, s.addPath);
  EXPECT_EQ(back.columns, s.columns);
  EXPECT_EQ(back.password, QString());
  EXPECT_FALSE(back.select);
  EXPECT_EQ(back.format, 1);
  // Format is read back as 0 for a value other than the known ones, here 2.
  ini.writeString(kSectionSettings, QStringLiteral("Format"), QStringLiteral("2"));
  EXPECT_EQ(loadMainSettings(ini, layoutDefaults()).format, 0) << "an unknown format is the classic one";
}

// The file has keys the settings code does not write (Path, MD5), a key in another section, a line
// without '=' and a Password encoded with seed 9 next to Length=9, the value the loader decodes
// with.
TEST_F(TempFolder, AnotherWritersKeysAndUnknownLinesSurviveLoadAndSave) {
  const QByteArray before =
      "; written by hand\r\n[Form]\r\nHeight=500\r\n\r\n[Settings]\r\nPath=0\r\nMD5=1\r\nSavePwd=1\r\n"
      "Password=" +
      EncodePassword(q("old p\u00e4ss"), 9).toLatin1() +
      "\r\nLength=9\r\nLayout=7\r\n"
      "View=abc\r\nUpdate=yes\r\nunknown line\r\n[Extra]\r\nx=1\r\n";
  const QString file = write(QStringLiteral("halvane.ini"), before);
  IniStore ini;
  ASSERT_TRUE(ini.load(file));
  // Update=yes is not a whole number either and gives its default, true; Layout=7 is not checked
  // against any range.
  MainSettings s = loadMainSettings(ini, layoutDefaults());
  EXPECT_EQ(s.password, q("old p\u00e4ss")) << "a legacy password is decoded";
  EXPECT_EQ(s.layout, 7) << "kept as read; the window decides";
  EXPECT_EQ(s.view, 1) << "not a whole number: the default";
  EXPECT_TRUE(s.update);
  // Form's Height=500 is read as it stands, while the width, having no key, is 1000 - 500.
  EXPECT_EQ(formHeight(ini, {1000, 900}), 500);
  EXPECT_EQ(formWidth(ini, {1000, 900}), 500);

  // Only textWidth changes, but saving rewrites every key: existing keys keep their place and take
  // their new text (Password emptied, View=abc and Update=yes become 1), and the keys the file
  // lacks go after the last key line of Settings, ahead of the unknown line, in CRLF like the
  // rest.
  s.textWidth = 222;
  saveMainSettings(ini, s);
  ASSERT_TRUE(ini.save(file));
  EXPECT_EQ(
      read(file),
      QByteArray("; written by hand\r\n[Form]\r\nHeight=500\r\n\r\n[Settings]\r\nPath=0\r\nMD5=1\r\nSavePwd=1\r\n"
                 "Password=\r\nLength=9\r\nLayout=7\r\nView=1\r\nUpdate=1\r\nAddPath=\r\nTextWidth=222\r\n"
                 "Column1=100\r\nColumn2=83\r\nColumn3=100\r\nColumn4=100\r\nColumn5=101\r\nAlgorithm=0\r\n"
                 "Select=1\r\nBackup=1\r\nHex=1\r\nScrollbar=0\r\nDark=0\r\nChecksum=0\r\nFormat=0\r\nAgeSeal=0\r\n"
                 "Recipients=\r\nIdentities=\r\nKeyring=\r\nunknown line\r\n"
                 "[Extra]\r\nx=1\r\n"));
}

// The stored password is decoded only when SavePwd is 1 and the text is valid hex; the Length
// value seeds the decoding modulo 65536, so 65539 acts as 3.
TEST(Settings, LegacyPasswordIsDecodedOnlyWhenRemembered) {
  struct Case {
    const char* name;
    const char* savePwd;
    QString password;
    const char* length;
    QString expected;
  };
  const QString hex = EncodePassword(q("abc"), 3);
  const Case cases[] = {
      {"remembered", "1", hex, "3", q("abc")},      {"length taken modulo 65536", "1", hex, "65539", q("abc")},
      {"not remembered", "0", hex, "3", QString()}, {"not hexadecimal", "1", q("ZZ") + hex, "3", QString()},
      {"empty", "1", QString(), "3", QString()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    IniStore ini;
    ini.writeString(kSectionSettings, QStringLiteral("SavePwd"), QString::fromLatin1(c.savePwd));
    ini.writeString(kSectionSettings, QStringLiteral("Password"), c.password);
    ini.writeString(kSectionSettings, QStringLiteral("Length"), QString::fromLatin1(c.length));
    EXPECT_EQ(loadMainSettings(ini, layoutDefaults()).password, c.expected);
  }
}

// ---------------------------------------------------------------- file rows

TEST(FileRows, SizeTextGroupsEveryThreeDigits) {
  // formatSize groups digits in threes with the locale's group separator, ',' in English and '.'
  // in German; the largest qint64 is shown in full.
  const QLocale english(QLocale::English);
  EXPECT_EQ(formatSize(0, english), q("0"));
  EXPECT_EQ(formatSize(999, english), q("999"));
  EXPECT_EQ(formatSize(1000, english), q("1,000"));
  EXPECT_EQ(formatSize(1234567, english), q("1,234,567"));
  EXPECT_EQ(formatSize(std::numeric_limits<qint64>::max(), english), q("9,223,372,036,854,775,807"));
  EXPECT_EQ(formatSize(1234567, QLocale(QLocale::German)), q("1.234.567"));
  // Locales of other grouping habits still get groups of three, all digits shown.
  EXPECT_EQ(formatSize(1234, QLocale(QLocale::Spanish, QLocale::Spain)), q("1.234"));
  // Hindi is checked by counts only: 1234567 must keep its seven digits and get two separators,
  // whatever the separator character is.
  const QLocale hindi(QLocale::Hindi, QLocale::India);
  EXPECT_EQ(formatSize(1234567, hindi).remove(hindi.groupSeparator()).size(), 7);
  EXPECT_EQ(formatSize(1234567, hindi).count(hindi.groupSeparator()), 2);
  // The C locale has no grouping of its own; the list groups anyway.
  EXPECT_EQ(formatSize(1234567, QLocale::c()), q("1,234,567"));
}

// formatDate gives the short date alone when the time is exactly midnight, adds a blank and the
// time otherwise, and gives an empty text for an invalid QDateTime.
TEST(FileRows, DateTextLeavesOutMidnight) {
  const QLocale english(QLocale::English);
  const QDate day(2024, 3, 5);
  EXPECT_EQ(formatDate(QDateTime(day, QTime(0, 0)), english), english.toString(day, QLocale::ShortFormat));
  const QString afternoon = formatDate(QDateTime(day, QTime(13, 4, 5)), english);
  EXPECT_TRUE(afternoon.startsWith(english.toString(day, QLocale::ShortFormat) + QLatin1Char(' ')));
  EXPECT_TRUE(afternoon.contains(q("1:04:05"))) << afternoon.toStdString();
  // One second past midnight is no longer midnight, so the time is shown; in English the hour
  // reads 12.
  EXPECT_TRUE(formatDate(QDateTime(day, QTime(0, 0, 1)), english).contains(q("12:00:01")));
  EXPECT_EQ(formatDate(QDateTime(), english), QString());
}

TEST(FileRows, TypeNamesByNameAgreeWithTheMimeDatabase) {
  // Names that share a suffix but not a type, in an order that would let a
  // cache keyed too loosely answer for the wrong one.
  const char* names[] = {"a.c",
                         "b.C",
                         "x.txt",
                         "README.txt",
                         "README",
                         "x.am",
                         "Makefile.am",
                         "Makefile",
                         "makefile",
                         "x.gz",
                         "y.tar.gz",
                         "Y.TAR.GZ",
                         "lib.so",
                         "lib.so.1",
                         "x.1",
                         "core",
                         "corex",
                         "notes.txt~",
                         "CMakeLists.txt",
                         "x",
                         ".hidden",
                         "x.unknownsuffix",
                         "a b.PNG"};
  // Paths under /nowhere do not exist, so typeNameFor can go by the name only; the expectation is
  // the MIME database's answer for the bare name matched by extension.
  const QMimeDatabase db;
  for (const char* name : names) {
    SCOPED_TRACE(name);
    EXPECT_EQ(typeNameFor(q("/nowhere/") + q(name), false),
              db.mimeTypeForFile(q(name), QMimeDatabase::MatchExtension).comment());
  }
  // A fixed expectation for ".png", independent of the loop's own lookup.
  EXPECT_EQ(typeNameFor(q("/nowhere/x.png"), false), db.mimeTypeForName(q("image/png")).comment());
}

using FileRowsOnDisk = TempFolder;

TEST_F(FileRowsOnDisk, RowsOfFilesAndFolders) {
  const QLocale english(QLocale::English);
  // The content is no PNG image and the file is then resized to 1234567 bytes, so the type must
  // come from the ".png" name and the size from the file system.
  const QString big = write(QStringLiteral("Big File.png"), "not a picture at all");
  {
    QFile f(big);
    ASSERT_TRUE(f.resize(1234567));
    // setFileTime needs an open file; the enclosing block closes it before makeRow reads the
    // entry.
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    // The time carries 500 milliseconds, which the row drops: 09:10:11.500 becomes 09:10:11.
    const QDateTime when(QDate(2023, 7, 8), QTime(9, 10, 11, 500));
    ASSERT_TRUE(f.setFileTime(when, QFileDevice::FileModificationTime));
  }
  const auto file = makeRow(big, english);
  ASSERT_TRUE(file.has_value());
  EXPECT_EQ(file->caption, q("Big File.png"));
  EXPECT_FALSE(file->folder);
  EXPECT_EQ(file->size, 1234567);
  EXPECT_EQ(file->sizeText, q("1,234,567"));
  EXPECT_EQ(file->typeName, QMimeDatabase().mimeTypeForName(QStringLiteral("image/png")).comment())
      << "by the name alone";
  EXPECT_EQ(file->modified, QDateTime(QDate(2023, 7, 8), QTime(9, 10, 11)));
  EXPECT_EQ(file->dateText, formatDate(QDateTime(QDate(2023, 7, 8), QTime(9, 10, 11)), english));
  EXPECT_EQ(file->path, big);

  // An empty file still gets a row, with the size text "0".
  const auto empty = makeRow(write(QStringLiteral("empty"), ""), english);
  ASSERT_TRUE(empty.has_value());
  EXPECT_EQ(empty->sizeText, q("0"));

  ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("Sub")));
  // The folder is given with a trailing slash; the caption is still "Sub" and the path is stored
  // with the slash.
  const QString sub = path(QStringLiteral("Sub")) + QLatin1Char('/');
  const auto folder = makeRow(sub, english);
  ASSERT_TRUE(folder.has_value());
  EXPECT_EQ(folder->caption, q("Sub"));
  EXPECT_TRUE(folder->folder);
  EXPECT_EQ(folder->sizeText, q("<Folder>"));
  EXPECT_EQ(folder->size, 0);
  EXPECT_EQ(folder->typeName, QMimeDatabase().mimeTypeForName(QStringLiteral("inode/directory")).comment());
  EXPECT_EQ(folder->path, sub) << "kept exactly as given";

  // A missing entry, an empty path and the root "/" all give no row.
  EXPECT_FALSE(makeRow(path(QStringLiteral("missing")), english).has_value());
  EXPECT_FALSE(makeRow(QString(), english).has_value());
  EXPECT_FALSE(makeRow(QStringLiteral("/"), english).has_value());
}

// The rows of a drop come from one look at each entry: captions of every form
// of path, links, entries that are neither file nor folder, and local times on
// both sides of a change to summer time, as QFileInfo and QDateTime give them.
TEST_F(FileRowsOnDisk, ReaderAgreesWithTheEntryInEveryForm) {
  // The zone is switched for the whole process with TZ and tzset(), and the old value is restored
  // at the end.
  const QByteArray zone = qgetenv("TZ");
  qputenv("TZ", "Europe/Berlin");
  tzset();
  const QLocale english(QLocale::English);
  ASSERT_TRUE(QDir(dir_.path()).mkpath(QStringLiteral("Sub/Deep")));
  const QString plain = write(QStringLiteral("plain.txt"), "12345");
  write(QStringLiteral(".hidden"), "");
  write(QStringLiteral("Sub/inner.pdf"), "x");
  ASSERT_TRUE(QFile::link(plain, path(QStringLiteral("link.txt"))));
  ASSERT_TRUE(QFile::link(path(QStringLiteral("gone")), path(QStringLiteral("dangling"))));
  // A named pipe is neither file nor folder and must give no row.
  ASSERT_EQ(mkfifo(QFile::encodeName(path(QStringLiteral("fifo"))).constData(), 0600), 0);
  // The captions follow QFileInfo's resolution of doubled slashes, "." and "..": "Sub/Deep/.."
  // gives "Sub"; a link that resolves keeps its own name, while a dangling link, the pipe and a
  // file path with a trailing slash give no row.
  struct Case {
    QString path;
    const char* caption;  // nullptr: no row
  } const cases[] = {
      {plain, "plain.txt"},
      {path(QStringLiteral(".hidden")), ".hidden"},
      {path(QStringLiteral("Sub/")), "Sub"},
      {path(QStringLiteral("Sub//Deep//")), "Deep"},
      {path(QStringLiteral("Sub/./inner.pdf")), "inner.pdf"},
      {path(QStringLiteral("Sub/Deep/..")), "Sub"},
      {path(QStringLiteral("Sub/Deep/.")), "Deep"},
      {path(QStringLiteral("link.txt")), "link.txt"},
      {path(QStringLiteral("dangling")), nullptr},
      {path(QStringLiteral("fifo")), nullptr},
      {path(QStringLiteral("plain.txt/")), nullptr},
  };
  // One RowReader serves every path, so nothing kept from one read may show up in the next.
  RowReader reader(english);
  for (const Case& c : cases) {
    const auto row = reader.read(c.path);
    // ASSERT rather than EXPECT: when the presence of a row is wrong, the field checks below would
    // compare nonsense.
    ASSERT_EQ(row.has_value(), c.caption != nullptr) << c.path.toStdString();
    if (!row) continue;
    const QFileInfo info(c.path);
    EXPECT_EQ(row->caption, q(c.caption)) << c.path.toStdString();
    EXPECT_EQ(row->folder, info.isDir()) << c.path.toStdString();
    EXPECT_EQ(row->size, info.isDir() ? 0 : info.size()) << c.path.toStdString();
    // Times are compared in whole seconds, and the date text is built from the same truncated
    // time.
    EXPECT_EQ(row->modified.toSecsSinceEpoch(), info.lastModified().toSecsSinceEpoch()) << c.path.toStdString();
    EXPECT_EQ(row->sizeText, info.isDir() ? q("<Folder>") : formatSize(info.size(), english));
    EXPECT_EQ(row->typeName, typeNameFor(c.path, info.isDir())) << c.path.toStdString();
    EXPECT_EQ(row->dateText,
              formatDate(QDateTime::fromSecsSinceEpoch(info.lastModified().toSecsSinceEpoch()), english));
  }
  // Local times in winter and in summer, at midnight, and the same second twice.
  for (const QDateTime& when :
       {QDateTime(QDate(2024, 1, 15), QTime(23, 30, 5, 700)), QDateTime(QDate(2024, 7, 15), QTime(0, 0)),
        QDateTime(QDate(2024, 3, 31), QTime(3, 0, 1)), QDateTime(QDate(2024, 10, 27), QTime(2, 30, 0))}) {
    // Each moment is set on a file and on a folder.
    for (const QString& name : {plain, path(QStringLiteral("Sub"))}) {
      const qint64 ms = when.toMSecsSinceEpoch();
      // Access time is left unchanged (UTIME_OMIT); the modification time is split into seconds
      // and nanoseconds, so 700 ms becomes 700000000 ns.
      const struct timespec times[2] = {{0, UTIME_OMIT}, {static_cast<time_t>(ms / 1000), (ms % 1000) * 1000000}};
      ASSERT_EQ(utimensat(AT_FDCWD, QFile::encodeName(name).constData(), times, 0), 0);
      const auto row = reader.read(name);
      ASSERT_TRUE(row.has_value());
      const QDateTime shown = QFileInfo(name).lastModified();
      EXPECT_EQ(row->dateText, formatDate(QDateTime::fromSecsSinceEpoch(shown.toSecsSinceEpoch()), english))
          << when.toString(Qt::ISODate).toStdString();
      EXPECT_EQ(row->modified, QDateTime::fromSecsSinceEpoch(shown.toSecsSinceEpoch()));
    }
  }
  // isNull tells an unset TZ from one set to an empty value, so the variable is unset again only
  // if it was unset before.
  if (zone.isNull())
    qunsetenv("TZ");
  else
    qputenv("TZ", zone);
  tzset();
}

// ---------------------------------------------------------------- sorting

FileRow row(const char* caption, qint64 size, const char* type = "", bool folder = false,
            QDateTime modified = QDateTime(QDate(2024, 1, 1), QTime(12, 0))) {
  // Fills only the fields the sorts use; path is "/d/" plus the caption, so path order follows
  // caption order unless a test sets the path itself.
  FileRow r;
  r.caption = q(caption);
  r.folder = folder;
  r.size = size;
  r.typeName = q(type);
  r.modified = modified;
  r.path = q("/d/") + r.caption;
  return r;
}

// Starts from the identity order 0..n-1, lets sortRows rearrange the indices in place, and maps
// them to captions for readable comparisons.
std::vector<QString> sorted(const std::vector<FileRow>& rows, SortColumn column, bool descending) {
  std::vector<int> order(rows.size());
  std::iota(order.begin(), order.end(), 0);
  sortRows(rows, order, column, descending);
  std::vector<QString> captions;
  for (int i : order) captions.push_back(rows[static_cast<size_t>(i)].caption);
  return captions;
}

using Captions = std::vector<QString>;
Captions captions(std::initializer_list<const char*> names) {
  Captions out;
  for (const char* n : names) out.push_back(q(n));
  return out;
}

// Each column index 0 to 4 is tried in both directions, and in each the two folders must take the
// first two places.
TEST(SortRows, FoldersComeFirstInEveryColumnAndDirection) {
  const std::vector<FileRow> rows = {row("a.txt", 5, "Text"), row("Zeta", 0, "Folder", true),
                                     row("b.bin", 900, "Binary"), row("alpha", 0, "Folder", true),
                                     row("0.dat", 1, "Data")};
  for (int c = 0; c <= 4; ++c)
    for (bool descending : {false, true}) {
      SCOPED_TRACE(std::to_string(c) + (descending ? " descending" : " ascending"));
      const Captions got = sorted(rows, static_cast<SortColumn>(c), descending);
      ASSERT_EQ(got.size(), rows.size());
      EXPECT_TRUE((got[0] == q("Zeta") || got[0] == q("alpha")) && (got[1] == q("Zeta") || got[1] == q("alpha")));
    }
  // Folders lead in both directions, and within folders and files descending reverses the order;
  // "alpha" precedes "Zeta" ascending because upper-cased "ALPHA" is less than "ZETA".
  EXPECT_EQ(sorted(rows, SortColumn::Name, false), captions({"alpha", "Zeta", "0.dat", "a.txt", "b.bin"}));
  EXPECT_EQ(sorted(rows, SortColumn::Name, true), captions({"Zeta", "alpha", "b.bin", "a.txt", "0.dat"}));
}

TEST(SortRows, EachColumnComparesItsOwnWay) {
  const QDateTime early(QDate(2020, 1, 1), QTime(0, 0));
  const QDateTime late(QDate(2021, 1, 1), QTime(0, 0));
  struct Case {
    const char* name;
    std::vector<FileRow> rows;
    SortColumn column;
    Captions ascending;
    bool distinctKeys = false;  // only then does descending reverse the whole order
  };
  // Sizes compare as numbers, so 9 < 20 < 100 < 5000000000, where as texts "100" would come before
  // "20".
  const Case cases[] = {
      {"size by number, not by text",
       {row("a", 100), row("b", 9), row("c", 20), row("d", 5000000000LL)},
       SortColumn::Size,
       captions({"b", "c", "a", "d"}),
       true},
      // Upper-cased then ordinal: '_' sorts after the letters, unlike in a lower-case comparison.
      {"name upper-cased",
       {row("_x", 1), row("b", 1), row("A", 1), row("a", 1)},
       SortColumn::Name,
       captions({"A", "a", "b", "_x"})},
      {"type ignoring ASCII case only",
       {row("1", 1, "zip archive"), row("2", 1, "_under"), row("3", 1, "ZIP Archive"), row("4", 1, "\u00e9"),
        row("5", 1, "\u00c9")},
       SortColumn::Type,
       captions({"1", "3", "2", "5", "4"})},
      {"date",
       {row("new", 1, "", false, late), row("old", 1, "", false, early)},
       SortColumn::Date,
       captions({"old", "new"}),
       true},
  };
  // "A" and "a" are equal once upper-cased and keep input order; "zip archive" and "ZIP Archive"
  // tie likewise, "_under" follows since '_' comes after 'Z', and "É" precedes "é" because only
  // ASCII letters are folded.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(sorted(c.rows, c.column, false), c.ascending);
    // Descending is checked only without ties, because tied rows keep their previous order in both
    // directions rather than being reversed.
    if (c.distinctKeys) {
      EXPECT_EQ(sorted(c.rows, c.column, true), Captions(c.ascending.rbegin(), c.ascending.rend()));
    }
  }
}

// Paths compare without letter case, so "/a/z" precedes "/B/x"; "/t/File" and "/t/file" tie, keep
// their input order 3 then 4 in both directions, and neither row is dropped.
TEST(SortRows, PathIgnoresCaseAndKeepsRowsThatDifferOnlyInCase) {
  std::vector<FileRow> rows = {row("1", 1), row("2", 1), row("3", 1), row("4", 1)};
  rows[0].path = q("/B/x");
  rows[1].path = q("/a/z");
  rows[2].path = q("/t/File");
  rows[3].path = q("/t/file");
  EXPECT_EQ(sorted(rows, SortColumn::Path, false), captions({"2", "1", "3", "4"}));
  EXPECT_EQ(sorted(rows, SortColumn::Path, true), captions({"3", "4", "1", "2"}));
}

// Sizes are c=7, a=7, d=1, b=7 at indices 0 to 3; from {3, 0, 2, 1}, ascending puts index 2 first
// and keeps 3, 0, 1 as they stood, while descending keeps 3, 0, 1 and puts 2 last.
TEST(SortRows, TiesKeepThePreviousOrder) {
  const std::vector<FileRow> rows = {row("c", 7), row("a", 7), row("d", 1), row("b", 7)};
  std::vector<int> order = {3, 0, 2, 1};  // an earlier order, not the rows' own
  sortRows(rows, order, SortColumn::Size, false);
  EXPECT_EQ(order, (std::vector<int>{2, 3, 0, 1}));
  order = {3, 0, 2, 1};
  sortRows(rows, order, SortColumn::Size, true);
  EXPECT_EQ(order, (std::vector<int>{3, 0, 1, 2}));

  // Enough rows for an unstable sort or partition to show.
  std::vector<FileRow> many;
  // 300 rows with sizes 0 to 3 and every fifth row a folder give long runs of equal keys on both
  // sides of the folder split.
  for (int i = 0; i < 300; ++i) many.push_back(row("r", i % 4, "", i % 5 == 0));
  for (bool descending : {false, true}) {
    SCOPED_TRACE(descending ? "descending" : "ascending");
    std::vector<int> previous(many.size());
    // The previous order is the reverse of the row indices, so a sort that fell back on index
    // order for ties would disagree with it.
    std::iota(previous.rbegin(), previous.rend(), 0);
    std::vector<int> got = previous;
    sortRows(many, got, SortColumn::Size, descending);
    std::vector<int> expected = previous;
    // The reference applies the same rule with std::stable_sort: folders first, then size in the
    // chosen direction, ties kept in the previous order.
    std::stable_sort(expected.begin(), expected.end(), [&](int a, int b) {
      const FileRow& x = many[static_cast<size_t>(a)];
      const FileRow& y = many[static_cast<size_t>(b)];
      if (x.folder != y.folder) return x.folder;
      return descending ? x.size > y.size : x.size < y.size;
    });
    EXPECT_EQ(got, expected);
  }
}

// ---------------------------------------------------------------- secret store stand-ins

TEST(SecretStores, MemoryStoreAndAKeychainWithoutApplication) {
  // The memory store holds one secret; setAvailable(false) makes store, read and remove fail
  // without touching it, and setOutcome picks the failure reported, here a timeout.
  MemorySecretStore memory;
  EXPECT_EQ(memory.read().secret, std::nullopt);
  ASSERT_TRUE(memory.store(QStringLiteral("pw")).ok());
  EXPECT_EQ(memory.read().secret, QStringLiteral("pw"));
  memory.setAvailable(false);
  EXPECT_EQ(memory.store(QStringLiteral("other")).kind, SecretOutcome::Kind::Failed);
  EXPECT_FALSE(memory.read().ok());
  EXPECT_EQ(memory.read().secret, std::nullopt);
  EXPECT_FALSE(memory.remove().ok());
  memory.setOutcome(SecretOutcome::timedOut(QStringLiteral("no answer")));
  // The store of "other" while unavailable does not replace "pw", which comes back once the store
  // is available again.
  EXPECT_EQ(memory.store(QStringLiteral("other")).kind, SecretOutcome::Kind::TimedOut);
  memory.setAvailable(true);
  EXPECT_EQ(memory.read().secret, QStringLiteral("pw"));
  EXPECT_TRUE(memory.remove().ok());
  EXPECT_EQ(memory.read().secret, std::nullopt);

  // Without an application object there is no event loop to wait in: the
  // requests fail at once, with a reason.
  const auto keychain = makeKeychainStore(QStringLiteral("HalvaneTest-no-app"));
  const SecretOutcome stored = keychain->store(QStringLiteral("pw"));
  EXPECT_EQ(stored.kind, SecretOutcome::Kind::Failed);
  EXPECT_FALSE(stored.reason.isEmpty());
  EXPECT_EQ(keychain->read().secret, std::nullopt);
}

// ---------------------------------------------------------------- times without the zone

// The long time formats of these locales all end in a zone field ("t"),
// alone, in brackets or after a comma; the text keeps the wall-clock time only.
TEST(FileRows, TimeTextLeavesOutTheZone) {
  // The cases cover 12-hour forms with AM and PM and 24-hour forms with a leading zero; formatDate
  // must join the locale's short date and the same time text with one blank.
  const struct {
    const char* locale;
    QTime time;
    const char* expected;
  } cases[] = {
      {"en_US", QTime(7, 27, 3), "7:27:03 AM"}, {"en_US", QTime(19, 0, 59), "7:00:59 PM"},
      {"de_DE", QTime(7, 27, 3), "07:27:03"},   {"C", QTime(23, 59, 58), "23:59:58"},
      {"eu_ES", QTime(7, 27, 3), "07:27:03"},   {"be_BY", QTime(7, 27, 3), "07:27:03"},
  };
  for (const auto& c : cases) {
    const QLocale locale(QString::fromLatin1(c.locale));
    // Checks the premise: without a 't' in the long format, the case would no longer test removing
    // the zone.
    ASSERT_TRUE(locale.timeFormat(QLocale::LongFormat).contains(QLatin1Char('t'))) << c.locale;
    EXPECT_EQ(timeText(c.time, locale), q(c.expected)) << c.locale;
    // The list's dates carry the same time.
    const QDateTime when(QDate(2024, 3, 5), c.time);
    EXPECT_EQ(formatDate(when, locale), locale.toString(when.date(), QLocale::ShortFormat) + u' ' + q(c.expected))
        << c.locale;
  }
}

}  // namespace
}  // namespace halvane

namespace halvane {
TEST(CommandLinePaths, AbsoluteAsGivenRelativeFromTheCurrentFolderUrlsAsPaths) {
  // An absolute path is kept as given, a relative one is joined to the given folder without
  // resolving "..", a file URL becomes its local path with percent escapes decoded, and an empty
  // argument gives no entry.
  const QStringList got = commandLinePaths({QStringLiteral("/abs/a b.txt"), QStringLiteral("rel/../x"),
                                            QStringLiteral("file:///tmp/caf%C3%A9.txt"), QStringLiteral("")},
                                           QStringLiteral("/home/ann"));
  EXPECT_EQ(got, (QStringList{QStringLiteral("/abs/a b.txt"), QStringLiteral("/home/ann/rel/../x"),
                              QStringLiteral("/tmp/caf\u00e9.txt")}));
}
}  // namespace halvane
