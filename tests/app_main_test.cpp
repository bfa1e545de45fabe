// The main window on the offscreen platform: settings round trips, the
// remembered password, and the file list.
#include "app/add_files_dialog.h"
#include "app/files_tab.h"
#include "app/glass_button.h"
#include "app/main_window.h"
#include "app/settings_tab.h"
#include "app/text_tab.h"
#include "app/theme.h"
#include "batch/process_dialog.h"
#include "checksum/checksum_panel.h"
#include "core/app_paths.h"
#include "core/ini_store.h"
#include "core/password_codec.h"
#include "support/contrast.h"
#include "support/window_test_env.h"
#include "widgets/file_dialog.h"
#include "widgets/message_box.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QFileIconProvider>
#include <QGuiApplication>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSplitter>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

using namespace halvane;
using halvane::test::kStrongPassword;

using halvane::test::makeFile;
using halvane::test::readAll;
using halvane::test::writeAll;

namespace {

// A secret store shared by the windows of one test, as the desktop's would be.
class SharedStore : public SecretStore {
 public:
  // Each window made by window() gets its own wrapper around the one MemorySecretStore of the
  // test. Whatever one window stores can then be read by the next window, as in a later run of the
  // program. The wrapper forwards every call unchanged and does not own the store.
  explicit SharedStore(MemorySecretStore* real) : real_(real) {}
  SecretOutcome store(const QString& s) override { return real_->store(s); }
  SecretRead read() override { return real_->read(); }
  SecretOutcome remove() override { return real_->remove(); }

 private:
  // Not owned. It points at MainWindowTest::store_, a member of the test object, so it outlives
  // every window and wrapper made during a test.
  MemorySecretStore* real_;
};

}  // namespace

// QtTest runs each private slot as a test and calls init() before each one. Windows are built with
// window() and destroyed at the end of their block. A test that needs several "runs" of the
// program nests blocks, so that one window is closed and gone before the next reads the settings
// file and the store.
class MainWindowTest : public QObject {
  Q_OBJECT

 private:
  // Replaced in init() before every test. Its files directory is where the tests create the files
  // they add, drop or open.
  std::unique_ptr<WindowTestEnv> env_;
  // Held by value so that it outlives the windows of a test. init() resets it, so a remembered
  // password or setAvailable(false) from one test never reaches the next.
  MemorySecretStore store_;

  // The window takes ownership of the SharedStore. The SharedStore points back at store_, so a
  // sequence of windows in one test acts like restarts that share the desktop's secret store.
  std::unique_ptr<Tfrm_Main> window() { return std::make_unique<Tfrm_Main>(std::make_unique<SharedStore>(&store_)); }
  // Path of the settings file that the windows read at start and write when a run ends.
  QString ini() const { return settingsFile(); }
  // Path inside the test's files directory. The file is not created, so tests can also use it for
  // names that must stay missing.
  QString file(const QString& name) const { return env_->files.filePath(name); }

 private slots:
  // Assigning a fresh MemorySecretStore clears any secret left from the previous test and restores
  // its availability.
  void init() {
    env_ = std::make_unique<WindowTestEnv>();
    store_ = MemorySecretStore();
  }

  // On a first start the window creates the settings folder but writes no file until a run ends.
  // The size check traces the default geometry: a 1920x1080 available area gives 1920-960=960 wide
  // and 1080-360=720 high. The floors of 300 and 200 apply only to very small screens.
  void firstStartUsesDefaultsAndCreatesTheFolder() {
    QVERIFY(!QFileInfo::exists(settingsFolder()));
    auto w = window();
    QVERIFY(QFileInfo(settingsFolder()).isDir());
    QVERIFY(!QFileInfo::exists(ini()));
    QCOMPARE(w->pc_Layout->currentIndex(), 0);
    QVERIFY(w->TabSheet1->radio_Select->isChecked());
    QVERIFY(w->TabSheet1->chk_Hex->isChecked());
    QVERIFY(w->TabSheet1->chk_Backup->isChecked());
    QVERIFY(!w->chk_Remember->isChecked());
    QVERIFY(w->CheckforUpdateonStartup1->isChecked());
    QVERIFY(w->txt_PWD->text().isEmpty());
    QCOMPARE(w->TabSheet1->cb_Algorithm->currentIndex(), 0);
    QVERIFY(w->pnl_Hash->isHidden());
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QCOMPARE(w->width(), std::max(300, screen.width() - screen.width() / 2));
    QCOMPARE(w->height(), std::max(200, screen.height() - screen.height() / 3));
  }

  // A hand-written file must survive a run: its comment, its own keys in their order, an unknown
  // key and another section. The keys the program adds must follow after them in one fixed order.
  void savedKeysFollowTheirOrderAndKeepOtherWriters() {
    QDir().mkpath(settingsFolder());
    QVERIFY(
        writeAll(ini(), "; written by hand\r\n[Settings]\r\nPath=0\r\nSHA512=1\r\nUnknown=yes\r\n[Other]\r\nx=1\r\n"));
    {
      auto w = window();
      w->close();
    }
    const QByteArray text = readAll(ini());
    QVERIFY(text.startsWith("; written by hand\r\n[Settings]\r\nPath=0\r\nSHA512=1\r\nUnknown=yes\r\n"));
    QVERIFY(text.contains("[Other]\r\nx=1\r\n"));
    const char* order[] = {"SavePwd=", "Password=", "AddPath=",   "View=",    "Update=",  "Layout=",    "TextWidth=",
                           "Column1=", "Column2=",  "Column3=",   "Column4=", "Column5=", "Algorithm=", "Select=",
                           "Backup=",  "Hex=",      "Scrollbar=", "Length=",  "Dark=",    "Checksum=",  "Format="};
    // Search position. Each key must be found strictly after the previous one. A missing key gives
    // indexOf -1, and a key written earlier than its predecessor gives a smaller index; both fail,
    // and the message names the key.
    qsizetype at = 0;
    for (const char* key : order) {
      qsizetype found = text.indexOf(key, at);
      QVERIFY2(found > at, key);
      at = found;
    }
    // The hand-written file had no [Form] section, and this run must not add one.
    QVERIFY(!text.contains("[Form]"));
  }

