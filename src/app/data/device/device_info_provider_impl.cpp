#include "data/device/device_info_provider_impl.h"

#include "data/device/device_id_provider_impl.h"
#include "device_id/device_id_plugin.h"

#include <QSysInfo>

namespace tavrimo {

namespace {

DevicePlatformType currentPlatform()
{
    const QString system = QSysInfo::productType().toLower();
    if (system == QLatin1String("android"))
        return DevicePlatformType::android;
    if (system == QLatin1String("ios"))
        return DevicePlatformType::ios;
    return DevicePlatformType::unknown;
}

} // namespace

QCoro::Task<DeviceInfo> DeviceInfoProviderImpl::getInfo()
{
    auto zoneTask = m_plugin.getTimezoneIana();
    const std::optional<QString> zone = co_await std::move(zoneTask);
    auto idTask = m_deviceIds.getDeviceId();
    QString deviceId = co_await std::move(idTask);
    DeviceInfo info{std::move(deviceId), currentPlatform(), zone && !zone->isEmpty() ? *zone : QStringLiteral("UTC")};
    co_return info;
}

} // namespace tavrimo
