#include "push_notifications/push_notifications_types.h"

namespace tavrimo::push_token_mapping {

DevicePushTokenInfo toDomain(const PushTokenWithProvider &token)
{
    static_assert(kPushTokenProviderNames.size() == kDevicePushTokenProviderNames.size());
    // Both enumerations list the same names in the same order.
    return DevicePushTokenInfo{token.token, static_cast<DevicePushTokenProvider>(token.provider)};
}

} // namespace tavrimo::push_token_mapping
