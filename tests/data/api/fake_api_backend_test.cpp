/*
 * Passes requests straight to the fake backend, without a network, and checks the status of each
 * answer. The helper builds a request with a full set of headers, and the tests then spoil one
 * part of it. The status tells the causes apart: 400 for a missing header or unreadable body, 404
 * for a wrong method or path, 401 for a missing or unknown token.
 */
#include "data/proto/api_account.pb.h"
#include "fake_server/api/fake_api_backend.h"

#include <gtest/gtest.h>

namespace {

using namespace testing_support;
namespace api = tavrimo::proto::api;

FakeRequest frameRequest(QByteArray method, QByteArray path, QByteArray token = {})
{
    FakeRequest request;
    request.method = std::move(method);
    request.path = std::move(path);
    request.headers = {
        {"content-type", "application/protobuf"}, {"deviceid", "d"}, {"app-version", "1.0.0"}, {"platform", "macos"}};
    // Leaves the header out for an empty token, so a missing token and a forged one are separate
    // cases.
    if (!token.isEmpty())
        request.headers.insert("token", token);
    return request;
}

TEST(FakeApiBackendTest, RejectsRequestsOutsideTheFrame)
{
    FakeApiBackend backend;
    FakeRequest noPlatform = frameRequest("POST", "/login");
    noPlatform.headers.remove("platform");
    EXPECT_EQ(backend.handle(noPlatform).status, 400);
    EXPECT_EQ(backend.handle(frameRequest("GET", "/login")).status, 404);
    EXPECT_EQ(backend.handle(frameRequest("POST", "/login/extra")).status, 404);
    // An empty body is a valid protobuf message with default fields, so it passes where the
    // garbled one below fails.
    EXPECT_EQ(backend.handle(frameRequest("POST", "/login")).status, 200);
    FakeRequest garbled = frameRequest("POST", "/login");
    garbled.body = garbageApiReply().body;
    EXPECT_EQ(backend.handle(garbled).status, 400);
}

TEST(FakeApiBackendTest, UserEndpointsNeedAKnownToken)
{
    FakeApiBackend backend;
    backend.accounts().add({"a@b.ru", "password", 7, 1});
    api::LoginEvent event;
    event.set_email("a@b.ru");
    event.set_password("password");
    // Logs in on the account store directly; the backend must then accept this token, since both
    // share the store.
    const QByteArray token = QByteArray::fromStdString(backend.accounts().login(event).token());

    EXPECT_EQ(backend.handle(frameRequest("POST", "/user_progress/sync")).status, 401);
    EXPECT_EQ(backend.handle(frameRequest("POST", "/user_progress/sync", "forged")).status, 401);
    EXPECT_EQ(backend.handle(frameRequest("POST", "/user_progress/sync", token)).status, 200);
}

TEST(FakeApiBackendTest, InjectedAnswersComeInTurnThenTheEndpointAnswersAgain)
{
    FakeApiBackend backend;
    // Answers for a path queue up: 500, then 401, and the third request reaches the real endpoint.
    backend.respondNext("/login", apiError(500, "down"));
    backend.respondNext("/login", apiError(401));
    EXPECT_EQ(backend.handle(frameRequest("POST", "/login")).status, 500);
    EXPECT_EQ(backend.handle(frameRequest("POST", "/login")).status, 401);
    EXPECT_EQ(backend.handle(frameRequest("POST", "/login")).status, 200);
}

} // namespace
