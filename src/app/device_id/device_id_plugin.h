#pragma once

#include <QCoroTask>
#include <QString>
#include <optional>

namespace tavrimo {

// A stable identifier of this installation and the local time zone, for the device facts
// reported to the server.
class DeviceIdPlugin {
public:
    virtual ~DeviceIdPlugin() = default;

    virtual QCoro::Task<QString> getDeviceId() = 0;
    // The IANA name of the local time zone; none when the system gives none.
    virtual QCoro::Task<std::optional<QString>> getTimezoneIana() = 0;
};

} // namespace tavrimo
