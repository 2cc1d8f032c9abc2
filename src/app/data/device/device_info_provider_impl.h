#pragma once

#include "domain/device/device_info_provider.h"

namespace tavrimo {

class DeviceIdPlugin;
class DeviceIdProviderImpl;

class DeviceInfoProviderImpl final : public DeviceInfoProvider {
public:
    DeviceInfoProviderImpl(DeviceIdPlugin &plugin, DeviceIdProviderImpl &deviceIds)
        : m_plugin(plugin),
          m_deviceIds(deviceIds)
    {
    }

    QCoro::Task<DeviceInfo> getInfo() override;

private:
    DeviceIdPlugin &m_plugin;
    DeviceIdProviderImpl &m_deviceIds;
};

} // namespace tavrimo
