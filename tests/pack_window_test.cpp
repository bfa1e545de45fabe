// Packing from the window (offscreen): every row sealed under its own name
// into the archive chosen, which unpacks to the same files; and the cases
// that must write nothing.
#include "age/age_keys.h"
#include "app/main_window.h"
#include "app/settings_tab.h"
#include "batch/process_dialog.h"
#include "pack/pack_archive.h"
#include "password/password_field.h"
#include "support/window_test_env.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace halvane;
using halvane::test::kStrongPassword;
using halvane::test::readAll;

// init builds a fresh WindowTestEnv before each test and cleanup drops it, so the files, queued
// dialog answers and message history of one test never reach the next.
class PackWindowTest : public QObject {
  Q_OBJECT

  std::unique_ptr<WindowTestEnv> env_;

  // Setting drop_List and then calling AddFiles turns the paths into rows, the way a drop does;
  // the two password fields are filled afterwards.
  void fill(Tfrm_Main& w, const QStringList& paths, const QString& password, const QString& confirm) {
    w.drop_List = paths;
    w.AddFiles();
    w.txt_PWD->setText(password);
    w.txt_Confirm->setText(confirm);
  }

 private slots:
  void init() { env_ = std::make_unique<WindowTestEnv>(); }
  void cleanup() { env_.reset(); }

  // A folder with a subfolder and a loose file are packed into one archive, then unpacked with the
  // same passphrase and compared byte for byte.
  void packsEveryRowUnderItsName() {
    env_->write(QStringLiteral("photos/a.txt"), "alpha");
    env_->write(QStringLiteral("photos/sub/b.txt"), "beta");
    const QString notes = env_->write(QStringLiteral("notes.txt"), "notes");
    const QString archive = env_->file(QStringLiteral("out.tar.age"));
    Tfrm_Main w;
    fill(w, {env_->file(QStringLiteral("photos")), notes}, kStrongPassword, kStrongPassword);
    // The queued name is what the save dialog returns, so packFiles needs no user.
    FileDialog::setNextFileName(archive);
    w.packFiles();
    // Success gives exactly one message, an Information one, that names the archive.
    QCOMPARE(MessageBox::history().size(), size_t{1});
    QCOMPARE(MessageBox::history().back().icon, QMessageBox::Information);
    QVERIFY2(MessageBox::history().back().text.contains(QStringLiteral("out.tar.age")),
             qPrintable(MessageBox::history().back().text));

    const QString back = env_->file(QStringLiteral("back"));
    QVERIFY(QDir().mkpath(back));
    pack::UnpackRequest request;
    request.archive = QFile::encodeName(archive);
    request.folder = QFile::encodeName(back);
    request.open = pack::openWithPassphrase(kStrongPassword);
    const pack::UnpackResult result = pack::unpackArchive(request);
    QVERIFY2(result.failure.isEmpty(), qPrintable(result.failure));
    // The folder keeps its own name and its subtree in the archive.
    QCOMPARE(readAll(back + QStringLiteral("/photos/a.txt")), QByteArray("alpha"));
    QCOMPARE(readAll(back + QStringLiteral("/photos/sub/b.txt")), QByteArray("beta"));
    QCOMPARE(readAll(back + QStringLiteral("/notes.txt")), QByteArray("notes"));
  }

  // With age to keys chosen, the archive is sealed for the recipients file
  // and no password is wanted.
  void packsForTheRecipients() {
    age::Identity identity;
    QVERIFY(age::generateIdentity(identity).ok());
    const QString recipients =
        env_->write(QStringLiteral("recipients.txt"), QByteArray::fromStdString(identity.recipient.text) + '\n');
    const QString notes = env_->write(QStringLiteral("notes.txt"), "notes");
    const QString archive = env_->file(QStringLiteral("keys.tar.age"));
    Tfrm_Main w;
    // The format is set before the recipients radio is clicked, and the recipients file is queued
    // first because that click asks for it through the file dialog.
    w.TabSheet1->cb_Format->setCurrentIndex(1);
    FileDialog::setNextFileNames({recipients});
    w.TabSheet1->radio_Recipients->click();
    // No password and no confirmation: packing for recipients must go ahead without them.
    fill(w, {notes}, QString(), QString());
    FileDialog::setNextFileName(archive);
    w.packFiles();
    QCOMPARE(MessageBox::history().size(), size_t{1});
    QCOMPARE(MessageBox::history().back().icon, QMessageBox::Information);

    const QString back = env_->file(QStringLiteral("back"));
    QVERIFY(QDir().mkpath(back));
    const std::vector<age::Identity> identities{identity};
    pack::UnpackRequest request;
    request.archive = QFile::encodeName(archive);
    request.folder = QFile::encodeName(back);
    // The opener decrypts with the generated identity alone, with no passphrase.
    request.open = [&](int in, int out) { return age::decryptFile(in, out, age::Unlock{identities, {}}); };
    const pack::UnpackResult result = pack::unpackArchive(request);
    QVERIFY2(result.failure.isEmpty(), qPrintable(result.failure));
    QCOMPARE(readAll(back + QStringLiteral("/notes.txt")), QByteArray("notes"));
  }

