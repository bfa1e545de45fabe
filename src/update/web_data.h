// TWebData: a small web fetch component. It fetches each enabled item of its
// collection in order, keeps the body in a file, and hands the part of the
// page between the item's markers to OnData. UI-free; the fetch runs on the
// caller's thread (CollectData) or on a worker thread (ThreadCollectData).
#pragma once

#include <QObject>
#include <QString>

#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

namespace halvane {

struct TWebDataItem {
  QString URL;
  QString ScanFirst;
  QString ScanFrom;
  QString ScanTo;
  QString Data;          // the part of the page handed to OnData
  QString FullPageCode;  // the whole page, each byte one character (ISO 8859-1)
  bool Success = false;  // Data was found
  QString FileName;      // receives the body; empty: a new "WD" file in the temporary folder
  bool AutoDelete = true;
  bool Enable = true;
  int Tag = 0;
};

class TWebDataCollection {
 public:
  TWebDataItem& Add() { return items_.emplace_back(); }
  int Count() const { return static_cast<int>(items_.size()); }
  TWebDataItem& operator[](int i) { return items_[static_cast<size_t>(i)]; }
  const TWebDataItem& operator[](int i) const { return items_[static_cast<size_t>(i)]; }
  void Clear() { items_.clear(); }

 private:
  std::vector<TWebDataItem> items_;
};

// Limits of one request. A version file holds a few characters: a server
// that sends more is cut off, and one that does not answer is given up.
struct WebLimits {
  std::size_t maxBody = 64 * 1024;
  long connectTimeoutMs = 3000;
  long totalTimeoutMs = 6000;
};

class TWDInetThread;

class TWebData : public QObject {
  Q_OBJECT
 public:
  explicit TWebData(QObject* owner = nullptr);
  // Stops a fetch under way at once and waits for its thread; no event is
  // raised after this has begun.
  ~TWebData() override;

  QString Agent = QStringLiteral("WebData");
  QString Proxy;  // empty: the environment's proxy settings
  QString ProxyUserID;
  QString ProxyPassword;
  TWebDataCollection Data;
  WebLimits Limits;

  // Raised on the thread that runs CollectData.
  std::function<void(TWebData*, int item, const QString& data)> OnData;
  std::function<void(TWebData*, int item)> OnProgress;
  std::function<void(TWebData*, int item, int errcode)> OnCollectError;
  // Raised on this object's thread after ThreadCollectData's worker has ended.
  std::function<void(TWebData*)> OnCollectDone;

  // Fetches every enabled item in order.
  void CollectData();
  // Runs CollectData on a worker thread and returns at once. The items are
  // the worker's until OnCollectDone.
  void ThreadCollectData();
  bool Collecting() const;

 private:
  friend class TWDInetThread;
  struct Abort;
  std::shared_ptr<Abort> abort_;
  std::unique_ptr<TWDInetThread> worker_;
};

}  // namespace halvane
