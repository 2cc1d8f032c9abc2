#pragma once

#include "common/async_value_cache.h"

#include <QCoroTask>
#include <QString>
#include <functional>
#include <optional>

namespace tavrimo {

// The id of this device as the API server knows it. Asked of the device-id plugin once (calls made
// meanwhile share that answer) and then kept for the life of the process, whatever the answer was.
class DeviceIdProviderImpl {
public:
    // Asks the platform for the device id; may yield nothing or fail.
    using DeviceIdSource = std::function<QCoro::Task<std::optional<QString>>()>;

    // The server's agreed value for a device without an id, kept as the server knows it.
    static constexpr char kUndefinedDeviceId[] = "undefined_device_id_macos";

    explicit DeviceIdProviderImpl(DeviceIdSource source);

    // Never fails: without an id from the platform it yields kUndefinedDeviceId.
    QCoro::Task<QString> getDeviceId();

private:
    QCoro::Task<QString> generateDeviceId();

    DeviceIdSource m_source;
    AsyncValueCache<QString, QString> m_deviceId;
};

} // namespace tavrimo
