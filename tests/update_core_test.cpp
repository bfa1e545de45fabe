// The update check without windows: the version rule as one table, and the
// web fetch component against a server on 127.0.0.1 for each kind of answer.
#include "support/http_test_server.h"
#include "update/version_check.h"
#include "update/web_data.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace halvane {
namespace {

TEST(UpdateVersion, NewerOnlyForAWellFormedGreaterVersion) {
  struct Case {
    const char* data;
    bool newer;
  };
  // Only a well-formed, greater version counts as newer. A trailing newline, a leading space, a
  // missing part or a third part all give false. "4.10" is newer than "4.2", and "+5.0" also
  // counts as newer.
  const Case cases[] = {
      {"4.2", false}, {"4.10", true},  {"5.0", true},     {"3.9", false},  {"4.3\n", false}, {"4.3\r\n", false},
      {"4", false},   {"10.10", true}, {"10.100", false}, {"", false},     {"4.x", false},   {"a.3", false},
      {"4.3", true},  {".3", false},   {"4.", false},     {" 4.3", false}, {"+5.0", true},   {"4.2.1", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(isNewerVersion(QString::fromLatin1(c.data), QStringLiteral("4.2")), c.newer) << '"' << c.data << '"';
}

TEST(UpdateVersion, AddressAndQuestion) {
  EXPECT_EQ(updateFileUrl(), QStringLiteral("http://www.morvessa.example/halvane/upd_halvane.ini"));
  EXPECT_EQ(updateQuestion(QStringLiteral("4.3")),
            QStringLiteral("A new version is available: 4.3\n\nDo you want to visit the download page now?"));
}

// What one fetch ended with.
struct Outcome {
  // Each string OnData delivered, in the order it came.
  std::vector<QString> data;
  // The codes OnCollectError reported: an HTTP status such as 404, or -1 when no answer arrived.
  std::vector<int> errors;
  int progress = 0;
};

class WebFetch : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(temp_.isValid());
    // TMPDIR points at the fetch's own empty directory, so the emptiness check in fetch sees only
    // files this component left behind.
    qputenv("TMPDIR", QFile::encodeName(temp_.path()));
    // Without the proxy variables the requests go straight to the server on 127.0.0.1.
    qunsetenv("http_proxy");
    qunsetenv("HTTP_PROXY");
  }
  void TearDown() override { qunsetenv("TMPDIR"); }

  Outcome fetch(const std::vector<std::string>& urls, WebLimits limits = {}) {
    TWebData web;
    web.Limits = limits;
    for (const std::string& url : urls) web.Data.Add().URL = QString::fromStdString(url);
    Outcome out;
    // The callbacks write into the local out by reference, so out holds only what they delivered
    // before CollectData returned.
    web.OnData = [&](TWebData*, int, const QString& data) { out.data.push_back(data); };
    web.OnCollectError = [&](TWebData*, int, int code) { out.errors.push_back(code); };
    web.OnProgress = [&](TWebData*, int) { ++out.progress; };
    web.CollectData();
    // The "WD" files are gone.
    EXPECT_TRUE(QDir(temp_.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden).isEmpty());
    return out;
  }

  QTemporaryDir temp_;
};

TEST_F(WebFetch, EachKindOfAnswer) {
  TestHttpServer server([](const std::string& request) {
    TestHttpServer::Response r;
    // A prefix test on the request line "GET <path> ". The trailing space keeps "/v" from matching
    // a longer path.
    auto is = [&](const char* path) { return request.rfind(std::string("GET ") + path + " ", 0) == 0; };
    if (is("/missing"))
      r = TestHttpServer::reply(404, "not here");
    else if (is("/failing"))
      r = TestHttpServer::reply(500, "4.3");
    else if (is("/empty"))
      r = TestHttpServer::reply(200, "");
    else if (is("/moved"))
      r = TestHttpServer::reply(302, "", "Location: /v\r\n");
    else if (is("/huge"))
      r.endless = 8 * 1024 * 1024;
    else if (is("/silent"))
      r.hang = true;
    else
      r.body = "4.3";
    return r;
  });
  struct Case {
    std::string url;
    std::vector<QString> data;
    std::vector<int> errors;
  };
  // A 500 still hands over its body "4.3" without an error. A 404 gives only the error. An empty
  // 200 gives neither. The 302 is followed to /v, and a closed port gives -1.
  const std::vector<Case> cases{
      {server.url("/v"), {QStringLiteral("4.3")}, {}},
      {server.url("/missing"), {}, {404}},
      {server.url("/failing"), {QStringLiteral("4.3")}, {}},
      {server.url("/empty"), {}, {}},
      {server.url("/moved"), {QStringLiteral("4.3")}, {}},
      {"http://127.0.0.1:" + std::to_string(TestHttpServer::closedPort()) + "/v", {}, {-1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    const Outcome out = fetch({c.url});
    EXPECT_EQ(out.data, c.data);
    EXPECT_EQ(out.errors, c.errors);
  }
  // A body of several MiB stops at the cap; the text is then far too long
  // for a version.
  const Outcome huge = fetch({server.url("/huge")});
  ASSERT_EQ(huge.data.size(), 1u);
  // The 8 MiB endless body is delivered as exactly 64 KiB, 65536 characters.
  EXPECT_EQ(huge.data[0].size(), 64 * 1024);
  // A server that never answers is given up.
  WebLimits quick;
  // With a 300 ms total limit, the server that never answers ends as error -1.
  quick.totalTimeoutMs = 300;
  EXPECT_EQ(fetch({server.url("/silent")}, quick).errors, std::vector<int>{-1});
}

// The request: fresh, with the component's agent; the same URL twice in a
// row is fetched once and its file reused.
TEST_F(WebFetch, OneFreshRequestForTheSameUrlTwice) {
  TestHttpServer server([](const std::string&) { return TestHttpServer::reply(200, "4.3"); });
  const Outcome out = fetch({server.url("/v"), server.url("/v")});
  EXPECT_EQ(out.data, (std::vector<QString>{QStringLiteral("4.3"), QStringLiteral("4.3")}));
  EXPECT_EQ(out.progress, 2);
  const auto requests = server.requests();
  // Two requests for the same URL in a row reach the server once, yet progress counts both items.
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_NE(requests[0].find("User-Agent: WebData\r\n"), std::string::npos);
  EXPECT_NE(requests[0].find("Cache-Control: no-cache\r\n"), std::string::npos);
}

// The markers cut the data out of the page; a missing one means no data.
TEST_F(WebFetch, MarkersCutTheData) {
  // ScanFirst skips to "<a>", then the text between the next "<b>" and "</b>" is cut out, giving
  // "4.7". The item whose marker "<zzz>" is missing delivers nothing and fails, but keeps the
  // whole page in FullPageCode.
  TestHttpServer server([](const std::string&) { return TestHttpServer::reply(200, "<a>x<b>4.7</b>y<b>"); });
  TWebData web;
  TWebDataItem& item = web.Data.Add();
  item.URL = QString::fromStdString(server.url("/page"));
  item.ScanFirst = QStringLiteral("<a>");
  item.ScanFrom = QStringLiteral("<b>");
  item.ScanTo = QStringLiteral("</b>");
  TWebDataItem& missing = web.Data.Add();
  missing.URL = QString::fromStdString(server.url("/other"));
  missing.ScanFirst = QStringLiteral("<zzz>");
  std::vector<QString> got;
  web.OnData = [&](TWebData*, int, const QString& data) { got.push_back(data); };
  web.CollectData();
  EXPECT_EQ(got, std::vector<QString>{QStringLiteral("4.7")});
  EXPECT_TRUE(web.Data[0].Success);
  EXPECT_FALSE(web.Data[1].Success);
  EXPECT_EQ(web.Data[1].FullPageCode, QStringLiteral("<a>x<b>4.7</b>y<b>"));
}

}  // namespace
}  // namespace halvane
