// One running copy of a program per user. The first copy holds a lock file
// and listens on a local socket beside it; a later copy finds the lock taken,
// calls the first copy over the socket, so that it brings its window
// forward, and ends.
#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QString>

namespace kw {

class SingleInstance : public QObject {
  Q_OBJECT

 public:
  // The lock file is `basePath`.lock, the socket `basePath`.socket.
  explicit SingleInstance(const QString& basePath);

  // Takes the lock, held as long as the program runs: true for the first
  // copy, which then listens for the later ones. A lock left by a crashed
  // copy is recognised by its dead process.
  bool Claim();
  // A later copy asks the first one to come forward; false when no copy
  // listens (one that is still starting, or has just ended).
  bool CallFirst();
  // Gives the lock up: the program ends without leaving its event loop.
  void Release();

 signals:
  // A later copy has called.
  void Called();

 private:
  QString socketPath_;
  QLockFile lock_;
  QLocalServer server_;
};

}  // namespace kw
