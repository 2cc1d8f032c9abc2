#pragma once

#include "common/reactive/subscription.h"
#include "domain/device/device_info_provider.h"
#include "domain/device/device_push_token_info_storage.h"
#include "domain/repositories/user_data/course_user_data_repository.h"

#include <exception>
#include <functional>
#include <memory>

namespace tavrimo {

class ServerApi;

// Keeps the server informed about this device while the user is logged in: a report whenever the
// current course or the push-token information changes. One report is in flight at a time; what
// changes meanwhile is sent next, only the latest of it.
class DeviceInfoSyncInteractor {
public:
    using OnError = std::function<void(const std::exception &)>;

    DeviceInfoSyncInteractor(ServerApi &api, CourseUserDataRepository &courseUserData, DeviceInfoProvider &deviceInfo,
                             DevicePushTokenInfoStorage &pushTokens);

    // Reports until the subscription ends; every failed report goes to onError and the next change
    // reports again.
    [[nodiscard]] Subscription run(OnError onError);

private:
    struct Report {
        std::optional<QString> courseId;
        std::optional<DevicePushTokenInfo> pushToken;
    };
    struct Reporting;

    static QCoro::Task<> sendReports(std::shared_ptr<Reporting> reporting);
    static QCoro::Task<> send(Reporting &reporting, Report report);

    ServerApi &m_api;
    CourseUserDataRepository &m_courseUserData;
    DeviceInfoProvider &m_deviceInfo;
    DevicePushTokenInfoStorage &m_pushTokens;
};

} // namespace tavrimo
