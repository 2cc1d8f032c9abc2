/*
 * Declares the server's operations as an abstract interface, so that users such as
 * AuthRepositoryImpl do not depend on how requests are sent. Each operation is a coroutine taking
 * its arguments by value, which keeps them alive across waits. Some results are application types
 * such as User or StreakReminder; others are the protobuf reply or its response value, which the
 * caller has to inspect, since a reply that arrived is not yet a success.
 */
#pragma once

#include "data/api/login_result.h"
#include "data/api/streak_reminder.h"
#include "data/api/user.h"
#include "data/proto/api_account.pb.h"
#include "data/proto/api_progress.pb.h"
#include "data/proto/api_streak.pb.h"
#include "domain/entities/device_info.h"
#include "domain/entities/device_push_token_info.h"

#include <QCoroTask>
#include <QList>
#include <QString>
#include <optional>

namespace tavrimo {

// One operation per endpoint of the API server. Every operation but `login` raises the
// errors of server_api_errors.h (and transport and decoding errors) unchanged.
class ServerApi {
public:
    // Lets an implementation be destroyed through a ServerApi pointer.
    virtual ~ServerApi() = default;

    // Account.
    // Never raises: every failure becomes a LoginResultError.
    virtual QCoro::Task<LoginResult> login(QString email, QString password) = 0;
    // Yields the reply's response value, so a refusal by the server is a result to check, while a
    // failed exchange is raised.
    virtual QCoro::Task<proto::api::SignUpEventOut::Response> signUp(QString email, QString password) = 0;
    virtual QCoro::Task<proto::api::VerifyEmailEventOut::Response> verifyEmail(QString email, int code) = 0;
    // A password is restored over three calls: start with the email, confirm with the emailed
    // code, then set the new password. The last one takes a token instead of the email.
    virtual QCoro::Task<proto::api::RestorePassword::StartEventOut> restorePassword(QString email) = 0;
    virtual QCoro::Task<proto::api::RestorePassword::ConfirmEmailEventOut> restorePasswordConfirmEmail(QString email,
                                                                                                       int code) = 0;
    virtual QCoro::Task<proto::api::RestorePassword::SetNewPasswordEventOut>
    restorePasswordSetNewPassword(QString token, QString password) = 0;
    virtual QCoro::Task<proto::api::DropAllLoggedDevices::StartEventOut> dropLoggedDevices(QString email) = 0;
    // The code is text here but an int in verifyEmail and restorePasswordConfirmEmail, where
    // leading zeros do not survive: "0123" would become 123.
    virtual QCoro::Task<proto::api::DropAllLoggedDevices::ConfirmEmailEventOut>
    dropLoggedDevicesConfirm(QString email, QString code) = 0;
    virtual QCoro::Task<User> getAuthUserInfo() = 0;
    // The same for a token that is not the one requests carry now.
    virtual QCoro::Task<User> getAuthUserInfoOf(QString token) = 0;
    virtual QCoro::Task<> logout() = 0;
    // The token is an argument, so a caller can name a login other than the one requests carry
    // now.
    virtual QCoro::Task<> logoutOf(QString token) = 0;
    virtual QCoro::Task<> deleteAccount() = 0;

    // Streak and reminders.
    virtual QCoro::Task<proto::api::GetStreakStatusEventOut> getStreak() = 0;
    // `localDate` is the text localDateText makes, such as "2026-11-07": the user's calendar day,
    // not a UTC one.
    virtual QCoro::Task<proto::api::FinishStreakDayEventOut> finishStreakDay(QString clientAttemptId,
                                                                             QString localDate) = 0;
    virtual QCoro::Task<proto::api::GetFirstCompletedStreakDayEventOut> getFirstCompletedMonth() = 0;
    virtual QCoro::Task<proto::api::GetMonthStreakStateEventOut> getMonthStreak(int year, int month) = 0;
    virtual QCoro::Task<QList<StreakReminder>> getStreakReminderSchedule() = 0;
    // Too many reminders come back as a value of StreakReminderResponse, not as a raised error, so
    // the result must be checked.
    virtual QCoro::Task<StreakReminderResponse> setStreakReminderSchedule(QList<StreakReminder> reminders) = 0;

    // Exam history.
    virtual QCoro::Task<> examPassed(proto::api::ExamPassedRequest request) = 0;
    virtual QCoro::Task<proto::api::GetExamHistoryResponse> getExamsHistory(QString courseId) = 0;
    virtual QCoro::Task<proto::api::ClearExamHistoryResponse> clearExamHistory(QString courseId) = 0;

    // Progress.
    virtual QCoro::Task<proto::api::UserProgressSyncEventOut> sync(proto::api::UserProgressSyncEvent request) = 0;
    virtual QCoro::Task<proto::api::CleanupUserProgressEventOut>
    cleanupUserProgress(proto::api::CleanupUserProgressEvent request) = 0;
    virtual QCoro::Task<proto::api::ClearUserProgressEventOut>
    clearUserProgress(proto::api::ClearUserProgressEvent request) = 0;

    // Device.
    virtual QCoro::Task<> syncDeviceInfo(std::optional<QString> currentCourseId, QString deviceId,
                                         DevicePlatformType platform, std::optional<QString> pushToken,
                                         std::optional<DevicePushTokenProvider> pushTokenProvider,
                                         QString timeZone) = 0;
};

} // namespace tavrimo
