#pragma once

#include "data/device/app_info_provider.h"

#include "engine/method_channel.h"

namespace tavrimo {

// Reads the version from the host's package-information plugin on every call.
class AppInfoProviderImpl : public AppInfoProvider {
public:
    explicit AppInfoProviderImpl(engine::MethodChannel channel);

    // A failing plugin call reaches the caller.
    QCoro::Task<QString> getAppVersion() override;

private:
    engine::MethodChannel m_channel;
};

} // namespace tavrimo