  // A decrypted archive is offered for unpacking into a new folder beside
  // it, named after it; the tar stays either way.
  void decryptingAnArchiveOffersToUnpack_data() {
    QTest::addColumn<bool>("yes");
    QTest::newRow("yes") << true;
    QTest::newRow("no") << false;
  }
  void decryptingAnArchiveOffersToUnpack() {
    // The "yes" row answers Yes to the question and the "no" row answers No.
    QFETCH(bool, yes);
    env_->write(QStringLiteral("photos/a.txt"), "alpha");
    const QString archive = env_->file(QStringLiteral("photos.tar.age"));
    pack::PackRequest request;
    request.paths = {QFile::encodeName(env_->file(QStringLiteral("photos")))};
    request.archive = QFile::encodeName(archive);
    // LastPart stores the folder under its last name, "photos".
    request.names = pack::EntryNames::LastPart;
    request.seal = pack::sealWithPassphrase(kStrongPassword, 10);
    QVERIFY(pack::packArchive(request).written);
    const QString out = env_->file(QStringLiteral("out"));
    QVERIFY(QDir().mkpath(out));
    // A file already named "photos" in the target folder makes the unpack folder take the next
    // free name, "photos[1]".
    env_->write(QStringLiteral("out/photos"), "a file of the same name");

    Tfrm_Main w;
    fill(w, {archive}, kStrongPassword, QString());
    FileDialog::setNextDirectory(out);
    // The hook clicks OK on the process dialog once it finishes, so decryptFiles returns without a
    // user.
    Tfrm_Process::setOnFinished([](Tfrm_Process& d) { d.btn_OK->click(); });
    MessageBox::setNextAnswer(yes ? QMessageBox::Yes : QMessageBox::No);
    w.decryptFiles();
    // The hook is cleared at once so it cannot act on a later dialog.
    Tfrm_Process::setOnFinished({});
    QVERIFY(MessageBox::history().size() >= 1);
    // The first message must be the question; more may follow, hence at least one.
    QCOMPARE(MessageBox::history().front().icon, QMessageBox::Question);
    // The decrypted tar keeps the archive's name, as every decrypted file does.
    QVERIFY(pack::isTarFile(QFile::encodeName(out + QStringLiteral("/photos.tar.age"))));
    // "photos" is taken: the next free name.
    QCOMPARE(readAll(out + QStringLiteral("/photos[1]/photos/a.txt")), yes ? QByteArray("alpha") : QByteArray());
    // With No, not even the folder is made.
    QCOMPARE(QFileInfo::exists(out + QStringLiteral("/photos[1]")), yes);
  }

  void writesNothingWhenItCannot_data() {
    QTest::addColumn<bool>("rows");
    QTest::addColumn<QString>("confirm");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<bool>("chosen");
    QTest::addColumn<int>("icon");
    // Columns: whether there are rows, the confirmation text, whether the archive name is already
    // taken, whether the save dialog returns a name, and the icon of the one expected message,
    // where -1 means no message.
    QTest::newRow("no rows") << false << kStrongPassword << false << true << int(QMessageBox::Information);
    QTest::newRow("passwords differ") << true << QStringLiteral("other") << false << true << int(QMessageBox::Warning);
    QTest::newRow("name taken") << true << kStrongPassword << true << true << int(QMessageBox::Warning);
    // An empty name from the save dialog is a cancel, and it shows no message.
    QTest::newRow("no name chosen") << true << kStrongPassword << false << false << -1;
  }
  void writesNothingWhenItCannot() {
    QFETCH(bool, rows);
    QFETCH(QString, confirm);
    QFETCH(bool, taken);
    QFETCH(bool, chosen);
    QFETCH(int, icon);
    const QString file = env_->write(QStringLiteral("a.txt"), "alpha");
    const QString archive = env_->file(QStringLiteral("a.tar.age"));
    if (taken) env_->write(QStringLiteral("a.tar.age"), "keep");
    Tfrm_Main w;
    fill(w, rows ? QStringList{file} : QStringList{}, kStrongPassword, confirm);
    FileDialog::setNextFileName(chosen ? archive : QString());
    w.packFiles();
    if (icon < 0) {
      QVERIFY(MessageBox::history().empty());
    } else {
      QCOMPARE(MessageBox::history().size(), size_t{1});
      QCOMPARE(int(MessageBox::history().back().icon), icon);
    }
    // A taken name still holds "keep"; otherwise nothing is read back for the archive.
    QCOMPARE(readAll(archive), taken ? QByteArray("keep") : QByteArray());
    // Only a.txt, plus the pre-existing archive when taken, may remain, so nothing partial is left
    // behind.
    QCOMPARE(QDir(env_->files.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(),
             taken ? 2 : 1);
  }
};

QTEST_MAIN(PackWindowTest)
#include "pack_window_test.moc"
