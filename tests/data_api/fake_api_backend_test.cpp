/*
 * Checks the fake API backend by calling handle directly, with no network between. The tests cover
 * the frame of headers, method and path a request must fit, the token check, and answers queued
 * ahead of the real endpoint.
 */
#include "data/proto/api_account.pb.h"
#include "support/fake_server/api/fake_api_backend.h"

#include <gtest/gtest.h>

namespace {

using namespace testing_support;
namespace api = tavrimo::proto::api;

// Builds a request with the headers the backend demands. The token goes last and only if given, so
// without one "platform" is the final header.
ApiRequest frameRequest(QByteArray method, QByteArray path, QByteArray token = {})
{
    ApiRequest request{std::move(method), std::move(path), {}, {}};
    request.headers = {{"content-type", "application/protobuf"},
                       {"deviceId", "d"},
                       {"app-version", "1.0.0"},
                       {"platform", "macos"}};
    if (!token.isEmpty())
        request.headers.append({"token", token});
    return request;
}

TEST(FakeApiBackendTest, RejectsRequestsOutsideTheFrame)
{
    FakeApiBackend backend;
    ApiRequest noPlatform = frameRequest("POST", "/login");
    // Drops "platform", as no token was appended after it.
    noPlatform.headers.removeLast();
    EXPECT_EQ(backend.handle(noPlatform).status, 400);
    // The path exists but not for GET, so the answer is the same 404 as for an unknown path.
    EXPECT_EQ(backend.handle(frameRequest("GET", "/login")).status, 404);
    EXPECT_EQ(backend.handle(frameRequest("GET", "/nowhere")).status, 404);
    EXPECT_EQ(backend.handle(frameRequest("POST", "/login")).status, 200);
    ApiRequest garbled = frameRequest("POST", "/login");
    garbled.body = ApiResponse::garbage().body;
    EXPECT_EQ(backend.handle(garbled).status, 400);
}

TEST(FakeApiBackendTest, UserEndpointsNeedAKnownToken)
{
    FakeApiBackend backend;
    backend.accounts().add({"a@b.ru", "password", 7, 1});
    api::LoginEvent event;
    event.set_email("a@b.ru");
    event.set_password("password");
    // Logs in on the account store itself, so no request is needed to get a valid token.
    const QByteArray token = QByteArray::fromStdString(backend.accounts().login(event).token());

    EXPECT_EQ(backend.handle(frameRequest("POST", "/user_progress/sync")).status, 401);
    EXPECT_EQ(backend.handle(frameRequest("POST", "/user_progress/sync", "forged")).status, 401);
    EXPECT_EQ(backend.handle(frameRequest("POST", "/user_progress/sync", token)).status, 200);
}

TEST(FakeApiBackendTest, InjectedAnswersComeOnceThenTheEndpointAnswersAgain)
{
    FakeApiBackend backend;
    // Queued answers are used up in order: 500, then a hang, then the endpoint's own 200.
    backend.respondNext("/login", ApiResponse::error(500, "down"));
    backend.respondNext("/login", ApiResponse::hanging());
    EXPECT_EQ(backend.handle(frameRequest("POST", "/login")).status, 500);
    EXPECT_TRUE(backend.handle(frameRequest("POST", "/login")).hang);
    EXPECT_EQ(backend.handle(frameRequest("POST", "/login")).status, 200);
    // Requests met by an injected answer are recorded as well, hence three.
    EXPECT_EQ(backend.requestsTo("/login").size(), 3);
}

} // namespace
