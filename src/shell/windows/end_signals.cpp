#include "shell/end_signals.h"

namespace mervatil {

// Windows ends a session through the window's own messages, which Qt turns into the session
// manager's requests; there are no signals to watch.
EndSignals::EndSignals(QObject* parent) : QObject(parent) {}

EndSignals::~EndSignals() = default;

void EndSignals::Read() {}

}  // namespace mervatil
