#pragma once

#include <QCoroTask>
#include <QSslConfiguration>

namespace tavrimo::default_tls {

// The process's default TLS configuration carries the application's trusted roots. Building it
// reads the system's whole store, which takes longer than drawing the first screen, so start-up
// builds it on a worker and every request of the application waits for it instead of the screen.

// From now until `install`, `installed()` waits.
void expectInstall();
// Makes `configuration` the default and lets the waiting requests go. Call it on the UI thread.
void install(const QSslConfiguration &configuration);
// Completes once the expected configuration is the default, at once when none is expected.
QCoro::Task<> installed();

} // namespace tavrimo::default_tls
