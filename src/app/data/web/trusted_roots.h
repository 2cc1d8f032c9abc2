#pragma once

#include "common/reactive/value_subject.h"

#include <QCoroTask>
#include <QSslConfiguration>

namespace tavrimo {

// The TLS configuration with the application's trusted roots. Building it reads the system's whole
// store, which takes longer than drawing the first screen, so start-up builds it on a worker and
// every request waits for it instead of the screen. One per start-up, handed to whoever sends.
class TrustedRoots {
public:
    // Not known yet: `configuration()` waits for `install`.
    TrustedRoots() = default;
    // Known from the start; the process's default is left as it is.
    explicit TrustedRoots(QSslConfiguration configuration);
    TrustedRoots(const TrustedRoots &) = delete;
    TrustedRoots &operator=(const TrustedRoots &) = delete;

    // Makes `configuration` known and the process's default too, which the QML engine's picture
    // loads use; lets the waiting requests go. Call it on the UI thread.
    void install(const QSslConfiguration &configuration);

    // The configuration once known; throws AbandonedWait when this goes away first.
    QCoro::Task<QSslConfiguration> configuration() const;

private:
    ValueSubject<QSslConfiguration> m_configuration;
};

} // namespace tavrimo
