// The batch from the main window: starting checks, the dialog's log, its
// colours, Abort and the clock, driven offscreen through the seams.
#include "app/files_tab.h"
#include "app/main_window.h"
#include "app/settings_tab.h"
#include "app/text_tab.h"
#include "batch/process_dialog.h"
#include "checksum/checksum_panel.h"
#include "core/file_rows.h"
#include "support/contrast.h"
#include "support/window_test_env.h"
#include "widgets/file_dialog.h"
#include "widgets/message_box.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace halvane;
using halvane::test::contrastRatio;
using halvane::test::kStrongPassword;

using halvane::test::readAll;
using halvane::test::writeAll;

namespace {

// What the last batch dialog showed when it ended.
struct Finished {
  // Each log line's text with its colour, in the order the dialog shows them, copied from the
  // dialog when the finished hook runs.
  QList<QPair<QString, QColor>> lines;
  // The text of the dialog's lbl_Count label at the end, which holds "Done." after a normal batch.
  QString status;
  QString button;
  // How many times the finished hook ran. Tests compare it with 0 or 1 to tell whether a batch
  // started at all.
  int count = 0;
};

}  // namespace

// Qt Test fixture for the batch dialog. Each test gets a fresh environment from init() and builds
// its own main window through window().
class BatchDialogTest : public QObject {
  Q_OBJECT

 private:
  // Rebuilt by init() before every test. Its files folder holds every path that file() returns.
  std::unique_ptr<WindowTestEnv> env_;
  // Filled only by the hook installed in init(), so it stays zeroed when a check stops the batch
  // before the dialog runs.
  Finished finished_;

  // Absolute path of name inside the test folder. The file need not exist yet.
  QString file(const QString& name) const { return env_->files.filePath(name); }
  // Each call gives a new window that owns its own in-memory secret store. Tests that want the
  // output-folder dialog set bool_Select back to true.
  std::unique_ptr<Tfrm_Main> window() {
    auto w = std::make_unique<Tfrm_Main>(std::make_unique<MemorySecretStore>());
    w->bool_Select = false;  // beside the originals unless a test says otherwise
    return w;
  }
  // Both fields are set exactly as given, with no trimming here, so tests can put blanks or
  // control characters at the ends.
  static void password(Tfrm_Main& w, const QString& pwd, const QString& confirm) {
    w.txt_PWD->setText(pwd);
    w.txt_Confirm->setText(confirm);
  }
  // The log texts without their colours, in order. The list is empty when no batch has finished.
  QStringList texts() const {
    QStringList t;
    for (const auto& l : finished_.lines) t << l.first;
    return t;
  }

 private slots:
  // Qt Test calls init() before each test function, so every test starts with a new environment, a
  // zeroed Finished and this hook. A test that clears the hook loses it only until the next
  // init().
  void init() {
    env_ = std::make_unique<WindowTestEnv>();
    finished_ = {};
    Tfrm_Process::setOnFinished([this](Tfrm_Process& d) {
      finished_.lines = d.lines();
      finished_.status = d.lbl_Count->text();
      finished_.button = d.btn_OK->text();
      ++finished_.count;
      d.btn_OK->click();  // OK closes the dialog after the end
    });
  }

  // One row per starting check: encrypt or decrypt, typed password, typed confirmation and the
  // expected warning text.
  void passwordChecks_data() {
    QTest::addColumn<bool>("encrypt");
    QTest::addColumn<QString>("pwd");
    QTest::addColumn<QString>("confirm");
    QTest::addColumn<QString>("message");  // empty: the batch runs
    QTest::newRow("blanks only") << true << QStringLiteral("   ") << QStringLiteral("   ")
                                 << QStringLiteral("Please enter a password!");
    // Decrypting with only a tab and a control character still counts as no password, even though
    // decryption takes no confirmation.
    QTest::newRow("control characters only")
        << false << QStringLiteral("\t\x01") << QString() << QStringLiteral("Please enter a password!");
    QTest::newRow("mismatch") << true << QStringLiteral("abc") << QStringLiteral("abd")
                              << QStringLiteral("Password and confirm password do not match.");
    // Blanks at the ends are not trimmed before comparing: " pw" and "pw " differ, while the same
    // padded text in both fields lets the batch run.
    QTest::newRow("blanks differ at the ends") << true << QStringLiteral(" pw") << QStringLiteral("pw ")
                                               << QStringLiteral("Password and confirm password do not match.");
    QTest::newRow("the same blanks at the ends")
        << true << u' ' + kStrongPassword + u' ' << u' ' + kStrongPassword + u' ' << QString();
    QTest::newRow("decryption needs no confirmation") << false << kStrongPassword << QString() << QString();
  }

