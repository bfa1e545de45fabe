// Work handed in ahead of need: items are pushed in order, helper threads
// (each with a worker of its own) do them while the caller goes on, and the
// caller takes the results back in the order pushed, working itself while
// the oldest is not done. Helpers begin only items within `window` of the
// oldest not taken back, so that the results waiting stay few whatever the
// number of items.
#pragma once

#include "base/usable_cores.h"

#include <algorithm>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace halvane::cli {

template <typename Item, typename Result, typename Worker>
class WorkAhead {
 public:
  using Work = std::function<Result(Worker& worker, const Item& item)>;

  // One helper thread for each worker but the first, which is the caller's.
  WorkAhead(std::deque<Worker>& workers, Work work, size_t window)
      : workers_(workers), work_(std::move(work)), window_(std::max<size_t>(window, 1)) {
    for (size_t i = 1; i < workers_.size(); ++i) helpers_.emplace_back([this, i] { help(workers_[i]); });
  }
  // Waits for the items begun; those not begun are dropped.
  ~WorkAhead() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      stop_ = true;
    }
    workCv_.notify_all();
    for (std::thread& t : helpers_) t.join();
  }
  WorkAhead(const WorkAhead&) = delete;
  WorkAhead& operator=(const WorkAhead&) = delete;

  // An item to work on.
  void push(Item item) { add(std::move(item), nullptr); }
  // An item whose result is known without work; it keeps its place.
  void pushDone(Item item, Result result) { add(std::move(item), std::make_unique<Result>(std::move(result))); }

  // Items pushed and not taken back.
  size_t waiting() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return slots_.size();
  }
  // The oldest item not taken back; only with waiting() > 0.
  const Item& front() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return slots_.front().item;
  }

  // The oldest item and its result; only with waiting() > 0. Until it is
  // done the caller does the next item no helper has begun, or waits.
  std::pair<Item, Result> take() {
    std::unique_lock<std::mutex> lock(mutex_);
    while (!slots_.front().done) {
      if (!workOne(lock, workers_[0])) doneCv_.wait(lock, [&] { return slots_.front().done; });
    }
    Slot& slot = slots_.front();
    std::pair<Item, Result> out(std::move(slot.item), std::move(*slot.result));
    slots_.pop_front();  // a helper holds no reference to a done slot
    ++base_;
    begun_ = std::max(begun_, base_);
    lock.unlock();
    workCv_.notify_all();  // the window moved on
    return out;
  }

 private:
  // The result has a place of its own once there is one: many items may
  // wait to be begun, and few results.
  struct Slot {
    Item item;
    std::unique_ptr<Result> result;
    bool done = false;
  };

  void add(Item item, std::unique_ptr<Result> known) {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      const bool done = known != nullptr;
      slots_.push_back(Slot{std::move(item), std::move(known), done});
    }
    workCv_.notify_one();
  }

  // Whether an item within the window waits to be begun (moving past those
  // done without work).
  bool pending() {
    while (begun_ < base_ + slots_.size() && slots_[begun_ - base_].done) ++begun_;
    return begun_ < base_ + std::min(slots_.size(), window_);
  }
  // Does the next item that waits, without the lock while working; false
  // when none waits. References to slots stay valid while others are added
  // or taken back at the ends.
  bool workOne(std::unique_lock<std::mutex>& lock, Worker& worker) {
    if (!pending()) return false;
    Slot& slot = slots_[begun_ - base_];
    ++begun_;
    lock.unlock();
    auto result = std::make_unique<Result>(work_(worker, slot.item));
    lock.lock();
    slot.result = std::move(result);
    slot.done = true;
    doneCv_.notify_one();  // only the caller waits, and it may wait for this one by now
    return true;
  }
  void help(Worker& worker) {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
      workCv_.wait(lock, [&] { return stop_ || pending(); });
      if (stop_) return;
      workOne(lock, worker);
    }
  }

  std::deque<Worker>& workers_;
  const Work work_;
  const size_t window_;
  std::deque<Slot> slots_;  // from the oldest not taken back
  uint64_t base_ = 0;       // the number of the oldest slot
  uint64_t begun_ = 0;      // the number of the next slot to begin
  bool stop_ = false;
  mutable std::mutex mutex_;
  std::condition_variable workCv_, doneCv_;
  std::vector<std::thread> helpers_;
};

}  // namespace halvane::cli