  // Changing the box does not change the algorithm in use during the run. The inner block ends the
  // run, which saves the choice, and the second window loads it as index 1.
  void algorithmChoiceTakesEffectAfterRestart() {
    {
      auto w = window();
      w->TabSheet1->cb_Algorithm->setCurrentIndex(1);  // Blowfish
      QCOMPARE(w->int_Algorithm, 0);                   // the batch still uses what was loaded
      w->close();
    }
    auto w = window();
    QCOMPARE(w->int_Algorithm, 1);
    QCOMPARE(w->TabSheet1->cb_Algorithm->currentText(), QStringLiteral("Blowfish"));
  }

  // Layout=1 opens on the Text tab. The saved checksum panel is shown, but neither tab's checksum
  // button is pressed because the Files tab is not the one showing.
  void layoutAndChecksumPanelAreRestored() {
    QDir().mkpath(settingsFolder());
    QVERIFY(writeAll(ini(), "[Settings]\nLayout=1\nChecksum=1\n"));
    auto w = window();
    QCOMPARE(w->pc_Layout->currentIndex(), 1);
    QVERIFY(!w->pnl_Hash->isHidden());
    QVERIFY(!w->tab_Files->btn_Checksum->isChecked());  // pressed only when the Files tab is showing
    QVERIFY(!w->tab_Text->btn_ChecksumText->isChecked());
  }

  // The saved panel is shown at start, its buttons pressed on the Files tab;
  // the menu's check mark and the list's single selection wait for the first
  // toggle, which then sets all of them.
  void checksumPanelAtStartLeavesTheMenuAndSelectionAlone() {
    // Layout=0 shows the Files tab at start, so here both buttons are pressed.
    QDir().mkpath(settingsFolder());
    QVERIFY(writeAll(ini(), "[Settings]\nLayout=0\nChecksum=1\n"));
    auto w = window();
    QVERIFY(!w->pnl_Hash->isHidden());
    QVERIFY(w->tab_Files->btn_Checksum->isChecked());
    QVERIFY(w->tab_Text->btn_ChecksumText->isChecked());
    QVERIFY(!w->Checksum3->isChecked());
    QCOMPARE(w->tab_Files->lw_Files->selectionMode(), QAbstractItemView::ExtendedSelection);
    // The first toggle hides the panel and the second shows it again. Only after a toggle do the
    // menu check and the single selection mode follow.
    w->btn_ChecksumClick();
    w->btn_ChecksumClick();
    QVERIFY(!w->pnl_Hash->isHidden());
    QVERIFY(w->Checksum3->isChecked());
    QCOMPARE(w->tab_Files->lw_Files->selectionMode(), QAbstractItemView::SingleSelection);
  }

  // The left text pane keeps its saved width when the Text tab was never
  // shown in a run (the splitter has no real sizes until it is laid out).
  void textWidthSurvivesARunThatNeverShowedTheTextTab() {
    // Layout=0 means the Text tab never appears in the first run. The saved TextWidth=251 must
    // come back unchanged rather than be replaced by whatever the unlaid-out splitter reports.
    QDir().mkpath(settingsFolder());
    QVERIFY(writeAll(ini(), "[Form]\nWidth=900\n[Settings]\nLayout=0\nTextWidth=251\n"));
    {
      auto w = window();
      w->show();
      QVERIFY(QTest::qWaitForWindowExposed(w.get()));
      w->close();
    }
    IniStore saved;
    QVERIFY(saved.load(ini()));
    // -1 is the fallback, so a missing key fails the comparison instead of passing by chance.
    QCOMPARE(saved.readInt(QStringLiteral("Settings"), QStringLiteral("TextWidth"), -1), 251);
    auto w = window();
    w->show();
    // Showing the Text tab lays the splitter out. The width is applied through the event loop,
    // hence QTRY_COMPARE.
    w->pc_Layout->setCurrentIndex(1);
    QTRY_COMPARE(w->tab_Text->pnl_Original->width(), 251);
    QCOMPARE(w->tab_Text->textWidth(), 251);
  }

  // Edit "Paste" and "Select all" act on the pane that has the focus, and do
  // nothing when neither pane has it or on the Settings tab.
  void editCommandsNeedAFocusedPane() {
    // Set before the window exists, so every paste below has known text to insert.
    QGuiApplication::clipboard()->setText(QStringLiteral("pasted"));
    auto w = window();
    w->show();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    w->pc_Layout->setCurrentIndex(1);
    // The password field is outside both text panes, so this paste must leave both panes empty.
    w->txt_PWD->setFocus();
    w->Paste2Click();
    QVERIFY(w->tab_Text->txt_Original->toPlainText().isEmpty());
    QVERIFY(w->tab_Text->txt_Encrypted->toPlainText().isEmpty());
    w->tab_Text->txt_Encrypted->setFocus();
    // Focus changes arrive as events once the window is active, so this waits before pasting.
    QTRY_VERIFY(w->tab_Text->txt_Encrypted->hasFocus());
    w->Paste2Click();
    QCOMPARE(w->tab_Text->txt_Encrypted->toPlainText(), QStringLiteral("pasted"));
    QVERIFY(w->tab_Text->txt_Original->toPlainText().isEmpty());
    w->SelectAll2Click();
    QCOMPARE(w->tab_Text->txt_Encrypted->textCursor().selectedText(), QStringLiteral("pasted"));

    // On the Settings tab both commands do nothing: the left pane keeps its text, the right pane
    // is not pasted into again, and nothing gets selected.
    w->pc_Layout->setCurrentIndex(2);
    w->tab_Text->txt_Original->setPlainText(QStringLiteral("left"));
    w->Paste2Click();
    w->SelectAll2Click();
    QCOMPARE(w->tab_Text->txt_Original->toPlainText(), QStringLiteral("left"));
    QCOMPARE(w->tab_Text->txt_Encrypted->toPlainText(), QStringLiteral("pasted"));
    QVERIFY(!w->tab_Text->txt_Original->textCursor().hasSelection());
  }

