// BackgroundWork without a window: progress that reaches the window's thread
// while the work runs, merged when the work outpaces it, never after the
// result; cancel; a destroy that waits for a running work and delivers
// nothing afterwards; the result delivered once; a work that throws.
#include "widgets/background_work.h"

#include <QCoreApplication>
#include <QEvent>
#include <QString>
#include <QTest>

#include <atomic>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

using namespace halvane;

namespace {

// Waits on the calling thread without handling any event, so that nothing
// can be delivered meanwhile. Generous: the machine may be busy.
bool waitWithoutEvents(const std::atomic<bool>& flag) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
  while (!flag.load()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::yield();
  }
  return true;
}

// The work's side of the same wait (it gives up after the deadline too, so a
// failing test never hangs in a join).
void waitFor(const std::atomic<bool>& flag) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
  while (!flag.load() && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

// Counts the queued calls that reach an object.
class QueuedCalls : public QObject {
 public:
  int count = 0;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::MetaCall) ++count;
    return false;
  }
};

}  // namespace

class BackgroundWorkTest : public QObject {
  Q_OBJECT

 private slots:
  // Each report reaches the window's thread while the work is still running.
  void progressArrivesWhileTheWorkRuns() {
    BackgroundWork<int, int> work;
    std::vector<int> seen;
    std::atomic<int> shown{0};
    work.onProgress([&](int& p) {
      seen.push_back(p);
      shown = p;
    });
    work.start([&](auto& job) {
      for (int i = 1; i <= 3; ++i) {
        job.post(i);
        // The next report only once this one has been shown.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
        while (shown.load() != i && std::chrono::steady_clock::now() < deadline)
          std::this_thread::sleep_for(std::chrono::milliseconds(1));
      }
      return 0;
    });
    QTRY_VERIFY_WITH_TIMEOUT(work.finished(), 120000);
    QCOMPARE(seen, (std::vector<int>{1, 2, 3}));
  }

  // A work that posts far faster than the window's thread takes its reports:
  // one call is queued to the window's thread for them all (and one for the
  // end), and the window gets one delivery with the newest value (replace,
  // the default) or with every report in order (a merge that appends), then
  // the result.
  void fastReportsAreMerged_data() {
    QTest::addColumn<bool>("append");
    QTest::newRow("newest") << false;
    QTest::newRow("appended") << true;
  }
  void fastReportsAreMerged() {
    QFETCH(bool, append);
    constexpr int kReports = 100000;
    BackgroundWork<QString, std::vector<int>> work;
    QueuedCalls queued;
    work.installEventFilter(&queued);
    if (append)
      work.setMerge([](std::vector<int>& pending, std::vector<int>&& fresh) {
        pending.insert(pending.end(), fresh.begin(), fresh.end());
      });
    std::vector<std::vector<int>> deliveries;
    QStringList order;
    work.onProgress([&](std::vector<int>& p) {
      deliveries.push_back(p);
      order << QStringLiteral("progress");
    });
    int results = 0;
    work.onFinished([&](QString& r) {
      ++results;
      order << r;
    });
    std::atomic<bool> posted{false};
    work.start([&](auto& job) {
      for (int i = 1; i <= kReports; ++i) job.post({i});
      posted = true;
      return QStringLiteral("result");
    });
    QVERIFY(waitWithoutEvents(posted));
    QTRY_VERIFY_WITH_TIMEOUT(work.finished(), 120000);
    QCOMPARE(queued.count, 2);
    QCOMPARE(deliveries.size(), size_t(1));
    if (append) {
      QCOMPARE(deliveries[0].size(), size_t(kReports));
      for (int i = 0; i < kReports; ++i) QCOMPARE(deliveries[0][static_cast<size_t>(i)], i + 1);
    } else {
      QCOMPARE(deliveries[0], std::vector<int>{kReports});
    }
    QCOMPARE(order, (QStringList{QStringLiteral("progress"), QStringLiteral("result")}));
    // Nothing more, however long the window's thread goes on.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
    QCOMPARE(results, 1);
    QCOMPARE(deliveries.size(), size_t(1));
    QVERIFY(!work.failed());
  }

