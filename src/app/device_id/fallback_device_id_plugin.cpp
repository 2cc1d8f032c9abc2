/*
 * Hands out an installation id that is created once and then read back from the preferences, with
 * a cache in front so that the store is not asked each time.
 */
#include "device_id/fallback_device_id_plugin.h"

#include <QTimeZone>
#include <QUuid>

namespace tavrimo {

// The work is given the store's address and not this plugin, which is why `readOrCreate` is
// static.
FallbackDeviceIdPlugin::FallbackDeviceIdPlugin(const SharedPreferences &preferences)
    : m_deviceId([preferences = &preferences] { return readOrCreate(preferences); }, [](QString id) { return id; })
{
}

QCoro::Task<QString> FallbackDeviceIdPlugin::getDeviceId()
{
    return m_deviceId.get();
}

QCoro::Task<QString> FallbackDeviceIdPlugin::readOrCreate(const SharedPreferences *preferences)
{
    const QString key = QString::fromLatin1(kPreferencesKey);
    auto reading = preferences->getString(key);
    const std::optional<QString> stored = co_await std::move(reading);
    if (stored)
        co_return *stored;
    const QString created = QUuid::createUuid().toString(QUuid::WithoutBraces);
    // The id is returned only after it is stored. If storing throws, the caller gets no id, and
    // the next attempt may create a different one.
    auto storing = preferences->setString(key, created);
    co_await std::move(storing);
    co_return created;
}

QCoro::Task<std::optional<QString>> FallbackDeviceIdPlugin::getTimezoneIana()
{
    const QByteArray zone = QTimeZone::systemTimeZoneId();
    if (zone.isEmpty())
        co_return std::nullopt;
    co_return QString::fromUtf8(zone);
}

} // namespace tavrimo
