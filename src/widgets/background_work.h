// BackgroundWork: the one way a dialog runs its work off the window's thread.
// start() runs the work on a worker thread of its own. The work posts its
// progress as it goes; the reports reach the window's thread merged (at most
// one delivery is on its way, however fast the work posts, and a newer report
// joins the pending one), optionally no more often than a minimum interval.
// The work reads a cancel flag between its pieces. Its result reaches the
// window's thread exactly once, after every progress report it posted.
// Destroying the object cancels the work and waits for it to end, so the work
// never outlives the dialog that owns it. Not a child of anything: make it a
// member of its dialog, declared after everything the work reads.
#pragma once

#include <QElapsedTimer>
#include <QObject>

#include <atomic>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <type_traits>
#include <utility>

class QTimer;

namespace halvane {

// What does not depend on the work's types: the thread, the cancel flag and
// the deliveries to the window's thread.
class BackgroundWorkBase : public QObject {
 public:
  ~BackgroundWorkBase() override;  // cancels and waits for the work

  // Asks the work to stop; it does so at its next look at the flag.
  void cancel() { cancel_.store(true, std::memory_order_relaxed); }
  bool cancelled() const { return cancel_.load(std::memory_order_relaxed); }
  const std::atomic<bool>& cancelFlag() const { return cancel_; }

  bool started() const { return started_; }
  // The result has been delivered.
  bool finished() const { return finished_; }
  // The work ended by an exception it did not handle (its result is then
  // the default one). Meaningful once finished.
  bool failed() const { return failed_; }

  // Progress reaches the window's thread at most once per `ms` (0, the
  // default: whenever the window's thread comes to it). The result is never
  // held back.
  void setMinimumInterval(int ms) { interval_ = ms; }

 protected:
  BackgroundWorkBase();
  // Cancels the work and waits for it to end: what destroying does, called
  // by each destructor before the members the worker uses go.
  void stop();
  // Runs `body` on the worker thread; only the first call does anything.
  void launch(std::function<void()> body);
  // Worker thread: progress is pending; ask for a delivery unless one is on its way.
  void wake();
  // Window's thread: hand the pending progress to its handler, if any.
  virtual void deliverProgress() = 0;
  // Window's thread, once, after the last progress: hand over the result.
  virtual void deliverResult() = 0;

 private:
  void arrived();
  void deliver();
  void ended();

  std::atomic<bool> cancel_{false};
  std::atomic<bool> queued_{false};  // a delivery is on its way
  bool started_ = false;
  bool ending_ = false;
  bool finished_ = false;
  bool failed_ = false;  // written by the worker, read after it has been joined
  int interval_ = 0;
  QElapsedTimer lastDelivery_;
  QTimer* holdBack_ = nullptr;  // a delivery waiting for the interval to pass
  std::thread thread_;
};

// `Result` is what the work returns (void for none); `Progress` what it posts.
template <class Result, class Progress = int>
class BackgroundWork : public BackgroundWorkBase {
  using Stored = std::conditional_t<std::is_void_v<Result>, bool, Result>;

 public:
  // The work's side: the cancel flag and the way to post progress. Safe to
  // use from the worker thread only.
  class Job {
   public:
    bool cancelled() const { return owner_.cancelled(); }
    const std::atomic<bool>& cancelFlag() const { return owner_.cancelFlag(); }
    void post(Progress progress) { owner_.post(std::move(progress)); }

   private:
    friend class BackgroundWork;
    explicit Job(BackgroundWork& owner) : owner_(owner) {}
    BackgroundWork& owner_;
  };

  BackgroundWork() = default;
  // Waits before the members the worker uses go.
  ~BackgroundWork() override { stop(); }

  using Work = std::function<Result(Job&)>;
  // How a fresh report joins the one still pending; by default it replaces it.
  using Merge = std::function<void(Progress& pending, Progress&& fresh)>;
  using ProgressHandler = std::function<void(Progress&)>;
  using ResultHandler = std::conditional_t<std::is_void_v<Result>, std::function<void()>, std::function<void(Stored&)>>;

  // Set these before start().
  void setMerge(Merge merge) { merge_ = std::move(merge); }
  void onProgress(ProgressHandler handler) { onProgress_ = std::move(handler); }
  void onFinished(ResultHandler handler) { onFinished_ = std::move(handler); }

  void start(Work work) {
    launch([this, work = std::move(work)] {
      Job job(*this);
      if constexpr (std::is_void_v<Result>)
        work(job);
      else
        result_ = work(job);
    });
  }

 private:
  void post(Progress progress) {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      if (pending_ && merge_)
        merge_(*pending_, std::move(progress));
      else
        pending_ = std::move(progress);
    }
    wake();
  }

  void deliverProgress() override {
    std::optional<Progress> taken;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      taken.swap(pending_);
    }
    if (taken && onProgress_) onProgress_(*taken);
  }

  void deliverResult() override {
    if (!onFinished_) return;
    if constexpr (std::is_void_v<Result>)
      onFinished_();
    else
      onFinished_(result_);
  }

  std::mutex mutex_;
  std::optional<Progress> pending_;  // posted, not delivered yet
  Merge merge_;
  ProgressHandler onProgress_;
  ResultHandler onFinished_;
  Stored result_{};  // the worker's until it has been joined
};

}  // namespace halvane
