// The window's newer checksum features, offscreen: "More checksums..." (every
// digest of the selected file, copied one by one or all, a failure shown in
// the window, closing while it reads), a file dropped on the checksum panel
// checked against its sidecar, and the export's Format choice.
#include "app/file_list.h"
#include "app/files_tab.h"
#include "app/main_window.h"
#include "checksum/checksum_panel.h"
#include "checksum/export_dialog.h"
#include "checksum/export_writer.h"
#include "checksum/more_checksums_dialog.h"
#include "checksum/verify_dialog.h"
#include "core/app_paths.h"
#include "support/modal_window.h"
#include "support/window_test_env.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDropEvent>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <sys/stat.h>

using namespace halvane;

namespace {

// Every checksum of "abc", as b2sum, openssl dgst, xxhsum and zlib print them.
constexpr std::pair<ChecksumKind, const char*> kAbc[] = {
    {ChecksumKind::MD5, "900150983cd24fb0d6963f7d28e17f72"},
    {ChecksumKind::SHA1, "a9993e364706816aba3e25717850c26c9cd0d89d"},
    {ChecksumKind::SHA256, "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
    {ChecksumKind::SHA384,
     "cb00753f45a35e8bb5a03d699ac65007272c32ab0eded1631a8b605a43ff5bed8086072ba1e7cc2358baeca134c825a7"},
    {ChecksumKind::SHA512,
     "ddaf35a193617abacc417349ae20413112e6fa4e89a97ea20a9eeee64b55d39a2192992a274fc1a836ba3c23a3feebbd454d4423643ce80e2"
     "a9a"
     "c94fa54ca49f"},
    {ChecksumKind::BLAKE2b512,
     "ba80a53f981c4d0d6a2797b69f12f6e94c212f14685ac4b74b12bb6fdbffa2d17d87c5392aab792dc252d5de4533cc9518d38aa8dbf1925ab"
     "9"
     "2386edd4009923"},
    {ChecksumKind::BLAKE2s256, "508c5e8c327c14e2e1a72ba34eeb452f37458b209ed63a294d999b4c86675982"},
    {ChecksumKind::SHA512_256, "53048e2681941ef99b2e29b76b4c7dabe4c2d0c634fc6d46e0e2f13107e7af23"},
    {ChecksumKind::CRC32, "352441c2"},
    {ChecksumKind::XXH64, "44bc2cf5ad770999"},
    {ChecksumKind::XXH3, "78af5f94892f3950"},
    {ChecksumKind::XXH128, "06b05ab6733a618578af5f94892f3950"},
};

MessageBox::Record lastBox() {
  return MessageBox::history().empty() ? MessageBox::Record{} : MessageBox::history().back();
}

}  // namespace

class MoreChecksumsWindowTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<WindowTestEnv> env_;
  QString write(const QString& name, const QByteArray& data) { return env_->write(name, data); }

