/*
 * Checks the functions that turn the app's own types into API messages and back: login replies,
 * device platforms, push token providers, dates and reminder schedules. Login replies run as a
 * table through one parameterized test, the rest as plain tests. Values outside the known set get
 * special attention, because the mappings differ there: an unlisted login response becomes an
 * unknown error, while an unlisted reminder response counts as success.
 */
#include "data/api/api_mapping.h"

#include <gtest/gtest.h>

namespace {

using namespace tavrimo;
namespace api = tavrimo::proto::api;

// Takes the response as an int so that a value outside the enum, such as 9, can be passed. The
// user id and email are fixed, and the success case expects to find them in its result.
api::LoginEventOut loginReply(int response, const char *token = "", int maximumDevices = 0)
{
    api::LoginEventOut reply;
    reply.set_response(static_cast<api::LoginEventOut::Response>(response));
    reply.set_token(token);
    reply.set_userid(77);
    reply.set_email("doc@example.ru");
    reply.set_maximumdevicescount(maximumDevices);
    return reply;
}

struct LoginCase {
    const char *name;
    api::LoginEventOut reply;
    LoginResult expected;
};

class LoginMappingTest : public ::testing::TestWithParam<LoginCase> {};

TEST_P(LoginMappingTest, MapsEveryResponse)
{
    EXPECT_EQ(loginResultFromReply(GetParam().reply), GetParam().expected);
}

// Shared by four cases that must end alike: success without a token, an empty reply, the server's
// own unknownError and the unlisted value 9.
const LoginResult kUnknown = LoginResultError{LoginResultErrorCode::unknownError, std::nullopt};

// Success needs both the response and a token: an empty token spoils a success, and the token t0k
// does not turn response 9 into one. For the device limit, the count 3 has to pass from the reply
// into the result.
INSTANTIATE_TEST_SUITE_P(
    Responses, LoginMappingTest,
    ::testing::Values(LoginCase{"success", loginReply(api::LoginEventOut::success, "t0k"),
                                LoginResultSuccess{QStringLiteral("t0k"), QStringLiteral("doc@example.ru"), 77}},
                      LoginCase{"successWithoutToken", loginReply(api::LoginEventOut::success), kUnknown},
                      LoginCase{"emptyReply", api::LoginEventOut(), kUnknown},
                      LoginCase{"incorrectEmail", loginReply(api::LoginEventOut::incorrectEmail),
                                LoginResultError{LoginResultErrorCode::incorrectEmail, std::nullopt}},
                      LoginCase{"incorrectPassword", loginReply(api::LoginEventOut::incorrectPassword),
                                LoginResultError{LoginResultErrorCode::incorrectPassword, std::nullopt}},
                      LoginCase{"unknownError", loginReply(api::LoginEventOut::unknownError), kUnknown},
                      LoginCase{"deviceLimit", loginReply(api::LoginEventOut::maximumDevicesCountReached, "", 3),
                                LoginResultMaximumDevicesCountReached{3}},
                      LoginCase{"unlistedValue", loginReply(9, "t0k"), kUnknown}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(DeviceMappingTest, PlatformsAndPushProviders)
{
    EXPECT_EQ(devicePlatformToProto(DevicePlatformType::android), api::ANDROID);
    EXPECT_EQ(devicePlatformToProto(DevicePlatformType::ios), api::IOS);
    EXPECT_EQ(devicePlatformToProto(DevicePlatformType::unknown), api::DEVICE_PLATFORM_UNSPECIFIED);

    // No provider and an unknown provider both become the unspecified value, while notAllowed
    // keeps a value of its own, so the server can tell a refusal from missing knowledge.
    const std::pair<std::optional<DevicePushTokenProvider>, api::PushTokenProvider> providers[] = {
        {DevicePushTokenProvider::googlePlay, api::GOOGLE_PLAY},
        {DevicePushTokenProvider::huaweiAppGallery, api::HUAWEI_APP_GALLERY},
        {DevicePushTokenProvider::appStore, api::APP_STORE},
        {DevicePushTokenProvider::notAllowed, api::NOT_ALLOWED},
        {DevicePushTokenProvider::unknown, api::PUSH_TOKEN_PROVIDER_UNSPECIFIED},
        {std::nullopt, api::PUSH_TOKEN_PROVIDER_UNSPECIFIED},
    };
    for (const auto &[provider, expected] : providers)
        EXPECT_EQ(pushTokenProviderToProto(provider), expected);
}

TEST(LocalDateTextTest, PadsMonthAndDay)
{
    // The three dates cover padding of both month and day, of the day alone, and of neither.
    EXPECT_EQ(localDateText(QDate(2026, 3, 5)), QStringLiteral("2026-03-05"));
    EXPECT_EQ(localDateText(QDate(2026, 12, 1)), QStringLiteral("2026-12-01"));
    EXPECT_EQ(localDateText(QDate(2027, 10, 31)), QStringLiteral("2027-10-31"));
}

TEST(ReminderMappingTest, KeepsOrderBothWays)
{
    const QList<StreakReminder> reminders{{QStringLiteral("08:30"), true}, {QStringLiteral("21:05"), false}};
    const api::SetStreakReminderScheduleRequest request = remindersToRequest(reminders);
    // Copies the times of the request into a reply, as if a server had stored them and sent them
    // back. The second reminder is switched off, so the flag has to survive the round trip as well
    // as the order.
    api::GetStreakReminderScheduleResponse stored;
    *stored.mutable_times() = request.times();
    EXPECT_EQ(remindersFromReply(stored), reminders);
}

TEST(ReminderMappingTest, OnlyTooManyRemindersIsAFailure)
{
    api::SetStreakReminderScheduleResponse reply;
    // Nothing has been set on the reply yet, so the enum's default has to read as success.
    EXPECT_EQ(reminderResponseFromReply(reply).type, ReminderResponseType::success);
    reply.set_response(api::SetStreakReminderScheduleResponse::tooManyReminders);
    EXPECT_EQ(reminderResponseFromReply(reply).type, ReminderResponseType::tooManyReminders);
    // The cast gives a value that the enum does not list, and it must not be shown as a failure.
    reply.set_response(static_cast<api::SetStreakReminderScheduleResponse::Response>(7));
    EXPECT_EQ(reminderResponseFromReply(reply).type, ReminderResponseType::success);
}

} // namespace
