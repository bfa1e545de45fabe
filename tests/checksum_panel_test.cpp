// The checksum panel and "Generate and export" in the main window,
// offscreen: the toggle and the menu's states, each Refresh with its checks
// and messages, Copy, Copy all, Clear all and its callers, Verify, the wait
// dialog's percentage, and the export dialog from its options to the
// message after the save.
#include "checksum/checksum_panel.h"

#include "app/file_list.h"
#include "app/files_tab.h"
#include "app/glass_button.h"
#include "app/main_window.h"
#include "app/text_tab.h"
#include "checksum/export_dialog.h"
#include "checksum/export_writer.h"
#include "checksum/generate_dialog.h"
#include "core/app_paths.h"
#include "support/window_test_env.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

using namespace halvane;

namespace {

constexpr QCryptographicHash::Algorithm kQtAlgorithms[] = {QCryptographicHash::Md5, QCryptographicHash::Sha1,
                                                           QCryptographicHash::Sha256, QCryptographicHash::Sha384,
                                                           QCryptographicHash::Sha512};

// The five checksums as another library computes them, upper-case hexadecimal.
ChecksumFields expected(const QByteArray& data) {
  ChecksumFields values;
  for (size_t i = 0; i < kChecksumCount; ++i)
    values[i] = QString::fromLatin1(QCryptographicHash::hash(data, kQtAlgorithms[i]).toHex().toUpper());
  return values;
}

MessageBox::Record lastBox() {
  return MessageBox::history().empty() ? MessageBox::Record{} : MessageBox::history().back();
}

}  // namespace

class ChecksumPanelTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<WindowTestEnv> env_;

  std::unique_ptr<Tfrm_Main> window() {
    auto w = std::make_unique<Tfrm_Main>(std::make_unique<MemorySecretStore>());
    return w;
  }
  QString write(const QString& name, const QByteArray& data) { return env_->write(name, data); }
  static void list(Tfrm_Main& w, const QStringList& paths) {
    w.drop_List = paths;
    w.AddFiles();
  }
  static void select(Tfrm_Main& w, const QString& path) {
    FileListModel* model = w.fileModel();
    for (int r = 0; r < model->count(); ++r) {
      if (model->row(r).path == path) {
        w.tab_Files->lw_Files->selectionModel()->select(
            model->index(r, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        return;
      }
    }
    QFAIL("path not listed");
  }
  static void showPanel(Tfrm_Main& w) {
    if (w.pnl_Hash->isHidden()) w.btn_ChecksumClick();
  }
  static void fillAll(Tfrm_Main& w, const QString& text) {
    for (size_t i = 0; i < kChecksumCount; ++i) w.pnl_Hash->field(static_cast<ChecksumKind>(i))->setText(text);
  }
  static bool allEmpty(const Tfrm_Main& w) { return w.pnl_Hash->fields() == ChecksumFields{}; }

 private slots:
  void init() {
    env_ = std::make_unique<WindowTestEnv>();
    Tfrm_Generate::setOnText(nullptr);
  }

  // F3, the menu item and the tool buttons toggle the panel; the list then
  // takes one row at a time, both buttons look pressed, the menu is checked,
  // and showing the panel clears it. "Refresh" follows the panel;
  // "Generate and export" the Files tab with rows.
  void toggleAndMenuStates() {
    auto w = window();
    QVERIFY(w->pnl_Hash->isHidden());
    QVERIFY(!w->Generate1->isEnabled());
    QVERIFY(!w->GenerateandExport1->isEnabled());
    w->pnl_Hash->txt_MD5->setText(QStringLiteral("stale"));
    w->Checksum3->trigger();
    QVERIFY(!w->pnl_Hash->isHidden());
    QVERIFY(w->Checksum3->isChecked());
    QVERIFY(w->tab_Files->btn_Checksum->isChecked());
    QVERIFY(w->tab_Text->btn_ChecksumText->isChecked());
    QCOMPARE(w->tab_Files->lw_Files->selectionMode(), QAbstractItemView::SingleSelection);
    QVERIFY(w->pnl_Hash->txt_MD5->text().isEmpty());
    QVERIFY(w->Generate1->isEnabled());

    list(*w, {write(QStringLiteral("a.txt"), "abc")});
    QVERIFY(w->GenerateandExport1->isEnabled());
    w->pc_Layout->setCurrentIndex(1);
    QVERIFY(!w->GenerateandExport1->isEnabled());
    w->pc_Layout->setCurrentIndex(0);
    QVERIFY(w->GenerateandExport1->isEnabled());

    w->btn_ChecksumClick();
    QVERIFY(w->pnl_Hash->isHidden());
    QVERIFY(!w->Checksum3->isChecked());
    QVERIFY(!w->tab_Files->btn_Checksum->isChecked());
    QVERIFY(w->tab_Files->lw_Files->selectionMode() != QAbstractItemView::SingleSelection);
    QVERIFY(!w->Generate1->isEnabled());
    w->Generate1->trigger();  // disabled: F9 does nothing
    QVERIFY(MessageBox::history().empty());
  }

  // Refresh all on a file gives the five values; a single Refresh recomputes
  // only its own; the verify controls follow the fields after each run.
  void refreshFileValues() {
    auto w = window();
    const QString a = write(QStringLiteral("a.txt"), "abc");
    list(*w, {a});
    showPanel(*w);
    select(*w, a);
    w->Generate1->trigger();
    QVERIFY(MessageBox::history().empty());
    QCOMPARE(w->pnl_Hash->fields(), expected("abc"));
    QVERIFY(w->pnl_Hash->btn_Verify->isEnabled());

    write(QStringLiteral("a.txt"), "changed");
    w->pnl_Hash->btn_Refresh[2]->click();  // SHA-256 only
    ChecksumFields mixed = expected("abc");
    mixed[2] = expected("changed")[2];
    QCOMPARE(w->pnl_Hash->fields(), mixed);

    // File > New empties the list: the fields no longer show that file's values.
    w->New1->trigger();
    QCOMPARE(w->pnl_Hash->fields(), ChecksumFields{});
  }

  // The file vanishes: a single Refresh shows the engine's message and keeps
  // the other fields; with every field empty the verify controls turn off.
  // On a folder row the single Refresh gives the same engine message while
  // Refresh all says "File not found!".
  void failuresOfFilesAndFolders() {
    auto w = window();
    const QString a = write(QStringLiteral("a.txt"), "abc");
    const QString folder = env_->file(QStringLiteral("sub"));
    QDir().mkpath(folder);
    list(*w, {a, folder});
    showPanel(*w);
    select(*w, a);
    w->pnl_Hash->btn_Refresh[0]->click();
    QFile::remove(a);
    w->pnl_Hash->btn_Refresh[4]->click();
    QCOMPARE(lastBox().title, QStringLiteral("Error"));
    QCOMPARE(lastBox().icon, QMessageBox::Critical);
    QCOMPARE(lastBox().text, QStringLiteral("4: Can't open the file for read (doesn't exist?)"));
    QCOMPARE(w->pnl_Hash->str_HashError, lastBox().text);
    QCOMPARE(w->pnl_Hash->txt_MD5->text(), expected("abc")[0]);
    QVERIFY(w->pnl_Hash->txt_SHA512->text().isEmpty());
    QVERIFY(w->pnl_Hash->txt_Verify->isEnabled());

    select(*w, folder);  // a new selection clears the fields
    QVERIFY(allEmpty(*w));
    w->pnl_Hash->btn_Refresh[1]->click();
    QCOMPARE(lastBox().text, QStringLiteral("4: Can't open the file for read (doesn't exist?)"));
    QVERIFY(!w->pnl_Hash->txt_Verify->isEnabled());
    QVERIFY(!w->pnl_Hash->btn_Verify->isEnabled());
    MessageBox::clearHistory();
    w->pnl_Hash->btn_GenerateClick();
    QCOMPARE(MessageBox::history().size(), size_t(1));
    QCOMPARE(lastBox().text, QStringLiteral("File not found!"));
    QCOMPARE(lastBox().title, QStringLiteral("Error"));
    QVERIFY(allEmpty(*w));
    QVERIFY(!w->pnl_Hash->btn_Verify->isEnabled());  // only a run changes them
  }

  // Without a selected row: Refresh all asks for one, a single Refresh does
  // nothing at all. Refresh all empties the fields before it checks.
  void noSelectedRow() {
    auto w = window();
    list(*w, {write(QStringLiteral("a.txt"), "abc")});
    showPanel(*w);
    w->tab_Files->lw_Files->clearSelection();
    fillAll(*w, QStringLiteral("old"));
    w->pnl_Hash->btn_Refresh[0]->click();
    QVERIFY(MessageBox::history().empty());
    QCOMPARE(w->pnl_Hash->txt_MD5->text(), QStringLiteral("old"));
    w->pnl_Hash->btn_Generate->click();
    QCOMPARE(lastBox().text, QStringLiteral("Please select a file!"));
    QCOMPARE(lastBox().title, QStringLiteral("Warning"));
    QVERIFY(allEmpty(*w));
  }

  // The Text tab hashes the left pane as UTF-8 with CR LF between lines, as
  // it stands; a blank text is refused by Refresh all but a single Refresh
  // gives the checksum of its bytes, and of zero bytes when empty. On the
  // Settings tab a single Refresh hashes zero bytes and Refresh all nothing.
  void textAndSettingsTabs() {
    auto w = window();
    showPanel(*w);
    w->pc_Layout->setCurrentIndex(1);
    const QString text = QStringLiteral(" caf\u00e9 \u6f22\n\nlast ");
    w->tab_Text->txt_Original->setPlainText(text);
    w->pnl_Hash->btn_Generate->click();
    QCOMPARE(w->pnl_Hash->fields(), expected(" caf\xc3\xa9 \xe6\xbc\xa2\r\n\r\nlast "));

    w->tab_Text->txt_Original->setPlainText(QStringLiteral(" \n\t "));
    w->pnl_Hash->btn_Generate->click();
    QCOMPARE(lastBox().text, QStringLiteral("Please enter a text!"));
    QCOMPARE(lastBox().title, QStringLiteral("Warning"));
    QVERIFY(allEmpty(*w));
    w->tab_Text->txt_Original->clear();
    w->pnl_Hash->btn_Refresh[0]->click();
    QCOMPARE(w->pnl_Hash->txt_MD5->text(), expected({})[0]);

    MessageBox::clearHistory();
    w->pc_Layout->setCurrentIndex(2);
    w->pnl_Hash->btn_Refresh[2]->click();
    QCOMPARE(w->pnl_Hash->txt_SHA256->text(), expected({})[2]);
    w->pnl_Hash->btn_Generate->click();
    QVERIFY(allEmpty(*w));
    QVERIFY(MessageBox::history().empty());

    // Showing the Files or the Text tab clears; the Settings tab does not.
    fillAll(*w, QStringLiteral("x"));
    w->pc_Layout->setCurrentIndex(1);
    QVERIFY(allEmpty(*w));
    fillAll(*w, QStringLiteral("x"));
    w->pc_Layout->setCurrentIndex(2);
    QCOMPARE(w->pnl_Hash->txt_MD5->text(), QStringLiteral("x"));
    w->pc_Layout->setCurrentIndex(0);
    QVERIFY(allEmpty(*w));
  }

  void verifyMessages() {
    auto w = window();
    const QString a = write(QStringLiteral("a.txt"), "abc");
    list(*w, {a});
    showPanel(*w);
    select(*w, a);
    w->pnl_Hash->btn_Refresh[1]->click();  // SHA-1 only
    const QString sha1 = expected("abc")[1];
    struct Case {
      QString input;
      QString title;
      QString text;
    };
    const Case cases[] = {
        {sha1, QStringLiteral("Information"), QStringLiteral("Valid SHA-1 checksum!")},
        {sha1.toLower(), QStringLiteral("Information"), QStringLiteral("Valid SHA-1 checksum!")},
        {QStringLiteral("  ") + sha1.toLower() + QStringLiteral("\r\n"), QStringLiteral("Information"),
         QStringLiteral("Valid SHA-1 checksum!")},
        {QStringLiteral("   "), QStringLiteral("Warning"), QStringLiteral("Please enter a checksum to verify!")},
        {expected("abc")[0], QStringLiteral("Error"), QStringLiteral("Checksum is not found!")},
    };
    for (const Case& c : cases) {
      w->pnl_Hash->txt_Verify->setText(c.input);
      w->pnl_Hash->btn_Verify->click();
      QCOMPARE(lastBox().title, c.title);
      QCOMPARE(lastBox().text, c.text);
    }
  }

  // Verify with every field empty computes the five checksums of the subject
  // first (a selected file, or the Text tab's text), then compares; Enter in
  // the field does the same as the button. A file gone since it was listed
  // is "File not found!" alone, not a wrong "Checksum is not found!".
  void verifyComputesFirstWhenTheFieldsAreEmpty() {
    auto w = window();
    const QString a = write(QStringLiteral("a.txt"), "abc");
    const QString gone = write(QStringLiteral("gone.txt"), "x");
    list(*w, {a, gone});
    showPanel(*w);
    select(*w, a);
    QVERIFY(allEmpty(*w));
    w->pnl_Hash->txt_Verify->setText(expected("abc")[2].toLower());
    w->pnl_Hash->btn_Verify->click();
    QCOMPARE(MessageBox::history().size(), size_t(1));
    QCOMPARE(lastBox().text, QStringLiteral("Valid SHA-256 checksum!"));
    QCOMPARE(w->pnl_Hash->fields(), expected("abc"));

    w->pnl_Hash->Button6->click();
    w->pnl_Hash->txt_Verify->setText(expected("abc")[4]);
    QTest::keyClick(w->pnl_Hash->txt_Verify, Qt::Key_Return);
    QCOMPARE(lastBox().text, QStringLiteral("Valid SHA-512 checksum!"));

    w->pnl_Hash->Button6->click();
    w->pnl_Hash->txt_Verify->setText(expected("abc")[0] + QStringLiteral("0"));
    QTest::keyClick(w->pnl_Hash->txt_Verify, Qt::Key_Enter);
    QCOMPARE(lastBox().text, QStringLiteral("Checksum is not found!"));
    QCOMPARE(w->pnl_Hash->fields(), expected("abc"));

    select(*w, gone);
    QFile::remove(gone);
    MessageBox::clearHistory();
    w->pnl_Hash->btn_Verify->click();
    QCOMPARE(MessageBox::history().size(), size_t(1));
    QCOMPARE(lastBox().text, QStringLiteral("File not found!"));
    QVERIFY(allEmpty(*w));

    w->pc_Layout->setCurrentIndex(1);
    w->tab_Text->txt_Original->setPlainText(QStringLiteral("abc"));
    w->pnl_Hash->txt_Verify->setText(expected("abc")[1]);
    w->pnl_Hash->btn_Verify->click();
    QCOMPARE(lastBox().text, QStringLiteral("Valid SHA-1 checksum!"));
  }

  // Copy puts the value alone on the clipboard; Copy all the filled fields,
  // each with CR LF; with every field empty the clipboard keeps its text.
  void copyAndCopyAll() {
    auto w = window();
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText(QStringLiteral("kept"));
    showPanel(*w);
    w->pnl_Hash->btn_CopyAll->click();
    QCOMPARE(clipboard->text(), QStringLiteral("kept"));
    w->pnl_Hash->txt_SHA1->setText(QStringLiteral("AB12"));
    w->pnl_Hash->txt_SHA512->setText(QStringLiteral("CD34"));
    w->pnl_Hash->btn_CopyAll->click();
    QCOMPARE(clipboard->text(), QStringLiteral("AB12\r\nCD34\r\n"));
    w->pnl_Hash->btn_Copy[4]->click();
    QCOMPARE(clipboard->text(), QStringLiteral("CD34"));
    QCOMPARE(w->pnl_Hash->txt_SHA512->selectedText(), QStringLiteral("CD34"));
    w->pnl_Hash->Button6->click();
    QVERIFY(allEmpty(*w));
  }

  // A file of several engine steps: the wait dialog shows the stem with the
  // percentage as it goes, ending at 100%.
  void waitDialogShowsPercentage() {
    auto w = window();
    const QByteArray data(3 * 1024 * 1024 + 7, 'q');
    const QString big = write(QStringLiteral("big.bin"), data);
    list(*w, {big});
    showPanel(*w);
    select(*w, big);
    QStringList texts;
    Tfrm_Generate::setOnText([&](const QString& t) { texts << t; });
    w->pnl_Hash->btn_Generate->click();
    QVERIFY(!texts.isEmpty());
    QCOMPARE(texts.last(), QStringLiteral("Computing checksum... 100%"));
    QCOMPARE(w->pnl_Hash->fields(), expected(data));
    texts.clear();
    w->pnl_Hash->btn_Refresh[3]->click();
    QCOMPARE(texts.last(), QStringLiteral("Computing SHA-384 checksum... 100%"));
    QVERIFY(frm_Generate == nullptr);
  }

  // Cancel in the wait dialog, pressed while a large file is read (or Esc):
  // the run ends without a message, and the fields and the verify controls
  // are as they were before it ("Refresh all" included, which empties them
  // before it runs).
  void cancelLeavesTheFieldsAsTheyWere_data() {
    QTest::addColumn<bool>("byEsc");
    QTest::addColumn<bool>("all");
    QTest::newRow("Refresh, Cancel") << false << false;
    QTest::newRow("Refresh, Esc") << true << false;
    QTest::newRow("Refresh all, Cancel") << false << true;
  }
  void cancelLeavesTheFieldsAsTheyWere() {
    QFETCH(bool, byEsc);
    QFETCH(bool, all);
    auto w = window();
    const QString big = env_->file(QStringLiteral("sparse.bin"));
    {
      QFile f(big);
      QVERIFY(f.open(QIODevice::WriteOnly));
      QVERIFY(f.resize(qint64{256} << 20));  // costs no disk
    }
    list(*w, {big});
    showPanel(*w);
    select(*w, big);
    fillAll(*w, QStringLiteral("BEFORE"));
    w->pnl_Hash->txt_SHA256->setText(QStringLiteral("OTHER"));
    const ChecksumFields before = w->pnl_Hash->fields();
    w->pnl_Hash->txt_Verify->setEnabled(false);
    bool pressed = false;
    QString caption;
    Tfrm_Generate::setOnText([&](const QString&) {
      if (pressed) return;
      pressed = true;
      QVERIFY(frm_Generate && frm_Generate->btn_Cancel);
      caption = frm_Generate->btn_Cancel->text();
      if (byEsc)
        QTest::keyClick(frm_Generate, Qt::Key_Escape);
      else
        frm_Generate->btn_Cancel->click();
    });
    (all ? w->pnl_Hash->btn_Generate : w->pnl_Hash->btn_Refresh[2])->click();
    QVERIFY(pressed);
    QCOMPARE(caption, QStringLiteral("Cancel"));
    QVERIFY(frm_Generate == nullptr);
    QVERIFY2(MessageBox::history().empty(), qPrintable(lastBox().text));
    QCOMPARE(w->pnl_Hash->fields(), before);
    QVERIFY(!w->pnl_Hash->txt_Verify->isEnabled());
    // The next run is whole again.
    Tfrm_Generate::setOnText(nullptr);
    w->pnl_Hash->btn_Refresh[0]->click();
    QCOMPARE(
        w->pnl_Hash->txt_MD5->text(),
        QString::fromLatin1(QCryptographicHash::hash(QByteArray(qsizetype{256} << 20, '\0'), QCryptographicHash::Md5)
                                .toHex()
                                .toUpper()));
  }

  // --- export ------------------------------------------------------------

  // The options come from the settings file and go back at every close,
  // Cancel included; with none chosen Save warns and the dialog stays; a
  // cancelled save dialog closes it without a file or a message.
  void exportOptionsAndCancel() {
    QDir().mkpath(settingsFolder());
    {
      QFile f(settingsFile());
      f.open(QIODevice::WriteOnly);
      f.write("[Settings]\r\nName=0\r\nSHA512=1\r\nOther=keep\r\n");
    }
    auto w = window();
    list(*w, {write(QStringLiteral("a.txt"), "abc")});
    bool checked = false;
    QTimer::singleShot(0, [&] {
      Tfrm_Export* d = frm_Export;
      QVERIFY(d);
      QVERIFY(!d->chk_Name->isChecked());
      QVERIFY(d->chk_Path->isChecked());
      QVERIFY(d->chk_Hash->isChecked());
      QVERIFY(d->chk_MD5->isChecked());
      QVERIFY(!d->chk_SHA256->isChecked());
      QVERIFY(d->chk_SHA512->isChecked());
      for (QCheckBox* box : {d->chk_Path, d->chk_MD5, d->chk_SHA512}) box->setChecked(false);
      d->btn_Save->click();  // "Include hash name" alone does not count
      QCOMPARE(lastBox().text, QStringLiteral("Please select at least one option!"));
      QVERIFY(d->isVisible());
      QCOMPARE(FileDialog::callCount(), 0);
      d->chk_SHA1->setChecked(true);
      d->btn_Cancel->click();
      checked = true;
    });
    w->GenerateandExport1Click();
    QVERIFY(checked);
    QCOMPARE(MessageBox::history().size(), size_t(1));
    QFile f(settingsFile());
    f.open(QIODevice::ReadOnly);
    const QByteArray ini = f.readAll();
    for (const char* line :
         {"Name=0", "Path=0", "Hash=1", "MD5=0", "SHA1=1", "SHA256=0", "SHA384=0", "SHA512=0", "Other=keep"})
      QVERIFY2(ini.contains(line), line);

    // The save dialog cancelled: closed, nothing written, nothing said.
    FileDialog::setNextFileName(QString());
    QTimer::singleShot(0, [&] { frm_Export->btn_Save->click(); });
    w->GenerateandExport1Click();
    QVERIFY(frm_Export == nullptr);
    QCOMPARE(FileDialog::callCount(), 1);
    QCOMPARE(MessageBox::history().size(), size_t(1));
  }

  // The whole run: rows in the list's order (a file, a folder, a vanished
  // path), ".txt" added to a bare name, the text as the export writer makes
  // it, the stems in the wait dialog, and the success message.
  void exportSavesTheListInOrder() {
    auto w = window();
    const QString a = write(QStringLiteral("a.txt"), "abc");
    write(QStringLiteral("tree/b.bin"), QByteArray(600000, 'b'));
    write(QStringLiteral("tree/deep/c.txt"), "");
    const QString gone = write(QStringLiteral("gone.txt"), "x");
    list(*w, {a, env_->file(QStringLiteral("tree")), gone});
    QFile::remove(gone);
    ExportOptions chosen;
    chosen.digests = {false, true, true, false, false};
    QStringList texts;
    Tfrm_Generate::setOnText([&](const QString& t) { texts << t; });
    FileDialog::setNextFileName(env_->file(QStringLiteral("out/sums")));
    QDir().mkpath(env_->file(QStringLiteral("out")));
    QTimer::singleShot(0, [&] {
      frm_Export->chk_MD5->setChecked(false);
      frm_Export->chk_SHA1->setChecked(true);
      frm_Export->chk_SHA256->setChecked(true);
      frm_Export->btn_Save->click();
    });
    w->GenerateandExport1Click();
    QCOMPARE(lastBox().text, QStringLiteral("File has been saved successfully."));
    QCOMPARE(lastBox().title, QStringLiteral("Information"));
    QFile out(env_->file(QStringLiteral("out/sums.txt")));
    QVERIFY(out.open(QIODevice::ReadOnly));
    std::vector<QByteArray> rows;
    for (int r = 0; r < w->fileModel()->count(); ++r) rows.push_back(QFile::encodeName(w->fileModel()->row(r).path));
    QCOMPARE(out.readAll(), buildExportText(rows, chosen).text);
    QVERIFY(texts.contains(QStringLiteral("Computing SHA-1 checksum... 100%")));
  }

  // A failing file (here a path beyond what the engine takes) is reported
  // instead of the success message, its block cut after its path and ended
  // by its empty line, and the run goes on; the file is written all the same.
  void exportFailingFileInTheMiddle() {
    auto w = window();
    const QString a = write(QStringLiteral("a.txt"), "abc");
    QString deep = env_->file(QStringLiteral("deep"));
    while (QFile::encodeName(deep).size() < 1100) deep += u'/' + QString(200, u'd');
    const QString far = deep + QStringLiteral("/far.txt");
    QVERIFY(QDir().mkpath(deep));
    QFile f(far);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    const QString b = write(QStringLiteral("b.txt"), "def");
    list(*w, {a, env_->file(QStringLiteral("deep")), b});
    w->fileModel()->sort(SortColumn::Path, false);
    const QString target = env_->file(QStringLiteral("sums.txt"));
    FileDialog::setNextFileName(target);
    QTimer::singleShot(0, [&] { frm_Export->btn_Save->click(); });
    w->GenerateandExport1Click();
    QCOMPARE(lastBox().title, QStringLiteral("Error"));
    std::vector<QByteArray> rows;  // folders first, then by path
    for (int r = 0; r < w->fileModel()->count(); ++r) rows.push_back(QFile::encodeName(w->fileModel()->row(r).path));
    const ExportText reference = buildExportText(rows, ExportOptions{});
    QCOMPARE(lastBox().text, reference.lastError);
    QVERIFY(!reference.lastError.isEmpty());
    QFile out(target);
    QVERIFY(out.open(QIODevice::ReadOnly));
    const QByteArray text = out.readAll();
    QCOMPARE(text, reference.text);
    QVERIFY(text.startsWith("far.txt\r\n" + QFile::encodeName(far) + "\r\n\r\na.txt\r\n"));
    QVERIFY(
        text.endsWith("b.txt\r\n" + QFile::encodeName(b) + "\r\nMD5: " + expected("def")[0].toLatin1() + "\r\n\r\n"));
  }

  // Saved into a listed folder, over an older export: the export lists
  // neither its own file nor its hidden file while it is written.
  void exportIntoAListedFolderNeverListsItself() {
    auto w = window();
    write(QStringLiteral("tree/a.txt"), "abc");
    write(QStringLiteral("tree/b.txt"), "def");
    const QString target = write(QStringLiteral("tree/sums.txt"), "an older export\r\n");
    list(*w, {env_->file(QStringLiteral("tree"))});
    std::vector<QByteArray> others{QFile::encodeName(env_->file(QStringLiteral("tree/a.txt"))),
                                   QFile::encodeName(env_->file(QStringLiteral("tree/b.txt")))};
    for (int round = 0; round < 2; ++round) {
      FileDialog::setNextFileName(target);
      QTimer::singleShot(0, [&] { frm_Export->btn_Save->click(); });
      w->GenerateandExport1Click();
      QCOMPARE(lastBox().text, QStringLiteral("File has been saved successfully."));
      QFile out(target);
      QVERIFY(out.open(QIODevice::ReadOnly));
      const QByteArray text = out.readAll();
      QCOMPARE(text.count("\r\n\r\n"), 2);
      QVERIFY(!text.contains("sums.txt"));
      QVERIFY(text == buildExportText(others, ExportOptions{}).text ||
              text == buildExportText({others[1], others[0]}, ExportOptions{}).text);
    }
  }

  void exportUnableToSave() {
    auto w = window();
    list(*w, {write(QStringLiteral("a.txt"), "abc")});
    FileDialog::setNextFileName(env_->file(QStringLiteral("no/such/folder/sums.txt")));
    QTimer::singleShot(0, [&] { frm_Export->btn_Save->click(); });
    w->GenerateandExport1Click();
    QCOMPARE(lastBox().text, QStringLiteral("Unable to save file!"));
    QCOMPARE(lastBox().title, QStringLiteral("Error"));
  }
};

QTEST_MAIN(ChecksumPanelTest)
#include "checksum_panel_test.moc"