  // Adds one file, types the row's password and clicks the row's button. A warning must be the
  // only message box shown, titled "Warning", and must stop the dialog from finishing.
  void passwordChecks() {
    QFETCH(bool, encrypt);
    QFETCH(QString, pwd);
    QFETCH(QString, confirm);
    QFETCH(QString, message);
    QVERIFY(writeAll(file(QStringLiteral("a.txt")), "plain text"));
    auto w = window();
    w->drop_List = {file(QStringLiteral("a.txt"))};
    w->AddFiles();
    password(*w, pwd, confirm);
    // Picks Encrypt or Decrypt by the row's column.
    encrypt ? w->btn_EncryptClick() : w->btn_DecryptClick();
    // An empty message means every check passed: no box was shown and the batch ended exactly
    // once.
    if (message.isEmpty()) {
      QVERIFY(MessageBox::history().empty());
      QCOMPARE(finished_.count, 1);
    } else {
      QCOMPARE(MessageBox::history().size(), size_t{1});
      QCOMPARE(MessageBox::history().front().text, message);
      QCOMPARE(MessageBox::history().front().title, QStringLiteral("Warning"));
      QCOMPARE(finished_.count, 0);
    }
  }

  // Encrypts with a leading blank in the password, then decrypts the file with a separate
  // ThvCipher keyed by that same blank-led text. Getting "plain text" back shows the blank reached
  // the key.
  void thePasswordIsUsedAsTyped() {
    QVERIFY(writeAll(file(QStringLiteral("a.txt")), "plain text"));
    auto w = window();
    // With hex output off, the file holds the cipher's bytes, which SetInputMessageB reads
    // directly.
    w->bool_Hex = false;
    w->drop_List = {file(QStringLiteral("a.txt"))};
    w->AddFiles();
    password(*w, u' ' + kStrongPassword, u' ' + kStrongPassword);
    w->btn_EncryptClick();
    ThvCipher check;
    check.SetKeyPassword((u' ' + kStrongPassword).toStdU16String());
    // bool_Select is false, so the ciphertext replaced a.txt in place.
    check.SetInputMessageB(readAll(file(QStringLiteral("a.txt"))).toStdString());
    check.Decrypt();
    QCOMPARE(check.OutputMessageB(), std::string("plain text"));
  }

  // With an empty list, Encrypt asks for files first. The call count shows the dialog opened once,
  // and both queued names are added and encrypted, giving two "Success!" lines.
  void anEmptyListAsksForFilesFirst() {
    QVERIFY(writeAll(file(QStringLiteral("one.txt")), "1"));
    QVERIFY(writeAll(file(QStringLiteral("two.txt")), "2"));
    auto w = window();
    password(*w, kStrongPassword, kStrongPassword);
    FileDialog::setNextFileNames({file(QStringLiteral("one.txt")), file(QStringLiteral("two.txt"))});
    w->btn_EncryptClick();
    QCOMPARE(FileDialog::callCount(), 1);
    QCOMPARE(w->fileModel()->count(), 2);
    QCOMPARE(finished_.count, 1);
    QCOMPARE(texts().count(QStringLiteral("Success!")), 2);

    // Cancelled: nothing happens.
    auto empty = window();
    // A second window with no names queued: the file dialog returns nothing, the count stays at
    // the first batch's 1, and no warning appears.
    password(*empty, kStrongPassword, kStrongPassword);
    empty->btn_EncryptClick();
    QCOMPARE(finished_.count, 1);
    QVERIFY(MessageBox::history().empty());
  }

