/*
 * Pairs a push token with the provider it belongs to and gives the provider a text form for
 * output.
 */
#pragma once

#include "domain/entities/enum_text.h"

#include <QString>
#include <optional>

namespace tavrimo {

// Mapped by this order in the server request.
enum class DevicePushTokenProvider { googlePlay, huaweiAppGallery, appStore, notAllowed, unknown };

// Looked up by position, so it must follow the enumeration: huaweiAppGallery is 1 and takes the
// second name.
inline constexpr std::array<const char *, 5> kDevicePushTokenProviderNames{"googlePlay", "huaweiAppGallery", "appStore",
                                                                           "notAllowed", "unknown"};

inline QString toString(DevicePushTokenProvider value)
{
    return enumText("DevicePushTokenProvider", kDevicePushTokenProviderNames, value);
}

struct DevicePushTokenInfo {
    // Absent is not the same as empty: the two compare unequal.
    std::optional<QString> token;
    DevicePushTokenProvider provider = DevicePushTokenProvider::unknown;

    bool operator==(const DevicePushTokenInfo &) const = default;
};

} // namespace tavrimo
