// The results window of "Verify checksum file...", offscreen: the verdicts
// and counts of a list with a changed and a missing file, the problems
// filter, the copied report, Cancel during a long check, and the ways in
// (the Checksum menu, a file dropped on the checksum panel).
#include "app/main_window.h"
#include "checksum/checksum_panel.h"
#include "checksum/verify_dialog.h"
#include "support/window_test_env.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QCryptographicHash>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QUrl>

using namespace halvane;

class VerifyWindowTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<WindowTestEnv> env_;

  QString write(const QString& name, const QByteArray& data) { return env_->write(name, data); }
  static QByteArray sha256(const QByteArray& data) {
    return QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex();
  }
  // SHA256SUMS for a.txt, b.txt (changed since), c.txt (missing) and d.txt.
  QString smallList() {
    write(QStringLiteral("a.txt"), "alpha");
    write(QStringLiteral("b.txt"), "beta, changed");
    write(QStringLiteral("d.txt"), "delta");
    return write(QStringLiteral("SHA256SUMS"), sha256("alpha") + "  a.txt\n" + sha256("beta") + "  b.txt\n" +
                                                   sha256("gamma") + "  c.txt\nnonsense\n" + sha256("delta") +
                                                   "  d.txt\n");
  }

 private slots:
  void init() { env_ = std::make_unique<WindowTestEnv>(); }

  void countsFilterAndReport() {
    Tfrm_Verify dialog(nullptr, QFile::encodeName(smallList()));
    dialog.show();
    QTRY_VERIFY_WITH_TIMEOUT(dialog.finished(), 10000);
    QCOMPARE(dialog.lbl_Counts->text(), QStringLiteral("2 OK, 1 FAILED, 1 missing, 1 improperly formatted line"));
    QCOMPARE(dialog.shownRows(), 4);
    dialog.chk_Problems->setChecked(true);
    QCOMPARE(dialog.shownRows(), 2);
    dialog.chk_Problems->setChecked(false);
    QCOMPARE(dialog.shownRows(), 4);
    QCOMPARE(dialog.btn_Cancel->text(), QStringLiteral("Close"));
    dialog.btn_Copy->click();
    QCOMPARE(QGuiApplication::clipboard()->text(),
             QStringLiteral("a.txt: OK\r\nb.txt: FAILED\r\nc.txt: missing\r\nd.txt: OK\r\n"
                            "2 OK, 1 FAILED, 1 missing, 1 improperly formatted line\r\n"));
  }

  // A file listed under a digest the program does not compute is shown as
  // such, never FAILED; a line too long is an improperly formatted one.
  void digestNotSupportedAndALineTooLong() {
    write(QStringLiteral("a.txt"), "alpha");
    const QByteArray list = "BLAKE2b-256 (a.txt) = " + QByteArray(64, 'a') + "\n" + QByteArray(100000, 'x') + "\n" +
                            "SHA256 (a.txt) = " + sha256("alpha") + "\n";
    Tfrm_Verify dialog(nullptr, QFile::encodeName(write(QStringLiteral("mixed.txt"), list)));
    dialog.show();
    QTRY_VERIFY_WITH_TIMEOUT(dialog.finished(), 10000);
    QCOMPARE(dialog.lbl_Counts->text(),
             QStringLiteral("1 OK, 1 with a digest not supported, 1 improperly formatted line"));
    dialog.btn_Copy->click();
    QCOMPARE(QGuiApplication::clipboard()->text(),
             QStringLiteral("a.txt: digest not supported\r\na.txt: OK\r\n"
                            "1 OK, 1 with a digest not supported, 1 improperly formatted line\r\n"));
    QVERIFY(!dialog.lv_Results->model()->index(0, 2).data().toString().contains(QStringLiteral("FAILED")));
    QCOMPARE(dialog.lv_Results->model()->index(0, 1).data().toString(), QStringLiteral("BLAKE2b-256"));
  }

  // Cancel stops within the file being read; the window then offers Close
  // and reports what was checked.
  void cancelStopsALongCheck() {
    const QByteArray big(8 * 1024 * 1024, 'z');
    write(QStringLiteral("big.bin"), big);
    const QByteArray line = sha256(big) + "  big.bin\n";
    QByteArray list;
    for (int i = 0; i < 400; ++i) list += line;
    Tfrm_Verify dialog(nullptr, QFile::encodeName(write(QStringLiteral("long.sha256"), list)));
    dialog.show();
    QTRY_VERIFY_WITH_TIMEOUT(dialog.counts().ok >= 1, 10000);
    dialog.btn_Cancel->click();
    QTRY_VERIFY_WITH_TIMEOUT(dialog.finished(), 10000);
    QVERIFY(dialog.isVisible());  // Cancel does not close a running check
    QCOMPARE(dialog.lbl_Current->text(), QStringLiteral("Cancelled."));
    QVERIFY(dialog.counts().ok < 400);
    QCOMPARE(dialog.counts().failed, 0);
    dialog.btn_Cancel->click();
    QVERIFY(!dialog.isVisible());
  }

  // The menu asks for the list; a file dropped on the panel opens it at once.
  void menuAndDrop() {
    Tfrm_Main w(std::make_unique<MemorySecretStore>());
    const QString list = smallList();
    int seen = 0;
    auto closeWhenDone = [&] {
      QTimer::singleShot(0, [&] {
        auto* d = w.findChild<Tfrm_Verify*>();
        QVERIFY(d);
        QTRY_VERIFY_WITH_TIMEOUT(d->finished(), 10000);
        seen += d->counts().ok;
        d->btn_Cancel->click();
      });
    };
    FileDialog::setNextFileNames({list});
    closeWhenDone();
    w.VerifyChecksumFile1->trigger();
    QCOMPARE(seen, 2);

    w.btn_ChecksumClick();  // the panel shown
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(list)});
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    closeWhenDone();
    // Straight to the panel's handler: the application passes a drop on only
    // while a drag is under way.
    static_cast<QObject*>(w.pnl_Hash)->event(&drop);
    QCOMPARE(seen, 4);
  }
};

QTEST_MAIN(VerifyWindowTest)
#include "verify_window_test.moc"