  // With a minimum interval, a report that comes soon after a delivery waits;
  // the result does not, and the report it carries comes first.
  void theIntervalHoldsBackProgressButNotTheResult() {
    BackgroundWork<int, int> work;
    work.setMinimumInterval(3600 * 1000);
    std::vector<int> seen;
    work.onProgress([&](int& p) { seen.push_back(p); });
    std::vector<int> atResult;
    work.onFinished([&](int&) { atResult = seen; });
    std::atomic<bool> firstSeen{false}, secondPosted{false}, finish{false};
    work.start([&](auto& job) {
      job.post(1);
      waitFor(firstSeen);
      job.post(2);
      secondPosted = true;
      waitFor(finish);
      return 0;
    });
    QTRY_VERIFY_WITH_TIMEOUT(!seen.empty(), 120000);
    firstSeen = true;
    QVERIFY(waitWithoutEvents(secondPosted));
    for (int i = 0; i < 20; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QCOMPARE(seen, std::vector<int>{1});  // held back
    finish = true;
    QTRY_VERIFY_WITH_TIMEOUT(work.finished(), 120000);
    QCOMPARE(atResult, (std::vector<int>{1, 2}));
  }

  // Cancel sets the flag the work reads between its pieces; the result still
  // comes.
  void cancelReachesTheWork() {
    BackgroundWork<bool, int> work;
    std::atomic<bool> running{false};
    bool sawCancel = false;
    work.onFinished([&](bool& r) { sawCancel = r; });
    work.start([&](auto& job) {
      running = true;
      waitFor(job.cancelFlag());
      return job.cancelled();
    });
    QVERIFY(waitWithoutEvents(running));
    QVERIFY(!work.cancelled());
    work.cancel();
    QVERIFY(work.cancelled());
    QTRY_VERIFY_WITH_TIMEOUT(work.finished(), 120000);
    QVERIFY(sawCancel);
  }

  // Destroyed while its work runs: the destructor cancels, waits for the
  // work to end, and nothing is delivered afterwards.
  void destroyCancelsAndWaits() {
    auto work = std::make_unique<BackgroundWork<int, int>>();
    int delivered = 0;
    work->onProgress([&](int&) { ++delivered; });
    work->onFinished([&](int&) { ++delivered; });
    std::atomic<bool> running{false}, ended{false};
    work->start([&](auto& job) {
      running = true;
      waitFor(job.cancelFlag());
      job.post(1);  // after the cancel: queued to an object about to go
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      ended = true;
      return 1;
    });
    QVERIFY(waitWithoutEvents(running));
    work.reset();
    QVERIFY(ended.load());
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
    QCOMPARE(delivered, 0);
  }

  // A work that throws: failed(), the default result, delivered once.
  void aThrowingWorkFailsOnce() {
    BackgroundWork<int, int> work;
    int results = 0, value = -1;
    work.onFinished([&](int& r) {
      ++results;
      value = r;
    });
    work.start([](auto&) -> int { throw std::runtime_error("no"); });
    QTRY_VERIFY_WITH_TIMEOUT(work.finished(), 120000);
    QCoreApplication::processEvents();
    QVERIFY(work.failed());
    QCOMPARE(results, 1);
    QCOMPARE(value, 0);
  }

  // A work without a result; start() a second time does nothing.
  void voidWorkAndOneStart() {
    BackgroundWork<void, int> work;
    int runs = 0, results = 0;
    work.onFinished([&] { ++results; });
    work.start([&](auto&) { ++runs; });
    work.start([&](auto&) { ++runs; });
    QTRY_VERIFY_WITH_TIMEOUT(work.finished(), 120000);
    QCoreApplication::processEvents();
    QCOMPARE(runs, 1);
    QCOMPARE(results, 1);
  }
};

QTEST_GUILESS_MAIN(BackgroundWorkTest)
#include "background_work_test.moc"