  // The confirmation field tells what it is for, and the Settings page tells that some choices
  // apply only at the next start.
  void confirmationFieldAndSettingsSayWhatTheyAre() {
    auto w = window();
    QCOMPARE(w->txt_Confirm->placeholderText(), QStringLiteral("Confirm password"));
    QVERIFY(w->TabSheet1->lbl_NextStart->text().contains(QStringLiteral("next time")));
  }

  // "File format" applies at once (the working field follows the box; the
  // other choices wait for the next start) and is saved as before; while
  // age is chosen the algorithm box is disabled.
  void theFileFormatAppliesAtOnce() {
    {
      // Format index 1 disables the algorithm box at once and sets int_Format without a restart.
      // The second window shows that the choice was also saved. Setting index 0 enables the box
      // again.
      auto w = window();
      QCOMPARE(w->int_Format, 0);
      QVERIFY(w->TabSheet1->cb_Algorithm->isEnabled());
      w->TabSheet1->cb_Format->setCurrentIndex(1);
      QCOMPARE(w->int_Format, 1);
      QVERIFY(!w->TabSheet1->cb_Algorithm->isEnabled());
      w->close();
    }
    auto w = window();
    QCOMPARE(w->int_Format, 1);
    QVERIFY(!w->TabSheet1->cb_Algorithm->isEnabled());
    w->TabSheet1->cb_Format->setCurrentIndex(0);
    QCOMPARE(w->int_Format, 0);
    QVERIFY(w->TabSheet1->cb_Algorithm->isEnabled());
  }

  // The note about what takes effect at the next start is text to read: at
  // least 4.5:1 against the page behind it, in the light and the dark theme.
  void theNextStartNoteIsReadableInBothThemes() {
    // For each theme, the label's text colour is compared with the page behind it. Both colours
    // are read from the same colour group, and a disabled label is measured with its disabled
    // colours. 4.5:1 is the WCAG threshold for normal text. The light theme is applied again at
    // the end because ThemeManager is a single instance shared by every test.
    auto w = window();
    w->show();
    QLabel* note = w->TabSheet1->lbl_NextStart;
    for (const bool dark : {false, true}) {
      w->Darktheme1->setChecked(dark);
      w->ApplyTheme();
      QCOMPARE(ThemeManager::instance().darkActive(), dark);
      const QPalette::ColorGroup group = note->isEnabled() ? QPalette::Active : QPalette::Disabled;
      const QColor text = note->palette().color(group, note->foregroundRole());
      const QWidget* page = w->TabSheet1;
      const QColor background = page->palette().color(group, page->backgroundRole());
      const qreal ratio = halvane::test::contrastRatio(text, background);
      QVERIFY2(ratio >= 4.5,
               qPrintable(QStringLiteral("%1 on %2: %3:1").arg(text.name(), background.name()).arg(ratio)));
    }
    w->Darktheme1->setChecked(false);
    w->ApplyTheme();
  }

  // The Settings tab index (2) is written to the file, yet the next start opens the Files tab (0)
  // instead.
  void settingsTabIsNotReopened() {
    {
      auto w = window();
      w->pc_Layout->setCurrentIndex(2);
      w->close();
    }
    IniStore saved;
    QVERIFY(saved.load(ini()));
    QCOMPARE(saved.readInt(QStringLiteral("Settings"), QStringLiteral("Layout"), -1), 2);
    auto w = window();
    QCOMPARE(w->pc_Layout->currentIndex(), 0);
  }

  // Remembering "abc" writes SavePwd=1 and Length=3, the password's length. Password= is kept but
  // empty, and the secret itself is only in the store. The second run fills both fields from the
  // store. Unchecking the box then removes the secret at the end of that run and writes SavePwd=0,
  // and no message box appears at any point.
  void rememberedPasswordLivesInTheSecretStore() {
    {
      auto w = window();
      w->txt_PWD->setText(QStringLiteral("abc"));
      w->txt_Confirm->setText(QStringLiteral("abc"));
      w->chk_Remember->setChecked(true);
      w->close();
    }
    IniStore saved;
    QVERIFY(saved.load(ini()));
    QCOMPARE(saved.readString(QStringLiteral("Settings"), QStringLiteral("SavePwd")), QStringLiteral("1"));
    QCOMPARE(saved.readString(QStringLiteral("Settings"), QStringLiteral("Length")), QStringLiteral("3"));
    QVERIFY(saved.contains(QStringLiteral("Settings"), QStringLiteral("Password")));
    QVERIFY(saved.readString(QStringLiteral("Settings"), QStringLiteral("Password")).isEmpty());
    QVERIFY(!readAll(ini()).contains("abc"));
    // read() returns an optional secret; an empty value_or fallback makes a missing secret fail
    // the comparison.
    QCOMPARE(store_.read().secret.value_or(QString()), QStringLiteral("abc"));
    {
      auto w = window();
      QCOMPARE(w->txt_PWD->text(), QStringLiteral("abc"));
      QCOMPARE(w->txt_Confirm->text(), QStringLiteral("abc"));
      w->chk_Remember->setChecked(false);
      w->close();
    }
    QVERIFY(!store_.read().secret.has_value());
    IniStore after;
    QVERIFY(after.load(ini()));
    QCOMPARE(after.readString(QStringLiteral("Settings"), QStringLiteral("SavePwd")), QStringLiteral("0"));
    // Not remembered: not even its length is kept.
    QCOMPARE(after.readString(QStringLiteral("Settings"), QStringLiteral("Length")), QStringLiteral("0"));
    QVERIFY(MessageBox::history().empty());
  }