  static void listAndSelect(Tfrm_Main& w, const QString& path) {
    w.drop_List = {path};
    w.AddFiles();
    w.tab_Files->lw_Files->selectionModel()->select(w.fileModel()->index(0, 0),
                                                    QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  }
  static QAction* moreAction(Tfrm_Main& w) { return w.findChild<QAction*>(QStringLiteral("MoreChecksums1")); }
  static void dropOnPanel(Tfrm_Main& w, const QString& path) {
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(path)});
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    static_cast<QObject*>(w.pnl_Hash)->event(&drop);
  }

 private slots:
  void init() { env_ = std::make_unique<WindowTestEnv>(); }

  // Every value from the menu's window, each field named for its digest; Copy
  // and Copy all.
  void everyDigestOfTheSelectedFile() {
    Tfrm_Main w(std::make_unique<MemorySecretStore>());
    listAndSelect(w, write(QStringLiteral("abc.txt"), "abc"));
    QAction* more = moreAction(w);
    QVERIFY(more);
    test::withModal<Tfrm_MoreChecksums>(
        [&] { more->trigger(); },
        [&](Tfrm_MoreChecksums& d) {
          QTRY_VERIFY_WITH_TIMEOUT(d.finished(), 20000);
          QString all;
          for (const auto& [kind, hex] : kAbc) {
            const size_t i = static_cast<size_t>(kind);
            QCOMPARE(d.txt_Values[i]->text(), QString::fromLatin1(hex).toUpper());
            QCOMPARE(d.txt_Values[i]->accessibleName(), checksumName(kind));
            QVERIFY(d.txt_Values[i]->isReadOnly());
            all +=
                checksumName(kind) + QStringLiteral(": ") + QString::fromLatin1(hex).toUpper() + QStringLiteral("\r\n");
          }
          d.btn_Copy[static_cast<size_t>(ChecksumKind::XXH3)]->click();
          QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("78AF5F94892F3950"));
          d.btn_CopyAll->click();
          QCOMPARE(QGuiApplication::clipboard()->text(), all);
          d.btn_Close->click();
        });
    QVERIFY(MessageBox::history().empty());
  }

  // Without a selected file the window does not open; a file that cannot be
  // read says why in the window and offers nothing to copy.
  void noFileAndAFailure() {
    Tfrm_Main w(std::make_unique<MemorySecretStore>());
    moreAction(w)->trigger();
    QCOMPARE(lastBox().text, QStringLiteral("Please select a file!"));
    QVERIFY(!w.findChild<Tfrm_MoreChecksums*>());

    const QString fifo = env_->file(QStringLiteral("fifo"));
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    Tfrm_MoreChecksums d(nullptr, fifo);
    d.show();
    QTRY_VERIFY_WITH_TIMEOUT(d.finished(), 20000);
    QCOMPARE(d.lbl_Status->text(), QStringLiteral("4: Can't open the file for read (doesn't exist?)"));
    QVERIFY(!d.btn_CopyAll->isEnabled());
    for (QLineEdit* value : d.txt_Values) QVERIFY(value->text().isEmpty());
    QVERIFY(d.copyAllText().isEmpty());
  }

  // Closing while a large file is read stops the read: the window goes
  // without its values.
  void closingStopsTheRead() {
    const QString big = env_->file(QStringLiteral("big.bin"));
    {
      QFile f(big);
      QVERIFY(f.open(QIODevice::WriteOnly));
      QVERIFY(f.resize(qint64(2) << 30));  // sparse: reads fast, takes no room
    }
    auto d = std::make_unique<Tfrm_MoreChecksums>(nullptr, big);
    d->show();
    QTRY_VERIFY_WITH_TIMEOUT(d->pb_Progress->value() > 0, 20000);
    d->btn_Close->click();
    QVERIFY(!d->isVisible());
    d.reset();  // waits for the read, which stops at its next chunk
  }

  // A file dropped on the panel with a sidecar beside it is checked against
  // it; without one the panel opens it as a checksum file, as before.
  void dropChecksAgainstTheSidecar() {
    Tfrm_Main w(std::make_unique<MemorySecretStore>());
    w.btn_ChecksumClick();
    const QString iso = write(QStringLiteral("disc.iso"), "abc");
    write(QStringLiteral("disc.iso.sha256"), QByteArray(kAbc[2].second) + "  disc.iso\n");
    QSignalSpy opened(w.pnl_Hash, &ChecksumPanel::checksumFileDropped);
    dropOnPanel(w, iso);
    QCOMPARE(lastBox().text, QStringLiteral("disc.iso: OK (disc.iso.sha256)"));
    QCOMPARE(lastBox().title, QStringLiteral("Information"));
    write(QStringLiteral("disc.iso"), "abd");
    dropOnPanel(w, iso);
    QCOMPARE(lastBox().text, QStringLiteral("disc.iso: FAILED (disc.iso.sha256)"));
    QCOMPARE(lastBox().title, QStringLiteral("Error"));
    QCOMPARE(opened.count(), 0);

    // No list names it: the checksum file's way (its window, closed at once).
    const QString other = write(QStringLiteral("other.txt"), "x");
    QTimer::singleShot(0, [&] {
      auto* d = w.findChild<Tfrm_Verify*>();
      QVERIFY(d);
      QTRY_VERIFY_WITH_TIMEOUT(d->finished(), 20000);
      d->btn_Cancel->click();
    });
    dropOnPanel(w, other);
    QCOMPARE(opened.count(), 1);
    QCOMPARE(opened.first().first().toString(), other);
  }

  // The Format choice: read from and written to the settings after the other
  // keys, the "Include" boxes off for the line forms, and a GNU list saved
  // with the names from its own folder.
  void exportFormatChoice() {
    Tfrm_Main w(std::make_unique<MemorySecretStore>());
    const QString a = write(QStringLiteral("tree/a.txt"), "abc");
    const QString b = write(QStringLiteral("tree/sub/b b.txt"), "abd");
    w.drop_List = {env_->file(QStringLiteral("tree"))};
    w.AddFiles();
    FileDialog::setNextFileName(env_->file(QStringLiteral("tree/SHA256SUMS.txt")));
    QTimer::singleShot(0, [&] {
      Tfrm_Export* d = frm_Export;
      QVERIFY(d);
      QCOMPARE(d->cb_Format->currentIndex(), 0);
      QVERIFY(d->chk_Name->isEnabled());
      d->cb_Format->setCurrentIndex(1);
      QVERIFY(!d->chk_Name->isEnabled() && !d->chk_Path->isEnabled() && !d->chk_Hash->isEnabled());
      d->chk_MD5->setChecked(false);
      d->chk_SHA256->setChecked(true);
      d->btn_Save->click();
    });
    w.GenerateandExport1Click();
    QCOMPARE(lastBox().text, QStringLiteral("File has been saved successfully."));
    QFile out(env_->file(QStringLiteral("tree/SHA256SUMS.txt")));
    QVERIFY(out.open(QIODevice::ReadOnly));
    const QByteArray text = out.readAll();
    const QByteArray wantA = QByteArray(kAbc[2].second) + "  a.txt\n";
    const QByteArray wantB = QCryptographicHash::hash("abd", QCryptographicHash::Sha256).toHex() + "  sub/b b.txt\n";
    QCOMPARE(text.size(), wantA.size() + wantB.size());
    QVERIFY(text.contains(wantA) && text.contains(wantB));
    Q_UNUSED(a);
    Q_UNUSED(b);

    QFile ini(settingsFile());
    QVERIFY(ini.open(QIODevice::ReadOnly));
    const QByteArray settings = ini.readAll();
    QVERIFY(settings.contains("Format=1"));
    QVERIFY(settings.indexOf("Format=1") > settings.indexOf("SHA512="));
    // The choice comes back with the next dialog.
    QTimer::singleShot(0, [&] {
      QCOMPARE(frm_Export->cb_Format->currentIndex(), 1);
      frm_Export->btn_Cancel->click();
    });
    w.GenerateandExport1Click();
  }
};

QTEST_MAIN(MoreChecksumsWindowTest)
#include "more_checksums_window_test.moc"
