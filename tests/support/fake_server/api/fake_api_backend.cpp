#include "support/fake_server/api/fake_api_backend.h"

#include "data/proto/api_progress.pb.h"
#include "data/proto/api_streak.pb.h"

#include <optional>

namespace testing_support {

namespace api = tavrimo::proto::api;

namespace {

template <typename Message>
std::optional<Message> parse(const QByteArray &body)
{
    Message message;
    if (!message.ParseFromArray(body.constData(), int(body.size())))
        return std::nullopt;
    return message;
}

ApiResponse reply(const google::protobuf::MessageLite &message)
{
    return ApiResponse::ok(QByteArray::fromStdString(message.SerializeAsString()));
}

// Decodes the request body as `Event` and answers with what `answer` makes of it.
template <typename Event, typename Answer>
ApiResponse answerWith(const ApiRequest &request, Answer answer)
{
    const std::optional<Event> event = parse<Event>(request.body);
    if (!event)
        return ApiResponse::error(400, "request body is not a " + QByteArray::fromStdString(Event().GetTypeName()));
    return reply(answer(*event));
}

// What every request of the application carries, whatever the endpoint.
std::optional<QByteArray> frameFault(const ApiRequest &request)
{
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

FakeApiBackend::FakeApiBackend()
{
    addAccountEndpoints();

    addCannedEndpoint("POST", "/quiz_streak/status");
    addCannedEndpoint("POST", "/quiz_streak/finish_day");
    addCannedEndpoint("GET", "/quiz_streak/get_first_completed_day");
    addCannedEndpoint("POST", "/quiz_streak/month");
    addCannedEndpoint("GET", "/notifications/streak-reminder");
    addCannedEndpoint("POST", "/notifications/streak-reminder/set");
    addCannedEndpoint("POST", "/user_progress/exam_passed");
    addCannedEndpoint("POST", "/user_progress/exams_history");
    addCannedEndpoint("POST", "/user_progress/clear_exam_history");
    addCannedEndpoint("POST", "/user_progress/sync");
    addCannedEndpoint("POST", "/user_progress/cleanup");
    addCannedEndpoint("POST", "/user_progress/clear");

    addEndpoint("POST", "/devices/sync", true, [](const ApiRequest &request) {
        return answerWith<api::DeviceInfoSyncRequest>(request, [](const api::DeviceInfoSyncRequest &) {
            api::DeviceInfoSyncResponse response;
            response.set_status(api::OK);
            return response;
        });
    });
}

void FakeApiBackend::addAccountEndpoints()
{
    FakeAccounts &accounts = m_accounts;
    addEndpoint("POST", "/login", false, [&accounts](const ApiRequest &request) {
        return answerWith<api::LoginEvent>(request, [&](const auto &event) { return accounts.login(event); });
    });
    addEndpoint("POST", "/signUp", false, [&accounts](const ApiRequest &request) {
        return answerWith<api::SignUpEvent>(request, [&](const auto &event) { return accounts.signUp(event); });
    });
    addEndpoint("POST", "/verify", false, [&accounts](const ApiRequest &request) {
        return answerWith<api::VerifyEmailEvent>(request, [&](const auto &event) { return accounts.verify(event); });
    });
    addEndpoint("POST", "/restorePassword/start", false, [&accounts](const ApiRequest &request) {
        return answerWith<api::RestorePassword::StartEvent>(
            request, [&](const auto &event) { return accounts.restoreStart(event); });
    });
    addEndpoint("POST", "/restorePassword/confirmEmail", false, [&accounts](const ApiRequest &request) {
        return answerWith<api::RestorePassword::ConfirmEmailEvent>(
            request, [&](const auto &event) { return accounts.restoreConfirm(event); });
    });
    addEndpoint("POST", "/restorePassword/setNewPassword", false, [&accounts](const ApiRequest &request) {
        return answerWith<api::RestorePassword::SetNewPasswordEvent>(
            request, [&](const auto &event) { return accounts.restoreSetPassword(event); });
    });
    addEndpoint("POST", "/dropAllLoggedDevices/start", false, [&accounts](const ApiRequest &request) {
        return answerWith<api::DropAllLoggedDevices::StartEvent>(
            request, [&](const auto &event) { return accounts.dropStart(event); });
    });
    addEndpoint("POST", "/dropAllLoggedDevices/confirmEmail", false, [&accounts](const ApiRequest &request) {
        return answerWith<api::DropAllLoggedDevices::ConfirmEmailEvent>(
            request, [&](const auto &event) { return accounts.dropConfirm(event); });
    });
    addEndpoint("GET", "/checkToken", true, [&accounts](const ApiRequest &request) {
        const std::optional<FakeAccount> account = accounts.accountForToken(request.header("token"));
        api::CheckTokenEventOut out;
        out.set_userid(account->userId);
        out.set_email(account->email.toStdString());
        return reply(out);
    });
    addEndpoint("GET", "/logout", true, [&accounts](const ApiRequest &request) {
        accounts.logout(request.header("token"));
        return ApiResponse::ok();
    });
    addEndpoint("GET", "/deleteUser", true, [&accounts](const ApiRequest &request) {
        accounts.remove(request.header("token"));
        return ApiResponse::ok();
    });
}

void FakeApiBackend::addEndpoint(const QByteArray &method, const QByteArray &path, bool needsToken, Handler handler)
{
    m_endpoints.insert(path, {method, needsToken, std::move(handler)});
}

void FakeApiBackend::addCannedEndpoint(const QByteArray &method, const QByteArray &path)
{
    addEndpoint(method, path, true,
                [this, path](const ApiRequest &) { return ApiResponse::ok(m_cannedReplies.value(path)); });
}

ApiResponse FakeApiBackend::handle(const ApiRequest &request)
{
    m_requests.append(request);

    auto next = m_nextResponses.find(request.path);
    if (next != m_nextResponses.end() && !next->isEmpty())
        return next->takeFirst();

    const auto endpoint = m_endpoints.constFind(request.path);
    if (endpoint == m_endpoints.cend() || endpoint->method != request.method)
        return ApiResponse::error(404, "no such endpoint");
    if (const std::optional<QByteArray> fault = frameFault(request))
        return ApiResponse::error(400, *fault);
    if (endpoint->needsToken && !m_accounts.accountForToken(request.header("token")))
        return ApiResponse::error(401);
    return endpoint->handler(request);
}

void FakeApiBackend::respondNext(const QByteArray &path, ApiResponse response)
{
    m_nextResponses[path].append(std::move(response));
}

void FakeApiBackend::setReply(const QByteArray &path, const google::protobuf::MessageLite &reply)
{
    m_cannedReplies.insert(path, QByteArray::fromStdString(reply.SerializeAsString()));
}

QList<ApiRequest> FakeApiBackend::requestsTo(const QByteArray &path) const
{
    QList<ApiRequest> matching;
    for (const ApiRequest &request : m_requests) {
        if (request.path == path)
            matching.append(request);
    }
    return matching;
}

} // namespace testing_support
