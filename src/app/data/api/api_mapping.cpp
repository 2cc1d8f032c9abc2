/*
 * Converts between the protobuf messages and the application's own types. Values without a
 * counterpart never fail: an unhandled login response becomes an unknown error, an unknown
 * platform or push provider becomes the unspecified value. The reminder functions carry the whole
 * list over in its order, disabled entries included.
 */
#include "data/api/api_mapping.h"

namespace tavrimo {

namespace api = proto::api;

LoginResult loginResultFromReply(const api::LoginEventOut &reply)
{
    switch (reply.response()) {
    case api::LoginEventOut::success:
        // An empty reply decodes as success; without a token it is no login at all.
        if (reply.token().empty())
            return LoginResultError{LoginResultErrorCode::unknownError, std::nullopt};
        return LoginResultSuccess{QString::fromStdString(reply.token()), QString::fromStdString(reply.email()),
                                  reply.userid()};
    case api::LoginEventOut::incorrectEmail:
        return LoginResultError{LoginResultErrorCode::incorrectEmail, std::nullopt};
    case api::LoginEventOut::incorrectPassword:
        return LoginResultError{LoginResultErrorCode::incorrectPassword, std::nullopt};
    case api::LoginEventOut::maximumDevicesCountReached:
        return LoginResultMaximumDevicesCountReached{reply.maximumdevicescount()};
    // Catches response values not handled above, such as one the server starts sending later.
    default:
        return LoginResultError{LoginResultErrorCode::unknownError, std::nullopt};
    }
}

api::DevicePlatform devicePlatformToProto(DevicePlatformType platform)
{
    switch (platform) {
    case DevicePlatformType::android:
        return api::ANDROID;
    case DevicePlatformType::ios:
        return api::IOS;
    case DevicePlatformType::unknown:
        // The switch has no default, so the compiler can warn when a platform is added to the
        // enum; an unlisted value still reaches the return below.
        break;
    }
    return api::DEVICE_PLATFORM_UNSPECIFIED;
}

api::PushTokenProvider pushTokenProviderToProto(std::optional<DevicePushTokenProvider> provider)
{
    // No provider and an unknown provider give the same unspecified value, while notAllowed has a
    // value of its own.
    if (!provider)
        return api::PUSH_TOKEN_PROVIDER_UNSPECIFIED;
    switch (*provider) {
    case DevicePushTokenProvider::googlePlay:
        return api::GOOGLE_PLAY;
    case DevicePushTokenProvider::huaweiAppGallery:
        return api::HUAWEI_APP_GALLERY;
    case DevicePushTokenProvider::appStore:
        return api::APP_STORE;
    case DevicePushTokenProvider::notAllowed:
        return api::NOT_ALLOWED;
    case DevicePushTokenProvider::unknown:
        break;
    }
    return api::PUSH_TOKEN_PROVIDER_UNSPECIFIED;
}

QString localDateText(QDate date)
{
    // Month and day are padded to two digits, the year is not. An invalid QDate has zero for all
    // three and gives "0-00-00", so callers must pass a real date.
    return QStringLiteral("%1-%2-%3")
        .arg(date.year())
        .arg(date.month(), 2, 10, QLatin1Char('0'))
        .arg(date.day(), 2, 10, QLatin1Char('0'));
}

QList<StreakReminder> remindersFromReply(const api::GetStreakReminderScheduleResponse &reply)
{
    QList<StreakReminder> reminders;
    reminders.reserve(reply.times_size());
    for (const api::StreakReminderTime &time : reply.times())
        reminders.append({QString::fromStdString(time.time()), time.enabled()});
    return reminders;
}

api::SetStreakReminderScheduleRequest remindersToRequest(const QList<StreakReminder> &reminders)
{
    api::SetStreakReminderScheduleRequest request;
    for (const StreakReminder &reminder : reminders) {
        // add_times() returns an entry owned by the request; it must not be deleted.
        api::StreakReminderTime *time = request.add_times();
        time->set_time(reminder.time.toStdString());
        time->set_enabled(reminder.enabled);
    }
    return request;
}

StreakReminderResponse reminderResponseFromReply(const api::SetStreakReminderScheduleResponse &reply)
{
    // Any response other than tooManyReminders counts as success.
    return {reply.response() == api::SetStreakReminderScheduleResponse::tooManyReminders
                ? ReminderResponseType::tooManyReminders
                : ReminderResponseType::success};
}

} // namespace tavrimo
