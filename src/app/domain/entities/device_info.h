#pragma once

#include "domain/entities/enum_text.h"

#include <QString>

namespace tavrimo {

// Compared with the platform name; this build reports unknown.
enum class DevicePlatformType { android, ios, unknown };

inline constexpr std::array<const char *, 3> kDevicePlatformTypeNames{"android", "ios", "unknown"};

inline QString toString(DevicePlatformType value)
{
    return enumText("DevicePlatformType", kDevicePlatformTypeNames, value);
}

// The device facts reported to the server.
struct DeviceInfo {
    QString deviceId;
    DevicePlatformType platform = DevicePlatformType::unknown;
    // An IANA name; "UTC" when the platform gives none.
    QString timeZone;

    bool operator==(const DeviceInfo &) const = default;
};

} // namespace tavrimo