  // With bool_Select true, each click asks for an output folder. With no answer queued nothing
  // runs; once a folder is queued, the output lands inside it.
  void outputFolderIsAskedForWhenTheSettingsSaySo() {
    QVERIFY(writeAll(file(QStringLiteral("report.pdf")), "report"));
    QDir(env_->files.path()).mkdir(QStringLiteral("out"));
    auto w = window();
    w->bool_Select = true;
    w->drop_List = {file(QStringLiteral("report.pdf"))};
    w->AddFiles();
    password(*w, kStrongPassword, kStrongPassword);
    w->btn_EncryptClick();  // no answer queued: the folder dialog is cancelled
    QCOMPARE(finished_.count, 0);
    FileDialog::setNextDirectory(file(QStringLiteral("out")));  // without the trailing separator
    w->btn_EncryptClick();
    QCOMPARE(finished_.count, 1);
    // The folder was given without a trailing separator, yet the log shows out/report.pdf, so a
    // separator is added between folder and name.
    QVERIFY(texts().contains(QStringLiteral("Out: ") + file(QStringLiteral("out/report.pdf"))));
    // The original keeps its content because the output went to the other folder.
    QCOMPARE(readAll(file(QStringLiteral("report.pdf"))), QByteArray("report"));
  }

  // Encrypts one file in place and compares the full log, line by line, with each line's colour.
  void oneFileInPlaceLogsEachStepInItsColour() {
    QVERIFY(writeAll(file(QStringLiteral("report.pdf")), "report"));
    auto w = window();
    w->drop_List = {file(QStringLiteral("report.pdf"))};
    w->AddFiles();
    password(*w, kStrongPassword, kStrongPassword);
    w->btn_EncryptClick();
    const QString path = file(QStringLiteral("report.pdf"));
    // In the light theme, plain lines are black, progress lines green and the final line blue.
    const QColor black(0, 0, 0), green(0, 128, 0), blue(0, 0, 255);
    const QList<QPair<QString, QColor>> expected = {
        {QStringLiteral("Algorithm: AES"), black},
        {QStringLiteral("Hex: Enabled"), black},
        {QStringLiteral("In: ") + path, black},
        {QStringLiteral("Backup: _bak_report.pdf"), green},
        {QStringLiteral("Encrypting file..."), green},
        {QStringLiteral("Out: ") + path, black},
        {QStringLiteral("Success!"), green},
        {QString(), green},
        {QStringLiteral("1 unencrypted backup (_bak_) remains beside its encrypted file; it is not protected."), black},
        {QStringLiteral("1 succeeded, 0 failed, 0 skipped"), black},
        {QStringLiteral("Done."), blue}};
    // The first log line is a time stamp, which varies from run to run, so it is checked by its
    // brackets alone and the rest is compared after it.
    QCOMPARE(finished_.lines.size(), expected.size() + 1);
    QVERIFY(finished_.lines[0].first.startsWith(QLatin1Char('[')));
    QVERIFY(finished_.lines[0].first.endsWith(QStringLiteral("] ")));
    QCOMPARE(finished_.lines[0].second, black);
    QCOMPARE(finished_.lines.mid(1), expected);
    QCOMPARE(finished_.status, QStringLiteral("Done."));
    QCOMPARE(finished_.button, QStringLiteral("OK"));
    // The backup that the log warns about really is left beside the encrypted file.
    QVERIFY(QFileInfo::exists(file(QStringLiteral("_bak_report.pdf"))));
  }

  // A batch whose every row fails still says so in one line before "Done.".
  void aBatchThatFailsEverywhereEndsWithItsSummary() {
    // Both files are added and then deleted before the click, so each row fails when the batch
    // reaches it.
    auto w = window();
    w->drop_List = {file(QStringLiteral("a.txt")), file(QStringLiteral("b.txt"))};
    // drop_List holds only paths, so the files can be written after it is set.
    QVERIFY(writeAll(w->drop_List[0], "a"));
    QVERIFY(writeAll(w->drop_List[1], "b"));
    w->AddFiles();
    QFile::remove(file(QStringLiteral("a.txt")));
    QFile::remove(file(QStringLiteral("b.txt")));
    password(*w, kStrongPassword, kStrongPassword);
    w->btn_EncryptClick();
    QCOMPARE(finished_.count, 1);
    QCOMPARE(texts().mid(texts().size() - 2),
             (QStringList{QStringLiteral("0 succeeded, 2 failed, 0 skipped"), QStringLiteral("Done.")}));
  }

