#pragma once

#include "crash_reporting/crash_event.h"
#include "crash_reporting/crash_reporter.h"

#include <QList>

#include <optional>

namespace tavrimo {

// Remembers every fault it is told of (a failed exchange is none, as for every reporter), for tests of the
// features that report.
class FakeCrashReporter : public CrashReporter {
public:
    struct Captured {
        QString message;
        QVariantMap context;
        std::optional<QString> userId;
    };

    QCoro::Task<> start(QString endpoint, std::function<QCoro::Task<>()> runner) override;
    void addBreadcrumb(QString message, QString category = {}, QVariantMap data = {},
                       QString type = QStringLiteral("default")) override;
    void setUserId(QString userId) override { this->userId = std::move(userId); }
    void clearUser() override { userId.reset(); }

    std::optional<QString> endpoint;
    std::optional<QString> userId;
    QList<CrashBreadcrumb> breadcrumbs;
    QList<Captured> captured;

protected:
    void capture(const std::exception &error, QVariantMap context) override;
};

} // namespace tavrimo
