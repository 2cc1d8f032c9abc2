#pragma once

namespace tavrimo {

// From now on SIGTERM, SIGINT and SIGHUP (a logout, a shutdown, Ctrl+C) end the application as its
// window's closing does: the event loop ends and everything is written and closed on the way out.
// A second signal while the first is handled ends the process at once. Call once, on the UI thread,
// with the application object made.
void quitOnTerminationSignals();

} // namespace tavrimo