  // Through the desktop's real secret store: runs under a private session bus
  // with an unlocked keyring (see tests/CMakeLists.txt), skipped elsewhere.
  void rememberedPasswordRoundTripThroughTheDesktopStore() {
    // Runs only when HALVANE_REAL_KEYRING is set. The service name includes the process id, so
    // concurrent runs of the tests do not share one keyring entry.
    if (qEnvironmentVariableIsEmpty("HALVANE_REAL_KEYRING")) QSKIP("needs a session bus with a keyring");
    const QString service = QStringLiteral("Halvane test %1").arg(QCoreApplication::applicationPid());
    {
      Tfrm_Main w(makeKeychainStore(service));
      // Non-ASCII characters check that the secret passes through the keyring intact. The settings
      // file is then searched for the password's UTF-8 bytes.
      w.txt_PWD->setText(QStringLiteral("pässwörd"));
      w.chk_Remember->setChecked(true);
      w.close();
    }
    QVERIFY(!readAll(ini()).contains(QStringLiteral("pässwörd").toUtf8()));
    // A new store made for the same service reads what the window saved, independently of any
    // window.
    QCOMPARE(makeKeychainStore(service)->read().secret.value_or(QString()), QStringLiteral("pässwörd"));
    {
      Tfrm_Main w(makeKeychainStore(service));
      QCOMPARE(w.txt_PWD->text(), QStringLiteral("pässwörd"));
      QCOMPARE(w.txt_Confirm->text(), QStringLiteral("pässwörd"));
      MessageBox::setNextAnswer(QMessageBox::Yes);  // the question before restoring
      w.Restoredefaultsettings1Click();             // "Remember password" is cleared ...
      w.close();                                    // ... so the saved state removes it
    }
    QVERIFY(!makeKeychainStore(service)->read().secret.has_value());
    QCOMPARE(MessageBox::history().size(), size_t{1});  // that question only
    QCOMPARE(MessageBox::history().back().icon, QMessageBox::Question);
  }

  // With the store unavailable, checking the box and saving twice warns only once. After the
  // warning the box is saved as unchecked with Length=0. Neither save puts the password in the
  // file.
  void withoutASecretStoreThePasswordIsNotRememberedAndTheUserIsToldOnce() {
    store_.setAvailable(false);
    auto w = window();
    w->txt_PWD->setText(QStringLiteral("secret"));
    w->chk_Remember->setChecked(true);
    w->SaveSettings();
    w->SaveSettings();
    QCOMPARE(MessageBox::history().size(), size_t{1});
    QCOMPARE(MessageBox::history().front().title, QStringLiteral("Warning"));
    QCOMPARE(MessageBox::history().front().icon, QMessageBox::Warning);
    QVERIFY(!readAll(ini()).contains("secret"));
    // After the one warning the box is saved unchecked, so the next start
    // neither expects a password nor warns again.
    IniStore saved;
    QVERIFY(saved.load(ini()));
    QCOMPARE(saved.readString(QStringLiteral("Settings"), QStringLiteral("SavePwd")), QStringLiteral("0"));
    QCOMPARE(saved.readString(QStringLiteral("Settings"), QStringLiteral("Length")), QStringLiteral("0"));
    // The window is destroyed before the history is cleared, so any box it records while closing
    // is cleared as well.
    w.reset();
    MessageBox::clearHistory();
  }

  // An older settings file kept the password scrambled in Password= with its length in Length=. On
  // start, the window decodes it into both fields. At the end of the run it moves it into the
  // secret store and writes Password= empty.
  void anOldScrambledPasswordMovesToTheSecretStore() {
    QDir().mkpath(settingsFolder());
    const QString old = EncodePassword(QStringLiteral("päss"), 4);
    // The scrambled text is written as Latin-1 bytes, the same bytes the window reads back.
    QVERIFY(writeAll(ini(), "[Settings]\nSavePwd=1\nLength=4\nPassword=" + old.toLatin1() + "\n"));
    {
      auto w = window();
      QCOMPARE(w->txt_PWD->text(), QStringLiteral("päss"));
      QCOMPARE(w->txt_Confirm->text(), QStringLiteral("päss"));
      w->close();
    }
    QCOMPARE(store_.read().secret.value_or(QString()), QStringLiteral("päss"));
    IniStore saved;
    QVERIFY(saved.load(ini()));
    QVERIFY(saved.readString(QStringLiteral("Settings"), QStringLiteral("Password")).isEmpty());
  }

  // Restoring defaults asks first, with Yes and No. After No, the file and every setting stay as
  // they were. After Yes, the file is deleted and the defaults are loaded again: algorithm 0, hex
  // on, Select chosen, Files tab, box unchecked. The password typed in the field is kept.
  void restoreDefaultSettingsDeletesTheFileAndReloads() {
    QDir().mkpath(settingsFolder());
    QVERIFY(writeAll(ini(), "[Settings]\nAlgorithm=3\nLayout=1\nHex=0\nSelect=0\nSavePwd=1\n"));
    auto w = window();
    QCOMPARE(w->TabSheet1->cb_Algorithm->currentIndex(), 3);
    w->txt_PWD->setText(QStringLiteral("kept"));
    // Asked first; "No" (also the default) leaves everything as it was.
    MessageBox::setNextAnswer(QMessageBox::No);
    w->Restoredefaultsettings1Click();
    QCOMPARE(MessageBox::history().size(), size_t{1});
    QCOMPARE(MessageBox::history().back().icon, QMessageBox::Question);
    QCOMPARE(MessageBox::history().back().buttons, QMessageBox::Yes | QMessageBox::No);
    QVERIFY(QFileInfo::exists(ini()));
    QCOMPARE(w->TabSheet1->cb_Algorithm->currentIndex(), 3);
    MessageBox::setNextAnswer(QMessageBox::Yes);
    w->Restoredefaultsettings1Click();
    QVERIFY(!QFileInfo::exists(ini()));
    QCOMPARE(w->TabSheet1->cb_Algorithm->currentIndex(), 0);
    QCOMPARE(w->int_Algorithm, 0);
    QVERIFY(w->bool_Hex);
    QVERIFY(w->TabSheet1->radio_Select->isChecked());
    QCOMPARE(w->pc_Layout->currentIndex(), 0);
    QVERIFY(!w->chk_Remember->isChecked());
    QCOMPARE(w->txt_PWD->text(), QStringLiteral("kept"));
  }

