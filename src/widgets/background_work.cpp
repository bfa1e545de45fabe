// BackgroundWork's thread, cancel flag and deliveries (see the header).
#include "widgets/background_work.h"

#include <QTimer>

namespace halvane {

BackgroundWorkBase::BackgroundWorkBase() {
  holdBack_ = new QTimer(this);
  holdBack_->setSingleShot(true);
  connect(holdBack_, &QTimer::timeout, this, &BackgroundWorkBase::deliver);
}

BackgroundWorkBase::~BackgroundWorkBase() { stop(); }

void BackgroundWorkBase::stop() {
  cancel();
  if (thread_.joinable()) thread_.join();
}

void BackgroundWorkBase::launch(std::function<void()> body) {
  if (started_) return;
  started_ = true;
  thread_ = std::thread([this, body = std::move(body)] {
    try {
      body();
    } catch (...) {
      failed_ = true;
    }
    // Queued after every delivery the work asked for, so the result comes
    // last; dropped with this object if it is destroyed first (it joins).
    QMetaObject::invokeMethod(this, &BackgroundWorkBase::ended, Qt::QueuedConnection);
  });
}

void BackgroundWorkBase::wake() {
  if (queued_.exchange(true)) return;
  QMetaObject::invokeMethod(this, &BackgroundWorkBase::arrived, Qt::QueuedConnection);
}

void BackgroundWorkBase::arrived() {
  if (ending_ || holdBack_->isActive()) return;
  if (interval_ > 0 && lastDelivery_.isValid()) {
    const qint64 since = lastDelivery_.elapsed();
    if (since < interval_) {
      holdBack_->start(static_cast<int>(interval_ - since));
      return;
    }
  }
  deliver();
}

void BackgroundWorkBase::deliver() {
  if (ending_) return;
  // Cleared before the take: a report posted after it asks for a new delivery.
  queued_.store(false);
  lastDelivery_.start();
  deliverProgress();
}

void BackgroundWorkBase::ended() {
  if (ending_) return;
  ending_ = true;
  holdBack_->stop();
  thread_.join();
  queued_.store(false);
  deliverProgress();  // what the work posted last
  finished_ = true;
  deliverResult();
}

}  // namespace halvane
