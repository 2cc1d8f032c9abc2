#pragma once

#include "common/async/thread_gate.h"
#include "common/reactive/value_subject.h"

#include <QCoroTask>
#include <QSslConfiguration>
#include <memory>

namespace tavrimo {

// The TLS configuration with the application's trusted roots. Building it reads the system's whole
// store, which takes longer than drawing the first screen, so start-up builds it on a worker and
// every request waits for it instead of the screen. One per start-up, handed to whoever sends.
class TrustedRoots {
public:
    // Not known yet: `configuration()` waits for `install`.
    TrustedRoots();
    // Known from the start; the process's default is left as it is.
    explicit TrustedRoots(QSslConfiguration configuration);
    // Nothing will come any more: the picture downloads still waiting go on.
    ~TrustedRoots();
    TrustedRoots(const TrustedRoots &) = delete;
    TrustedRoots &operator=(const TrustedRoots &) = delete;

    // Makes `configuration` known and the process's default too, which the QML engine's picture
    // loads use; lets the waiting requests go. Call it on the UI thread.
    void install(const QSslConfiguration &configuration);

    // The configuration once known; throws AbandonedWait when this is closed or goes away first.
    QCoro::Task<QSslConfiguration> configuration() const;

    // No configuration will come (a failed or ending start-up): the requests waiting end with
    // AbandonedWait now, while whoever made them still lives, and so does every later one.
    void close();

    // Opens once the configuration is the process's default, or will never be: for the QML engine's
    // loader threads, whose picture loads read the default and cannot wait as coroutines (their owner
    // also opens it when it stops waiting for good).
    std::shared_ptr<ThreadGate> settled() const { return m_settled; }

private:
    std::unique_ptr<ValueSubject<QSslConfiguration>> m_configuration;
    std::shared_ptr<ThreadGate> m_settled = std::make_shared<ThreadGate>();
};

} // namespace tavrimo