  void helpOpensTheManualOrSaysItIsMissing() {
    // Static, so that the capture-less lambdas passed to setOpener can record the paths they were
    // asked to open.
    static QStringList opened;
    opened.clear();
    Tfrm_Main::setOpener([](const QString& path) {
      opened << path;
      return true;
    });
    auto w = window();
    const QString manual = file(QStringLiteral("Halvane.html"));
    makeFile(manual, 10);
    Tfrm_Main::setHelpFile(manual);
    // The manual exists and the opener succeeds, so it is opened once and no box appears.
    w->Help2Click();
    QCOMPARE(opened, QStringList{manual});
    QVERIFY(MessageBox::history().empty());

    // No program to show it (no browser, no xdg-open): said in a box.
    Tfrm_Main::setOpener([](const QString& path) {
      opened << path;
      return false;
    });
    // The opener reports failure: the path was still passed to it (two entries now), and a warning
    // names the manual's path.
    w->Help2Click();
    QCOMPARE(opened.size(), 2);
    QCOMPARE(MessageBox::history().size(), size_t{1});
    QVERIFY(MessageBox::history().back().text.startsWith(QStringLiteral("The help file cannot be shown")));
    QVERIFY(MessageBox::history().back().text.contains(manual));
    QCOMPARE(MessageBox::history().back().icon, QMessageBox::Warning);
    MessageBox::clearHistory();

    Tfrm_Main::setHelpFile(file(QStringLiteral("missing.html")));
    // A missing manual never reaches the opener (still two entries), and a different warning asks
    // for reinstalling. The help file and opener are static settings of Tfrm_Main, so both are
    // reset before the checks.
    w->Help2Click();
    Tfrm_Main::setHelpFile({});
    Tfrm_Main::setOpener(nullptr);
    QCOMPARE(opened.size(), 2);
    QCOMPARE(MessageBox::history().size(), size_t{1});
    QCOMPARE(MessageBox::history().back().text,
             QStringLiteral("The help file is not found. Please re-install the program."));
    QCOMPARE(MessageBox::history().back().title, QStringLiteral("Warning"));
    QCOMPARE(MessageBox::history().back().icon, QMessageBox::Warning);
  }

  // --- file list ---

  // Adding files keeps the selection on the same files, wherever the new
  // order puts them.
  void addingFilesKeepsTheSelection() {
    // After the first add the rows are b, d, f, h, and rows 1 and 2 (d, f) are selected. Adding e
    // and a shifts those files to other rows, but the selection must still be exactly d and f,
    // among 6 rows.
    auto w = window();
    for (const char* name : {"b.txt", "d.txt", "f.txt", "h.txt"}) makeFile(file(QString::fromLatin1(name)), 1);
    w->drop_List = QStringList{file(QStringLiteral("b.txt")), file(QStringLiteral("d.txt")),
                               file(QStringLiteral("f.txt")), file(QStringLiteral("h.txt"))};
    w->AddFiles();
    QItemSelectionModel* selection = w->tab_Files->lw_Files->selectionModel();
    for (int r : {1, 2})
      selection->select(w->fileModel()->index(r, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    for (const char* name : {"a.txt", "e.txt"}) makeFile(file(QString::fromLatin1(name)), 1);
    w->drop_List = QStringList{file(QStringLiteral("e.txt")), file(QStringLiteral("a.txt"))};
    w->AddFiles();
    QStringList selected;
    for (int r : w->tab_Files->selectedRows()) selected << w->fileModel()->row(r).caption;
    QCOMPARE(selected, (QStringList{QStringLiteral("d.txt"), QStringLiteral("f.txt")}));
    QCOMPARE(w->fileModel()->count(), 6);
  }

  // The first add gives one row: the duplicate path counts once and a path that does not exist is
  // skipped. a.txt and A.txt are two different files here, so both are kept. AddFiles empties
  // drop_List once it has used it.
  void duplicatesAndCaseVariantsOfPaths() {
    makeFile(file(QStringLiteral("a.txt")), 1);
    makeFile(file(QStringLiteral("A.txt")), 2);
    auto w = window();
    w->drop_List = {file(QStringLiteral("a.txt")), file(QStringLiteral("a.txt")), file(QStringLiteral("nothing"))};
    w->AddFiles();
    QCOMPARE(w->fileModel()->count(), 1);
    w->drop_List = {file(QStringLiteral("a.txt")), file(QStringLiteral("A.txt"))};
    w->AddFiles();
    QCOMPARE(w->fileModel()->count(), 2);
    QVERIFY(w->drop_List.isEmpty());
    QCOMPARE(w->tab_Files->lbl_Files->text(), QStringLiteral("Files: 2"));
  }

  // A drop of one file URL and one folder URL is accepted and adds both, with the folder as row 0.
  // Icons are compared as 16-pixel images. The folder row must equal the icon provider's folder
  // icon, and the file row must differ from it.
  void droppedFilesAndFoldersAreAdded() {
    makeFile(file(QStringLiteral("dropped.txt")), 5);
    QDir(env_->files.path()).mkdir(QStringLiteral("dropped folder"));
    auto w = window();
    w->show();
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(file(QStringLiteral("dropped.txt"))),
                  QUrl::fromLocalFile(file(QStringLiteral("dropped folder")))});
    QVERIFY(w->tab_Files->lw_Files->acceptDrop(&mime));
    QCOMPARE(w->fileModel()->count(), 2);
    QVERIFY(w->fileModel()->row(0).folder);
    QCOMPARE(w->fileModel()->row(1).caption, QStringLiteral("dropped.txt"));
    QCOMPARE(w->tab_Files->lbl_Files->text(), QStringLiteral("Files: 2"));
    // The folder row shows the desktop's folder icon, looked up when a folder
    // row is first shown; a file row its own.
    const auto shown = [&](int row) {
      const QModelIndex index = w->fileModel()->index(row, 0);
      return w->fileModel()->data(index, Qt::DecorationRole).value<QIcon>().pixmap(16).toImage();
    };
    const QImage folderIcon = QFileIconProvider().icon(QFileIconProvider::Folder).pixmap(16).toImage();
    QVERIFY(!folderIcon.isNull());
    QCOMPARE(shown(0), folderIcon);
    QVERIFY(shown(1) != folderIcon);
  }