  // "File format" applies at once: F7 right after choosing age writes age
  // files, and the log names the format instead of an algorithm.
  void theChosenFileFormatIsUsedAtOnce() {
    QVERIFY(writeAll(file(QStringLiteral("a.txt")), "plain text"));
    auto w = window();
    w->drop_List = {file(QStringLiteral("a.txt"))};
    w->AddFiles();
    password(*w, kStrongPassword, kStrongPassword);
    // Index 1 of cb_Format is the age format the test expects. Choosing it disables the algorithm
    // box at once, without any apply step.
    w->TabSheet1->cb_Format->setCurrentIndex(1);
    QVERIFY(!w->TabSheet1->cb_Algorithm->isEnabled());
    // The F7 action goes through the same starting checks as the Encrypt button.
    w->EncryptText1->trigger();  // F7
    QCOMPARE(finished_.count, 1);
    // The file was replaced in place with age's armored text.
    QVERIFY(readAll(file(QStringLiteral("a.txt"))).startsWith("-----BEGIN AGE ENCRYPTED FILE-----"));
    QVERIFY(texts().contains(QStringLiteral("Format: age (scrypt)")));
    QVERIFY(!texts().contains(QStringLiteral("Algorithm: AES")));
  }

  // After a batch in place the list shows the files as they are now: their
  // new sizes and times.
  void theListShowsTheFilesAsTheBatchLeftThem() {
    // The modification time is set three years back, so "after.modified > before.modified" holds
    // even where the clock has coarse steps.
    const QString path = file(QStringLiteral("a.txt"));
    QVERIFY(writeAll(path, "plain text"));
    {
      QFile f(path);
      QVERIFY(f.open(QIODevice::ReadWrite));
      QVERIFY(f.setFileTime(QDateTime::currentDateTime().addYears(-3), QFileDevice::FileModificationTime));
    }
    auto w = window();
    w->drop_List = {path};
    w->AddFiles();
    // A copy is taken, because the reference taken later reflects the model as the batch left it.
    const FileRow before = w->fileModel()->row(0);
    password(*w, kStrongPassword, kStrongPassword);
    w->btn_EncryptClick();
    QCOMPARE(finished_.count, 1);
    const QFileInfo now(path);
    const FileRow& after = w->fileModel()->row(0);
    QCOMPARE(after.size, now.size());
    QVERIFY(after.size != before.size);
    QCOMPARE(after.sizeText, formatSize(now.size()));
    QCOMPARE(after.modified.toSecsSinceEpoch(), now.lastModified().toSecsSinceEpoch());
    QVERIFY(after.modified > before.modified);
    // Column 1 of the model displays the formatted size, so the view's text is checked too, not
    // just the row struct.
    const QModelIndex shown = w->fileModel()->index(0, 1);
    QCOMPARE(w->fileModel()->data(shown, Qt::DisplayRole).toString(), formatSize(now.size()));
  }

  // Builds the dialog directly in the dark theme and logs one line per style. Index 0 is the first
  // AddToLog line, and Plain takes darkText as its colour.
  void theDarkThemeLightensEveryColour() {
    // The row names a file that does not exist. It is only needed so the dialog has a row.
    std::vector<BatchRow> rows{BatchRow::fromText(QStringLiteral("gone.txt"), file(QStringLiteral("gone.txt")))};
    Tfrm_Process::Inputs inputs;
    inputs.rows = rows;
    inputs.settings.password = kStrongPassword;
    inputs.dark = true;
    inputs.darkText = QColor(200, 200, 200);
    ThvCipher cipher;
    Tfrm_Process dialog(cipher, inputs, nullptr);
    dialog.AddToLog(QStringLiteral("plain"), LogStyle::Plain);
    dialog.AddToLog(QStringLiteral("progress"), LogStyle::Progress);
    dialog.AddToLog(QStringLiteral("deleted"), LogStyle::Deleted);
    dialog.AddToLog(QStringLiteral("error"), LogStyle::Error);
    dialog.AddToLog(QStringLiteral("final"), LogStyle::Final);
    const QList<QColor> colours = {QColor(200, 200, 200), QColor(55, 221, 130), QColor(214, 146, 146),
                                   QColor(228, 97, 97), QColor(98, 162, 228)};
    for (int i = 0; i < colours.size(); ++i) QCOMPARE(dialog.lines()[i].second, colours[i]);
  }

