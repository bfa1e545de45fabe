#include "app/single_instance.h"

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTimer>

#include <unistd.h>

namespace halvane {

namespace {

// The running instance's answer once it has taken a request.
constexpr char kTaken = 'K';
// A client that says nothing whole in this time is dropped.
constexpr int kReadLimitMs = 30000;

}  // namespace

SingleInstance::SingleInstance(const QString& name, QObject* parent)
    : QObject(parent), name_(name.isEmpty() ? defaultName() : name) {}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::defaultName() {
  const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
  if (!runtime.isEmpty() && QDir(runtime).exists()) return runtime + QStringLiteral("/halvane.socket");
  return QDir::tempPath() + QStringLiteral("/halvane-%1.socket").arg(::getuid());
}

SingleInstance::HandOver SingleInstance::handOver(const LaunchRequest& request, int timeoutMs) const {
  QLocalSocket socket;
  socket.connectToServer(name_);
  if (!socket.waitForConnected(timeoutMs)) return HandOver::NoneRuns;
  socket.write(encodeLaunchMessage(request));
  // Taken only when the running one says so.
  if (!socket.waitForBytesWritten(timeoutMs)) return HandOver::NoAnswer;
  while (socket.bytesAvailable() < 1)
    if (!socket.waitForReadyRead(timeoutMs)) return HandOver::NoAnswer;
  char answer = 0;
  return socket.getChar(&answer) && answer == kTaken ? HandOver::Taken : HandOver::NoAnswer;
}

bool SingleInstance::listen() {
  if (server_) return true;
  auto* server = new QLocalServer(this);
  server->setSocketOptions(QLocalServer::UserAccessOption);
  if (!server->listen(name_)) {
    // Nobody answered handOver, so the socket is a crashed instance's.
    if (server->serverError() != QAbstractSocket::AddressInUseError || !QLocalServer::removeServer(name_) ||
        !server->listen(name_)) {
      delete server;
      return false;
    }
  }
  server_ = server;
  connect(server_, &QLocalServer::newConnection, this, &SingleInstance::accept);
  return true;
}

void SingleInstance::accept() {
  while (QLocalSocket* socket = server_->nextPendingConnection()) {
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QLocalSocket::readyRead, this, [this, socket] { read(socket); });
    QTimer::singleShot(kReadLimitMs, socket, [socket] { socket->abort(); });
    if (socket->bytesAvailable() > 0) read(socket);
  }
}

void SingleInstance::read(QLocalSocket* socket) {
  if (socket->property("done").toBool()) return;
  const std::optional<std::uint32_t> length = launchBodyLength(socket->peek(4));
  if (socket->bytesAvailable() >= 4 && !length) {
    socket->abort();  // beyond the limit: not read at all
    return;
  }
  if (!length || socket->bytesAvailable() < 4 + static_cast<qint64>(*length)) return;
  socket->skip(4);
  const std::optional<LaunchRequest> request = decodeLaunchBody(socket->read(*length));
  socket->setProperty("done", true);
  if (!request) {
    socket->abort();
    return;
  }
  socket->putChar(kTaken);
  socket->flush();
  socket->disconnectFromServer();
  // What the request opens may run modal loops: not inside this socket's signal.
  QTimer::singleShot(0, this, [this, r = *request] { emit requestReceived(r); });
}

}  // namespace halvane
