#pragma once

#include "common/reactive/stream.h"
#include "domain/entities/device_push_token_info.h"

#include <QCoroTask>
#include <optional>

namespace tavrimo {

// The latest push-token information, in memory only: absent after every start until one is saved.
class DevicePushTokenInfoStorage {
public:
    virtual ~DevicePushTokenInfoStorage() = default;
    virtual QCoro::Task<> save(DevicePushTokenInfo info) = 0;
    // Replays the latest value to each new listener.
    virtual Stream<std::optional<DevicePushTokenInfo>> stream() const = 0;
};

} // namespace tavrimo
