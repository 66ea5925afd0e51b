#pragma once

namespace kalvento {

// SIGTERM, SIGINT and SIGHUP (what the desktop sends at log-out, what `kill` and Ctrl+C send) end
// the event loop the normal way, so that the window's state and settings are saved as on a close.
// The signal handler only writes a byte to a pipe that the event loop reads.
void quitOnTerminationSignals();

} // namespace kalvento
