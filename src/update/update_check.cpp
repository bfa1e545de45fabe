#include "update/update_check.h"

#include "core/product.h"
#include "update/version_check.h"
#include "update/web_data.h"
#include "widgets/message_box.h"

#include <QCoreApplication>
#include <QTimer>
#include <QWidget>

namespace halvane {

namespace {
QString g_testUrl;
}  // namespace

void UpdateCheck::setUrlForTests(const QString& url) { g_testUrl = url; }

UpdateCheck::UpdateCheck(QWidget* owner, std::function<void()> openSite)
    : QObject(owner), owner_(owner), openSite_(std::move(openSite)) {
  tmr_Update = new QTimer(this);
  tmr_Update->setInterval(100);
  tmr_Update->setSingleShot(true);
  connect(tmr_Update, &QTimer::timeout, this, &UpdateCheck::tmr_UpdateTimer);
}

UpdateCheck::~UpdateCheck() = default;  // the fetch, a child, stops with it

void UpdateCheck::arm() {
  if (armed_) return;
  armed_ = true;
  tmr_Update->start();
}

void UpdateCheck::tmr_UpdateTimer() {
  tmr_Update->stop();
  if (Update) return;
  Update = new TWebData(this);
  TWebDataItem& item = Update->Data.Add();
  item.URL = g_testUrl.isEmpty() ? updateFileUrl() : g_testUrl;
  Update->OnData = [this](TWebData*, int, const QString& data) { UpdateDataReceived(data); };
  // Raised on the window's thread once the fetch's thread has ended; never
  // after the fetch (a child of this check) is gone.
  Update->OnCollectDone = [this](TWebData*) { askToVisit(); };
  Update->ThreadCollectData();
}

void UpdateCheck::UpdateDataReceived(const QString& data) {
  if (isNewerVersion(data, QString::fromLatin1(product::kVersion))) newer_ = data;
}

// The box belongs to the window's thread.
void UpdateCheck::askToVisit() {
  if (newer_.isEmpty() || !owner_) return;
  const auto answer =
      MessageBox::show(owner_, QCoreApplication::translate("halvane::UpdateCheck", "Update"), updateQuestion(newer_),
                       QMessageBox::Information, QMessageBox::Yes | QMessageBox::No);
  if (answer == QMessageBox::Yes && openSite_) openSite_();
}

}  // namespace halvane
