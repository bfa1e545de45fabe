// age's keys in the window: the Settings tab's seal, recipients file and
// identity files (kept in the settings, bad files refused with their cause),
// the Keys dialog (a new identity file of mode 0600 that age-keygen agrees
// with, never over a file), the passphrase of a sealed identity file.
#include "age/age_format.h"
#include "age/age_keys.h"
#include "age/key_forms.h"
#include "app/file_list.h"
#include "app/files_tab.h"
#include "app/main_window.h"
#include "app/settings_tab.h"
#include "app/text_tab.h"
#include "batch/process_dialog.h"
#include "core/app_paths.h"
#include "core/launch_request.h"
#include "core/settings.h"
#include "password/password_field.h"
#include "support/modal_window.h"
#include "support/run_program.h"
#include "support/window_test_env.h"
#include "widgets/file_dialog.h"
#include "widgets/message_box.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <sys/stat.h>

#include <functional>
#include <initializer_list>
#include <memory>

using namespace halvane;
using halvane::test::readAll;
using halvane::test::writeAll;

namespace {

// Output of a program, or a null array when it did not run or failed.
QByteArray output(const QString& program, const QStringList& args, const QByteArray& input = {}) {
  QProcess p;
  p.start(program, args);
  if (!p.waitForStarted(30000)) return {};
  p.write(input);
  p.closeWriteChannel();
  if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) return {};
  const QByteArray out = p.readAllStandardOutput();
  return out.isNull() ? QByteArray("") : out;
}

// The texts of the message boxes shown, for a failure's message.
QString boxes() {
  QStringList texts;
  for (const MessageBox::Record& r : MessageBox::history()) texts << r.text;
  return texts.join(QStringLiteral("\n--\n"));
}

// A new identity file by age-keygen at `path`; its public key.
QString ageKeygen(const QString& path) {
  if (output(QStringLiteral("age-keygen"), {QStringLiteral("-o"), path}).isNull()) return {};
  return QString::fromLatin1(output(QStringLiteral("age-keygen"), {QStringLiteral("-y"), path})).trimmed();
}

// Answers each identity passphrase dialog that opens with the next of
// `answers` (an empty one cancels) for as long as it lives; counts them.
class PassphraseAnswers : public QObject {
 public:
  explicit PassphraseAnswers(QStringList answers) : answers_(std::move(answers)) {
    connect(&timer_, &QTimer::timeout, this, [this] {
      auto* d = qobject_cast<IdentityPassphraseDialog*>(QApplication::activeModalWidget());
      if (!d || !d->isVisible()) return;
      ++asked_;
      wrongShown_ << d->lbl_Wrong->isVisibleTo(d);
      const QString answer = answers_.isEmpty() ? QString() : answers_.takeFirst();
      if (answer.isEmpty()) {
        d->reject();
        return;
      }
      QTest::keyClicks(d->txt_Passphrase, answer);
      d->btn_OK->click();
    });
    timer_.start(20);
  }
  int asked() const { return asked_; }
  QList<bool> wrongShown() const { return wrongShown_; }

 private:
  QStringList answers_;
  QTimer timer_;
  int asked_ = 0;
  QList<bool> wrongShown_;
};

}  // namespace

class AgeKeysWindowTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<WindowTestEnv> env_;

  std::unique_ptr<Tfrm_Main> window() { return std::make_unique<Tfrm_Main>(std::make_unique<MemorySecretStore>()); }
  QString file(const QString& name) const { return env_->file(name); }

  // The window with age chosen, new files sealed for the keys of
  // `recipients` (when given), decryption trying `identities`.
  std::unique_ptr<Tfrm_Main> keysWindow(const QString& recipients, const QStringList& identities) {
    auto w = window();
    SettingsTab* tab = w->TabSheet1;
    tab->cb_Format->setCurrentIndex(1);
    if (!recipients.isEmpty()) {
      FileDialog::setNextFileNames({recipients});
      tab->radio_Recipients->click();
    }
    if (!identities.isEmpty()) {
      FileDialog::setNextFileNames(identities);
      tab->addIdentities();
    }
    return w;
  }

  // Runs `act` (which may start a batch into the new folder `out`); the
  // batch log, or "<no batch>".
  QString batchLog(const std::function<void()>& act, const QString& out) {
    QDir().mkpath(out);
    FileDialog::setNextDirectory(out);
    QString log = QStringLiteral("<no batch>");
    Tfrm_Process::setOnFinished([&](Tfrm_Process& d) {
      log = d.log_Main->toPlainText();
      d.btn_OK->click();
    });
    act();
    Tfrm_Process::setOnFinished({});
    return log;
  }

  static void list(Tfrm_Main& w, const QStringList& paths) {
    w.clearFileList();
    w.drop_List = paths;
    w.AddFiles();
  }

  // The one file in `folder`.
  static QString onlyFile(const QString& folder) {
    const QStringList names = QDir(folder).entryList(QDir::Files);
    return names.size() == 1 ? QDir(folder).filePath(names.first()) : QString();
  }

  // An identity file sealed with `passphrase` (an age passphrase file holding it); its public key.
  QString sealedIdentity(const QString& path, const QString& passphrase) {
    age::Identity identity;
    if (!age::generateIdentity(identity).ok()) return {};
    std::string sealed;
    const std::string text = age::identityFileText(identity, 0);
    if (!age::encryptBytes(text, sealed, passphrase.toStdString(), 10, true).ok()) return {};
    if (!writeAll(path, QByteArray::fromStdString(sealed))) return {};
    return QString::fromStdString(identity.recipient.text);
  }

 private slots:
  void initTestCase() {
    if (!test::onPath("age-keygen")) QSKIP("age-keygen is not installed");
  }
  void init() { env_ = std::make_unique<WindowTestEnv>(); }
  void cleanup() { env_.reset(); }

  // The seal, the recipients file and the identity files survive a restart,
  // in keys after the others; names with the list's separator, blanks at
  // their ends and letters beyond ASCII among them.
  void keysRoundTripThroughTheSettings() {
    const QString recipients = env_->write(QStringLiteral(" friends; é.txt"), "");
    QVERIFY(!ageKeygen(file(QStringLiteral("me.txt"))).isEmpty());
    const QString pub = ageKeygen(file(QStringLiteral("other;key .txt")));
    QVERIFY(writeAll(recipients, pub.toLatin1() + "\n"));
    {
      auto w = window();
      SettingsTab* tab = w->TabSheet1;
      tab->cb_Format->setCurrentIndex(1);
      FileDialog::setNextFileNames({recipients});
      tab->radio_Recipients->click();  // no file yet: chosen at once
      QVERIFY(tab->radio_Recipients->isChecked());
      QCOMPARE(tab->recipientsFile(), recipients);
      FileDialog::setNextFileNames({file(QStringLiteral("me.txt")), file(QStringLiteral("other;key .txt"))});
      tab->btn_AddIdentity->click();
      QCOMPARE(tab->lst_Identities->count(), 2);
      QVERIFY(MessageBox::history().empty());
      w->close();
    }
    const QByteArray ini = readAll(settingsFile());
    const qsizetype format = ini.indexOf("Format=1");
    const qsizetype seal = ini.indexOf("AgeSeal=1");
    const qsizetype recipientsKey = ini.indexOf("Recipients=");
    const qsizetype identitiesKey = ini.indexOf("Identities=");
    QVERIFY(format >= 0 && format < seal && seal < recipientsKey && recipientsKey < identitiesKey);
    // ASCII only, one line each.
    for (char c : ini) QVERIFY2(static_cast<unsigned char>(c) < 0x80, ini.constData());
    auto w = window();
    SettingsTab* tab = w->TabSheet1;
    QVERIFY(tab->radio_Recipients->isChecked());
    QCOMPARE(tab->recipientsFile(), recipients);
    QCOMPARE(tab->identityFiles(),
             (QStringList{file(QStringLiteral("me.txt")), file(QStringLiteral("other;key .txt"))}));
    // Removed (Del in the list) and cleared, also after a restart.
    w->show();
    w->pc_Layout->setCurrentWidget(tab);
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    tab->lst_Identities->setFocus();
    tab->lst_Identities->item(0)->setSelected(true);
    QTest::keyClick(tab->lst_Identities, Qt::Key_Delete);
    QCOMPARE(tab->lst_Identities->count(), 1);
    tab->btn_ClearRecipients->click();
    QVERIFY(tab->radio_Password->isChecked());
    w->close();
    w = window();
    QVERIFY(w->TabSheet1->radio_Password->isChecked());
    QVERIFY(w->TabSheet1->recipientsFile().isEmpty());
    QCOMPARE(w->TabSheet1->identityFiles(), QStringList{file(QStringLiteral("other;key .txt"))});
  }

  // The choice between password and recipients is the age format's only.
  void sealChoiceOnlyWithAge() {
    auto w = window();
    SettingsTab* tab = w->TabSheet1;
    tab->cb_Format->setCurrentIndex(0);
    QVERIFY(!tab->radio_Password->isEnabled());
    QVERIFY(!tab->radio_Recipients->isEnabled());
    QVERIFY(!tab->btn_Recipients->isEnabled());
    QVERIFY(tab->btn_AddIdentity->isEnabled());  // decryption reads age files whatever new files are
    tab->cb_Format->setCurrentIndex(1);
    QVERIFY(tab->radio_Recipients->isEnabled());
    QVERIFY(!tab->btn_Recipients->isEnabled());  // with "Recipients" only
    // Cancelling the first choice of a file leaves the password chosen.
    FileDialog::setNextFileNames({});
    tab->radio_Recipients->click();
    QVERIFY(tab->radio_Password->isChecked());
  }

  // A recipients file that cannot be read or holds no recipient is refused
  // with its cause; the file chosen before stays. Identity files likewise.
  void badKeyFilesRefusedWithTheirCause_data() {
    QTest::addColumn<QByteArray>("content");  // "<missing>" and "<folder>" for no such file, a folder
    QTest::addColumn<QString>("cause");
    QTest::newRow("missing") << QByteArray("<missing>") << QStringLiteral("No such file");
    QTest::newRow("folder") << QByteArray("<folder>") << QString();
    QTest::newRow("comments only") << QByteArray("# nobody\n\n") << QString();
    QTest::newRow("not a key") << QByteArray("age1notakey\n") << QStringLiteral("line 1");
    QTest::newRow("private key") << QByteArray("AGE-SECRET-KEY-1QQQQ\n") << QStringLiteral("line 1");
  }
  void badKeyFilesRefusedWithTheirCause() {
    QFETCH(QByteArray, content);
    QFETCH(QString, cause);
    const QString good = env_->write(QStringLiteral("good.txt"), "");
    const QString pub = ageKeygen(file(QStringLiteral("id.txt")));
    QVERIFY(writeAll(good, pub.toLatin1() + "\n"));
    QString bad = file(QStringLiteral("bad.txt"));
    if (content == "<folder>")
      QVERIFY(QDir().mkpath(bad));
    else if (content != "<missing>")
      env_->write(QStringLiteral("bad.txt"), content);
    auto w = window();
    SettingsTab* tab = w->TabSheet1;
    tab->cb_Format->setCurrentIndex(1);
    FileDialog::setNextFileNames({good});
    tab->radio_Recipients->click();
    QCOMPARE(tab->recipientsFile(), good);

    FileDialog::setNextFileNames({bad});
    QVERIFY(!tab->chooseRecipients());
    QCOMPARE(tab->recipientsFile(), good);
    QCOMPARE(MessageBox::history().size(), size_t{1});
    const QString shown = MessageBox::history().back().text;
    QVERIFY2(shown.contains(bad) && shown.contains(QStringLiteral("Cause: ")), qPrintable(shown));
    QVERIFY2(shown.contains(cause), qPrintable(shown));
    QCOMPARE(MessageBox::history().back().icon, QMessageBox::Warning);

    // The same file as an identity file.
    MessageBox::clearHistory();
    FileDialog::setNextFileNames({bad, file(QStringLiteral("id.txt"))});
    tab->addIdentities();
    QCOMPARE(tab->identityFiles(), QStringList{file(QStringLiteral("id.txt"))});
    QCOMPARE(MessageBox::history().size(), size_t{1});
    QVERIFY(MessageBox::history().back().text.contains(bad));
  }

  // "New identity...": a new file of mode 0600 whose public key age-keygen
  // gives too; shown, copied; never written over an existing file.
  void keysDialogMakesAnIdentityFile() {
    auto w = window();
    KeysDialog dialog(w.get());
    const QString path = file(QStringLiteral("new identity.txt"));
    FileDialog::setNextFileName(path);
    QVERIFY(dialog.newIdentity());
    struct stat st {};
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &st), 0);
    QCOMPARE(st.st_mode & 07777, mode_t{0600});
    const QString shown = dialog.txt_PublicKey->toPlainText();
    QVERIFY(shown.startsWith(QStringLiteral("age1")));
    QCOMPARE(QString::fromLatin1(output(QStringLiteral("age-keygen"), {QStringLiteral("-y"), path})).trimmed(), shown);
    QCOMPARE(dialog.txt_IdentityFile->text(), path);
    QVERIFY(dialog.txt_PublicKey->isReadOnly());
    // The private key is in the file only.
    const QByteArray text = readAll(path);
    QVERIFY(text.contains("# public key: " + shown.toLatin1()));
    QVERIFY(text.contains("AGE-SECRET-KEY-1"));
    QVERIFY(!shown.contains(QStringLiteral("SECRET")));
    dialog.btn_Copy->click();
    QCOMPARE(QApplication::clipboard()->text(), shown);

    // Over an existing file: refused, the file as it was.
    const QString taken = env_->write(QStringLiteral("taken.txt"), "keep me\n");
    FileDialog::setNextFileName(taken);
    QVERIFY(!dialog.newIdentity());
    QCOMPARE(readAll(taken), QByteArray("keep me\n"));
    QCOMPARE(MessageBox::history().size(), size_t{1});
    QVERIFY(MessageBox::history().back().text.contains(taken));
    QCOMPARE(dialog.txt_PublicKey->toPlainText(), shown);  // what was shown stays

    // Cancelled: nothing.
    FileDialog::setNextFileName({});
    QVERIFY(!dialog.newIdentity());
  }

  // "Public key of a file...": an age-keygen file; a sealed one asks for its
  // passphrase (again after a wrong one, saying so); Cancel shows nothing.
  void keysDialogShowsThePublicKeyOfAFile() {
    auto w = window();
    KeysDialog dialog(w.get());
    const QString plain = file(QStringLiteral("plain.txt"));
    const QString pub = ageKeygen(plain);
    FileDialog::setNextFileNames({plain});
    QVERIFY(dialog.showPublicKey());
    QCOMPARE(dialog.txt_PublicKey->toPlainText(), pub);

    const QString sealed = file(QStringLiteral("sealed.age"));
    const QString sealedPub = sealedIdentity(sealed, QStringLiteral("right horse"));
    QVERIFY(!sealedPub.isEmpty());
    {
      PassphraseAnswers answers({QStringLiteral("wrong horse"), QStringLiteral("right horse")});
      FileDialog::setNextFileNames({sealed});
      QVERIFY(dialog.showPublicKey());
      QCOMPARE(answers.asked(), 2);
      QCOMPARE(answers.wrongShown(), (QList<bool>{false, true}));
    }
    QCOMPARE(dialog.txt_PublicKey->toPlainText(), sealedPub);
    {
      PassphraseAnswers answers({QString()});
      FileDialog::setNextFileNames({plain});
      QVERIFY(dialog.showPublicKey());
      FileDialog::setNextFileNames({sealed});
      QVERIFY(!dialog.showPublicKey());
      QCOMPARE(answers.asked(), 1);
    }
    QCOMPARE(dialog.txt_PublicKey->toPlainText(), pub);
    QVERIFY(MessageBox::history().empty());
  }

  // Encrypting with age + "Recipients" asks for no password and writes a
  // file the age tool opens with either identity; decrypting it with an
  // identity of the list asks for no password either.
  void filesEncryptedForRecipientsAndDecryptedWithAnIdentity() {
    const QString me = file(QStringLiteral("me.txt"));
    const QString friendKey = file(QStringLiteral("friend.txt"));
    const QString recipients = file(QStringLiteral("recipients.txt"));
    QVERIFY(
        writeAll(recipients, "# us\n" + ageKeygen(me).toLatin1() + "\n\n" + ageKeygen(friendKey).toLatin1() + "\n"));
    const QByteArray plain = "for people, not passwords\n";
    const QString a = env_->write(QStringLiteral("a.txt"), plain);
    auto w = keysWindow(recipients, {});
    list(*w, {a});
    const QString log = batchLog([&] { w->encryptFiles(); }, file(QStringLiteral("out")));
    QVERIFY2(MessageBox::history().empty(), qPrintable(boxes()));
    QVERIFY2(log.contains(QStringLiteral("Success!")), qPrintable(log));
    const QString sealed = onlyFile(file(QStringLiteral("out")));
    QVERIFY(!sealed.isEmpty());
    QCOMPARE(readAll(a), plain);
    for (const QString& identity : {me, friendKey})
      QCOMPARE(output(QStringLiteral("age"), {QStringLiteral("-d"), QStringLiteral("-i"), identity, sealed}), plain);

    // Back through the window with one of the identities, no password typed.
    w->TabSheet1->cb_Format->setCurrentIndex(0);
    FileDialog::setNextFileNames({friendKey});
    w->TabSheet1->addIdentities();
    list(*w, {sealed});
    const QString back = batchLog([&] { w->decryptFiles(); }, file(QStringLiteral("back")));
    QVERIFY2(back.contains(QStringLiteral("Success!")), qPrintable(back));
    QVERIFY(MessageBox::history().empty());
    QCOMPARE(readAll(onlyFile(file(QStringLiteral("back")))), plain);
  }

  // A recipients file that went bad after it was chosen stops the batch
  // before anything is written, with its cause.
  void recipientsFileReadAgainWhenEncrypting() {
    const QString recipients = file(QStringLiteral("recipients.txt"));
    QVERIFY(writeAll(recipients, ageKeygen(file(QStringLiteral("me.txt"))).toLatin1() + "\n"));
    const QString a = env_->write(QStringLiteral("a.txt"), "plain\n");
    auto w = keysWindow(recipients, {});
    list(*w, {a});
    QVERIFY(writeAll(recipients, "# nobody any more\n"));
    QCOMPARE(batchLog([&] { w->encryptFiles(); }, file(QStringLiteral("out"))), QStringLiteral("<no batch>"));
    QCOMPARE(MessageBox::history().size(), size_t{1});
    QVERIFY(MessageBox::history().back().text.contains(recipients));
    QVERIFY(QDir(file(QStringLiteral("out"))).isEmpty());
    QCOMPARE(readAll(a), QByteArray("plain\n"));
  }

  // With identities and no password typed, a decryption runs when every
  // listed file is for keys; a file sealed with a passphrase or a classic
  // file among them asks for the password first, naming it, and nothing is
  // done.
  void passwordAskedOnlyForFilesThatNeedIt_data() {
    QTest::addColumn<QString>("other");  // beside a file for keys
    QTest::addColumn<bool>("asks");
    QTest::newRow("keys only") << QString() << false;
    QTest::newRow("passphrase file") << QStringLiteral("sealed.age") << true;
    QTest::newRow("classic file") << QStringLiteral("classic.bin") << true;
    QTest::newRow("in a folder") << QStringLiteral("folder/deep/sealed.age") << true;
  }
  void passwordAskedOnlyForFilesThatNeedIt() {
    QFETCH(QString, other);
    QFETCH(bool, asks);
    const QString me = file(QStringLiteral("me.txt"));
    const QString pub = ageKeygen(me);
    const QString forKeys = file(QStringLiteral("keys.age"));
    QVERIFY(!output(QStringLiteral("age"), {QStringLiteral("-r"), pub, QStringLiteral("-o"), forKeys}, "for keys\n")
                 .isNull());
    QStringList listed{forKeys};
    QString needing;
    if (!other.isEmpty()) {
      std::string sealed;
      QVERIFY(age::encryptBytes("by passphrase\n", sealed, "a passphrase", 10, false).ok());
      needing = env_->write(other, other.contains(QStringLiteral("classic")) ? QByteArray(64, '\x5a')
                                                                             : QByteArray::fromStdString(sealed));
      listed << (other.startsWith(QStringLiteral("folder")) ? file(QStringLiteral("folder")) : needing);
    }
    auto w = keysWindow({}, {me});
    list(*w, listed);
    const QString log = batchLog([&] { w->decryptFiles(); }, file(QStringLiteral("out")));
    if (!asks) {
      QVERIFY2(log.contains(QStringLiteral("Success!")), qPrintable(log));
      QVERIFY(MessageBox::history().empty());
      return;
    }
    QCOMPARE(log, QStringLiteral("<no batch>"));
    QCOMPARE(MessageBox::history().size(), size_t{1});
    const QString text = MessageBox::history().back().text;
    QVERIFY2(text.contains(needing) && text.contains(QStringLiteral("Please enter a password!")), qPrintable(text));
    QVERIFY(QDir(file(QStringLiteral("out"))).isEmpty());
    QTRY_VERIFY(w->txt_PWD->hasFocus() || !w->isActiveWindow());
  }

  // An identity file sealed with a passphrase is asked for once for the
  // whole batch (again after a wrong passphrase); Cancel does nothing.
  void sealedIdentityAskedOncePerBatch() {
    const QString sealedId = file(QStringLiteral("sealed identity.age"));
    const QString pub = sealedIdentity(sealedId, QStringLiteral("open sesame"));
    QVERIFY(!pub.isEmpty());
    QStringList listed;
    for (const char* name : {"one.age", "two.age", "three.age"}) {
      listed << file(QString::fromLatin1(name));
      QVERIFY(!output(QStringLiteral("age"), {QStringLiteral("-r"), pub, QStringLiteral("-o"), listed.last()},
                      QByteArray(name) + "\n")
                   .isNull());
    }
    auto w = keysWindow({}, {sealedId});
    QCOMPARE(w->TabSheet1->identityFiles(), QStringList{sealedId});  // taken without its passphrase
    list(*w, listed);
    {
      PassphraseAnswers cancel({QString()});
      QCOMPARE(batchLog([&] { w->decryptFiles(); }, file(QStringLiteral("none"))), QStringLiteral("<no batch>"));
      QCOMPARE(cancel.asked(), 1);
    }
    PassphraseAnswers answers({QStringLiteral("not it"), QStringLiteral("open sesame")});
    const QString log = batchLog([&] { w->decryptFiles(); }, file(QStringLiteral("out")));
    QCOMPARE(answers.asked(), 2);
    QCOMPARE(answers.wrongShown(), (QList<bool>{false, true}));
    QCOMPARE(log.count(QStringLiteral("Success!")), 3);
    QVERIFY(MessageBox::history().empty());
  }

  // A launch with --encrypt under age + "Recipients" asks for no password.
  void launchToKeysAsksNoPassword() {
    const QString recipients = file(QStringLiteral("recipients.txt"));
    const QString me = file(QStringLiteral("me.txt"));
    QVERIFY(writeAll(recipients, ageKeygen(me).toLatin1() + "\n"));
    const QString a = env_->write(QStringLiteral("a.txt"), "launched\n");
    auto w = keysWindow(recipients, {});
    const QString log = batchLog(
        [&] {
          w->launch(LaunchRequest{LaunchAction::Encrypt, {QFile::encodeName(a)}});
        },
        file(QStringLiteral("out")));
    QVERIFY2(log.contains(QStringLiteral("Success!")), qPrintable(log));
    QCOMPARE(output(QStringLiteral("age"),
                    {QStringLiteral("-d"), QStringLiteral("-i"), me, onlyFile(file(QStringLiteral("out")))}),
             QByteArray("launched\n"));
  }

  // The Text tab: a text encrypted for the recipients (no password) that
  // the age tool opens; an armored text age made for an identity of the
  // list decrypted without a password, the sealed identity asked for once.
  void textForRecipientsAndFromAnIdentity() {
    const QString me = file(QStringLiteral("me.txt"));
    const QString pub = ageKeygen(me);
    const QString recipients = file(QStringLiteral("recipients.txt"));
    QVERIFY(writeAll(recipients, pub.toLatin1() + "\n"));
    auto w = keysWindow(recipients, {});
    TextTab* tab = w->tab_Text;
    const QString text = QStringLiteral("for people é 漢字");
    tab->txt_Original->setPlainText(text);
    w->encryptText();
    QVERIFY2(MessageBox::history().empty(), qPrintable(boxes()));
    const QString armored = tab->txt_Encrypted->toPlainText();
    QVERIFY(armored.startsWith(QStringLiteral("-----BEGIN AGE ENCRYPTED FILE-----")));
    QCOMPARE(QString::fromUtf8(
                 output(QStringLiteral("age"), {QStringLiteral("-d"), QStringLiteral("-i"), me}, armored.toUtf8())),
             text);

    const QString sealedId = file(QStringLiteral("sealed.age"));
    const QString sealedPub = sealedIdentity(sealedId, QStringLiteral("open sesame"));
    const QByteArray fromAge =
        output(QStringLiteral("age"), {QStringLiteral("-a"), QStringLiteral("-r"), sealedPub}, "made by age\n");
    QVERIFY(!fromAge.isNull());
    w = keysWindow({}, {sealedId});
    tab = w->tab_Text;
    tab->txt_Encrypted->setPlainText(QString::fromLatin1(fromAge));
    PassphraseAnswers answers({QStringLiteral("open sesame")});
    w->decryptText();
    QCOMPARE(answers.asked(), 1);
    QVERIFY2(MessageBox::history().empty(), qPrintable(boxes()));
    QCOMPARE(tab->txt_Original->text(), QStringLiteral("made by age\n"));
  }

  // With identities and no password, a text sealed with a passphrase asks
  // for the password before anything is done.
  void textSealedWithAPassphraseWantsThePassword() {
    const QString me = file(QStringLiteral("me.txt"));
    QVERIFY(!ageKeygen(me).isEmpty());
    std::string sealed;
    QVERIFY(age::encryptBytes("by passphrase", sealed, "a passphrase", 10, true).ok());
    auto w = keysWindow({}, {me});
    w->tab_Text->txt_Encrypted->setPlainText(QString::fromStdString(sealed));
    w->tab_Text->txt_Original->setPlainText(QStringLiteral("left as it was"));
    PassphraseAnswers answers({});
    w->decryptText();
    QCOMPARE(answers.asked(), 0);
    QCOMPARE(MessageBox::history().size(), size_t{1});
    QVERIFY2(MessageBox::history().back().text.contains(QStringLiteral("Please enter a password!")),
             qPrintable(boxes()));
    QCOMPARE(w->tab_Text->txt_Original->text(), QStringLiteral("left as it was"));
    // Typed, it opens the text.
    MessageBox::clearHistory();
    w->txt_PWD->setText(QStringLiteral("a passphrase"));
    w->decryptText();
    QVERIFY2(MessageBox::history().empty(), qPrintable(boxes()));
    QCOMPARE(w->tab_Text->txt_Original->text(), QStringLiteral("by passphrase"));
  }

  // Each control of the Keys dialog (as File > Keys... opens it) and of the
  // passphrase dialog is drawn differently while it has the focus.
  void dialogsShowTheFocus() {
    auto w = window();
    auto check = [](QDialog& d) {
      QList<QWidget*> controls;
      for (QWidget* c : d.findChildren<QWidget*>())
        if (c->isVisible() && c->isEnabled() && (c->focusPolicy() & Qt::TabFocus) && !c->focusProxy()) controls << c;
      QVERIFY(controls.size() >= 3);
      for (QWidget* c : controls) {
        QWidget* elsewhere = c == controls.first() ? controls.last() : controls.first();
        elsewhere->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(elsewhere->hasFocus());
        const QImage without = c->grab().toImage();
        c->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(c->hasFocus());
        QVERIFY2(c->grab().toImage() != without, qPrintable(c->objectName() + QStringLiteral(" shows no focus")));
      }
    };
    test::withModal<KeysDialog>([&] { w->Keys1->trigger(); },
                                [&](KeysDialog& d) {
                                  d.btn_Copy->setEnabled(true);
                                  check(d);
                                  d.close();
                                });
    IdentityPassphraseDialog passphrase(w.get(), file(QStringLiteral("id.age")), false);
    passphrase.show();
    QVERIFY(QTest::qWaitForWindowExposed(&passphrase));
    check(passphrase);
  }
};

QTEST_MAIN(AgeKeysWindowTest)
#include "age_keys_window_test.moc"
