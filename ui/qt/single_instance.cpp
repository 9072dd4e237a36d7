#include "ui/qt/single_instance.h"

#include <QLocalSocket>

namespace kw {

namespace {

// How long a later copy waits for the first one to take its call.
constexpr int kCallTimeoutMs = 2000;

// What a later copy sends; the first copy acts on a connection that sends it.
constexpr char kComeForward[] = "come forward\n";

}  // namespace

SingleInstance::SingleInstance(const QString& basePath)
    : socketPath_(basePath + QStringLiteral(".socket")), lock_(basePath + QStringLiteral(".lock")) {
  lock_.setStaleLockTime(0);
  server_.setSocketOptions(QLocalServer::UserAccessOption);
  connect(&server_, &QLocalServer::newConnection, this, [this] {
    while (QLocalSocket* caller = server_.nextPendingConnection()) {
      connect(caller, &QLocalSocket::disconnected, caller, &QObject::deleteLater);
      connect(caller, &QLocalSocket::readyRead, this, [this, caller] {
        if (!caller->canReadLine()) return;
        if (caller->readLine() == kComeForward) emit Called();
        caller->disconnectFromServer();
      });
    }
  });
}

bool SingleInstance::Claim() {
  if (!lock_.tryLock()) return false;
  // Only the holder of the lock listens, so a socket left behind by a
  // crashed copy can go.
  QLocalServer::removeServer(socketPath_);
  server_.listen(socketPath_);
  return true;
}

bool SingleInstance::CallFirst() {
  QLocalSocket socket;
  socket.connectToServer(socketPath_);
  if (!socket.waitForConnected(kCallTimeoutMs)) return false;
  socket.write(kComeForward);
  if (!socket.waitForBytesWritten(kCallTimeoutMs)) return false;
  // What was written stays readable for the first copy after hanging up.
  socket.disconnectFromServer();
  return true;
}

void SingleInstance::Release() {
  server_.close();
  lock_.unlock();
}

}  // namespace kw
