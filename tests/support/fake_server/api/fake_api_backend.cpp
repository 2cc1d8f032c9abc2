/*
 * Answers API requests from memory. The constructor fills a table that maps each path to a method,
 * a token flag and a handler, and handle looks requests up in it. A queued one-shot response comes
 * first; otherwise the method, the frame headers and the token are checked before the handler
 * runs. Handlers decode the protobuf body, pass it to one of the stores and serialize the result,
 * and some look for a canned reply first. They capture this or a reference to m_accounts, so the
 * backend must stay alive and in place while they can be called.
 */
#include "fake_server/api/fake_api_backend.h"

#include "data/proto/api_progress.pb.h"
#include "data/proto/api_streak.pb.h"
#include "fake_server/fake_server.h"

#include <optional>

namespace testing_support {

namespace api = tavrimo::proto::api;

namespace {

// Returns nullopt when the bytes do not parse, so that callers can answer 400 instead of working
// on a half-filled message.
template <typename Message>
std::optional<Message> parse(const QByteArray &body)
{
    Message message;
    if (!message.ParseFromArray(body.constData(), int(body.size())))
        return std::nullopt;
    return message;
}

// Decodes the request body as `Event` and answers with what `answer` makes of it.
template <typename Event, typename Answer>
FakeResponse answerWith(const FakeRequest &request, Answer answer)
{
    // Event cannot be deduced from the arguments, so callers name it and leave Answer to the
    // compiler.
    const std::optional<Event> event = parse<Event>(request.body);
    // The type name includes the package, so a bad login body is reported as
    // "tavrimo.proto.api.LoginEvent".
    if (!event)
        return apiError(400, "request body is not a " + QByteArray::fromStdString(Event().GetTypeName()));
    return apiReply(answer(*event));
}

// What every request of the application carries, whatever the endpoint.
std::optional<QByteArray> frameFault(const FakeRequest &request)
{
    // The checks stop at the first fault: a request without deviceId and platform reports only the
    // deviceId. The comparison is exact, so a content type with parameters added is refused, and
    // GET requests need the header too.
    if (request.header("content-type") != "application/protobuf")
        return QByteArray("bad content-type");
    if (request.header("deviceId").isEmpty())
        return QByteArray("missing deviceId");
    if (request.header("app-version").isEmpty())
        return QByteArray("missing app-version");
    if (request.header("platform") != "macos")
        return QByteArray("bad platform");
    return std::nullopt;
}

} // namespace

// The handler outlives this call, so it holds its own copies of path and answer. The template is
// defined in this source file, so it can only be instantiated here.
template <typename Event, typename Answer>
void FakeApiBackend::addUserEndpoint(const QByteArray &method, const QByteArray &path, Answer answer)
{
    addEndpoint(method, path, true, [this, path, answer](const FakeRequest &request) {
        // Looked up before the body is parsed: once a reply is set, even a malformed body gets a
        // 200.
        if (m_cannedReplies.contains(path))
            return FakeResponse::ok(m_cannedReplies.value(path), "application/protobuf");
        // The endpoint is registered with needsToken, so handle has already matched the token to
        // an account, which userOf relies on.
        const qint32 user = userOf(request);
        return answerWith<Event>(request, [&](const Event &event) { return answer(user, event); });
    });
}

FakeApiBackend::FakeApiBackend(FakeAccounts accounts) : m_accounts(std::move(accounts))
{
    addAccountEndpoints();

    addStreakEndpoints();
    addReminderEndpoints();
    addExamHistoryEndpoints();
    addProgressSyncEndpoint();
    // These two do not touch m_progress; a test that needs the rows gone calls startNewEpoch on
    // the store.
    addCannedEndpoint("POST", "/user_progress/cleanup");
    addCannedEndpoint("POST", "/user_progress/clear");

    // Only checks that the body parses; the device data is dropped. The handler does not consult
    // m_cannedReplies, so respondNext is the way to change this answer.
    addEndpoint("POST", "/devices/sync", true, [](const FakeRequest &request) {
        return answerWith<api::DeviceInfoSyncRequest>(request, [](const api::DeviceInfoSyncRequest &) {
            api::DeviceInfoSyncResponse response;
            response.set_status(api::OK);
            return response;
        });
    });
}

void FakeApiBackend::addAccountEndpoints()
{
    // Capturing this reference by reference binds the handlers to the member itself, so they stay
    // valid after this method returns. The account handlers do not read m_cannedReplies; use
    // respondNext to override them.
    FakeAccounts &accounts = m_accounts;
    // The false lets handle run the endpoint without a token, as a client that is not logged in
    // yet has none.
    addEndpoint("POST", "/login", false, [&accounts](const FakeRequest &request) {
        return answerWith<api::LoginEvent>(request, [&](const auto &event) { return accounts.login(event); });
    });
    addEndpoint("POST", "/signUp", false, [&accounts](const FakeRequest &request) {
        return answerWith<api::SignUpEvent>(request, [&](const auto &event) { return accounts.signUp(event); });
    });
    addEndpoint("POST", "/verify", false, [&accounts](const FakeRequest &request) {
        return answerWith<api::VerifyEmailEvent>(request, [&](const auto &event) { return accounts.verify(event); });
    });
    addEndpoint("POST", "/restorePassword/start", false, [&accounts](const FakeRequest &request) {
        return answerWith<api::RestorePassword::StartEvent>(
            request, [&](const auto &event) { return accounts.restoreStart(event); });
    });
    addEndpoint("POST", "/restorePassword/confirmEmail", false, [&accounts](const FakeRequest &request) {
        return answerWith<api::RestorePassword::ConfirmEmailEvent>(
            request, [&](const auto &event) { return accounts.restoreConfirm(event); });
    });
    addEndpoint("POST", "/restorePassword/setNewPassword", false, [&accounts](const FakeRequest &request) {
        return answerWith<api::RestorePassword::SetNewPasswordEvent>(
            request, [&](const auto &event) { return accounts.restoreSetPassword(event); });
    });
    addEndpoint("POST", "/dropAllLoggedDevices/start", false, [&accounts](const FakeRequest &request) {
        return answerWith<api::DropAllLoggedDevices::StartEvent>(
            request, [&](const auto &event) { return accounts.dropStart(event); });
    });
    addEndpoint("POST", "/dropAllLoggedDevices/confirmEmail", false, [&accounts](const FakeRequest &request) {
        return answerWith<api::DropAllLoggedDevices::ConfirmEmailEvent>(
            request, [&](const auto &event) { return accounts.dropConfirm(event); });
    });
    addEndpoint("GET", "/checkToken", true, [&accounts](const FakeRequest &request) {
        // Dereferenced below without a check, because handle has answered 401 already if the token
        // belongs to no account. Passing needsToken as false here would break that.
        const std::optional<FakeAccount> account = accounts.accountForToken(request.header("token"));
        api::CheckTokenEventOut out;
        out.set_userid(account->userId);
        out.set_email(account->email.toStdString());
        return apiReply(out);
    });
    addEndpoint("GET", "/logout", true, [&accounts](const FakeRequest &request) {
        accounts.logout(request.header("token"));
        return FakeResponse::ok({});
    });
    // The token alone tells which account to remove; no body is decoded.
    addEndpoint("GET", "/deleteUser", true, [&accounts](const FakeRequest &request) {
        accounts.remove(request.header("token"));
        return FakeResponse::ok({});
    });
}

void FakeApiBackend::addStreakEndpoints()
{
    addUserEndpoint<api::GetStreakStatusEvent>(
        "POST", "/quiz_streak/status", [this](qint32 user, const auto &event) { return m_streak.status(user, event); });
    addUserEndpoint<api::FinishStreakDayEvent>(
        "POST", "/quiz_streak/finish_day",
        [this](qint32 user, const auto &event) { return m_streak.finishDay(user, event); });
    addUserEndpoint<api::GetMonthStreakStateEvent>(
        "POST", "/quiz_streak/month", [this](qint32 user, const auto &event) { return m_streak.month(user, event); });
    const QByteArray firstDay = "/quiz_streak/get_first_completed_day";
    // A GET has no event to decode, so addUserEndpoint does not fit and the canned lookup is
    // repeated here.
    addEndpoint("GET", firstDay, true, [this, firstDay](const FakeRequest &request) {
        if (m_cannedReplies.contains(firstDay))
            return FakeResponse::ok(m_cannedReplies.value(firstDay), "application/protobuf");
        return apiReply(m_streak.firstCompletedDay(userOf(request)));
    });
}

void FakeApiBackend::addExamHistoryEndpoints()
{
    const QByteArray passed = "/user_progress/exam_passed";
    // Registered by hand because add returns a bool instead of a reply message. An attempt
    // reported again still gets the empty 200, since add returns true for it.
    addEndpoint("POST", passed, true, [this, passed](const FakeRequest &request) {
        if (m_cannedReplies.contains(passed))
            return FakeResponse::ok(m_cannedReplies.value(passed), "application/protobuf");
        const std::optional<api::ExamPassedRequest> event = parse<api::ExamPassedRequest>(request.body);
        // The order matters: event is dereferenced only once it is known to hold a message.
        if (!event || !m_exams.add(userOf(request), *event))
            return apiError(400, "not an exam attempt");
        return FakeResponse::ok({});
    });
    addUserEndpoint<api::GetExamHistoryRequest>(
        "POST", "/user_progress/exams_history",
        [this](qint32 user, const auto &event) { return m_exams.history(user, event); });
    addUserEndpoint<api::ClearExamHistoryRequest>(
        "POST", "/user_progress/clear_exam_history",
        [this](qint32 user, const auto &event) { return m_exams.clear(user, event); });
}

void FakeApiBackend::addReminderEndpoints()
{
    const QByteArray schedule = "/notifications/streak-reminder";
    addEndpoint("GET", schedule, true, [this, schedule](const FakeRequest &request) {
        if (m_cannedReplies.contains(schedule))
            return FakeResponse::ok(m_cannedReplies.value(schedule), "application/protobuf");
        return apiReply(m_reminders.schedule(userOf(request)));
    });
    addUserEndpoint<api::SetStreakReminderScheduleRequest>(
        "POST", "/notifications/streak-reminder/set",
        [this](qint32 user, const auto &request) { return m_reminders.set(user, request); });
}

// Call this only from endpoints registered with needsToken: the account is dereferenced unchecked
// and exists only because handle has verified the token.
qint32 FakeApiBackend::userOf(const FakeRequest &request) const
{
    return m_accounts.accountForToken(request.header("token"))->userId;
}

void FakeApiBackend::addProgressSyncEndpoint()
{
    const QByteArray path = "/user_progress/sync";
    addEndpoint("POST", path, true, [this, path](const FakeRequest &request) {
        if (m_cannedReplies.contains(path))
            return FakeResponse::ok(m_cannedReplies.value(path), "application/protobuf");
        // userOf is called inside the answer, so only after the body has parsed.
        return answerWith<api::UserProgressSyncEvent>(
            request, [&](const auto &event) { return m_progress.sync(userOf(request), event); });
    });
}

void FakeApiBackend::addEndpoint(const QByteArray &method, const QByteArray &path, bool needsToken, Handler handler)
{
    // The path alone is the key, so a path has one method, and adding it again replaces the
    // earlier endpoint.
    m_endpoints.insert(path, {method, needsToken, std::move(handler)});
}

void FakeApiBackend::addCannedEndpoint(const QByteArray &method, const QByteArray &path)
{
    // The reply is looked up on each request, so setReply also works after construction. With none
    // set, value gives an empty body. The request body is not decoded.
    addEndpoint(method, path, true, [this, path](const FakeRequest &) {
        return FakeResponse::ok(m_cannedReplies.value(path), "application/protobuf");
    });
}

FakeResponse FakeApiBackend::handle(const FakeRequest &request)
{
    auto next = m_nextResponses.find(request.path);
    // Taken before any check, so a queued response reaches even a request with bad headers or no
    // token. Each is used once: after two queued 401s the third request goes to the endpoint. The
    // emptied list stays in the hash, hence the isEmpty test.
    if (next != m_nextResponses.end() && !next->isEmpty())
        return next->takeFirst();

    const auto endpoint = m_endpoints.constFind(request.path);
    // A wrong method on a known path is also a 404, for example GET on /login.
    if (endpoint == m_endpoints.cend() || endpoint->method != request.method)
        return apiError(404, "no such endpoint");
    // Checked before the token: a request that lacks both deviceId and a valid token gets 400, not
    // 401.
    if (const std::optional<QByteArray> fault = frameFault(request))
        return apiError(400, *fault);
    if (endpoint->needsToken && !m_accounts.accountForToken(request.header("token")))
        return apiError(401);
    return endpoint->handler(request);
}

void FakeApiBackend::respondNext(const QByteArray &path, FakeResponse response)
{
    // The index operator creates the queue on first use; handle takes from the front, so answers
    // leave in the order they were added.
    m_nextResponses[path].append(std::move(response));
}

void FakeApiBackend::setReply(const QByteArray &path, const google::protobuf::MessageLite &reply)
{
    // Serialized right away, so later changes to the message have no effect. Unlike a queued
    // response, the reply stays until another one is set for the path.
    m_cannedReplies.insert(path, QByteArray::fromStdString(reply.SerializeAsString()));
}

void FakeApiBackend::mountOn(FakeServer &server)
{
    for (auto endpoint = m_endpoints.cbegin(); endpoint != m_endpoints.cend(); ++endpoint) {
        // Routes go through handle rather than straight to the stored handler, so queued responses
        // and the header and token checks apply over the transport too. They hold this, so the
        // backend must outlive their use.
        server.router().add(endpoint->method, endpoint.key(),
                            [this](const FakeRequest &request) { return handle(request); });
    }
}

FakeResponse garbageApiReply()
{
    // 0a opens field 1 as length-delimited; both ff bytes have the continuation bit set, so the
    // length never ends and parsing fails.
    return FakeResponse::ok(QByteArray::fromHex("0affff"), "application/protobuf");
}

FakeResponse apiReply(const google::protobuf::MessageLite &message)
{
    return FakeResponse::ok(QByteArray::fromStdString(message.SerializeAsString()), "application/protobuf");
}

FakeResponse apiError(int status, QByteArray text)
{
    return {status, "text/plain; charset=utf-8", std::move(text), {}};
}

QList<FakeRequest> requestsTo(const QList<FakeRequest> &log, const QByteArray &path)
{
    QList<FakeRequest> matching;
    for (const FakeRequest &request : log) {
        // Matches keep the order of the log, so a test can check a sequence of calls.
        if (request.path == path)
            matching.append(request);
    }
    return matching;
}

} // namespace testing_support
