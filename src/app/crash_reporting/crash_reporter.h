#pragma once

#include <QCoroTask>
#include <QString>
#include <QVariantMap>

#include <exception>
#include <functional>

namespace tavrimo {

// Collects what led up to a failure and reports errors with that trail and the current user.
class CrashReporter {
public:
    virtual ~CrashReporter() = default;

    // Starts reporting to `endpoint`, then runs `runner` (when given) and waits for it. An error
    // escaping the runner is captured as unhandled and rethrown.
    virtual QCoro::Task<> start(QString endpoint, std::function<QCoro::Task<>()> runner) = 0;

    // `type` tells the reporting host how to show it ("navigation" for screen changes).
    virtual void addBreadcrumb(QString message, QString category = {}, QVariantMap data = {},
                               QString type = QStringLiteral("default")) = 0;
    virtual void setUserId(QString userId) = 0;
    virtual void clearUser() = 0;
    // Reports a fault of the program. A failed exchange with a server (`ExchangeFailure`: an error status,
    // a login the server no longer knows, no connection) is none, whichever path met it: it is not reported.
    void captureException(const std::exception &error, QVariantMap context = {});

protected:
    // Records and sends what captureException lets through.
    virtual void capture(const std::exception &error, QVariantMap context) = 0;
    // Runs the start-up runner, capturing and rethrowing what escapes it.
    QCoro::Task<> runCapturing(std::function<QCoro::Task<>()> runner);
};

} // namespace tavrimo
