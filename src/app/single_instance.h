// One running halvane per user: the first start listens on a local socket of
// the user's own; a later start hands its request to it and ends.
#pragma once

#include "core/launch_request.h"

#include <QObject>
#include <QString>

class QLocalServer;
class QLocalSocket;

namespace halvane {

class SingleInstance : public QObject {
  Q_OBJECT
 public:
  // `name`: the socket's path; empty means defaultName().
  explicit SingleInstance(const QString& name = {}, QObject* parent = nullptr);
  ~SingleInstance() override;

  // $XDG_RUNTIME_DIR/halvane.socket, or a name of the user's id in the
  // temporary folder where there is no runtime folder.
  static QString defaultName();

  enum class HandOver {
    Taken,     // the running instance has the request
    NoneRuns,  // nobody listens: this start becomes the running one
    NoAnswer,  // something listens but did not take it in time: left alone
  };
  HandOver handOver(const LaunchRequest& request, int timeoutMs = 10000) const;

  // Listens for later starts; a socket left by an instance that is gone is
  // taken over. Only the user may connect. False when it cannot listen.
  bool listen();
  QString name() const { return name_; }

 signals:
  // A well-formed request from a later start, delivered from the event loop
  // after the socket is done with; malformed and oversized messages are
  // dropped without a word.
  void requestReceived(const halvane::LaunchRequest& request);

 private:
  void accept();
  void read(QLocalSocket* socket);

  QString name_;
  QLocalServer* server_ = nullptr;
};

}  // namespace halvane
