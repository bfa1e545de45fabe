/*
 * Fetches each enabled item of Data with libcurl on a worker thread. The body goes into a
 * temporary or named file, and the text between the item's markers is cut out and given to OnData.
 * TWDInetThread runs CollectData and then queues the completion to the owner's thread, where the
 * thread is joined and OnCollectDone is raised. Abort is shared between the owner and the worker,
 * so the owner's destructor can end a request that is waiting on the network.
 */
#include "update/web_data.h"

#include "base/fd_io.h"
#include "base/unique_fd.h"

#include <QDir>
#include <QFile>
#include <QMetaObject>

#include <curl/curl.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <mutex>

namespace halvane {

// Lets another thread stop the request under way: the flag ends the loop and
// the wake-up cuts the wait for the network short.
struct TWebData::Abort {
  std::atomic<bool> requested{false};
  std::mutex mutex;
  CURLM* multi = nullptr;  // the handle being waited on, if any

  // The flag is set before the lock is taken, so the loop sees it even when no handle is attached.
  // The wake-up is done under the mutex because MultiCleanup detaches under the same mutex before
  // curl_multi_cleanup, so the handle cannot be freed mid-call.
  void request() {
    requested = true;
    std::lock_guard<std::mutex> lock(mutex);
    if (multi) curl_multi_wakeup(multi);
  }
  void attach(CURLM* m) {
    std::lock_guard<std::mutex> lock(mutex);
    multi = m;
  }
};

class TWDInetThread {
 public:
  explicit TWDInetThread(TWebData* owner)
      : thread_([owner] {
          // The thread starts when the object is built. CollectData runs on that thread, and the
          // queued lambda runs later on the owner's thread.
          owner->CollectData();
          // Dropped unread if the owner is destroyed first; it then joins.
          QMetaObject::invokeMethod(
              owner,
              [owner] {
                // The worker may still be returning from invokeMethod, so join waits for it. After
                // reset, Collecting() is false, which lets OnCollectDone start a new fetch.
                owner->worker_->thread_.join();
                owner->worker_.reset();
                if (owner->OnCollectDone) owner->OnCollectDone(owner);
              },
              Qt::QueuedConnection);
        }) {}
  ~TWDInetThread() {
    if (thread_.joinable()) thread_.join();
  }
  std::thread thread_;
};

namespace {

void initialiseCurl() {
  static std::once_flag once;
  // curl_global_init is not thread-safe, so call_once runs it a single time across all fetches.
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct Download {
  CURL* easy = nullptr;
  int fd = -1;
  std::size_t cap = 0;
  std::size_t got = 0;
  bool refused = false;  // the status says there is no body to take
};

// 404 is refused, while 200 and 500 are taken.
bool statusTakesBody(long status) { return status < 300 || status == 500; }

// The status is checked on the first chunk only. Returning any count other than n makes libcurl
// end the transfer. With a cap of 100, 90 bytes already held and a 20-byte chunk, 10 bytes are
// written, got reaches 100 and 0 is returned.
size_t receive(char* data, size_t size, size_t count, void* user) {
  auto* d = static_cast<Download*>(user);
  const size_t n = size * count;
  if (d->got == 0) {
    long status = 0;
    curl_easy_getinfo(d->easy, CURLINFO_RESPONSE_CODE, &status);
    if (!statusTakesBody(status)) {
      d->refused = true;
      return 0;
    }
  }
  const size_t take = std::min(n, d->cap - d->got);
  if (!writeAll(d->fd, data, take)) return 0;  // the read "fails": what arrived before counts
  d->got += take;
  return take == n ? n : 0;  // past the cap: stop reading
}

// The proxy when the component names none: libcurl reads http_proxy,
// https_proxy, all_proxy and no_proxy itself, but not HTTP_PROXY.
QByteArray environmentProxy() {
  // When http_proxy is set, libcurl uses it itself, so nothing is returned here to override it.
  if (std::getenv("http_proxy")) return {};
  const char* upper = std::getenv("HTTP_PROXY");
  return upper ? QByteArray(upper) : QByteArray();
}

// Cuts Data out of the page; false when a marker is missing.
bool cutData(const TWebDataItem& item, const QString& page, QString& data) {
  if (item.ScanFirst.isEmpty()) {
    data = page;
    return true;
  }
  QString text = page;
  // Each marker is searched for after the end of the previous one. For the page "a[x]b<v>1.2</v>"
  // with markers "[x]", "<v>" and "</v>", the result is "1.2".
  for (const QString* marker : {&item.ScanFirst, &item.ScanFrom}) {
    const qsizetype at = text.indexOf(*marker, 0, Qt::CaseSensitive);
    if (at < 0) return false;
    text = text.mid(at + marker->size());
  }
  const qsizetype end = text.indexOf(item.ScanTo, 0, Qt::CaseSensitive);
  if (end < 0) return false;
  data = text.left(end);
  return true;
}

}  // namespace

TWebData::TWebData(QObject* owner) : QObject(owner), abort_(std::make_shared<Abort>()) {}

// The request comes before the join, so the poll ends at once instead of running out its timeout.
// A completion still queued is dropped along with this object.
TWebData::~TWebData() {
  abort_->request();
  worker_.reset();  // joins
}

bool TWebData::Collecting() const { return worker_ != nullptr; }

void TWebData::ThreadCollectData() {
  if (worker_) return;  // one fetch at a time
  worker_ = std::make_unique<TWDInetThread>(this);
}

void TWebData::CollectData() {
  if (Data.Count() == 0) return;
  initialiseCurl();
  CURLM* multi = curl_multi_init();
  // These early returns raise no item event, but the thread wrapper still raises OnCollectDone.
  if (!multi) return;  // no internet handle: no request, no event
  abort_->attach(multi);
  struct MultiCleanup {
    Abort& abort;
    CURLM* multi;
    ~MultiCleanup() {
      abort.attach(nullptr);
      curl_multi_cleanup(multi);
    }
  } cleanup{*abort_, multi};

  const QByteArray agent = Agent.toUtf8();
  const QByteArray proxy = Proxy.isEmpty() ? environmentProxy() : Proxy.toUtf8();
  curl_slist* headers = nullptr;
  headers = curl_slist_append(headers, "Cache-Control: no-cache");
  headers = curl_slist_append(headers, "Pragma: no-cache");
  struct HeaderCleanup {
    curl_slist* list;
    ~HeaderCleanup() { curl_slist_free_all(list); }
  } headerCleanup{headers};

  int previous = -1;   // the item whose file is on disk
  QString fetchedUrl;  // the URL of the item fetched successfully just before
  bool lastFetched = false;
  for (int i = 0; i < Data.Count() && !abort_->requested; ++i) {
    TWebDataItem& item = Data[i];
    item.Success = false;
    if (!item.Enable) continue;
    bool haveBody = false;
    // An item with the same URL as the last one fetched with a body reuses that file without a new
    // request. Disabled items between the two do not break the chain, but any new request does.
    if (lastFetched && item.URL == fetchedUrl && previous >= 0) {
      item.FileName = Data[previous].FileName;  // reused, no request
      haveBody = true;
    } else {
      lastFetched = false;
      // At most one downloaded file exists at a time. It is removed only when its item asks for
      // that.
      if (previous >= 0 && Data[previous].AutoDelete) QFile::remove(Data[previous].FileName);
      previous = -1;
      int fd = -1;
      if (item.FileName.isEmpty()) {
        QByteArray name = QFile::encodeName(QDir::tempPath()) + "/WDXXXXXX";
        // mkstemp fills in the template in place, so the name decoded next is the file actually
        // created.
        fd = ::mkstemp(name.data());
        if (fd >= 0) ::fcntl(fd, F_SETFD, FD_CLOEXEC);
        item.FileName = QFile::decodeName(name);
      } else {
        fd = ::open(QFile::encodeName(item.FileName).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
      }
      // Closes the descriptor when this iteration ends, continue included.
      UniqueFd file(fd);
      if (fd < 0) {
        if (OnCollectError) OnCollectError(this, i, -1);
        continue;
      }
      // This is set as soon as the file exists, so AutoDelete removes it even when the request
      // fails.
      previous = i;

      CURL* easy = curl_easy_init();
      if (!easy) {
        if (OnCollectError) OnCollectError(this, i, -1);
        continue;
      }
      Download download{easy, fd, Limits.maxBody, 0, false};
      const QByteArray url = item.URL.toUtf8();
      curl_easy_setopt(easy, CURLOPT_URL, url.constData());
      curl_easy_setopt(easy, CURLOPT_USERAGENT, agent.constData());
      if (!proxy.isEmpty()) curl_easy_setopt(easy, CURLOPT_PROXY, proxy.constData());
      curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
      curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
      curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
      curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
      curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
      curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
      curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, Limits.connectTimeoutMs);
      curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, Limits.totalTimeoutMs);
      // Limits each chunk passed to receive to 4096 bytes.
      curl_easy_setopt(easy, CURLOPT_BUFFERSIZE, 4096L);
      curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, receive);
      curl_easy_setopt(easy, CURLOPT_WRITEDATA, &download);
      curl_multi_add_handle(multi, easy);
      int running = 1;
      while (running && !abort_->requested) {
        if (curl_multi_perform(multi, &running) != CURLM_OK) break;
        // The wait lasts up to one second, or less when Abort::request wakes it, so a stop takes
        // effect within a second.
        if (running) curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
      }
      long status = 0;
      // The status must be read before the handle is freed.
      curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
      curl_multi_remove_handle(multi, easy);
      curl_easy_cleanup(easy);
      // When stopped, no error is reported, and the AutoDelete removal at the end still runs.
      if (abort_->requested) break;
      if (status == 0) {  // the address could not be opened
        if (OnCollectError) OnCollectError(this, i, -1);
        continue;
      }
      if (download.refused || !statusTakesBody(status)) {
        // The error code is the HTTP status here; local failures above report -1.
        if (OnCollectError) OnCollectError(this, i, static_cast<int>(status));
        continue;
      }
      // An empty body gives neither an error nor OnData, and Success stays false.
      haveBody = download.got > 0;
      if (haveBody) {
        lastFetched = true;
        fetchedUrl = item.URL;
      }
    }
    if (!haveBody || !QFile::exists(item.FileName)) continue;
    if (OnProgress) OnProgress(this, i);
    QFile body(item.FileName);
    if (!body.open(QIODevice::ReadOnly)) continue;
    // Reads at most maxBody bytes as Latin-1, one character per byte.
    item.FullPageCode = QString::fromLatin1(body.read(static_cast<qint64>(Limits.maxBody)));
    QString data;
    if (!cutData(item, item.FullPageCode, data)) continue;
    item.Data = data;
    item.Success = true;
    if (OnData) OnData(this, i, item.Data);
  }
  // Removes the last file kept, including after a stop.
  if (previous >= 0 && Data[previous].AutoDelete) QFile::remove(Data[previous].FileName);
}

}  // namespace halvane
