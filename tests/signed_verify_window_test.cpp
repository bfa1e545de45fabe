// Signed checksum lists in the window, offscreen, with keys that gpg makes in
// a throw-away home: with a keyring, the verify results show "Signature:
// good (KEY)" above the results of the signed lines only, and refuse a
// changed, unsigned or wrongly signed list with its cause and no results;
// the Settings tab chooses the keyring through the file dialog, keeps it in
// the settings after the other keys, clears it, and "Verify checksum file..."
// checks against it.
#include "app/main_window.h"
#include "app/settings_tab.h"
#include "checksum/verify_dialog.h"
#include "core/app_paths.h"
#include "support/run_program.h"
#include "support/window_test_env.h"

#include <QAction>
#include <QCryptographicHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace halvane;
using halvane::test::readAll;

class SignedVerifyWindowTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir gpg_;  // GnuPG's homes and the lists, for the whole test
  QString keyring_;    // Alice's public key, armored
  QString fingerprint_;
  bool haveGpg_ = false;
  std::unique_ptr<WindowTestEnv> env_;

  QString path(const QString& name) const { return gpg_.filePath(name); }
  // gpg in `home` (a folder of gpg_) with `args`; true when it succeeded.
  bool gpg(const QString& home, const std::vector<std::string>& args) {
    std::vector<std::string> command{"gpg", "--homedir", path(home).toStdString(), "--batch", "--quiet", "--yes"};
    command.insert(command.end(), args.begin(), args.end());
    return test::run(command) == 0;
  }
  std::string file(const char* name) const { return path(QLatin1String(name)).toStdString(); }
  bool newKey(const QString& home, const QString& userId) {
    return QDir().mkdir(path(home), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner) &&
           gpg(home, {"--passphrase", "", "--quick-gen-key", userId.toStdString(), "ed25519", "sign", "1y"});
  }
  static QByteArray sha256(const QByteArray& data) {
    return QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex();
  }
  // Shows the results window and waits until it has finished.
  void verify(Tfrm_Verify& dialog) {
    dialog.show();
    QTRY_VERIFY_WITH_TIMEOUT(dialog.finished(), 60000);
  }

 private slots:
  void initTestCase() {
    if (test::run({"gpg", "--version"}) != 0) QSKIP("gpg is not installed");
    QVERIFY(newKey(QStringLiteral("alice"), QStringLiteral("Alice <alice@example.org>")));
    QVERIFY(newKey(QStringLiteral("mallory"), QStringLiteral("Mallory <mallory@example.org>")));
    haveGpg_ = true;
    keyring_ = path(QStringLiteral("alice.asc"));
    QVERIFY(gpg(QStringLiteral("alice"), {"--armor", "--export", "-o", keyring_.toStdString()}));
    fingerprint_ = QFileInfo(QDir(path(QStringLiteral("alice/openpgp-revocs.d"))).entryList(QDir::Files).value(0))
                       .completeBaseName();
    QCOMPARE(fingerprint_.size(), 40);

    QVERIFY(test::writeAll(path(QStringLiteral("a.txt")), "alpha"));
    QVERIFY(test::writeAll(path(QStringLiteral("b.txt")), "beta"));
    const QByteArray sums = sha256("alpha") + "  a.txt\n" + sha256("beta") + "  b.txt\n";
    QVERIFY(test::writeAll(path(QStringLiteral("SUMS")), sums));
    const auto sign = [&](const QString& home, const char* name, std::vector<std::string> how) {
      QVERIFY(test::writeAll(path(QLatin1String(name)), sums));
      how.push_back(file(name));
      QVERIFY(gpg(home, how));
    };
    sign(QStringLiteral("alice"), "CLEAR", {"--clearsign", "-o", file("CLEAR.signed")});
    QFile::remove(path(QStringLiteral("CLEAR")));
    QVERIFY(QFile::rename(path(QStringLiteral("CLEAR.signed")), path(QStringLiteral("CLEAR"))));
    sign(QStringLiteral("alice"), "DETACHED", {"--detach-sign", "-o", file("DETACHED.sig")});
    sign(QStringLiteral("mallory"), "MALLORY", {"--armor", "--detach-sign", "-o", file("MALLORY.asc")});
    QVERIFY(test::writeAll(path(QStringLiteral("UNSIGNED")), sums));
    const QByteArray clear = readAll(path(QStringLiteral("CLEAR")));
    // A changed line, and lines around the signed text that must not count.
    QVERIFY(test::writeAll(path(QStringLiteral("CHANGED")), QByteArray(clear).replace("  b.txt", "  c.txt")));
    QVERIFY(test::writeAll(path(QStringLiteral("AROUND")),
                           sha256("gamma") + "  c.txt\n" + clear + sha256("delta") + "  d.txt\n"));
  }
  void cleanupTestCase() {
    if (!haveGpg_) return;
    for (const char* home : {"alice", "mallory"})
      test::run({"gpgconf", "--homedir", path(QLatin1String(home)).toStdString(), "--kill", "all"});
  }
  void init() { env_ = std::make_unique<WindowTestEnv>(); }

  void signatureAboveTheResults_data() {
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("signature");  // how the signature line begins
    QTest::addColumn<int>("rows");           // the results shown; none when refused
    const QString good = QStringLiteral("Signature: good (Alice <alice@example.org> ");
    QTest::newRow("clear-signed") << QStringLiteral("CLEAR") << good << 2;
    QTest::newRow("detached .sig") << QStringLiteral("DETACHED") << good << 2;
    QTest::newRow("lines around the signed text") << QStringLiteral("AROUND") << good << 2;
    QTest::newRow("changed line") << "CHANGED"
                                  << QStringLiteral("Signature: bad (the list is not the text that was signed") << 0;
    QTest::newRow("another's key") << "MALLORY" << QStringLiteral("Signature: unknown key (") << 0;
    QTest::newRow("no signature") << "UNSIGNED" << QStringLiteral("Signature: missing (the list is not clear-signed")
                                  << 0;
  }
  void signatureAboveTheResults() {
    QFETCH(QString, list);
    QFETCH(QString, signature);
    QFETCH(int, rows);
    Tfrm_Verify dialog(nullptr, QFile::encodeName(path(list)), QFile::encodeName(keyring_));
    verify(dialog);
    QVERIFY(dialog.lbl_Signature->isVisible());
    QVERIFY2(dialog.lbl_Signature->text().startsWith(signature), qPrintable(dialog.lbl_Signature->text()));
    QCOMPARE(dialog.shownRows(), rows);
    if (rows > 0) {
      QVERIFY(dialog.lbl_Signature->text().endsWith(fingerprint_ + u')'));
      QCOMPARE(dialog.lbl_Counts->text(), QStringLiteral("2 OK"));
      QCOMPARE(dialog.reportText(),
               dialog.lbl_Signature->text() + QStringLiteral("\r\na.txt: OK\r\nb.txt: OK\r\n2 OK\r\n"));
    } else {
      QCOMPARE(dialog.lbl_Counts->text(), QStringLiteral("The checksum file is refused: its signature is not good."));
      // The copied report says so too, never "0 OK".
      QCOMPARE(dialog.reportText(), dialog.lbl_Signature->text() + QStringLiteral("\r\n") + dialog.lbl_Counts->text() +
                                        QStringLiteral("\r\n"));
    }
  }

  // Without a keyring nothing is said of signatures: the list is checked as it is.
  void withoutKeyring() {
    Tfrm_Verify dialog(nullptr, QFile::encodeName(path(QStringLiteral("UNSIGNED"))));
    verify(dialog);
    QVERIFY(dialog.lbl_Signature->isHidden());
    QCOMPARE(dialog.lbl_Counts->text(), QStringLiteral("2 OK"));
  }

  // A keyring that holds no key refuses every list, saying why.
  void keyringWithoutKeys() {
    Tfrm_Verify dialog(nullptr, QFile::encodeName(path(QStringLiteral("CLEAR"))),
                       QFile::encodeName(path(QStringLiteral("a.txt"))));
    verify(dialog);
    QVERIFY2(dialog.lbl_Signature->text().endsWith(QStringLiteral("a.txt: holds no OpenPGP key")),
             qPrintable(dialog.lbl_Signature->text()));
    QCOMPARE(dialog.shownRows(), 0);
  }

  void settingsKeyringAndTheChecksumMenu() {
    {
      Tfrm_Main w(std::make_unique<MemorySecretStore>());
      SettingsTab* tab = w.TabSheet1;
      QVERIFY(tab->keyringFile().isEmpty());
      QVERIFY(!tab->btn_ClearKeyring->isEnabled());
      FileDialog::setNextFileNames({keyring_});
      tab->btn_Keyring->click();
      QCOMPARE(tab->keyringFile(), keyring_);
      QCOMPARE(tab->txt_Keyring->text(), keyring_);
      QVERIFY(tab->btn_ClearKeyring->isEnabled());
      w.close();
    }
    const QByteArray ini = readAll(settingsFile());
    const qsizetype identities = ini.indexOf("Identities=");
    const qsizetype keyring = ini.indexOf("Keyring=");
    QVERIFY2(identities >= 0 && identities < keyring, ini.constData());

    Tfrm_Main w(std::make_unique<MemorySecretStore>());
    QCOMPARE(w.TabSheet1->keyringFile(), keyring_);
    // "Verify checksum file..." checks against it: a changed list is refused.
    QString said;
    int rows = -1;
    QTimer::singleShot(0, [&] {
      QTRY_VERIFY_WITH_TIMEOUT(w.findChild<Tfrm_Verify*>(), 20000);
      auto* d = w.findChild<Tfrm_Verify*>();
      QTRY_VERIFY_WITH_TIMEOUT(d->finished(), 60000);
      said = d->lbl_Signature->text();
      rows = d->shownRows();
      d->btn_Cancel->click();
    });
    FileDialog::setNextFileNames({path(QStringLiteral("CHANGED"))});
    w.VerifyChecksumFile1->trigger();
    QVERIFY2(said.startsWith(QStringLiteral("Signature: bad (")), qPrintable(said));
    QCOMPARE(rows, 0);

    w.TabSheet1->btn_ClearKeyring->click();
    QVERIFY(w.TabSheet1->txt_Keyring->text().isEmpty());
    w.close();
    Tfrm_Main again(std::make_unique<MemorySecretStore>());
    QVERIFY(again.TabSheet1->keyringFile().isEmpty());
  }
};

QTEST_MAIN(SignedVerifyWindowTest)
#include "signed_verify_window_test.moc"
