/*
 * Turns each call of the server API into one HTTP exchange: it fills a protobuf request where the
 * endpoint takes one, hands path and bytes to the request frame, and converts the reply body into
 * a message or an application type. Calls that need an answer go through `post` or `get`, which
 * share the decoding step; logout, account deletion and `examPassed` use the frame directly and
 * ignore the body. Failures reach the awaiting caller as exceptions, except in `login`, which
 * turns them into a result.
 */
#include "data/api/server_api_impl.h"

#include "common/async/run_off_thread.h"
#include "common/logging/log_categories.h"
#include "data/api/api_mapping.h"
#include "data/api/server_api_errors.h"
#include "data/proto/proto_strings.h"

namespace tavrimo {

namespace api = proto::api;

namespace {

// Takes the common base class, so one function serves every request type. The conversion goes by
// length, so zero bytes inside the message survive.
QByteArray encode(const google::protobuf::MessageLite &message)
{
    return QByteArray::fromStdString(message.SerializeAsString());
}

// An empty body parses as a message with all fields at their defaults, provided the type has no
// required fields. Bytes that do not parse throw ServerApiDecodeError with the name of the
// expected type.
template <typename Reply>
Reply decode(const QByteArray &body)
{
    Reply reply;
    if (!reply.ParseFromArray(body.constData(), int(body.size())))
        throw ServerApiDecodeError(reply.GetTypeName());
    return reply;
}

// Smaller replies decode faster than a trip to a worker; larger ones must not hold the UI thread.
constexpr qsizetype kDecodeOnWorkerBytes = 256 * 1024;

// `body` is taken by value so that the coroutine itself owns the bytes while it is suspended.
template <typename Reply>
QCoro::Task<Reply> decodeReply(QObject &context, QByteArray body)
{
    // The limit is 262144 bytes: a body of 262143 is decoded right here, one of exactly 262144
    // goes to a worker.
    if (body.size() < kDecodeOnWorkerBytes) {
        Reply reply = decode<Reply>(body);
        co_return reply;
    }
    // The lambda owns the body and refers to nothing in the client, so the worker can finish its
    // decoding even if the client is destroyed meanwhile.
    auto work = runOffThread(context, [body = std::move(body)]() { return decode<Reply>(body); });
    co_return co_await std::move(work);
}

using proto_strings::utf8;

} // namespace

// The frame receives everything needed for sending; only the clock stays here, for `getStreak`.
ServerApiImpl::ServerApiImpl(ApiRequestFrame::Settings settings, const TrustedRoots &trustedRoots,
                             DeviceIdProviderImpl &deviceIds, AppInfoProvider &appInfo, AuthTokenProvider &tokens,
                             Today today)
    : m_frame(std::move(settings), trustedRoots, deviceIds, appInfo, tokens),
      m_today(std::move(today))
{
}

// Waits twice in a row: first for the raw body from the frame, then for the message decoded from
// it. An exception from the exchange leaves at the first wait, so decoding starts only for a reply
// the frame has accepted.
template <typename Reply>
QCoro::Task<Reply> ServerApiImpl::post(QString path, QByteArray body, AuthRequirements auth)
{
    auto sending = m_frame.post(std::move(path), std::move(body), auth);
    QByteArray replyBody = co_await std::move(sending);
    // m_offThreadWaits is a member used after a suspension, so this coroutine must not be resumed
    // past the first wait once the client is destroyed.
    auto decoding = decodeReply<Reply>(m_offThreadWaits, std::move(replyBody));
    co_return co_await std::move(decoding);
}

// The counterpart of `post` for endpoints without a request body; decoding and failures work the
// same way.
template <typename Reply>
QCoro::Task<Reply> ServerApiImpl::get(QString path, std::optional<QString> token)
{
    // Only one branch runs, so `path` is moved once. What counts is whether the optional holds a
    // value: a given but empty string still selects getWithToken.
    auto sending = token ? m_frame.getWithToken(std::move(path), std::move(*token)) : m_frame.get(std::move(path));
    QByteArray replyBody = co_await std::move(sending);
    auto decoding = decodeReply<Reply>(m_offThreadWaits, std::move(replyBody));
    co_return co_await std::move(decoding);
}

// The one call here that reports failure through its return value; the `try` also covers the
// mapping of the reply, so an exception thrown there becomes an error result too.
QCoro::Task<LoginResult> ServerApiImpl::login(QString email, QString password)
{
    api::LoginEvent event;
    event.set_email(utf8(email));
    event.set_password(utf8(password));
    try {
        auto sending = post<api::LoginEventOut>(QStringLiteral("login"), encode(event), AuthRequirements::none);
        const api::LoginEventOut reply = co_await std::move(sending);
        co_return loginResultFromReply(reply);
    } catch (const ServerApiCommonError &error) {
        // Status 503 becomes internalError with the text "Server api error: 503". The body of the
        // error reply is left out of the result.
        co_return LoginResultError{LoginResultErrorCode::internalError,
                                   QStringLiteral("Server api error: %1").arg(error.returnCode)};
    } catch (const std::exception &error) {
        // An undecodable reply ends here, for example. The result carries no text for this case,
        // so the cause appears only in the log.
        qCDebug(lcApi).noquote() << "Error while login:" << error.what();
        co_return LoginResultError{LoginResultErrorCode::unknownError, std::nullopt};
    }
}

// Reduces the reply to its response code, which the caller must check: a refusal expressed by that
// code is a normal return, while a failed exchange throws.
QCoro::Task<api::SignUpEventOut::Response> ServerApiImpl::signUp(QString email, QString password)
{
    api::SignUpEvent event;
    event.set_email(utf8(email));
    event.set_password(utf8(password));
    auto sending = post<api::SignUpEventOut>(QStringLiteral("signUp"), encode(event), AuthRequirements::none);
    const api::SignUpEventOut reply = co_await std::move(sending);
    co_return reply.response();
}

// The code travels as a number in this message, whereas the password and device confirmations
// below send theirs as text. Only the response code of the reply is returned.
QCoro::Task<api::VerifyEmailEventOut::Response> ServerApiImpl::verifyEmail(QString email, int code)
{
    api::VerifyEmailEvent event;
    event.set_email(utf8(email));
    event.set_code(code);
    auto sending = post<api::VerifyEmailEventOut>(QStringLiteral("verify"), encode(event), AuthRequirements::none);
    const api::VerifyEmailEventOut reply = co_await std::move(sending);
    co_return reply.response();
}

// First step of the password reset. It needs no token, and the reply message is handed on whole
// for the caller to interpret.
QCoro::Task<api::RestorePassword::StartEventOut> ServerApiImpl::restorePassword(QString email)
{
    api::RestorePassword::StartEvent event;
    event.set_email(utf8(email));
    auto sending = post<api::RestorePassword::StartEventOut>(QStringLiteral("/restorePassword/start"), encode(event),
                                                             AuthRequirements::none);
    co_return co_await std::move(sending);
}

QCoro::Task<api::RestorePassword::ConfirmEmailEventOut> ServerApiImpl::restorePasswordConfirmEmail(QString email,
                                                                                                   int code)
{
    api::RestorePassword::ConfirmEmailEvent event;
    event.set_email(utf8(email));
    // The field is text, so the number is written in decimal without padding: 4821 goes out as
    // "4821".
    event.set_code(std::to_string(code));
    auto sending = post<api::RestorePassword::ConfirmEmailEventOut>(QStringLiteral("/restorePassword/confirmEmail"),
                                                                    encode(event), AuthRequirements::none);
    co_return co_await std::move(sending);
}

// `token` belongs to the reset and travels inside the message; it is not the session token, hence
// AuthRequirements::none.
QCoro::Task<api::RestorePassword::SetNewPasswordEventOut> ServerApiImpl::restorePasswordSetNewPassword(QString token,
                                                                                                       QString password)
{
    api::RestorePassword::SetNewPasswordEvent event;
    event.set_token(utf8(token));
    event.set_password(utf8(password));
    auto sending = post<api::RestorePassword::SetNewPasswordEventOut>(QStringLiteral("/restorePassword/setNewPassword"),
                                                                      encode(event), AuthRequirements::none);
    co_return co_await std::move(sending);
}

// The account is named by its email alone, so this works without a stored token.
QCoro::Task<api::DropAllLoggedDevices::StartEventOut> ServerApiImpl::dropLoggedDevices(QString email)
{
    api::DropAllLoggedDevices::StartEvent event;
    event.set_email(utf8(email));
    auto sending = post<api::DropAllLoggedDevices::StartEventOut>(QStringLiteral("/dropAllLoggedDevices/start"),
                                                                  encode(event), AuthRequirements::none);
    co_return co_await std::move(sending);
}

// Takes the code as text and forwards it unchanged, so it keeps any leading zeros.
QCoro::Task<api::DropAllLoggedDevices::ConfirmEmailEventOut> ServerApiImpl::dropLoggedDevicesConfirm(QString email,
                                                                                                     QString code)
{
    api::DropAllLoggedDevices::ConfirmEmailEvent event;
    event.set_email(utf8(email));
    event.set_code(utf8(code));
    auto sending = post<api::DropAllLoggedDevices::ConfirmEmailEventOut>(
        QStringLiteral("/dropAllLoggedDevices/confirmEmail"), encode(event), AuthRequirements::none);
    co_return co_await std::move(sending);
}

// Not a coroutine itself: it passes on the task of `checkToken`, where nullopt selects the stored
// token.
QCoro::Task<User> ServerApiImpl::getAuthUserInfo()
{
    return checkToken(std::nullopt);
}

// Asks about the given token in place of the stored one.
QCoro::Task<User> ServerApiImpl::getAuthUserInfoOf(QString token)
{
    return checkToken(std::move(token));
}

// Shared by both public variants. An exception from `get` passes through, so a User is produced
// only from a reply that was received and decoded.
QCoro::Task<User> ServerApiImpl::checkToken(std::optional<QString> token)
{
    auto sending = get<api::CheckTokenEventOut>(QStringLiteral("checkToken"), std::move(token));
    const api::CheckTokenEventOut reply = co_await std::move(sending);
    co_return User{reply.userid(), QString::fromStdString(reply.email())};
}

// Ends the session of the stored token.
QCoro::Task<> ServerApiImpl::logout()
{
    return endSession(std::nullopt);
}

// Ends the session of a token the caller holds, whatever the token store contains.
QCoro::Task<> ServerApiImpl::logoutOf(QString token)
{
    return endSession(std::move(token));
}

// Goes to the frame directly because nothing in the reply is needed: any body is accepted, and
// completion alone means success.
QCoro::Task<> ServerApiImpl::endSession(std::optional<QString> token)
{
    auto sending = token ? m_frame.getWithToken(QStringLiteral("logout"), std::move(*token))
                         : m_frame.get(QStringLiteral("logout"));
    co_await std::move(sending);
}

QCoro::Task<> ServerApiImpl::deleteAccount()
{
    auto sending = m_frame.get(QStringLiteral("/deleteUser"));
    // The body is dropped, but the wait is still needed: it is where a failure of the exchange
    // reaches the caller.
    co_await std::move(sending);
}

QCoro::Task<api::GetStreakStatusEventOut> ServerApiImpl::getStreak()
{
    api::GetStreakStatusEvent event;
    // The day is read from the injected clock at the time of the call, so the server receives the
    // client's date and not one of its own.
    event.set_localtoday(utf8(localDateText(m_today())));
    auto sending = post<api::GetStreakStatusEventOut>(QStringLiteral("quiz_streak/status"), encode(event),
                                                      AuthRequirements::strict);
    co_return co_await std::move(sending);
}

// Unlike `getStreak`, it takes the day from the caller, so the date sent does not change if the
// call is made after midnight.
QCoro::Task<api::FinishStreakDayEventOut> ServerApiImpl::finishStreakDay(QString clientAttemptId, QString localDate)
{
    api::FinishStreakDayEvent event;
    event.set_localdate(utf8(localDate));
    event.set_clientattemptid(utf8(clientAttemptId));
    auto sending = post<api::FinishStreakDayEventOut>(QStringLiteral("quiz_streak/finish_day"), encode(event),
                                                      AuthRequirements::strict);
    co_return co_await std::move(sending);
}

// Despite the name, the request is for the first completed day; the reply is returned unconverted.
QCoro::Task<api::GetFirstCompletedStreakDayEventOut> ServerApiImpl::getFirstCompletedMonth()
{
    auto sending = get<api::GetFirstCompletedStreakDayEventOut>(QStringLiteral("quiz_streak/get_first_completed_day"));
    co_return co_await std::move(sending);
}

QCoro::Task<api::GetMonthStreakStateEventOut> ServerApiImpl::getMonthStreak(int year, int month)
{
    api::GetMonthStreakStateEvent event;
    // Both values must be non-negative: the casts check nothing and would turn -1 into 4294967295.
    event.set_year(uint32_t(year));
    event.set_month(uint32_t(month));
    auto sending = post<api::GetMonthStreakStateEventOut>(QStringLiteral("quiz_streak/month"), encode(event),
                                                          AuthRequirements::strict);
    co_return co_await std::move(sending);
}

QCoro::Task<QList<StreakReminder>> ServerApiImpl::getStreakReminderSchedule()
{
    auto sending = get<api::GetStreakReminderScheduleResponse>(QStringLiteral("notifications/streak-reminder"));
    const api::GetStreakReminderScheduleResponse reply = co_await std::move(sending);
    // Callers get application types here, so the protobuf form of the schedule stays inside this
    // layer.
    co_return remindersFromReply(reply);
}

// Sends the list it is given in a single request. A refusal such as tooManyReminders comes back as
// a value, not as an exception.
QCoro::Task<StreakReminderResponse> ServerApiImpl::setStreakReminderSchedule(QList<StreakReminder> reminders)
{
    auto sending =
        post<api::SetStreakReminderScheduleResponse>(QStringLiteral("notifications/streak-reminder/set"),
                                                     encode(remindersToRequest(reminders)), AuthRequirements::strict);
    const api::SetStreakReminderScheduleResponse reply = co_await std::move(sending);
    co_return reminderResponseFromReply(reply);
}

// Uses the frame's postUnlogged instead of the `post` template, so the reply body is not decoded
// and its content cannot cause a ServerApiDecodeError.
QCoro::Task<> ServerApiImpl::examPassed(api::ExamPassedRequest request)
{
    auto sending = m_frame.postUnlogged(QStringLiteral("/user_progress/exam_passed"), encode(request));
    co_await std::move(sending);
}

// The history is requested for one course, and the reply message is returned as received.
QCoro::Task<api::GetExamHistoryResponse> ServerApiImpl::getExamsHistory(QString courseId)
{
    api::GetExamHistoryRequest event;
    event.set_courseid(utf8(courseId));
    auto sending = post<api::GetExamHistoryResponse>(QStringLiteral("/user_progress/exams_history"), encode(event),
                                                     AuthRequirements::strict);
    co_return co_await std::move(sending);
}

// Limited to the course named by `courseId`; the caller gets the server's reply to inspect.
QCoro::Task<api::ClearExamHistoryResponse> ServerApiImpl::clearExamHistory(QString courseId)
{
    api::ClearExamHistoryRequest event;
    event.set_courseid(utf8(courseId));
    auto sending = post<api::ClearExamHistoryResponse>(QStringLiteral("/user_progress/clear_exam_history"),
                                                       encode(event), AuthRequirements::strict);
    co_return co_await std::move(sending);
}

// The caller prepares the whole request; this method only encodes it, and merging the reply into
// local data is left to the caller.
QCoro::Task<api::UserProgressSyncEventOut> ServerApiImpl::sync(api::UserProgressSyncEvent request)
{
    auto sending = post<api::UserProgressSyncEventOut>(QStringLiteral("/user_progress/sync"), encode(request),
                                                       AuthRequirements::strict);
    co_return co_await std::move(sending);
}

// Like `sync`, forwards a prepared request unchanged, so what is cleaned up depends on the message
// the caller built.
QCoro::Task<api::CleanupUserProgressEventOut> ServerApiImpl::cleanupUserProgress(api::CleanupUserProgressEvent request)
{
    auto sending = post<api::CleanupUserProgressEventOut>(QStringLiteral("/user_progress/cleanup"), encode(request),
                                                          AuthRequirements::strict);
    co_return co_await std::move(sending);
}

QCoro::Task<api::ClearUserProgressEventOut> ServerApiImpl::clearUserProgress(api::ClearUserProgressEvent request)
{
    auto sending = post<api::ClearUserProgressEventOut>(QStringLiteral("/user_progress/clear"), encode(request),
                                                        AuthRequirements::strict);
    co_return co_await std::move(sending);
}

// Registers the device's current state. Platform, provider and time zone are set on every call,
// the provider even when it is nullopt, through its mapping.
QCoro::Task<> ServerApiImpl::syncDeviceInfo(std::optional<QString> currentCourseId, QString deviceId,
                                            DevicePlatformType platform, std::optional<QString> pushToken,
                                            std::optional<DevicePushTokenProvider> pushTokenProvider, QString timeZone)
{
    api::DeviceInfoSyncRequest event;
    event.set_deviceuid(utf8(deviceId));
    event.set_platform(devicePlatformToProto(platform));
    event.set_pushtokenprovider(pushTokenProviderToProto(pushTokenProvider));
    event.set_timezone(utf8(timeZone));
    // Nullopt and an empty string are treated alike: the field stays unset. The same holds for the
    // course below.
    if (pushToken && !pushToken->isEmpty())
        event.set_pushtoken(utf8(*pushToken));
    if (currentCourseId && !currentCourseId->isEmpty())
        event.set_currentcourseid(utf8(*currentCourseId));
    auto sending =
        post<api::DeviceInfoSyncResponse>(QStringLiteral("/devices/sync"), encode(event), AuthRequirements::strict);
    // The decoded reply is dropped, yet a body that does not parse still fails the call, unlike in
    // `examPassed`.
    co_await std::move(sending);
}

} // namespace tavrimo
