/*
 * Holds the push token and permission types together with the names their values have as text. The
 * names link the native replies to the enums by position alone.
 */
#pragma once

#include "domain/entities/device_push_token_info.h"
#include "domain/entities/enum_text.h"

#include <QString>
#include <optional>

namespace tavrimo {

enum class PushTokenProvider { googlePlay, huaweiAppGallery, appStore, notAllowed, unknown };

// Has to list the names in the enum's order, as a name's index is cast straight to a value:
// "appStore" at 2 is appStore.
inline constexpr std::array<const char *, 5> kPushTokenProviderNames{"googlePlay", "huaweiAppGallery", "appStore",
                                                                     "notAllowed", "unknown"};

inline QString toString(PushTokenProvider value)
{
    return enumText("PushTokenProvider", kPushTokenProviderNames, value);
}

enum class PushPermissionStatus { notDetermined, denied, authorized, provisional, ephemeral, notRequired, unknown };

// "unknown" stays last, so that a lookup can leave it out by searching only the first six names.
inline constexpr std::array<const char *, 7> kPushPermissionStatusNames{
    "notDetermined", "denied", "authorized", "provisional", "ephemeral", "notRequired", "unknown"};

inline QString toString(PushPermissionStatus value)
{
    return enumText("PushPermissionStatus", kPushPermissionStatusNames, value);
}

// The two fields are filled independently: a provider may be known while the token is absent.
struct PushTokenWithProvider {
    std::optional<QString> token;
    PushTokenProvider provider = PushTokenProvider::unknown;

    bool operator==(const PushTokenWithProvider &) const = default;
};

namespace push_token_mapping {

// The device fact with the same token and the same-named provider.
DevicePushTokenInfo toDomain(const PushTokenWithProvider &token);

} // namespace push_token_mapping
} // namespace tavrimo
