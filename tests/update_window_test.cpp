// The update check from the main window, offscreen, against a server on
// 127.0.0.1 reached through http_proxy: one request when the option is on,
// the "Update" box for a newer version only, Yes opening the maker's site,
// no request at all when the option is off, and a window that closes at once
// while the server keeps the request hanging.
#include "app/about_dialog.h"
#include "app/main_window.h"
#include "core/app_paths.h"
#include "support/http_test_server.h"
#include "support/window_test_env.h"
#include "update/update_check.h"
#include "update/web_data.h"

#include <QAction>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>

using namespace halvane;

namespace {
QString g_opened;
bool recordOpen(const QString& url) {
  g_opened = url;
  return true;
}
}  // namespace

class UpdateWindowTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<WindowTestEnv> env_;

  void useProxy(const TestHttpServer& server) {
    qputenv("http_proxy", QByteArray("http://127.0.0.1:") + QByteArray::number(server.port()));
  }
  void settings(const QByteArray& ini) {
    QDir().mkpath(settingsFolder());
    QFile f(settingsFile());
    f.open(QIODevice::WriteOnly);
    f.write(ini);
  }
  static std::unique_ptr<Tfrm_Main> shownWindow() {
    auto w = std::make_unique<Tfrm_Main>(std::make_unique<MemorySecretStore>());
    w->show();
    return w;
  }
  static bool fetchEnded(const Tfrm_Main& w) { return w.updateCheck->Update && !w.updateCheck->Update->Collecting(); }

 private slots:
  void init() {
    env_ = std::make_unique<WindowTestEnv>();
    g_opened.clear();
    Tfrm_About::setUrlOpener(&recordOpen);
  }
  void cleanup() { Tfrm_About::setUrlOpener(nullptr); }

  void newerVersionAsksAndYesOpensTheSite() {
    TestHttpServer server([](const std::string&) { return TestHttpServer::reply(200, "4.10"); });
    useProxy(server);
    MessageBox::setNextAnswer(QMessageBox::Yes);
    auto w = shownWindow();
    QTRY_VERIFY_WITH_TIMEOUT(!MessageBox::history().empty(), 10000);
    const MessageBox::Record box = MessageBox::history().back();
    QCOMPARE(box.title, QStringLiteral("Update"));
    QCOMPARE(box.text,
             QStringLiteral("A new version is available: 4.10\n\nDo you want to visit the download page now?"));
    QCOMPARE(box.icon, QMessageBox::Information);
    QCOMPARE(box.buttons, QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(g_opened, QStringLiteral("https://www.morvessa.example/halvane/"));
    const auto requests = server.requests();
    QCOMPARE(requests.size(), size_t(1));
    QVERIFY(requests[0].rfind("GET http://www.morvessa.example/halvane/upd_halvane.ini HTTP/1.1\r\n", 0) == 0);
  }

  void sameOrOlderVersionSaysNothing() {
    for (const char* version : {"4.2", "3.9", "4.3\n"}) {
      TestHttpServer server([version](const std::string&) { return TestHttpServer::reply(200, version); });
      useProxy(server);
      auto w = shownWindow();
      QTRY_VERIFY_WITH_TIMEOUT(fetchEnded(*w), 10000);
      QCoreApplication::processEvents();
      QVERIFY2(MessageBox::history().empty(), version);
      QCOMPARE(server.requests().size(), size_t(1));
    }
  }

  void optionOffMakesNoRequest() {
    TestHttpServer server([](const std::string&) { return TestHttpServer::reply(200, "9.0"); });
    useProxy(server);
    settings("[Settings]\nUpdate=0\n");
    auto w = shownWindow();
    QVERIFY(!w->CheckforUpdateonStartup1->isChecked());
    QTest::qWait(500);
    QVERIFY(w->updateCheck->Update == nullptr);
    QVERIFY(server.requests().empty());
    QVERIFY(MessageBox::history().empty());
  }

  // The server reads the request and never answers: the window still goes
  // at once, and nothing is shown afterwards.
  void closingDuringAHangingRequest() {
    TestHttpServer server([](const std::string&) {
      TestHttpServer::Response r;
      r.hang = true;
      return r;
    });
    useProxy(server);
    auto w = shownWindow();
    QTRY_VERIFY_WITH_TIMEOUT(!server.requests().empty(), 10000);
    QElapsedTimer clock;
    clock.start();
    w->close();
    w.reset();
    QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));
    QTest::qWait(100);
    QVERIFY(MessageBox::history().empty());
  }
};

QTEST_MAIN(UpdateWindowTest)
#include "update_window_test.moc"
