// Work done ahead on helper threads and taken back in order: results in the
// order pushed whatever order the work ends in, items known without work
// never worked on, helpers never further ahead than the window, and items
// left when it ends dropped without waiting for them.
#include "cli/work_ahead.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <deque>
#include <vector>

namespace halvane::cli {
namespace {

struct Worker {
  int items = 0;  // done by this worker
};

// Work of uneven length (some items hundreds of times longer than others),
// so that later items often end before earlier ones.
uint64_t spin(uint64_t item) {
  const uint64_t rounds = (item * 2654435761u) % 7 == 0 ? 200000 : (item * 40503u) % 2000;
  volatile uint64_t x = item;
  for (uint64_t i = 0; i < rounds; ++i) x = x * 6364136223846793005u + 1442695040888963407u;
  return item * 3 + 1;
}

TEST(WorkAhead, ResultsInOrderWithinTheWindowWhateverOrderTheWorkEnds) {
  for (const size_t workers : {size_t{1}, size_t{2}, size_t{4}}) {
    for (const size_t window : {size_t{1}, size_t{8}, size_t{64}}) {
      SCOPED_TRACE(testing::Message() << workers << " workers, window " << window);
      constexpr uint64_t kItems = 3000;
      std::deque<Worker> pool(workers);
      std::atomic<uint64_t> taken{0};
      std::atomic<uint64_t> furthest{0};  // the most an item began ahead of the oldest not taken back
      std::atomic<int> knownWorked{0};
      WorkAhead<uint64_t, uint64_t, Worker> work(
          pool,
          [&](Worker& worker, const uint64_t& item) {
            const uint64_t ahead = item - taken.load();
            for (uint64_t f = furthest.load(); ahead > f && !furthest.compare_exchange_weak(f, ahead);) {
            }
            if (item % 5 == 0) ++knownWorked;
            ++worker.items;
            return spin(item);
          },
          window);
      uint64_t pushed = 0;
      for (uint64_t next = 0; next < kItems; ++next) {
        // Pushed in bursts, taken back one at a time.
        while (pushed < kItems && pushed < next + 2 * window) {
          if (pushed % 5 == 0)
            work.pushDone(pushed, 0);  // known: never worked on
          else
            work.push(pushed);
          ++pushed;
        }
        ASSERT_EQ(work.front(), next);
        const auto [item, result] = work.take();
        taken = next + 1;
        ASSERT_EQ(item, next);
        ASSERT_EQ(result, next % 5 == 0 ? 0 : next * 3 + 1);
      }
      EXPECT_EQ(work.waiting(), 0u);
      EXPECT_EQ(knownWorked.load(), 0);
      EXPECT_LE(furthest.load(), window);  // taken lags the take by a moment
      int done = 0;
      for (const Worker& w : pool) done += w.items;
      EXPECT_EQ(done, static_cast<int>(kItems - kItems / 5));
    }
  }
}

TEST(WorkAhead, ItemsNotTakenBackAreDroppedAtTheEnd) {
  std::deque<Worker> pool(3);
  std::atomic<int> begun{0};
  {
    WorkAhead<int, int, Worker> work(
        pool,
        [&](Worker&, const int& item) {
          ++begun;
          return item;
        },
        4);
    for (int i = 0; i < 1000; ++i) work.push(i);
    EXPECT_EQ(work.take().second, 0);
  }
  // The helpers began at most the window's worth past the one taken back.
  EXPECT_LE(begun.load(), 1 + 4);
}

}  // namespace
}  // namespace halvane::cli
