#pragma once

#include <QObject>

class QSocketNotifier;

namespace mervatil {

// The requests to end that reach the program from outside its window: SIGTERM (the session's
// end, a service manager, kill), SIGINT (Ctrl+C in a terminal) and SIGHUP (the terminal gone).
// The signal handler only writes the signal's number into a pipe; the window hears of it on its
// own thread, where it may save, through endRequested.
class EndSignals : public QObject {
  Q_OBJECT

 public:
  // One watcher in the program: it owns the signals' handlers until it goes.
  explicit EndSignals(QObject* parent = nullptr);
  ~EndSignals() override;

 signals:
  void endRequested(int signal);

 private:
  void Read();

  QSocketNotifier* notifier_ = nullptr;
};

}  // namespace mervatil
