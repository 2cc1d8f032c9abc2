/*
 * Declares the client that carries out the ServerApi calls over HTTP. Public methods return a
 * coroutine task that yields the decoded reply or a value made from it; a task without a value
 * reports only that the exchange succeeded. Requests pass through the private `post` and `get` or
 * straight through the request frame, and large replies are decoded on a worker. A caller must
 * await the task to see a failure, since exceptions travel through it.
 */
#pragma once

#include "data/api/api_request_frame.h"
#include "data/api/server_api.h"

#include <QDate>
#include <QObject>
#include <functional>

namespace tavrimo {

// The application's only client of the API server.
class ServerApiImpl : public ServerApi {
public:
    using Today = std::function<QDate()>;

    // `today` supplies the date that `getStreak` sends; a fixed function makes that date
    // predictable, and the default reads the system's local date.
    ServerApiImpl(ApiRequestFrame::Settings settings, const TrustedRoots &trustedRoots, DeviceIdProviderImpl &deviceIds,
                  AppInfoProvider &appInfo, AuthTokenProvider &tokens, Today today = &QDate::currentDate);

    // Exchange failures come back as a LoginResultError, so a caller has to examine the result.
    QCoro::Task<LoginResult> login(QString email, QString password) override;
    QCoro::Task<proto::api::SignUpEventOut::Response> signUp(QString email, QString password) override;
    QCoro::Task<proto::api::VerifyEmailEventOut::Response> verifyEmail(QString email, int code) override;
    QCoro::Task<proto::api::RestorePassword::StartEventOut> restorePassword(QString email) override;
    QCoro::Task<proto::api::RestorePassword::ConfirmEmailEventOut> restorePasswordConfirmEmail(QString email,
                                                                                               int code) override;
    QCoro::Task<proto::api::RestorePassword::SetNewPasswordEventOut>
    restorePasswordSetNewPassword(QString token, QString password) override;
    QCoro::Task<proto::api::DropAllLoggedDevices::StartEventOut> dropLoggedDevices(QString email) override;
    // `code` is text, so "0417" is sent with all four digits.
    QCoro::Task<proto::api::DropAllLoggedDevices::ConfirmEmailEventOut> dropLoggedDevicesConfirm(QString email,
                                                                                                 QString code) override;
    QCoro::Task<User> getAuthUserInfo() override;
    QCoro::Task<User> getAuthUserInfoOf(QString token) override;
    QCoro::Task<> logout() override;
    QCoro::Task<> logoutOf(QString token) override;
    QCoro::Task<> deleteAccount() override;

    QCoro::Task<proto::api::GetStreakStatusEventOut> getStreak() override;
    // `localDate` is sent exactly as given, without a check of its format.
    QCoro::Task<proto::api::FinishStreakDayEventOut> finishStreakDay(QString clientAttemptId,
                                                                     QString localDate) override;
    QCoro::Task<proto::api::GetFirstCompletedStreakDayEventOut> getFirstCompletedMonth() override;
    QCoro::Task<proto::api::GetMonthStreakStateEventOut> getMonthStreak(int year, int month) override;
    QCoro::Task<QList<StreakReminder>> getStreakReminderSchedule() override;
    QCoro::Task<StreakReminderResponse> setStreakReminderSchedule(QList<StreakReminder> reminders) override;

    QCoro::Task<> examPassed(proto::api::ExamPassedRequest request) override;
    QCoro::Task<proto::api::GetExamHistoryResponse> getExamsHistory(QString courseId) override;
    QCoro::Task<proto::api::ClearExamHistoryResponse> clearExamHistory(QString courseId) override;

    QCoro::Task<proto::api::UserProgressSyncEventOut> sync(proto::api::UserProgressSyncEvent request) override;
    QCoro::Task<proto::api::CleanupUserProgressEventOut>
    cleanupUserProgress(proto::api::CleanupUserProgressEvent request) override;
    QCoro::Task<proto::api::ClearUserProgressEventOut>
    clearUserProgress(proto::api::ClearUserProgressEvent request) override;

    // An absent or empty course or push token is left out of the request.
    QCoro::Task<> syncDeviceInfo(std::optional<QString> currentCourseId, QString deviceId, DevicePlatformType platform,
                                 std::optional<QString> pushToken,
                                 std::optional<DevicePushTokenProvider> pushTokenProvider, QString timeZone) override;

private:
    // This template and `get` are defined in the source file, so they can be instantiated only
    // there.
    template <typename Reply>
    QCoro::Task<Reply> post(QString path, QByteArray body, AuthRequirements auth);
    // With the token of the token store unless `token` is given.
    template <typename Reply>
    QCoro::Task<Reply> get(QString path, std::optional<QString> token = std::nullopt);
    // Nullopt means the stored token, here and in `endSession`.
    QCoro::Task<User> checkToken(std::optional<QString> token);
    QCoro::Task<> endSession(std::optional<QString> token);

    // Members are destroyed in reverse order, so m_offThreadWaits goes first and the pending waits
    // end while the frame and the clock still exist.
    ApiRequestFrame m_frame;
    Today m_today;
    // Owns the waits for work off the UI thread: none resumes into this object once it is gone.
    QObject m_offThreadWaits;
};

} // namespace tavrimo
