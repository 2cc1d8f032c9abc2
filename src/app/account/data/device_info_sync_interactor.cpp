/*
 * Joins the default course id and the push-token information into one stream of reports and posts
 * them to the server one by one. The subscription's callback only stores the newest report and
 * starts the sending loop when none runs; the loop takes reports until none is pending or the run
 * is cancelled. Both sides meet in one shared state, which lives as long as either holds it.
 */
#include "account/data/device_info_sync_interactor.h"

#include "common/async/run_detached.h"
#include "data/api/server_api.h"

namespace tavrimo {

// Shared by the subscription and the report in flight, so either may end first.
struct DeviceInfoSyncInteractor::Reporting {
    // Not owned: the API and the device information must outlive a report still in flight after
    // cancelling.
    ServerApi &api;
    DeviceInfoProvider &deviceInfo;
    OnError onError;
    std::optional<Report> pending;
    bool sending = false;
    bool cancelled = false;
};

DeviceInfoSyncInteractor::DeviceInfoSyncInteractor(ServerApi &api, CourseUserDataRepository &courseUserData,
                                                   DeviceInfoProvider &deviceInfo,
                                                   DevicePushTokenInfoStorage &pushTokens)
    : m_api(api),
      m_courseUserData(courseUserData),
      m_deviceInfo(deviceInfo),
      m_pushTokens(pushTokens)
{
}

Subscription DeviceInfoSyncInteractor::run(OnError onError)
{
    auto reporting = std::make_shared<Reporting>(Reporting{m_api, m_deviceInfo, std::move(onError), {}, false, false});
    const Stream<std::optional<QString>> courseIds =
        m_courseUserData.defaultCourseId()
            .map([](const std::optional<CourseId> &id) { return id ? std::optional(id->id) : std::nullopt; })
            .distinct();
    const Stream<Report> reports = combineLatest(
        [](const std::optional<QString> &courseId, const std::optional<DevicePushTokenInfo> &pushToken) {
            return Report{courseId, pushToken};
        },
        courseIds, m_pushTokens.stream().distinct());
    auto listening = std::make_shared<Subscription>(reports.subscribe([reporting](const Report &report) {
        // Overwrites a report not yet sent: with A in flight, changes B and then C leave only C to
        // send.
        reporting->pending = report;
        if (!reporting->sending)
            runDetached(sendReports(reporting), QStringLiteral("Device sync"));
    }));
    return Subscription([reporting, listening] {
        // Cancelling does not abort a report under way; it stops the loop after it and silences
        // its error.
        reporting->cancelled = true;
        listening->cancel();
    });
}

QCoro::Task<> DeviceInfoSyncInteractor::sendReports(std::shared_ptr<Reporting> reporting)
{
    reporting->sending = true;
    while (reporting->pending && !reporting->cancelled) {
        Report report = *reporting->pending;
        // Emptied before the first wait, so a change that arrives during the post stays pending
        // for the next round.
        reporting->pending.reset();
        try {
            auto sending = send(*reporting, std::move(report));
            co_await std::move(sending);
        } catch (const std::exception &error) {
            if (!reporting->cancelled)
                reporting->onError(error);
        }
    }
    reporting->sending = false;
}

QCoro::Task<> DeviceInfoSyncInteractor::send(Reporting &reporting, Report report)
{
    auto reading = reporting.deviceInfo.getInfo();
    const DeviceInfo info = co_await std::move(reading);
    // Without push-token information both values are none, and the device is reported all the
    // same.
    std::optional<QString> token = report.pushToken ? report.pushToken->token : std::nullopt;
    std::optional<DevicePushTokenProvider> provider =
        report.pushToken ? std::optional(report.pushToken->provider) : std::nullopt;
    auto posting = reporting.api.syncDeviceInfo(report.courseId, info.deviceId, info.platform, std::move(token),
                                                provider, info.timeZone);
    co_await std::move(posting);
}

} // namespace tavrimo
