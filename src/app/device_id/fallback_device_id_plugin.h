#pragma once

#include "common/async_value_cache.h"
#include "device_id/device_id_plugin.h"
#include "infrastructure/shared_preferences.h"

namespace tavrimo {

// Needs no native side: the identifier is a random version-4 UUID made on first use and kept in
// the preferences store under "device_id_fallback". The store must outlive the plugin.
class FallbackDeviceIdPlugin final : public DeviceIdPlugin {
public:
    static constexpr const char *kPreferencesKey = "device_id_fallback";

    explicit FallbackDeviceIdPlugin(const SharedPreferences &preferences);

    // Calls made while the first one runs share its id. Failures of the preferences store reach the
    // caller and the next call tries again.
    QCoro::Task<QString> getDeviceId() override;
    QCoro::Task<std::optional<QString>> getTimezoneIana() override;

private:
    static QCoro::Task<QString> readOrCreate(const SharedPreferences *preferences);

    AsyncValueCache<QString, QString> m_deviceId;
};

} // namespace tavrimo
