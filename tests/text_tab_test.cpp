// The Text tab in the main window, offscreen: the two flows with their checks
// and messages, the wait dialog and its percentage, the panes after success
// and failure, the algorithm in effect, F7/F8 from the Settings tab, pasted
// cipher text, and halvane-cli giving the window's cipher text.
#include "app/text_tab.h"

#include "app/glass_button.h"
#include "app/main_window.h"
#include "app/settings_tab.h"
#include "core/app_paths.h"
#include "support/window_test_env.h"
#include "text/process_text_dialog.h"
#include "text/text_crypt.h"
#include "text/text_pane.h"
#include "widgets/message_box.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>

using namespace halvane;
using halvane::test::kStrongPassword;

class TextTabTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<WindowTestEnv> env_;

  std::unique_ptr<Tfrm_Main> window(const QByteArray& ini = {}) {
    if (!ini.isEmpty()) {
      QDir().mkpath(settingsFolder());
      QFile f(settingsFile());
      f.open(QIODevice::WriteOnly);
      f.write(ini);
    }
    auto w = std::make_unique<Tfrm_Main>(std::make_unique<MemorySecretStore>());
    w->pc_Layout->setCurrentIndex(1);
    return w;
  }
  static void passwords(Tfrm_Main& w, const QString& password, const QString& confirm) {
    w.txt_PWD->setText(password);
    w.txt_Confirm->setText(confirm);
  }
  static QString lastMessage() { return MessageBox::history().empty() ? QString() : MessageBox::history().back().text; }
  // The cipher text of `text` as the window makes it, without a window.
  static QString cipherText(const QString& paneText, const QString& password, int algorithm = 0) {
    ThvCipher cipher;
    return runText(cipher, TextDirection::Encrypt, algorithm, paneToText(paneText), password).output;
  }

 private slots:
  void init() {
    env_ = std::make_unique<WindowTestEnv>();
    Tfrm_ProcessText::setOnProgress(nullptr);
  }

  // Encrypt several lines, then decrypt them back into an emptied left pane:
  // the cipher text uses CR LF between the lines; the source pane stays.
  void roundTripThroughBothPanes() {
    auto w = window();
    passwords(*w, QStringLiteral("päss word"), QStringLiteral("päss word"));
    // A no-break space is kept as it is, not made a blank.
    const QString text = QStringLiteral("  first line é\n\nthird line 漢字 😀 \u00A0 ");
    w->tab_Text->txt_Original->setPlainText(text);
    w->btn_EncryptTextClick();
    QVERIFY(MessageBox::history().empty());
    QVERIFY(w->tab_Text->str_TextError.isEmpty());
    QCOMPARE(w->tab_Text->txt_Encrypted->toPlainText(), cipherText(text, QStringLiteral("päss word")));
    QCOMPARE(w->tab_Text->txt_Original->text(), text);

    w->tab_Text->txt_Original->clear();
    w->txt_Confirm->setText(QStringLiteral("ignored when decrypting"));
    w->btn_DecryptTextClick();
    QVERIFY(MessageBox::history().empty());
    QCOMPARE(w->tab_Text->txt_Original->text(), text);
    QCOMPARE(w->tab_Text->txt_Original->document()->blockCount(), 3);
  }

  void checksComeInTheirOrder_data() {
    QTest::addColumn<bool>("encrypt");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("confirm");
    QTest::addColumn<QString>("message");
    QTest::newRow("empty text, empty password")
        << true << QString() << QString() << QString() << QStringLiteral("Please enter a text to encrypt!");
    QTest::newRow("blanks only") << true << QStringLiteral(" \n\t ") << kStrongPassword << kStrongPassword
                                 << QStringLiteral("Please enter a text to encrypt!");
    QTest::newRow("no password") << true << QStringLiteral("x") << QStringLiteral("  ") << QString()
                                 << QStringLiteral("Please enter a password!");
    QTest::newRow("mismatch") << true << QStringLiteral("x") << kStrongPassword << QStringLiteral("px")
                              << QStringLiteral("Password and confirm password does not match.");
    QTest::newRow("nothing to decrypt") << false << QStringLiteral("\n") << kStrongPassword << QString()
                                        << QStringLiteral("Please enter a text to decrypt!");
  }
  void checksComeInTheirOrder() {
    QFETCH(bool, encrypt);
    QFETCH(QString, text);
    QFETCH(QString, password);
    QFETCH(QString, confirm);
    QFETCH(QString, message);
    auto w = window();
    passwords(*w, password, confirm);
    (encrypt ? w->tab_Text->txt_Original : w->tab_Text->txt_Encrypted)->setPlainText(text);
    (encrypt ? w->tab_Text->txt_Encrypted : w->tab_Text->txt_Original)->setPlainText(QStringLiteral("kept"));
    bool ran = false;
    Tfrm_ProcessText::setOnProgress([&](Tfrm_ProcessText&, int) { ran = true; });
    encrypt ? w->btn_EncryptTextClick() : w->btn_DecryptTextClick();
    QCOMPARE(MessageBox::history().size(), size_t{1});
    QCOMPARE(lastMessage(), message);
    QCOMPARE(MessageBox::history().back().title, QStringLiteral("Warning"));
    QVERIFY(!ran);
    QCOMPARE((encrypt ? w->tab_Text->txt_Encrypted : w->tab_Text->txt_Original)->toPlainText(), QStringLiteral("kept"));
  }

  // A failure is shown as an error after the dialog has gone; the target pane
  // keeps what it had.
  void wrongPasswordLeavesTheLeftPane() {
    auto w = window();
    passwords(*w, QStringLiteral("not the password"), QString());
    w->tab_Text->txt_Encrypted->setPlainText(cipherText(QStringLiteral("secret"), QStringLiteral("right")));
    w->tab_Text->txt_Original->setPlainText(QStringLiteral("left as it was"));
    w->btn_DecryptTextClick();
    QCOMPARE(lastMessage(), QStringLiteral("Wrong password."));
    QCOMPARE(MessageBox::history().back().title, QStringLiteral("Error"));
    QCOMPARE(MessageBox::history().back().icon, QMessageBox::Critical);
    QCOMPARE(w->tab_Text->str_TextError, QStringLiteral("Wrong password."));
    QVERIFY(frm_ProcessText == nullptr);
    QCOMPARE(w->tab_Text->txt_Original->toPlainText(), QStringLiteral("left as it was"));
  }

  // Cipher text pasted with a line end, wrapped, or with blanks decrypts.
  void pastedCipherTextDecrypts_data() {
    QTest::addColumn<QString>("pasted");
    const QString hex =
        cipherText(QStringLiteral("pasted text, long enough to wrap over sixty-four hex digits"), kStrongPassword);
    QString wrapped;
    for (qsizetype i = 0; i < hex.size(); i += 64) wrapped += hex.mid(i, 64) + u'\n';
    QTest::newRow("trailing CR LF") << hex + QStringLiteral("\r\n");
    QTest::newRow("wrapped at 64") << wrapped;
    QTest::newRow("blanks around") << QStringLiteral("   ") + hex + QStringLiteral(" \t ");
  }
  void pastedCipherTextDecrypts() {
    QFETCH(QString, pasted);
    auto w = window();
    passwords(*w, kStrongPassword, QString());
    w->tab_Text->txt_Encrypted->setPlainText(pasted);
    w->btn_DecryptTextClick();
    QVERIFY2(MessageBox::history().empty(), qPrintable(lastMessage()));
    QCOMPARE(w->tab_Text->txt_Original->toPlainText(),
             QStringLiteral("pasted text, long enough to wrap over sixty-four hex digits"));
  }

  // The algorithm is the loaded one, not the combo box's new choice.
  void theLoadedAlgorithmIsUsed() {
    auto w = window("[Settings]\nAlgorithm=1\n");
    w->TabSheet1->cb_Algorithm->setCurrentIndex(0);
    passwords(*w, kStrongPassword, kStrongPassword);
    w->tab_Text->txt_Original->setPlainText(QStringLiteral("blowfish"));
    w->btn_EncryptTextClick();
    QCOMPARE(w->tab_Text->txt_Encrypted->toPlainText(), cipherText(QStringLiteral("blowfish"), kStrongPassword, 1));
  }

  // With age chosen (Format=1, shown in the Settings tab) the text becomes
  // age's armor, and decrypts back; a changed armor is "Unsupported
  // algorithm." and leaves the left pane as it was.
  void ageFormatWritesTheArmor() {
    auto w = window("[Settings]\nFormat=1\n");
    QCOMPARE(w->TabSheet1->cb_Format->currentIndex(), 1);
    passwords(*w, kStrongPassword, kStrongPassword);
    const QString text = QStringLiteral("first line \u00e9\nsecond line");
    w->tab_Text->txt_Original->setPlainText(text);
    w->btn_EncryptTextClick();
    QVERIFY(MessageBox::history().empty());
    const QString armor = w->tab_Text->txt_Encrypted->toPlainText();
    QVERIFY(armor.startsWith(QStringLiteral("-----BEGIN AGE ENCRYPTED FILE-----\n")));
    QVERIFY(armor.trimmed().endsWith(QStringLiteral("-----END AGE ENCRYPTED FILE-----")));
    w->tab_Text->txt_Original->clear();
    w->btn_DecryptTextClick();
    QVERIFY(MessageBox::history().empty());
    QCOMPARE(w->tab_Text->txt_Original->toPlainText(), text);

    QString changed = armor;
    const qsizetype at = armor.indexOf(u'\n') + 5;  // inside the first line of base64
    changed[at] = changed[at] == u'A' ? u'B' : u'A';
    w->tab_Text->txt_Encrypted->setPlainText(changed);
    w->btn_DecryptTextClick();
    QCOMPARE(MessageBox::history().back().text, QStringLiteral("Unsupported algorithm."));
    QCOMPARE(w->tab_Text->txt_Original->toPlainText(), text);
  }

  // F7 and F8 run the text flows while the Text tab shows, and still do with
  // the Settings tab shown after it; after the Files tab they are the batch's.
  void fileMenuFollowsTheTabShown() {
    auto w = window();
    passwords(*w, kStrongPassword, kStrongPassword);
    w->tab_Text->txt_Original->setPlainText(QStringLiteral("by menu"));
    w->pc_Layout->setCurrentIndex(2);
    QCOMPARE(w->EncryptText1->text().remove(u'&'), QStringLiteral("Encrypt text"));
    w->EncryptText1->trigger();
    QCOMPARE(w->tab_Text->txt_Encrypted->toPlainText(), cipherText(QStringLiteral("by menu"), kStrongPassword));
    w->tab_Text->txt_Original->clear();
    w->DecryptText1->trigger();
    QCOMPARE(w->tab_Text->txt_Original->toPlainText(), QStringLiteral("by menu"));
    w->pc_Layout->setCurrentIndex(0);
    QCOMPARE(w->EncryptText1->text().remove(u'&'), QStringLiteral("Encrypt files"));
  }

  // The wait dialog: no close box, its captions, the percentage advancing
  // with the engine, and gone (with its reference) when the flow goes on.
  void waitDialogShowsThePercentage() {
    auto w = window();
    passwords(*w, kStrongPassword, kStrongPassword);
    w->tab_Text->txt_Original->setPlainText(QString(3 * 1024 * 1024, u'x'));
    QList<int> percents;
    QStringList texts;
    Qt::WindowFlags flags;
    QString title;
    Tfrm_ProcessText::setOnProgress([&](Tfrm_ProcessText& d, int p) {
      percents << p;
      texts << d.pnl_Main->text();
      flags = d.windowFlags();
      title = d.windowTitle();
      QVERIFY(frm_ProcessText == &d);
    });
    w->btn_EncryptTextClick();
    // The window shows the newest percentage when it comes to it: how many
    // it shows depends on the machine.
    QVERIFY(!percents.isEmpty());
    QCOMPARE(percents.back(), 100);
    QVERIFY(std::is_sorted(percents.begin(), percents.end()));
    QCOMPARE(texts.back(), QStringLiteral("Encrypting text... 100%"));
    QCOMPARE(title, QStringLiteral("Encrypting..."));
    QVERIFY(!(flags & Qt::WindowCloseButtonHint));
    QVERIFY(frm_ProcessText == nullptr);
  }

  // A text of 4 MB: the window keeps answering while it is encrypted and
  // shown (a timer keeps ticking), the one line of cipher text is shown in
  // rows, and copying, select all and decrypting give it whole. The times go
  // to the log, for the record only.
  void aLargeTextKeepsTheWindowAnswering() {
    auto w = window();
    w->resize(900, 600);
    w->show();
    passwords(*w, kStrongPassword, kStrongPassword);
    QString text;
    text.reserve(4 << 20);
    for (int i = 0; text.size() < (4 << 20); ++i)
      text += QStringLiteral("line %1 of a large text, some words\n").arg(i);
    w->tab_Text->txt_Original->setText(text);
    int ticks = 0;
    QTimer ticker;
    ticker.setInterval(5);
    connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
    ticker.start();
    QElapsedTimer clock;
    clock.start();
    w->btn_EncryptTextClick();
    const qint64 encryptMs = clock.elapsed();
    QVERIFY2(MessageBox::history().empty(), qPrintable(lastMessage()));
    QVERIFY(ticks > 0);
    TextPane* pane = w->tab_Text->txt_Encrypted;
    const QString hex = cipherText(text, kStrongPassword);
    QCOMPARE(pane->text().size(), hex.size());
    QVERIFY(pane->text() == hex);
    // Shown in rows, none of which is long.
    QVERIFY(pane->document()->blockCount() > 100);
    for (QTextBlock b = pane->document()->firstBlock(); b.isValid(); b = b.next()) QVERIFY(b.length() <= kLongLine + 1);
    clock.restart();
    QTest::qWait(50);  // the first painting of the rows
    const qint64 paintMs = clock.elapsed();

    QClipboard* clipboard = QGuiApplication::clipboard();
    w->tab_Text->btn_CopyText2->click();
    QVERIFY(clipboard->text() == hex);
    clipboard->clear();
    pane->selectAll();  // what Edit, "Select all" does on the pane that has the focus
    pane->copy();
    QVERIFY(clipboard->text() == hex);
    QVERIFY(pane->selectedText() == hex);

    w->tab_Text->txt_Original->clear();
    ticks = 0;
    clock.restart();
    w->btn_DecryptTextClick();
    const qint64 decryptMs = clock.elapsed();
    QVERIFY2(MessageBox::history().empty(), qPrintable(lastMessage()));
    QVERIFY(ticks > 0);
    QVERIFY(w->tab_Text->txt_Original->text() == text);
    qInfo("4 MB text: encrypted and shown in %lld ms, first painting %lld ms, decrypted and shown in %lld ms",
          static_cast<long long>(encryptMs), static_cast<long long>(paintMs), static_cast<long long>(decryptMs));
  }

  // Cancel (or Esc) in the wait dialog while a large text is worked on, in
  // either direction: no message, both panes as they were.
  void cancelLeavesThePanesAsTheyWere_data() {
    QTest::addColumn<bool>("encrypt");
    QTest::addColumn<bool>("byEsc");
    QTest::newRow("encrypt, Cancel") << true << false;
    QTest::newRow("encrypt, Esc") << true << true;
    QTest::newRow("decrypt, Cancel") << false << false;
  }
  void cancelLeavesThePanesAsTheyWere() {
    QFETCH(bool, encrypt);
    QFETCH(bool, byEsc);
    auto w = window();
    passwords(*w, kStrongPassword, kStrongPassword);
    const QString plain(3 << 20, u'c');
    const QString source = encrypt ? plain : cipherText(plain, kStrongPassword);
    (encrypt ? w->tab_Text->txt_Original : w->tab_Text->txt_Encrypted)->setText(source);
    TextPane* target = encrypt ? w->tab_Text->txt_Encrypted : w->tab_Text->txt_Original;
    target->setPlainText(QStringLiteral("kept as it was"));
    bool pressed = false;
    QString caption;
    Tfrm_ProcessText::setOnProgress([&](Tfrm_ProcessText& d, int) {
      if (pressed) return;
      pressed = true;
      QVERIFY(d.btn_Cancel);
      caption = d.btn_Cancel->text();
      if (byEsc)
        QTest::keyClick(&d, Qt::Key_Escape);
      else
        d.btn_Cancel->click();
    });
    encrypt ? w->btn_EncryptTextClick() : w->btn_DecryptTextClick();
    QVERIFY(pressed);
    QCOMPARE(caption, QStringLiteral("Cancel"));
    QVERIFY2(MessageBox::history().empty(), qPrintable(lastMessage()));
    QVERIFY(w->tab_Text->str_TextError.isEmpty());
    QVERIFY(frm_ProcessText == nullptr);
    QCOMPARE(target->toPlainText(), QStringLiteral("kept as it was"));
    QVERIFY((encrypt ? w->tab_Text->txt_Original : w->tab_Text->txt_Encrypted)->text() == source);
  }

  // A long line pasted is shown in rows and given back whole; a line break
  // typed into it is a real one.
  void aPastedLongLineIsShownInRows() {
    auto w = window();
    const QString hex = cipherText(QString(3000, u'p'), kStrongPassword);
    QGuiApplication::clipboard()->setText(QStringLiteral("before ") + hex + QStringLiteral("\r\nafter"));
    TextPane* pane = w->tab_Text->txt_Encrypted;
    pane->setPlainText(QStringLiteral("[]"));
    QTextCursor at = pane->textCursor();
    at.setPosition(1);
    pane->setTextCursor(at);
    w->tab_Text->btn_Paste3->click();
    const QString whole = QStringLiteral("[before ") + hex + QStringLiteral("\nafter]");
    QVERIFY(pane->text() == whole);
    QVERIFY(pane->document()->blockCount() > 3);
    w->tab_Text->btn_CopyText2->click();
    QVERIFY(QGuiApplication::clipboard()->text() == QString(whole).replace(u'\n', QStringLiteral("\r\n")));
    QTextCursor inRow(pane->document()->findBlockByNumber(1));
    pane->setTextCursor(inRow);
    QTest::keyClick(pane, Qt::Key_Return);
    QCOMPARE(pane->text().count(u'\n'), 2);
  }

  // halvane-cli encrypt-text gives the window's cipher text for the same
  // text, password and algorithm (lines ending in CR LF, as the window joins them).
  void theCommandLineAgrees() {
    auto w = window();
    passwords(*w, QStringLiteral("pässwörd"), QStringLiteral("pässwörd"));
    const QString text = QStringLiteral("Zwei Zeilen\nmit Umlauten: äöü");
    w->tab_Text->txt_Original->setPlainText(text);
    w->btn_EncryptTextClick();
    QTemporaryDir dir;
    QFile pw(dir.filePath(QStringLiteral("pw")));
    QVERIFY(pw.open(QIODevice::WriteOnly));
    pw.write(QStringLiteral("pässwörd\n").toUtf8());
    pw.close();
    QProcess cli;
    cli.start(QStringLiteral(HALVANE_CLI),
              {QStringLiteral("encrypt-text"), QStringLiteral("--password-file"), pw.fileName()});
    cli.write(paneToText(text).toUtf8());
    cli.closeWriteChannel();
    QVERIFY(cli.waitForFinished(30000));
    QCOMPARE(cli.exitCode(), 0);
    QCOMPARE(QString::fromUtf8(cli.readAllStandardOutput()), w->tab_Text->txt_Encrypted->toPlainText() + u'\n');
  }
};

QTEST_MAIN(TextTabTest)
#include "text_tab_test.moc"