  // Five 8 MiB files (8 << 20 = 8,388,608 bytes each) keep the batch busy long enough for an abort
  // to land before the last row.
  void abortStopsBeforeTheNextRow() {
    QStringList paths;
    for (int i = 0; i < 5; ++i) {
      paths << file(QStringLiteral("big%1.bin").arg(i));
      // Each file gets a different letter, so no two have the same content.
      QVERIFY(writeAll(paths.back(), QByteArray(8 << 20, char('a' + i))));
    }
    auto w = window();
    w->drop_List = paths;
    w->AddFiles();
    password(*w, kStrongPassword, kStrongPassword);
    // Abort as soon as the dialog runs.
    QTimer::singleShot(0, [] {
      // Looks for the visible batch dialog among the top-level widgets.
      for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<Tfrm_Process*>(top); d && d->isVisible()) d->btn_OK->click();
    });
    w->btn_EncryptClick();
    QCOMPARE(finished_.count, 1);
    const QStringList log = texts();
    // The abort is logged and fewer than five rows succeed. The log still ends with "Done.",
    // because the dialog reaches its end after an abort.
    QVERIFY(log.contains(QStringLiteral("Cancelling...")));
    QVERIFY(log.count(QStringLiteral("Success!")) < 5);
    QCOMPARE(log.last(), QStringLiteral("Done."));
  }

  // totalTimeText turns seconds into minutes:seconds, with minutes not wrapping at 60. For
  // example, 125 = 2·60 + 5 gives "02:05", and 6000 = 100·60 gives "100:00".
  void theClockCountsMinutesAndSeconds() {
    QCOMPARE(totalTimeText(0), QStringLiteral("Total time: 00:00"));
    QCOMPARE(totalTimeText(125), QStringLiteral("Total time: 02:05"));
    QCOMPARE(totalTimeText(6000), QStringLiteral("Total time: 100:00"));
    ThvCipher cipher;
    Tfrm_Process dialog(cipher, {}, nullptr);
    // Each Timer2Timer call adds one second, so 125 calls show 02:05.
    for (int i = 0; i < 125; ++i) dialog.Timer2Timer();
    QCOMPARE(dialog.lbl_Time->text(), QStringLiteral("Total time: 02:05"));
  }

  // While the batch runs neither Esc nor a close request ends the dialog;
  // once it has ended, OK, Esc and a close request each close it.
  void onlyTheEndLetsTheDialogClose_data() {
    QTest::addColumn<QString>("how");
    // Three ways to close the dialog once the batch has ended.
    for (const char* how : {"OK", "Esc", "close"}) QTest::newRow(how) << QString::fromLatin1(how);
  }
  void onlyTheEndLetsTheDialogClose() {
    QFETCH(QString, how);
    // Clears the shared hook so it does not click OK at the end. This test closes the dialog
    // itself.
    Tfrm_Process::setOnFinished({});
    Tfrm_Process::Inputs inputs;
    // The row's file does not exist, so the batch ends quickly, on a failure.
    inputs.rows = {BatchRow::fromText(QStringLiteral("gone.txt"), file(QStringLiteral("gone.txt")))};
    inputs.settings.password = kStrongPassword;
    ThvCipher cipher;
    Tfrm_Process dialog(cipher, inputs, nullptr);
    dialog.show();  // the end of the batch arrives through the event loop, not before
    // Nothing has run yet, because the batch only ends through the event loop.
    QVERIFY(!dialog.finished());
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QVERIFY(dialog.isVisible());
    // close() returns false while the batch runs, and the dialog stays up.
    QVERIFY(!dialog.close());
    QVERIFY(dialog.isVisible());
    // QTRY_VERIFY keeps running the event loop until the batch ends or the timeout passes.
    QTRY_VERIFY(dialog.finished());
    if (how == QLatin1String("OK"))
      dialog.btn_OK->click();
    else if (how == QLatin1String("Esc"))
      QTest::keyClick(&dialog, Qt::Key_Escape);
    else
      QVERIFY(dialog.close());
    QVERIFY(!dialog.isVisible());
  }

  // The time stamp of a job is the wall-clock time without the time zone,
  // formatted as the file list formats its times.
  void theTimeStampHasNoZone() {
    const QLocale before;
    // The default locale is saved and fixed to US English so the stamp format is known.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));  // "h:mm:ss AP t"
    QVERIFY(writeAll(file(QStringLiteral("a.txt")), "plain text"));
    auto w = window();
    w->drop_List = {file(QStringLiteral("a.txt"))};
    w->AddFiles();
    password(*w, kStrongPassword, kStrongPassword);
    // The click is bracketed by two clock readings, and every whole second between them is
    // accepted. For example, start 10:00:00.900 and end 10:00:01.200 accept both 36000 s and 36001
    // s after midnight.
    const QTime start = QTime::currentTime();
    w->btn_EncryptClick();
    const QTime end = QTime::currentTime();
    // The locale is restored before any comparison, so a failing check cannot leave it changed for
    // later tests.
    QLocale::setDefault(before);
    QCOMPARE(finished_.count, 1);
    const QString stamp = finished_.lines.first().first;
    QStringList expected;
    for (int s = start.msecsSinceStartOfDay() / 1000; s <= end.msecsSinceStartOfDay() / 1000; ++s)
      expected << u'[' + timeText(QTime(0, 0).addSecs(s), QLocale(QLocale::English, QLocale::UnitedStates)) +
                      QStringLiteral("] ");
    QVERIFY2(expected.contains(stamp), qPrintable(stamp));
    // Neither the local zone abbreviation nor "UTC" may appear in the stamp.
    const QString zone = QDateTime::currentDateTime().timeZoneAbbreviation();
    QVERIFY2(!stamp.contains(zone) && !stamp.contains(QLatin1String("UTC")), qPrintable(stamp));
  }

  // Every log colour stays readable on the log's background, in the light
  // theme (white) and in the dark one (the dark style's base colour); the
  // "Delete:" line keeps its maroon in the light theme.
  void everyLogColourIsReadable() {
    // The five styles, in the order that lines()[i] is checked.
    const QList<LogStyle> styles = {LogStyle::Plain, LogStyle::Progress, LogStyle::Deleted, LogStyle::Error,
                                    LogStyle::Final};
    for (const bool dark : {false, true}) {
      Tfrm_Process::Inputs inputs;
      inputs.dark = dark;
      inputs.darkText = QColor(0xe3, 0xe6, 0xea);  // the dark style's text
      // The light log is white. The dark one uses the dark style's base colour, which is paired
      // with its text colour above.
      const QColor background = dark ? QColor(0x1f, 0x23, 0x28) : QColor(Qt::white);
      ThvCipher cipher;
      Tfrm_Process dialog(cipher, inputs, nullptr);
      for (LogStyle style : styles) dialog.AddToLog(QStringLiteral("line"), style);
      QSet<QRgb> distinct;
      for (const auto& [line, colour] : dialog.lines()) {
        // Every colour needs a contrast ratio of at least 3.0 against the background.
        QVERIFY2(contrastRatio(colour, background) >= 3.0,
                 qPrintable(colour.name() + QStringLiteral(" on ") + background.name()));
        distinct.insert(colour.rgb());
      }
      // Five distinct RGB values for five styles means no two styles share a colour.
      QCOMPARE(distinct.size(), styles.size());
      // Index 2 is the Deleted line, which stays maroon (128, 0, 0) in the light theme.
      if (!dark) QCOMPARE(dialog.lines()[2].second, QColor(128, 0, 0));
    }
  }
};

// QTEST_MAIN creates the QApplication and runs the test functions. The .moc include builds the
// Q_OBJECT class declared in this file.
QTEST_MAIN(BatchDialogTest)
#include "batch_dialog_test.moc"
