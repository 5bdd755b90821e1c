/*
 * Turns SIGTERM, SIGINT and SIGHUP into endRequested through a pipe. The handler writes the signal
 * number as one byte, and a socket notifier on the read end makes Read emit it from the event
 * loop.
 */
#include "shell/end_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <array>
#include <cerrno>
#include <csignal>

namespace mervatil {
namespace {

constexpr std::array<int, 3> kSignals = {SIGTERM, SIGINT, SIGHUP};

// The pipe's ends; the handler needs them without any object.
int readEnd = -1;
int writeEnd = -1;

extern "C" void OnEndSignal(int signal) {
  // errno is saved and restored so that the write cannot disturb the interrupted code.
  const int saved = errno;
  const unsigned char byte = static_cast<unsigned char>(signal);
  // A full pipe already holds a request to end: losing this one changes nothing.
  [[maybe_unused]] const ssize_t written = ::write(writeEnd, &byte, 1);
  errno = saved;
}

bool MakePipe() {
  int ends[2];
  if (::pipe(ends) != 0) return false;
  // Both ends are non-blocking: a full pipe drops the handler's write, and an empty one ends
  // Read's loop instead of stalling it.
  for (const int end : ends) {
    ::fcntl(end, F_SETFD, FD_CLOEXEC);
    ::fcntl(end, F_SETFL, ::fcntl(end, F_GETFL) | O_NONBLOCK);
  }
  readEnd = ends[0];
  writeEnd = ends[1];
  return true;
}

}  // namespace

EndSignals::EndSignals(QObject* parent) : QObject(parent) {
  // Without a pipe no handlers are installed, and the signals keep their default action.
  if (!MakePipe()) return;
  notifier_ = new QSocketNotifier(readEnd, QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, &EndSignals::Read);
  struct sigaction action {};
  action.sa_handler = OnEndSignal;
  sigemptyset(&action.sa_mask);
  // SA_RESTART lets system calls interrupted by the signal resume instead of failing with EINTR.
  action.sa_flags = SA_RESTART;
  for (const int signal : kSignals) ::sigaction(signal, &action, nullptr);
}

EndSignals::~EndSignals() {
  if (readEnd < 0) return;
  // The handlers return to the default before the pipe closes, so no handler writes to a closed
  // descriptor.
  for (const int signal : kSignals) std::signal(signal, SIG_DFL);
  delete notifier_;
  ::close(readEnd);
  ::close(writeEnd);
  readEnd = writeEnd = -1;
}

void EndSignals::Read() {
  unsigned char byte = 0;
  while (::read(readEnd, &byte, 1) == 1) emit endRequested(byte);
}

}  // namespace mervatil
