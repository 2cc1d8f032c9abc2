/*
 * Serialises a captured error and its breadcrumbs to compact JSON. The breadcrumbs are converted
 * first, in list order, and then embedded in the event with the context and details of the
 * application and system.
 */
#include "crash_reporting/crash_event.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSysInfo>

namespace tavrimo {

namespace {

QString isoTime(const QDateTime &time)
{
    // Converting to UTC first makes times comparable across zones: 14:00 at +02:00 is written as
    // 12:00 with a trailing Z.
    return time.toUTC().toString(Qt::ISODateWithMs);
}

} // namespace

QByteArray CrashEvent::toJson() const
{
    QJsonArray trail;
    for (const CrashBreadcrumb &crumb : breadcrumbs) {
        QJsonObject item{{"timestamp", isoTime(crumb.timestamp)},
                         {"message", crumb.message},
                         {"type", crumb.type},
                         {"level", crumb.level}};
        // An empty category or data map is left out, not sent as an empty value.
        if (!crumb.category.isEmpty())
            item.insert("category", crumb.category);
        if (!crumb.data.isEmpty())
            item.insert("data", QJsonObject::fromVariantMap(crumb.data));
        trail.append(item);
    }

    QJsonObject event{
        {"event_id", id},
        {"timestamp", isoTime(timestamp)},
        {"level", "error"},
        {"platform", "native"},
        {"release", QCoreApplication::applicationVersion()},
        {"os", QSysInfo::prettyProductName()},
        {"exception", QJsonObject{{"type", errorType}, {"value", errorMessage}}},
        {"extra", QJsonObject::fromVariantMap(context)},
        {"breadcrumbs", trail},
    };
    // Only an unset id drops the user object; an empty string would still be written.
    if (userId)
        event.insert("user", QJsonObject{{"id", *userId}});
    return QJsonDocument(event).toJson(QJsonDocument::Compact);
}

} // namespace tavrimo
