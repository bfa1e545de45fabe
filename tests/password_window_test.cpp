// Passwords in the window: the eye button of the password fields, the Caps
// Lock warning, the strength bar, the question before encrypting with a weak
// password (files and text), and the generator with its clipboard that
// forgets.
#include "app/files_tab.h"
#include "app/main_window.h"
#include "app/text_tab.h"
#include "app/theme.h"
#include "batch/process_dialog.h"
#include "password/generator_dialog.h"
#include "password/password_field.h"
#include "password/password_generator.h"
#include "password/strength_bar.h"
#include "support/contrast.h"
#include "support/modal_window.h"
#include "support/qt_files.h"
#include "support/window_test_env.h"
#include "widgets/message_box.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

using namespace halvane;
using halvane::test::contrastRatio;
using halvane::test::kStrongPassword;
using halvane::test::readAll;

namespace {

const QString kWeak = QStringLiteral("summer2024");
// How long the estimate says it takes to guess kWeak.
const QString kWeakTime = estimateStrength(kWeak).crackTime;
const QString kQuestionStart = QStringLiteral("This password could be guessed in ");

QString accessibleText(QObject* o, QAccessible::Text t) {
  QAccessibleInterface* a = QAccessible::queryAccessibleInterface(o);
  return a ? a->text(t) : QString();
}

// A key as a keyboard sends it: `text` is what it types.
void typeKey(QWidget* w, int key, const QString& text, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
  QApplication::sendEvent(w, &press);
  QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
  QApplication::sendEvent(w, &release);
}

// How often the weak-password question was asked.
int questionsAsked() {
  int n = 0;
  for (const auto& r : MessageBox::history()) n += r.text.startsWith(kQuestionStart) ? 1 : 0;
  return n;
}

}  // namespace

class PasswordWindowTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<WindowTestEnv> env_;

  std::unique_ptr<Tfrm_Main> shownWindow() {
    auto w = std::make_unique<Tfrm_Main>(std::make_unique<MemorySecretStore>());
    w->bool_Select = false;
    w->show();
    if (!QTest::qWaitForWindowActive(w.get())) return nullptr;
    return w;
  }

 private slots:
  void initTestCase() {
    ThemeManager::instance().setStyleFilePath(QStringLiteral(HALVANE_SOURCE_DIR "/src/app/resources/Dark.vsf"));
  }
  void init() {
    env_ = std::make_unique<WindowTestEnv>();
    CapsLock::instance().set(std::nullopt);
    setClipboardClearDelay(std::chrono::seconds(30));
    Tfrm_Process::setOnFinished([](Tfrm_Process& d) { d.btn_OK->click(); });
  }
  void cleanup() {
    ThemeManager::instance().activateSystem();
    Tfrm_Process::setOnFinished(nullptr);
    env_.reset();
  }

  // The eye shows and hides the password and the confirmation with it; Tab
  // goes from the password to its confirmation and then to the eye, and Space
  // works it; its name says what it will do.
  void theEyeShowsAndHidesByMouseAndKeyboard() {
    auto w = shownWindow();
    QVERIFY(w);
    RevealButton* eye = w->txt_PWD->revealButton();
    QVERIFY(eye->isVisible());
    QVERIFY(!w->txt_Confirm->revealButton()->isVisible());  // one button serves both
    QCOMPARE(w->txt_PWD->echoMode(), QLineEdit::Password);
    QCOMPARE(accessibleText(eye, QAccessible::Name), QStringLiteral("Show password"));

    QTest::mouseClick(eye, Qt::LeftButton);
    QCOMPARE(w->txt_PWD->echoMode(), QLineEdit::Normal);
    QCOMPARE(w->txt_Confirm->echoMode(), QLineEdit::Normal);
    QCOMPARE(accessibleText(eye, QAccessible::Name), QStringLiteral("Hide password"));
    QVERIFY(QAccessible::queryAccessibleInterface(eye)->state().checked);

    w->txt_PWD->setFocus(Qt::OtherFocusReason);
    QTRY_VERIFY(w->txt_PWD->hasFocus());
    QTest::keyClick(w->txt_PWD, Qt::Key_Tab);
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w->txt_Confirm));
    QTest::keyClick(w->txt_Confirm, Qt::Key_Tab);
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(eye));
    QTest::keyClick(eye, Qt::Key_Space);
    QCOMPARE(w->txt_PWD->echoMode(), QLineEdit::Password);
    QCOMPARE(w->txt_Confirm->echoMode(), QLineEdit::Password);
    QCOMPARE(accessibleText(eye, QAccessible::Name), QStringLiteral("Show password"));
    QTest::keyClick(eye, Qt::Key_Tab);
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w->btn_Generate));
  }

  // A letter typed upper-case without Shift (or lower-case with it) means
  // Caps Lock is on: the warning shows while a password field has the focus,
  // and goes when a letter comes the other way, or the field loses the focus.
  void capsLockWarningComesAndGoes() {
    auto w = shownWindow();
    QVERIFY(w);
    CapsLockWarning* warning = w->lbl_CapsLock;
    QCOMPARE(warning->text(), QStringLiteral("Caps Lock is on"));
    w->txt_PWD->setFocus(Qt::OtherFocusReason);
    QTRY_VERIFY(w->txt_PWD->hasFocus());
    QVERIFY(!warning->isVisible());

    typeKey(w->txt_PWD, Qt::Key_A, QStringLiteral("A"));
    QTRY_VERIFY(warning->isVisible());
    QCOMPARE(accessibleText(warning, QAccessible::Name), QStringLiteral("Caps Lock is on"));
    typeKey(w->txt_PWD, Qt::Key_B, QStringLiteral("B"), Qt::ShiftModifier);  // Shift with it: off
    QTRY_VERIFY(!warning->isVisible());
    typeKey(w->txt_PWD, Qt::Key_C, QStringLiteral("c"), Qt::ShiftModifier);  // Shift, yet lower-case: on
    QTRY_VERIFY(warning->isVisible());
    typeKey(w->txt_PWD, Qt::Key_CapsLock, QString());  // the key turns the known state over
    QTRY_VERIFY(!warning->isVisible());
    typeKey(w->txt_PWD, Qt::Key_1, QStringLiteral("1"));  // says nothing either way
    QVERIFY(!warning->isVisible());
    QCOMPARE(w->txt_PWD->text(), QStringLiteral("ABc1"));

    // Known on, shown in the confirmation too, and only while a field has the focus.
    typeKey(w->txt_PWD, Qt::Key_D, QStringLiteral("D"));
    QTRY_VERIFY(warning->isVisible());
    w->tab_Files->setFocus(Qt::OtherFocusReason);
    w->tab_Files->lw_Files->setFocus(Qt::OtherFocusReason);
    QTRY_VERIFY(!warning->isVisible());
    w->txt_Confirm->setFocus(Qt::OtherFocusReason);
    QTRY_VERIFY(warning->isVisible());
  }

  // The bar's steps, text and accessible value for a weak and a strong
  // password, and for none; the summary and the hints as its tooltip.
  void theStrengthBarSaysHowStrong_data() {
    QTest::addColumn<QString>("password");
    QTest::addColumn<int>("steps");
    QTest::addColumn<QString>("summary");
    QTest::addColumn<bool>("hints");
    QTest::newRow("none") << QString() << 0 << QString() << false;
    // zxcvbn's score 1, in the words of the estimate.
    QTest::newRow("weak") << kWeak << 2 << QStringLiteral("Weak: could be guessed in %1").arg(kWeakTime) << true;
    QTest::newRow("strong") << kStrongPassword << 5 << QStringLiteral("Very strong") << false;
  }
  void theStrengthBarSaysHowStrong() {
    QFETCH(QString, password);
    QFETCH(int, steps);
    QFETCH(QString, summary);
    QFETCH(bool, hints);
    auto w = shownWindow();
    QVERIFY(w);
    QTest::keyClicks(w->txt_PWD, password);
    StrengthBar* bar = w->bar_Strength;
    QCOMPARE(bar->filledSteps(), steps);
    QCOMPARE(bar->summary(), summary);
    QCOMPARE(accessibleText(bar, QAccessible::Name), QStringLiteral("Password strength"));
    QCOMPARE(accessibleText(bar, QAccessible::Value), summary);
    QCOMPARE(QAccessible::queryAccessibleInterface(bar)->valueInterface()->currentValue().toInt(), steps);
    QCOMPARE(bar->toolTip().section(u'\n', 0, 0), summary);
    QCOMPARE(bar->toolTip().contains(u'\n'), hints);
    // Typing changes it, and clearing empties it.
    w->txt_PWD->clear();
    QCOMPARE(bar->filledSteps(), 0);
    QCOMPARE(accessibleText(bar, QAccessible::Value), QString());
  }

  // Past the estimated characters, more typing changes nothing estimated.
  void onlyTheFirstCharactersAreEstimated() {
    StrengthBar bar(nullptr);
    const QString head(StrengthBar::kEstimatedCharacters, u'a');
    bar.setPassword(head);
    const PasswordStrength first = bar.strength();
    bar.setPassword(head + QStringLiteral("Xq7#vL2m!pR9wKz"));
    QCOMPARE(bar.strength().score, first.score);
    QCOMPARE(bar.summary(), first.summary);
    QCOMPARE(estimatedPart(head + u'b'), head);
  }

  // Each step's colour, and the Caps Lock warning's, stand out from the
  // window in both looks, also after a switch while the window is open.
  void coloursReadInBothLooks() {
    auto w = shownWindow();
    QVERIFY(w);
    for (bool dark : {false, true, false}) {
      if (w->Darktheme1->isChecked() != dark) w->Darktheme1->trigger();
      QCOMPARE(ThemeManager::instance().darkActive(), dark);
      const QPalette& pal = w->bar_Strength->palette();
      const QColor window = pal.color(QPalette::Window);
      for (int score = 0; score < StrengthBar::kSteps; ++score) {
        const qreal ratio = contrastRatio(StrengthBar::stepColour(score, pal), window);
        QVERIFY2(ratio >= 3.0, qPrintable(QStringLiteral("score %1, dark %2: %3").arg(score).arg(dark).arg(ratio)));
      }
      QVERIFY(contrastRatio(StrengthBar::emptyColour(pal), window) >= 1.3);
      const qreal warning = contrastRatio(w->lbl_CapsLock->palette().color(QPalette::WindowText),
                                          w->lbl_CapsLock->palette().color(QPalette::Window));
      QVERIFY2(warning >= 4.5, qPrintable(QString::number(warning)));
    }
  }

  // Encrypting with a weak password asks once for the whole batch, before
  // anything is done: No leaves every file as it was, Yes encrypts them all.
  // A strong password and decrypting ask nothing.
  void weakPasswordIsAskedAboutOncePerBatch_data() {
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("encrypt");
    QTest::addColumn<int>("answer");  // to the question, if asked
    QTest::addColumn<int>("asked");
    QTest::addColumn<bool>("runs");
    QTest::newRow("weak, No") << kWeak << true << int(QMessageBox::No) << 1 << false;
    QTest::newRow("weak, No by default") << kWeak << true << int(QMessageBox::NoButton) << 1 << false;
    QTest::newRow("weak, Yes") << kWeak << true << int(QMessageBox::Yes) << 1 << true;
    QTest::newRow("strong") << kStrongPassword << true << int(QMessageBox::NoButton) << 0 << true;
    QTest::newRow("weak, decrypting") << kWeak << false << int(QMessageBox::NoButton) << 0 << true;
  }
  void weakPasswordIsAskedAboutOncePerBatch() {
    QFETCH(QString, password);
    QFETCH(bool, encrypt);
    QFETCH(int, answer);
    QFETCH(int, asked);
    QFETCH(bool, runs);
    const QStringList files{env_->write(QStringLiteral("a.txt"), "first"), env_->write(QStringLiteral("b.txt"), "2nd")};
    Tfrm_Main w(std::make_unique<MemorySecretStore>());
    w.bool_Select = false;
    w.drop_List = files;
    w.AddFiles();
    w.txt_PWD->setText(password);
    w.txt_Confirm->setText(password);
    int batches = 0;
    Tfrm_Process::setOnFinished([&](Tfrm_Process& d) {
      ++batches;
      d.btn_OK->click();
    });
    if (answer != QMessageBox::NoButton) MessageBox::setNextAnswer(QMessageBox::StandardButton(answer));
    encrypt ? w.btn_EncryptClick() : w.btn_DecryptClick();
    QCOMPARE(questionsAsked(), asked);
    if (asked) {
      const MessageBox::Record& q = MessageBox::history().front();
      QCOMPARE(q.text, QStringLiteral("This password could be guessed in %1. Encrypt anyway?").arg(kWeakTime));
      QCOMPARE(q.buttons, QMessageBox::Yes | QMessageBox::No);
    }
    QCOMPARE(batches, runs ? 1 : 0);
    if (asked && !runs) QCOMPARE(w.focusWidget(), static_cast<QWidget*>(w.txt_PWD));  // to type a better one
    if (!runs) {
      QCOMPARE(readAll(files[0]), QByteArray("first"));
      QCOMPARE(readAll(files[1]), QByteArray("2nd"));
      QCOMPARE(QDir(env_->files.path()).entryList(QDir::Files).size(), 2);
    } else if (encrypt) {
      QVERIFY(readAll(files[0]) != QByteArray("first"));
      QVERIFY(readAll(files[1]) != QByteArray("2nd"));
    }
  }

  // The same for a text: No leaves both panes as they were.
  void weakPasswordIsAskedAboutBeforeATextIsEncrypted_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("runs");
    QTest::newRow("No") << int(QMessageBox::No) << false;
    QTest::newRow("Yes") << int(QMessageBox::Yes) << true;
  }
  void weakPasswordIsAskedAboutBeforeATextIsEncrypted() {
    QFETCH(int, answer);
    QFETCH(bool, runs);
    Tfrm_Main w(std::make_unique<MemorySecretStore>());
    w.pc_Layout->setCurrentIndex(1);
    w.txt_PWD->setText(kWeak);
    w.txt_Confirm->setText(kWeak);
    w.tab_Text->txt_Original->setPlainText(QStringLiteral("a secret"));
    MessageBox::setNextAnswer(QMessageBox::StandardButton(answer));
    w.btn_EncryptTextClick();
    QCOMPARE(questionsAsked(), 1);
    QCOMPARE(MessageBox::history().size(), size_t{1});
    QCOMPARE(w.tab_Text->txt_Encrypted->toPlainText().isEmpty(), !runs);
    QCOMPARE(w.tab_Text->txt_Original->toPlainText(), QStringLiteral("a secret"));
    if (!runs) return;
    // Decrypting it back asks nothing.
    MessageBox::clearHistory();
    w.tab_Text->txt_Original->clear();
    w.btn_DecryptTextClick();
    QVERIFY(MessageBox::history().empty());
    QCOMPARE(w.tab_Text->txt_Original->toPlainText(), QStringLiteral("a secret"));
  }

  // "Generate" opens the generator; "Use" fills both fields with what it
  // shows, "Close" leaves them as they were.
  void generatorUseFillsBothFields() {
    auto w = shownWindow();
    QVERIFY(w);
    w->txt_PWD->setText(QStringLiteral("old"));
    w->txt_Confirm->setText(QStringLiteral("old"));
    test::withModal<GeneratorDialog>([&] { w->btn_Generate->click(); },
                                     [](GeneratorDialog& d) { d.btn_Close->click(); });
    QCOMPARE(w->txt_PWD->text(), QStringLiteral("old"));

    QString made;
    test::withModal<GeneratorDialog>([&] { w->btn_Generate->click(); },
                                     [&](GeneratorDialog& d) {
                                       d.radio_Characters->setChecked(true);
                                       d.sp_Length->setValue(24);
                                       made = d.password();
                                       d.btn_Use->click();
                                     });
    QCOMPARE(made.size(), 24);
    QCOMPARE(w->txt_PWD->text(), made);
    QCOMPARE(w->txt_Confirm->text(), made);
    QCOMPARE(w->bar_Strength->summary(), QStringLiteral("Very strong"));
  }

  // The choices shape what is made, with its entropy shown; the last class
  // of characters cannot be taken away.
  void generatorFollowsItsChoices() {
    GeneratorDialog d(nullptr);
    QVERIFY(d.radio_Words->isChecked());
    QVERIFY2(MessageBox::history().empty(), "the word list is beside the test");
    QCOMPARE(d.password().split(u'-').size(), 6);
    QCOMPARE(d.lbl_Entropy->text(), QStringLiteral("Entropy: %1 bits").arg(d.entropyBits(), 0, 'f', 1));
    QVERIFY(d.entropyBits() > 77 && d.entropyBits() < 78);  // 6 x log2 7776
    d.cb_Separator->setCurrentIndex(d.cb_Separator->findData(QStringLiteral(" ")));
    d.sp_Words->setValue(4);
    QCOMPARE(d.password().split(u' ').size(), 4);
    const QString before = d.password();
    d.btn_Regenerate->click();
    QVERIFY(d.password() != before);

    d.radio_Characters->setChecked(true);
    for (QCheckBox* c : {d.chk_Upper, d.chk_Digits, d.chk_Symbols}) c->setChecked(false);
    QVERIFY(!d.chk_Lower->isEnabled());  // the one left
    QCOMPARE(d.sp_Length->value(), 20);
    for (QChar c : d.password()) QVERIFY2(c >= u'a' && c <= u'z', qPrintable(d.password()));
    d.chk_Digits->setChecked(true);
    QVERIFY(d.chk_Lower->isEnabled());
  }

  // "Copy" puts the password on the clipboard, marked secret, and clears it
  // after the delay; text copied since is left alone.
  void copyClearsTheClipboardAfterTheDelay() {
    setClipboardClearDelay(std::chrono::milliseconds(200));
    QClipboard* clipboard = QGuiApplication::clipboard();
    GeneratorDialog d(nullptr);
    d.btn_Copy->click();
    QCOMPARE(clipboard->text(), d.password());
    QCOMPARE(clipboard->mimeData()->data(QStringLiteral("x-kde-passwordManagerHint")), QByteArray("secret"));
    QTRY_VERIFY_WITH_TIMEOUT(clipboard->text().isEmpty(), 20000);

    d.btn_Regenerate->click();
    d.btn_Copy->click();
    clipboard->setText(QStringLiteral("copied since"));
    bool cleared = false;  // by now the clearing would have been done
    QTimer::singleShot(clipboardClearDelay() + std::chrono::milliseconds(100), [&] { cleared = true; });
    QTRY_VERIFY_WITH_TIMEOUT(cleared, 20000);
    QCOMPARE(clipboard->text(), QStringLiteral("copied since"));
  }
};

QTEST_MAIN(PasswordWindowTest)
#include "password_window_test.moc"
