#include "data/device/device_info_provider_impl.h"

#include "data/device/device_id_provider_impl.h"
#include "device_id/device_id_plugin.h"

namespace tavrimo {

QCoro::Task<DeviceInfo> DeviceInfoProviderImpl::getInfo()
{
    auto zoneTask = m_plugin.getTimezoneIana();
    const std::optional<QString> zone = co_await std::move(zoneTask);
    auto idTask = m_deviceIds.getDeviceId();
    QString deviceId = co_await std::move(idTask);
    // The server names only its two mobile platforms; this program runs on neither.
    DeviceInfo info{std::move(deviceId), DevicePlatformType::unknown,
                    zone && !zone->isEmpty() ? *zone : QStringLiteral("UTC")};
    co_return info;
}

} // namespace tavrimo
