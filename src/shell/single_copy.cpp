#include "shell/single_copy.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <memory>

namespace mervatil {
namespace {

constexpr int kHandOverMilliseconds = 3000;

QString FolderKey(const QString& folder) {
  const QFileInfo info(folder);
  const QString canonical = info.canonicalFilePath();
  return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

}  // namespace

SingleCopy::SingleCopy(const QString& settingsFolder, QObject* parent)
    : QObject(parent),
      serverName_(ServerName(settingsFolder)),
      lock_(QDir(settingsFolder).filePath(QString::fromLatin1(kLockFileName))) {
  // Never stale by age: only a lock whose process is gone is taken over.
  lock_.setStaleLockTime(0);
}

SingleCopy::~SingleCopy() = default;

QString SingleCopy::ServerName(const QString& settingsFolder) {
  // The user's home too: two users running copies of one program folder must not meet.
  const QByteArray key =
      (QDir::homePath() + QLatin1Char('\n') + FolderKey(settingsFolder)).toUtf8();
  return QStringLiteral("mervatil-") +
         QString::fromLatin1(
             QCryptographicHash::hash(key, QCryptographicHash::Sha256).toHex().left(24));
}

SingleCopy::Outcome SingleCopy::Start(const QByteArray& message) {
  if (lock_.tryLock(0)) {
    // A socket left by a copy that crashed is in the way of listening.
    QLocalServer::removeServer(serverName_);
    Listen();
    return Outcome::First;
  }
  if (lock_.error() == QLockFile::LockFailedError)
    return HandOver(message) ? Outcome::HandedOver : Outcome::Unreachable;
  // No lock can be made here; a copy that runs all the same may still answer.
  if (HandOver(message)) return Outcome::HandedOver;
  Listen();
  return Outcome::First;
}

bool SingleCopy::HandOver(const QByteArray& message) const {
  QLocalSocket socket;
  socket.connectToServer(serverName_);
  if (!socket.waitForConnected(kHandOverMilliseconds)) return false;
  socket.write(message);
  socket.flush();
  if (socket.bytesToWrite() > 0 && !socket.waitForBytesWritten(kHandOverMilliseconds)) return false;
  socket.disconnectFromServer();
  if (socket.state() != QLocalSocket::UnconnectedState)
    socket.waitForDisconnected(kHandOverMilliseconds);
  return true;
}

void SingleCopy::Listen() {
  server_ = std::make_unique<QLocalServer>();
  server_->setSocketOptions(QLocalServer::UserAccessOption);
  // Without the socket the copy still runs; later copies then find the lock and say so.
  if (!server_->listen(serverName_)) return;
  connect(server_.get(), &QLocalServer::newConnection, this, [this] {
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
      auto received = std::make_shared<QByteArray>();
      connect(socket, &QLocalSocket::readyRead, socket,
              [socket, received] { received->append(socket->readAll()); });
      connect(socket, &QLocalSocket::disconnected, this, [this, socket, received] {
        received->append(socket->readAll());
        socket->deleteLater();
        emit messageReceived(*received);
      });
    }
  });
}

}  // namespace mervatil