  // Files of 9, 100 and 10 bytes plus one folder. Two clicks on each of the five columns sort both
  // ways, and the folder stays in row 0 every time.
  void foldersComeFirstInEverySortAndSizesSortAsNumbers() {
    makeFile(file(QStringLiteral("b9.bin")), 9);
    makeFile(file(QStringLiteral("a100.txt")), 100);
    makeFile(file(QStringLiteral("c10.dat")), 10);
    QDir(env_->files.path()).mkdir(QStringLiteral("zfolder"));
    auto w = window();
    w->show();
    w->drop_List = {file(QStringLiteral("b9.bin")), file(QStringLiteral("a100.txt")), file(QStringLiteral("c10.dat")),
                    file(QStringLiteral("zfolder"))};
    w->AddFiles();
    FileListModel* m = w->fileModel();
    for (int column = 0; column < 5; ++column) {
      for (int click = 0; click < 2; ++click) {
        w->tab_Files->lw_FilesColumnClick(column);
        QVERIFY2(m->row(0).folder, qPrintable(QStringLiteral("column %1").arg(column)));
        QCOMPARE(m->row(0).sizeText, QStringLiteral("<Folder>"));
      }
    }
    // The last click was on column 4, so clicking column 1 starts ascending. The sizes then come
    // out as 9, 10, 100, a numeric order; compared as text, "100" would come before "9". A second
    // click on the same column reverses them.
    w->tab_Files->lw_FilesColumnClick(1);  // from another column: ascending
    // The mark points up for ascending (Qt draws its descending order that way).
    QCOMPARE(w->tab_Files->lw_Files->header()->sortIndicatorSection(), 1);
    QCOMPARE(w->tab_Files->lw_Files->header()->sortIndicatorOrder(), Qt::DescendingOrder);
    QCOMPARE(m->row(1).size, 9);
    QCOMPARE(m->row(2).size, 10);
    QCOMPARE(m->row(3).size, 100);
    w->tab_Files->lw_FilesColumnClick(1);
    QCOMPARE(w->tab_Files->lw_Files->header()->sortIndicatorOrder(), Qt::AscendingOrder);
    QCOMPARE(m->row(1).size, 100);
    QCOMPARE(m->row(3).size, 9);
  }

