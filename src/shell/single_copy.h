#pragma once

#include <QByteArray>
#include <QLockFile>
#include <QObject>
#include <QString>
#include <memory>

class QLocalServer;

namespace mervatil {

// One running copy per settings folder: two copies would each save the settings at their end,
// and the second save would drop what the first one added. The first copy holds a lock file
// beside the settings (a lock left by a copy that crashed is taken over) and listens on a local
// socket named after the folder; a later copy hands its message to the first one and ends
// without touching any file.
class SingleCopy : public QObject {
  Q_OBJECT

 public:
  enum class Outcome {
    // This is the running copy: go on.
    First,
    // The running copy has the message; end this one.
    HandedOver,
    // Another copy holds the lock but cannot be reached; end this one.
    Unreachable,
  };

  static constexpr const char* kLockFileName = "Mervatil.lock";

  // settingsFolder holds the settings file.
  explicit SingleCopy(const QString& settingsFolder, QObject* parent = nullptr);
  ~SingleCopy() override;

  // Decides, once. A folder in which no lock can be made (read-only, or gone) protects nothing,
  // since no settings can be saved there either: the copy then runs unless another one answers
  // on the socket.
  Outcome Start(const QByteArray& message);

  // Whether this copy holds the lock file.
  bool Locked() const { return lock_.isLocked(); }
  // The socket's name for the folder (also the same for the same folder written otherwise).
  static QString ServerName(const QString& settingsFolder);

 signals:
  // A later copy started: message is what it was given (its folder argument, or empty).
  void messageReceived(const QByteArray& message);

 private:
  bool HandOver(const QByteArray& message) const;
  void Listen();

  QString serverName_;
  QLockFile lock_;
  std::unique_ptr<QLocalServer> server_;
};

}  // namespace mervatil
