// The launch options in the main window (offscreen): each opens the window in
// its state, Cancel touches nothing, and a later start's request reaches the
// running one through its socket.
#include "app/file_list.h"
#include "app/launch_dialog.h"
#include "app/main_window.h"
#include "app/single_instance.h"
#include "batch/process_dialog.h"
#include "checksum/checksum_panel.h"
#include "checksum/verify_dialog.h"
#include "core/launch_request.h"
#include "password/password_field.h"
#include "support/modal_window.h"
#include "support/window_test_env.h"

#include <QApplication>
#include <QCheckBox>
#include <QCryptographicHash>
#include <QDialogButtonBox>
#include <QFile>
#include <QLineEdit>
#include <QLocalSocket>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <functional>
#include <thread>

using namespace halvane;
using halvane::test::kStrongPassword;
using halvane::test::readAll;
using halvane::test::withModal;

namespace {

LaunchRequest request(LaunchAction action, const QStringList& paths) {
  LaunchRequest r{action, {}};
  for (const QString& p : paths) r.paths.push_back(QFile::encodeName(p));
  return r;
}

QStringList listed(const Tfrm_Main& w) {
  QStringList paths;
  for (int r = 0; r < w.fileModel()->count(); ++r) paths << w.fileModel()->row(r).path;
  return paths;
}

// A socket file that nobody listens on, as a crashed instance leaves it.
bool leaveStaleSocket(const QString& path) {
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const QByteArray name = QFile::encodeName(path);
  std::memcpy(address.sun_path, name.constData(), static_cast<size_t>(name.size()));
  const bool bound = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  ::close(fd);
  return bound;
}

// `bytes` written to the socket `name` from another thread, as another process would.
void sendRaw(const QString& name, const QByteArray& bytes) {
  std::thread([name, bytes] {
    QLocalSocket socket;
    socket.connectToServer(name);
    if (!socket.waitForConnected(10000)) return;
    socket.write(bytes);
    socket.waitForBytesWritten(10000);
    socket.waitForReadyRead(2000);
  }).detach();
}

}  // namespace

class LaunchWindowTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<WindowTestEnv> env_;
  QString file(const QString& name) const { return env_->files.filePath(name); }

  // How many batches `act` ran, each writing into the folder "out" (which
  // must then hold a.txt).
  int batchesRun(const std::function<void()>& act) {
    QDir(env_->files.path()).mkdir(QStringLiteral("out"));
    FileDialog::setNextDirectory(file(QStringLiteral("out")));
    int batches = 0;
    Tfrm_Process::setOnFinished([&](Tfrm_Process& d) {
      ++batches;
      d.btn_OK->click();
    });
    act();
    Tfrm_Process::setOnFinished({});
    if (batches > 0 && !QFileInfo::exists(file(QStringLiteral("out/a.txt")))) return -1;
    return batches;
  }

 private slots:
  void init() { env_ = std::make_unique<WindowTestEnv>(); }
  void cleanup() { env_.reset(); }

  // The paths are listed and the dialog asks for the password; Cancel leaves
  // them listed and every file as it was. Encrypting asks for the
  // confirmation and shows the strength; decrypting asks for neither.
  void cancelTouchesNothing_data() {
    QTest::addColumn<bool>("encrypt");
    QTest::newRow("encrypt") << true;
    QTest::newRow("decrypt") << false;
  }
  void cancelTouchesNothing() {
    QFETCH(bool, encrypt);
    const QString a = env_->write(QStringLiteral("a.txt"), "alpha");
    const QString b = env_->write(QStringLiteral("sub/b.txt"), "beta");
    Tfrm_Main w;
    w.drop_List = {env_->write(QStringLiteral("other.txt"), "o")};
    w.AddFiles();
    w.show();
    withModal<Tfrm_LaunchPassword>(
        [&] {
          w.launch(request(encrypt ? LaunchAction::Encrypt : LaunchAction::Decrypt, {a, b}));
        },
        [&](Tfrm_LaunchPassword& d) {
          QCOMPARE(listed(w), (QStringList{a, b}));
          QCOMPARE(d.txt_Confirm != nullptr, encrypt);
          QCOMPARE(d.bar_Strength != nullptr, encrypt);
          QVERIFY(d.lbl_Files->text().contains(a));
          d.txt_PWD->setText(kStrongPassword);
          d.buttons->button(QDialogButtonBox::Cancel)->click();
        });
    QCOMPARE(listed(w), (QStringList{a, b}));
    QCOMPARE(readAll(a), QByteArray("alpha"));
    QCOMPARE(readAll(b), QByteArray("beta"));
    QCOMPARE(QDir(env_->files.path()).entryList(QDir::Files | QDir::NoDotAndDotDot).size(), 2);
    QVERIFY(MessageBox::history().empty());
    QVERIFY(w.txt_PWD->text().isEmpty());
  }

  // OK with a password that does not match is refused in the dialog; a
  // weak one is asked about there, once. Then the batch runs as F7 would,
  // asking nothing more. Each row shows one message box.
  void encryptRunsOnceConfirmed_data() {
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("mismatchFirst");
    QTest::newRow("strong, a mismatch first") << kStrongPassword << true;
    QTest::newRow("weak, accepted") << QStringLiteral("abc") << false;
  }
  void encryptRunsOnceConfirmed() {
    QFETCH(QString, password);
    QFETCH(bool, mismatchFirst);
    Tfrm_Main w;
    w.show();
    const QString a = env_->write(QStringLiteral("a.txt"), "alpha");
    const auto inside = [&](Tfrm_LaunchPassword& d) {
      d.txt_PWD->setText(password);
      if (mismatchFirst) {
        d.txt_Confirm->setText(password + u'x');
        d.buttons->button(QDialogButtonBox::Ok)->click();
        QVERIFY(d.isVisible());
        QCOMPARE(MessageBox::history().size(), size_t{1});
      }
      d.txt_Confirm->setText(password);
      MessageBox::setNextAnswer(QMessageBox::Yes);
      d.buttons->button(QDialogButtonBox::Ok)->click();
    };
    QCOMPARE(batchesRun([&] {
               withModal<Tfrm_LaunchPassword>([&] { w.launch(request(LaunchAction::Encrypt, {a})); }, inside);
             }),
             1);
    QCOMPARE(MessageBox::history().size(), size_t{1});
    QCOMPARE(readAll(a), QByteArray("alpha"));
    QVERIFY(readAll(file(QStringLiteral("out/a.txt"))) != QByteArray("alpha"));
  }

  // A remembered password is used without the dialog.
  void rememberedPasswordAsksNothing() {
    Tfrm_Main w(std::make_unique<MemorySecretStore>());
    w.chk_Remember->setChecked(true);
    w.txt_PWD->setText(kStrongPassword);
    w.txt_Confirm->setText(kStrongPassword);
    const QString a = env_->write(QStringLiteral("a.txt"), "alpha");
    QCOMPARE(batchesRun([&] { w.launch(request(LaunchAction::Encrypt, {a})); }), 1);
    QVERIFY(MessageBox::history().empty());
  }

  // A request that comes while a modal window is open waits for it to close.
  void requestWaitsForAnOpenDialog() {
    const QString a = env_->write(QStringLiteral("a.txt"), "alpha");
    Tfrm_Main w;
    QDialog busy(&w);
    bool listedWhileBusy = true;
    withModal<QDialog>([&] { busy.exec(); },
                       [&](QDialog& d) {
                         w.launch(request(LaunchAction::Open, {a}));
                         listedWhileBusy = w.fileModel()->count() > 0;
                         d.reject();
                       });
    QVERIFY(!listedWhileBusy);
    QTRY_COMPARE_WITH_TIMEOUT(listed(w), QStringList{a}, 20000);
  }

  // --checksums: the panel shown with the file's checksums.
  void checksumsShownAndComputed() {
    const QByteArray data("checksum me");
    const QString a = env_->write(QStringLiteral("c.bin"), data);
    Tfrm_Main w;
    w.show();
    w.launch(request(LaunchAction::Checksums, {a}));
    QVERIFY(!w.pnl_Hash->isHidden());
    QCOMPARE(listed(w), QStringList{a});
    const QString sha256 =
        QString::fromLatin1(QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex().toUpper());
    QTRY_COMPARE_WITH_TIMEOUT(w.pnl_Hash->txt_SHA256->text(), sha256, 30000);
    QVERIFY(!w.pnl_Hash->txt_MD5->text().isEmpty());
    QVERIFY(!w.pnl_Hash->txt_SHA512->text().isEmpty());
  }

  // --verify: the results window for the list.
  void verifyOpensTheResults() {
    const QString a = env_->write(QStringLiteral("v.txt"), "v");
    const QString list = env_->write(QStringLiteral("SHA256SUMS"),
                                     QCryptographicHash::hash("v", QCryptographicHash::Sha256).toHex() + "  v.txt\n");
    Tfrm_Main w;
    w.show();
    int ok = -1;
    QTimer::singleShot(0, [&] {
      QTRY_VERIFY_WITH_TIMEOUT(w.findChild<Tfrm_Verify*>(), 20000);
      auto* d = w.findChild<Tfrm_Verify*>();
      QTRY_VERIFY_WITH_TIMEOUT(d->finished(), 20000);
      ok = d->counts().ok;
      d->btn_Cancel->click();
    });
    w.launch(request(LaunchAction::Verify, {list}));
    QCOMPARE(ok, 1);
    QCOMPARE(w.fileModel()->count(), 0);
  }

  // A name that is not UTF-8 cannot be a row of the list: said so, left out.
  void nonUtf8NamesAreLeftOutWithAWord() {
    const QByteArray name = QFile::encodeName(env_->files.path()) + "/caf\xe9";
    const int fd = ::open(name.constData(), O_CREAT | O_WRONLY, 0600);
    QVERIFY(fd >= 0);
    ::close(fd);
    Tfrm_Main w;
    w.launch({LaunchAction::Open, {name}});
    QCOMPARE(w.fileModel()->count(), 0);
    QCOMPARE(MessageBox::history().size(), size_t{1});
  }

  // A later start's request reaches the running one, which lists its paths;
  // malformed and oversized messages are dropped and the socket still serves.
  void handOverReachesTheRunningWindow() {
    const QString name = file(QStringLiteral("halvane.socket"));
    QVERIFY(leaveStaleSocket(name));
    SingleInstance running(name);
    QCOMPARE(running.handOver({}, 2000), SingleInstance::HandOver::NoneRuns);
    QVERIFY(running.listen());  // the stale socket is taken over
    struct stat st {};
    QCOMPARE(::stat(QFile::encodeName(name).constData(), &st), 0);
    QCOMPARE(st.st_mode & 077, 0u);  // the user's alone

    Tfrm_Main w;
    connect(&running, &SingleInstance::requestReceived, &w, &Tfrm_Main::launch);
    QSignalSpy received(&running, &SingleInstance::requestReceived);
    sendRaw(name, QByteArray("\xff\xff\xff\xff", 4) + QByteArray(64, 'x'));
    sendRaw(name, QByteArray("\0\0\0\x03xyz", 7));
    const QString a = env_->write(QStringLiteral("handed.txt"), "h");
    SingleInstance::HandOver outcome = SingleInstance::HandOver::NoAnswer;
    std::thread later([&] { outcome = SingleInstance(name).handOver(request(LaunchAction::Open, {a})); });
    QTRY_COMPARE_WITH_TIMEOUT(received.size(), 1, 30000);
    later.join();
    QCOMPARE(outcome, SingleInstance::HandOver::Taken);
    QTRY_COMPARE_WITH_TIMEOUT(listed(w), QStringList{a}, 20000);
    QCOMPARE(received.size(), 1);
  }
};

QTEST_MAIN(LaunchWindowTest)
#include "launch_window_test.moc"