  // Files f0 to f4 are added in order. Removing rows 0, 2 and 4 leaves f1 then f3. Nothing is
  // selected afterwards, so Remove is disabled. Clear empties the list and the label reads 0.
  void removingThreeOfFiveKeepsTheOthersInOrder() {
    QStringList paths;
    for (int i = 0; i < 5; ++i) {
      paths << file(QStringLiteral("f%1.txt").arg(i));
      makeFile(paths.back(), i);
    }
    auto w = window();
    w->drop_List = paths;
    w->AddFiles();
    auto* sel = w->tab_Files->lw_Files->selectionModel();
    for (int r : {0, 2, 4})
      sel->select(w->fileModel()->index(r, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    QVERIFY(w->tab_Files->btn_Remove->isEnabled());
    w->tab_Files->btn_RemoveClick();
    QCOMPARE(w->fileModel()->count(), 2);
    QCOMPARE(w->fileModel()->row(0).caption, QStringLiteral("f1.txt"));
    QCOMPARE(w->fileModel()->row(1).caption, QStringLiteral("f3.txt"));
    QCOMPARE(w->tab_Files->lbl_Files->text(), QStringLiteral("Files: 2"));
    QVERIFY(!w->tab_Files->btn_Remove->isEnabled());
    w->btn_ClearClick();
    QCOMPARE(w->tab_Files->lbl_Files->text(), QStringLiteral("Files: 0"));
  }

  void contextMenuStatesOnAnEmptyList() {
    auto w = window();
    QGuiApplication::clipboard()->clear();
    // Opening the menu sets each action's state. On an empty list, only adding files is enabled,
    // and Paste stays disabled because the clipboard was just cleared.
    w->tab_Files->PopupMenu1Popup();
    QVERIFY(!w->tab_Files->Encrypt2->isEnabled());
    QVERIFY(!w->tab_Files->Decrypt2->isEnabled());
    QVERIFY(!w->tab_Files->Remove2->isEnabled());
    QVERIFY(!w->tab_Files->Properties2->isEnabled());
    QVERIFY(!w->tab_Files->SelectAll3->isEnabled());
    QVERIFY(w->tab_Files->AddFiles2->isEnabled());
    QVERIFY(!w->tab_Files->Paste3->isEnabled());

    makeFile(file(QStringLiteral("copied.txt")), 3);
    auto* mime = new QMimeData;  // the clipboard takes ownership
    // The "copy" line followed by file URLs is the GNOME file manager's clipboard format. Its
    // presence enables Paste, and pasting adds the file with its full path.
    mime->setData(QStringLiteral("x-special/gnome-copied-files"),
                  "copy\n" + QUrl::fromLocalFile(file(QStringLiteral("copied.txt"))).toEncoded());
    QGuiApplication::clipboard()->setMimeData(mime);
    w->tab_Files->PopupMenu1Popup();
    QVERIFY(w->tab_Files->Paste3->isEnabled());
    w->Paste1Click();
    QCOMPARE(w->fileModel()->count(), 1);
    QCOMPARE(w->fileModel()->row(0).path, file(QStringLiteral("copied.txt")));
  }

  // The Edit menu and the list's context menu spell "Select All" alike.
  void selectAllIsSpelledOneWay() {
    auto w = window();
    // Keeps the caption before any tab (the shortcut part) and drops the & mnemonic markers, so
    // that only the visible words are compared.
    auto caption = [](const QAction* a) { return a->text().section(u'\t', 0, 0).remove(u'&'); };
    QCOMPARE(caption(w->SelectAll1), QStringLiteral("Select All"));
    QCOMPARE(caption(w->tab_Files->SelectAll3), QStringLiteral("Select All"));
  }

  // The output folder chooser opens where the last batch of the run wrote;
  // a cancelled chooser changes nothing.
  void outputFolderChooserOpensInTheLastFolderUsed() {
    // The hook clicks OK on each finished batch and counts it. The first Encrypt has no folder
    // chosen, so it is cancelled: no batch runs and no folder is recorded. With "out" chosen, one
    // batch runs and "out" becomes the last folder. Both Decrypts are cancelled, leaving the count
    // at 1 and the folder unchanged. The hook is static and is cleared before the final check.
    makeFile(file(QStringLiteral("a.txt")), 3);
    QDir(env_->files.path()).mkdir(QStringLiteral("out"));
    auto w = window();
    w->bool_Select = true;
    w->txt_PWD->setText(kStrongPassword);
    w->txt_Confirm->setText(kStrongPassword);
    w->drop_List = {file(QStringLiteral("a.txt"))};
    w->AddFiles();
    int batches = 0;
    Tfrm_Process::setOnFinished([&](Tfrm_Process& d) {
      ++batches;
      d.btn_OK->click();
    });
    w->btn_EncryptClick();  // cancelled
    QVERIFY(FileDialog::lastFolder().isEmpty());
    FileDialog::setNextDirectory(file(QStringLiteral("out")));
    w->btn_EncryptClick();
    QCOMPARE(batches, 1);
    w->btn_DecryptClick();  // cancelled
    QCOMPARE(FileDialog::lastFolder(), file(QStringLiteral("out")));
    w->btn_DecryptClick();
    QCOMPARE(FileDialog::lastFolder(), file(QStringLiteral("out")));
    Tfrm_Process::setOnFinished({});
    QCOMPARE(batches, 1);
  }

  // The empty list says how to fill it, in the middle of its viewport, in
  // both looks; a list with rows does not.
  void emptyListShowsAHint() {
    auto w = window();
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    QWidget* viewport = w->tab_Files->lw_Files->viewport();
    // Pixels of the middle band that are not the list's background.
    auto inked = [&] {
      // The pixel two from the left and three from the bottom is taken as the background. Only the
      // middle third of the rows is counted, where the hint should appear.
      const QImage shot = viewport->grab().toImage();
      const QRgb base = shot.pixel(2, shot.height() - 3);
      int n = 0;
      for (int y = shot.height() / 3; y < 2 * shot.height() / 3; ++y)
        for (int x = 0; x < shot.width(); ++x) n += shot.pixel(x, y) != base;
      return n;
    };
    for (bool dark : {false, true}) {
      w->Darktheme1->setChecked(dark);
      w->ApplyTheme();
      const QPalette pal = w->tab_Files->lw_Files->palette();
      QVERIFY(pal.color(QPalette::PlaceholderText) != pal.color(QPalette::Base));
      // After a theme change the repaint arrives through the event loop, so the count is retried.
      QTRY_VERIFY(inked() > 0);
    }
    makeFile(file(QStringLiteral("a.txt")), 1);
    w->drop_List = {file(QStringLiteral("a.txt"))};
    w->AddFiles();
    // A single row sits at the top, so an empty middle band shows that the hint is gone.
    QTRY_COMPARE(inked(), 0);
    w->Darktheme1->setChecked(false);
    w->ApplyTheme();
  }

  // At its default width "Date Modified" shows its caption and its dates whole.
  void dateColumnIsWideEnoughByDefault() {
    // Column 3 must be wider than the row's date text plus 4 pixels, and at least as wide as the
    // header needs for its caption.
    makeFile(file(QStringLiteral("a.txt")), 1);
    auto w = window();
    w->drop_List = {file(QStringLiteral("a.txt"))};
    w->AddFiles();
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    FileListView* list = w->tab_Files->lw_Files;
    const int width = list->header()->sectionSize(3);
    const QString date = w->fileModel()->row(0).dateText;
    QVERIFY2(width > list->fontMetrics().horizontalAdvance(date) + 4, qPrintable(QString::number(width)));
    QVERIFY(width >= static_cast<FileListHeader*>(list->header())->captionWidth(3));
  }

  // At the smallest size the window takes, with the checksum panel shown,
  // every control of every tab shows whole: no tool button without its
  // caption, no list or pane squeezed away, no checksum row cut off.
  void everythingShowsAtTheSmallestSize() {
    auto w = window();
    // The panel starts hidden by default, so one toggle shows it before sizing.
    w->btn_ChecksumClick();
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    for (int tab : {0, 1, 2}) {
      w->pc_Layout->setCurrentIndex(tab);
      // A request for 1x1 is clamped up to the window's minimum size, which the QTRY waits for.
      w->resize(1, 1);
      QTRY_COMPARE(w->size(), w->minimumSize());
      QCoreApplication::processEvents();
      const QRect inside = w->rect();
      for (QWidget* c : w->findChildren<QWidget*>()) {
        // Only buttons, line edits, combo boxes, scroll areas and labels are checked, and only
        // when visible inside this window.
        const bool control = qobject_cast<QAbstractButton*>(c) || qobject_cast<QLineEdit*>(c) ||
                             qobject_cast<QComboBox*>(c) || qobject_cast<QAbstractScrollArea*>(c) ||
                             qobject_cast<QLabel*>(c);
        if (!control || !c->isVisibleTo(w.get()) || c->window() != w.get()) continue;
        bool part = false;  // a scroll area's own header, bars and viewport
        // Headers, scroll bars and viewports belong to their scroll area, which is checked as a
        // whole, so they are skipped.
        for (QWidget* p = c->parentWidget(); p && !part; p = p->parentWidget())
          part = qobject_cast<QAbstractScrollArea*>(p) != nullptr;
        if (part) continue;
        const QString what = c->objectName() + u' ' + QString::fromLatin1(c->metaObject()->className()) +
                             QStringLiteral(" on tab %1").arg(tab);
        // A scroll area only needs its minimum size hint, while other controls need their full
        // size hint. Line edits and labels may be narrower, but every control's height must reach
        // its need or its minimum hint, whichever is smaller, and must be above zero. Each control
        // must also lie wholly inside the window.
        const QSize need = qobject_cast<QAbstractScrollArea*>(c) ? c->minimumSizeHint() : c->sizeHint();
        QVERIFY2(c->width() >= need.width() || qobject_cast<QLineEdit*>(c) || qobject_cast<QLabel*>(c),
                 qPrintable(what + QStringLiteral(" %1x%2 < %3x%4")
                                       .arg(c->width())
                                       .arg(c->height())
                                       .arg(need.width())
                                       .arg(need.height())));
        QVERIFY2(c->height() >= std::min(need.height(), c->minimumSizeHint().height()) && c->height() > 0,
                 qPrintable(what + QStringLiteral(" %1x%2 < %3x%4 window %5x%6")
                                       .arg(c->width())
                                       .arg(c->height())
                                       .arg(need.width())
                                       .arg(need.height())
                                       .arg(w->width())
                                       .arg(w->height())));
        QVERIFY2(inside.contains(QRect(c->mapTo(w.get(), QPoint(0, 0)), c->size())), qPrintable(what));
      }
    }
    // The file list keeps room for its header and a few rows.
    w->pc_Layout->setCurrentIndex(0);
    // Three font-line heights is room for a few rows.
    QVERIFY(w->tab_Files->lw_Files->viewport()->height() >= 3 * w->tab_Files->lw_Files->fontMetrics().height());
  }

  // A wider window widens both text panes in their proportion.
  void textPanesKeepTheirProportion() {
    // The left pane is set to 300 pixels (within 2) and its share of the splitter is measured. The
    // window is then widened from 900 to 1400 wide, and the share must stay within 0.02. For
    // example, 300 of 880 is 0.341, so in a splitter about 1380 wide the pane should be near 470
    // pixels.
    auto w = window();
    w->resize(900, 600);
    w->pc_Layout->setCurrentIndex(1);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    w->tab_Text->setTextWidth(300);
    QTRY_VERIFY(std::abs(w->tab_Text->pnl_Original->width() - 300) <= 2);
    const double before = double(w->tab_Text->pnl_Original->width()) / w->tab_Text->Splitter2->width();
    w->resize(1400, 600);
    QTRY_VERIFY(w->tab_Text->Splitter2->width() > 1300);
    const double after = double(w->tab_Text->pnl_Original->width()) / w->tab_Text->Splitter2->width();
    QVERIFY2(std::abs(after - before) < 0.02, qPrintable(QStringLiteral("%1 -> %2").arg(before).arg(after)));
  }

  // Choosing a folder in the dialog and then cancelling still records the folder in str_AddPath,
  // which is saved for the next run. In that run, a new dialog opens in the folder, shows it in
  // its status label and shows the Details view, while int_AddView reads 0 in both runs.
  void addFilesDialogRemembersItsFolderAndView() {
    QDir(env_->files.path()).mkdir(QStringLiteral("sub"));
    makeFile(file(QStringLiteral("sub/one.txt")), 1);
    const QString folder = file(QStringLiteral("sub"));
    {
      auto w = window();
      Tfrm_AddFiles dialog(w.get());
      dialog.setFolder(folder);
      dialog.cb_View->setCurrentIndex(2);  // Details
      dialog.reject();
      QCOMPARE(w->str_AddPath, folder);
      QCOMPARE(w->int_AddView, 0);
      w->close();
    }
    auto w = window();
    QCOMPARE(w->str_AddPath, folder);
    QCOMPARE(w->int_AddView, 0);
    Tfrm_AddFiles dialog(w.get());
    QCOMPARE(dialog.currentFolder(), folder);
    QCOMPARE(dialog.cb_View->currentText(), QStringLiteral("Details"));
    QCOMPARE(dialog.lbl_Status->text(), folder);

    // A folder that no longer exists opens at the desktop.
    QDir(folder).removeRecursively();
    Tfrm_AddFiles again(w.get());
    QCOMPARE(again.currentFolder(), QDir::cleanPath(Tfrm_AddFiles::desktopFolder()));
  }
};

// Creates the application object and runs every private slot of MainWindowTest. The .moc include
// is needed because this Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(MainWindowTest)
#include "app_main_test.moc"
