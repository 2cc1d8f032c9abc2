#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariantMap>

#include <optional>

namespace tavrimo {

struct CrashBreadcrumb {
    QDateTime timestamp;
    QString message;
    QString category;
    QVariantMap data;
    // How the reporting host shows it; every breadcrumb is informational.
    QString type = QStringLiteral("default");
    QString level = QStringLiteral("info");
};

// One captured error with its trail, as posted to the reporting host.
struct CrashEvent {
    QString id;
    QDateTime timestamp;
    QString errorType;
    QString errorMessage;
    QVariantMap context;
    std::optional<QString> userId;
    QList<CrashBreadcrumb> breadcrumbs;

    QByteArray toJson() const;
};

} // namespace tavrimo
