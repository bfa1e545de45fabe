// The Text tab in the main window, offscreen: the two flows with their checks
// and messages, the wait dialog and its percentage, the panes after success
// and failure, the algorithm in effect, F7/F8 from the Settings tab, pasted
// cipher text, and halvane-cli giving the window's cipher text.
#include "app_paths.h"
#include "main_window.h"
#include "message_box.h"
#include "process_text_dialog.h"
#include "settings_tab.h"
#include "text_crypt.h"
#include "text_tab.h"
#include "window_test_env.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace halvane;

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
    const QString text = QStringLiteral("  first line é\n\nthird line 漢字 😀  ");
    w->tab_Text->txt_Original->setPlainText(text);
    w->btn_EncryptTextClick();
    QVERIFY(MessageBox::history().empty());
    QVERIFY(w->str_TextError.isEmpty());
    QCOMPARE(w->tab_Text->txt_Encrypted->toPlainText(), cipherText(text, QStringLiteral("päss word")));
    QCOMPARE(w->tab_Text->txt_Original->toPlainText(), text);

    w->tab_Text->txt_Original->clear();
    w->txt_Confirm->setText(QStringLiteral("ignored when decrypting"));
    w->btn_DecryptTextClick();
    QVERIFY(MessageBox::history().empty());
    QCOMPARE(w->tab_Text->txt_Original->toPlainText(), text);
    QCOMPARE(w->tab_Text->txt_Original->document()->blockCount(), 3);
  }

  void checksComeInTheirOrder_data() {
    QTest::addColumn<bool>("encrypt");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("confirm");
    QTest::addColumn<QString>("message");
    QTest::newRow("empty text, empty password") << true << QString() << QString() << QString()
                                                << QStringLiteral("Please enter a text to encrypt!");
    QTest::newRow("blanks only") << true << QStringLiteral(" \n\t ") << QStringLiteral("pw") << QStringLiteral("pw")
                                 << QStringLiteral("Please enter a text to encrypt!");
    QTest::newRow("no password") << true << QStringLiteral("x") << QStringLiteral("  ") << QString()
                                 << QStringLiteral("Please enter a password!");
    QTest::newRow("mismatch") << true << QStringLiteral("x") << QStringLiteral("pw") << QStringLiteral("px")
                              << QStringLiteral("Password and confirm password does not match.");
    QTest::newRow("nothing to decrypt") << false << QStringLiteral("\n") << QStringLiteral("pw") << QString()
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
    QCOMPARE(w->str_TextError, QStringLiteral("Wrong password."));
    QVERIFY(frm_ProcessText == nullptr);
    QCOMPARE(w->tab_Text->txt_Original->toPlainText(), QStringLiteral("left as it was"));
  }

  // Cipher text pasted with a line end, wrapped, or with blanks decrypts.
  void pastedCipherTextDecrypts_data() {
    QTest::addColumn<QString>("pasted");
    const QString hex = cipherText(QStringLiteral("pasted text, long enough to wrap over sixty-four hex digits"),
                                   QStringLiteral("pw"));
    QString wrapped;
    for (qsizetype i = 0; i < hex.size(); i += 64) wrapped += hex.mid(i, 64) + u'\n';
    QTest::newRow("trailing CR LF") << hex + QStringLiteral("\r\n");
    QTest::newRow("wrapped at 64") << wrapped;
    QTest::newRow("blanks around") << QStringLiteral("   ") + hex + QStringLiteral(" \t ");
  }
  void pastedCipherTextDecrypts() {
    QFETCH(QString, pasted);
    auto w = window();
    passwords(*w, QStringLiteral("pw"), QString());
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
    passwords(*w, QStringLiteral("pw"), QStringLiteral("pw"));
    w->tab_Text->txt_Original->setPlainText(QStringLiteral("blowfish"));
    w->btn_EncryptTextClick();
    QCOMPARE(w->tab_Text->txt_Encrypted->toPlainText(), cipherText(QStringLiteral("blowfish"), QStringLiteral("pw"), 1));
  }

  // With age chosen (Format=1, shown in the Settings tab) the text becomes
  // age's armor, and decrypts back; a changed armor is "Unsupported
  // algorithm." and leaves the left pane as it was.
  void ageFormatWritesTheArmor() {
    auto w = window("[Settings]\nFormat=1\n");
    QCOMPARE(w->TabSheet1->cb_Format->currentIndex(), 1);
    passwords(*w, QStringLiteral("pw"), QStringLiteral("pw"));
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
    passwords(*w, QStringLiteral("pw"), QStringLiteral("pw"));
    w->tab_Text->txt_Original->setPlainText(QStringLiteral("by menu"));
    w->pc_Layout->setCurrentIndex(2);
    QCOMPARE(w->EncryptText1->text(), QStringLiteral("Encrypt text"));
    w->EncryptText1->trigger();
    QCOMPARE(w->tab_Text->txt_Encrypted->toPlainText(), cipherText(QStringLiteral("by menu"), QStringLiteral("pw")));
    w->tab_Text->txt_Original->clear();
    w->DecryptText1->trigger();
    QCOMPARE(w->tab_Text->txt_Original->toPlainText(), QStringLiteral("by menu"));
    w->pc_Layout->setCurrentIndex(0);
    QCOMPARE(w->EncryptText1->text(), QStringLiteral("Encrypt files"));
  }

  // The wait dialog: no close box, its captions, the percentage advancing
  // with the engine, and gone (with its reference) when the flow goes on.
  void waitDialogShowsThePercentage() {
    auto w = window();
    passwords(*w, QStringLiteral("pw"), QStringLiteral("pw"));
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
    QVERIFY(percents.size() >= 10);
    QCOMPARE(percents.back(), 100);
    QVERIFY(std::is_sorted(percents.begin(), percents.end()));
    QCOMPARE(texts.back(), QStringLiteral("Encrypting text... 100%"));
    QCOMPARE(title, QStringLiteral("Encrypting..."));
    QVERIFY(!(flags & Qt::WindowCloseButtonHint));
    QVERIFY(frm_ProcessText == nullptr);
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
    cli.start(QStringLiteral(HALVANE_CLI), {QStringLiteral("encrypt-text"), QStringLiteral("--password-file"), pw.fileName()});
    cli.write(paneToText(text).toUtf8());
    cli.closeWriteChannel();
    QVERIFY(cli.waitForFinished(30000));
    QCOMPARE(cli.exitCode(), 0);
    QCOMPARE(QString::fromUtf8(cli.readAllStandardOutput()), w->tab_Text->txt_Encrypted->toPlainText() + u'\n');
  }
};

QTEST_MAIN(TextTabTest)
#include "text_tab_test.moc"
