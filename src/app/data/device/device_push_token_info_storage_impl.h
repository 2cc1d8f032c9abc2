#pragma once

#include "common/reactive/value_subject.h"
#include "domain/device/device_push_token_info_storage.h"

namespace tavrimo {

class DevicePushTokenInfoStorageImpl final : public DevicePushTokenInfoStorage {
public:
    QCoro::Task<> save(DevicePushTokenInfo info) override
    {
        m_info.add(std::move(info));
        co_return;
    }
    Stream<std::optional<DevicePushTokenInfo>> stream() const override { return m_info.stream(); }

private:
    ValueSubject<std::optional<DevicePushTokenInfo>> m_info{std::nullopt};
};

} // namespace tavrimo
