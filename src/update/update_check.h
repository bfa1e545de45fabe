// The update check of the main window: armed at its first showing when
// "Check for update on startup" is ticked, it fetches the version file once
// in the background and, for a newer version, asks whether to visit the
// maker's web site. Every failure is silent. The fetch runs on the web
// component's own worker thread (TWebData::ThreadCollectData); the answer is
// taken on the window's thread once that thread has ended (OnCollectDone).
// Destroying it stops a fetch under way at once.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QTimer;
class QWidget;

namespace halvane {

class TWebData;

class UpdateCheck : public QObject {
  Q_OBJECT
 public:
  // `openSite` opens the maker's web site (the Yes button).
  UpdateCheck(QWidget* owner, std::function<void()> openSite);
  ~UpdateCheck() override;

  // Starts the 100 ms timer; only the first call in a run does anything.
  void arm();

  QTimer* tmr_Update = nullptr;
  TWebData* Update = nullptr;  // made by the timer's tick

  // Tests: the address fetched instead of the maker's.
  static void setUrlForTests(const QString& url);

 private:
  void tmr_UpdateTimer();
  void UpdateDataReceived(const QString& data);  // on the fetch's thread
  void askToVisit();                             // on the window's thread, after the fetch

  QPointer<QWidget> owner_;
  std::function<void()> openSite_;
  bool armed_ = false;
  QString newer_;  // a newer version found; the fetch's until it has ended
};

}  // namespace halvane
