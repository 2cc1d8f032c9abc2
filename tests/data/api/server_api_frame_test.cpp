/*
 * Checks what is common to the API calls rather than what a single endpoint means: the headers,
 * the token, how statuses and bad bodies become exceptions, and the limits on time and size. Tests
 * plan a reply on the backend or a fault on the server, make a call, and check the exception type
 * along with what the server recorded. The sync and token-check calls stand in for POST and GET.
 * Tests that need a token call logIn first, since a client without one fails before it sends
 * anything.
 */
#include "data/api/server_api_errors.h"
#include "request_head_recorder.h"
#include "server_api_fixture.h"
#include "support/await.h"

#include <QElapsedTimer>

namespace {

using namespace testing_support;
using namespace tavrimo;
namespace api = tavrimo::proto::api;

using ServerApiFrameTest = ServerApiFixture;

// The application's own headers among those of a request head, in wire order.
QByteArrayList ownHeaderNames(const QByteArrayList &head)
{
    // Header names are case-insensitive, so the comparison ignores case and the result uses the
    // spelling of this list. "DeviceId" comes out as "deviceId", while a header such as Host is
    // dropped.
    static const QByteArrayList own{"content-type", "deviceId", "app-version", "platform", "token"};
    QByteArrayList names;
    for (const QByteArray &name : head) {
        for (const QByteArray &candidate : own) {
            if (name.compare(candidate, Qt::CaseInsensitive) == 0)
                names.append(candidate);
        }
    }
    return names;
}

TEST_F(ServerApiFrameTest, RequestCarriesTheCommonHeadersAndTheTokenInOrder)
{
    const QByteArray token = logIn();
    api::CheckTokenEventOut user;
    user.set_userid(42);
    // The client decodes the reply, so the recorder has to answer with a valid message. It uses
    // the fixture's authority, otherwise the client would refuse the connection.
    RequestHeadRecorder recorder(authority(), QByteArray::fromStdString(user.SerializeAsString()));
    const auto recorded = makeApi(recorder.hostAndPort(), std::chrono::seconds(10));
    await(recorded->getAuthUserInfo());
    // Must stop the test on failure, because constFirst below needs a non-empty list.
    ASSERT_EQ(recorder.heads().size(), 1);
    EXPECT_EQ(ownHeaderNames(recorder.heads().constFirst()),
              (QByteArrayList{"content-type", "deviceId", "app-version", "platform", "token"}));

    // The recorder keeps only names, so the values are checked in a second request, to the fake
    // server.
    EXPECT_EQ(await(api->getAuthUserInfo()), (User{42, QString::fromLatin1(kEmail)}));
    const FakeRequest request = server.requests().constLast();
    EXPECT_EQ(request.method, "GET");
    EXPECT_EQ(request.path, "/checkToken");
    EXPECT_EQ(request.header("content-type"), "application/protobuf");
    EXPECT_EQ(request.header("deviceId"), kDeviceId);
    EXPECT_EQ(request.header("app-version"), kVersion);
    EXPECT_EQ(request.header("platform"), "macos");
    EXPECT_EQ(request.header("token"), token);
}

TEST_F(ServerApiFrameTest, EndpointWithoutAuthenticationNeverSendsTheToken)
{
    // A token has to be in the store, or its absence from the request would prove nothing.
    logIn();
    await(api->signUp(QStringLiteral("new@example.ru"), QStringLiteral("long-enough")));
    const FakeRequest request = server.requests().constLast();
    EXPECT_EQ(request.method, "POST");
    EXPECT_FALSE(request.headers.contains("token"));
}

struct MissingTokenCase {
    const char *name;
    // No value means no entry in the store, while an empty string is an entry with nothing in it.
    // Both must count as not logged in.
    std::optional<QString> stored;
    std::function<QCoro::Task<>(ServerApi &)> call;
};

class MissingTokenTest : public ServerApiFixture, public ::testing::WithParamInterface<MissingTokenCase> {};

TEST_P(MissingTokenTest, FailsAsNotAuthorizedWithoutSendingAnything)
{
    if (GetParam().stored)
        storage.entries.insert(tokenEntry.key(), *GetParam().stored);
    EXPECT_THROW(await(GetParam().call(*api)), NotAuthorizedServerApiError);
    // The call must fail before it reaches the network, so even a request that the server would
    // refuse is an error here.
    EXPECT_TRUE(server.requests().isEmpty());
}

// Drops the reply so that the call fits the Task<> signature of the case tables. The parameter
// hides the namespace alias api, but a name before :: is looked up only among namespaces and
// types, so both uses work.
QCoro::Task<> callSync(ServerApi &api)
{
    auto sending = api.sync(api::UserProgressSyncEvent());
    co_await std::move(sending);
}

QCoro::Task<> callCheckToken(ServerApi &api)
{
    auto sending = api.getAuthUserInfo();
    co_await std::move(sending);
}

// The last argument turns each case name into part of the test name, so names must be unique and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Calls, MissingTokenTest,
    ::testing::Values(MissingTokenCase{"getWithoutToken", std::nullopt, callCheckToken},
                      MissingTokenCase{"getWithEmptyToken", QString(), callCheckToken},
                      MissingTokenCase{"postWithoutToken", std::nullopt, callSync},
                      MissingTokenCase{"logoutWithoutToken", std::nullopt, [](ServerApi &a) { return a.logout(); }},
                      MissingTokenCase{"deleteWithoutToken", std::nullopt,
                                       [](ServerApi &a) { return a.deleteAccount(); }},
                      MissingTokenCase{"examPassedWithoutToken", std::nullopt,
                                       [](ServerApi &a) { return a.examPassed(api::ExamPassedRequest()); }}),
    [](const auto &info) { return std::string(info.param.name); });

// Every request asks for the token; the store is asked once for a user who is not logged in.
TEST_F(ServerApiFrameTest, RequestsOfAUserWhoIsNotLoggedInReadTheStoreOnce)
{
    for (int request = 0; request < 4; ++request)
        EXPECT_THROW(await(callCheckToken(*api)), NotAuthorizedServerApiError);
    EXPECT_EQ(storage.reads, 1);
}

// The path has to be the endpoint that call requests. Otherwise the planned 401 would wait for a
// request that never comes.
struct StatusCase {
    const char *name;
    QByteArray path;
    std::function<QCoro::Task<>(ServerApi &)> call;
};

class ExpiredTokenTest : public ServerApiFixture, public ::testing::WithParamInterface<StatusCase> {};

TEST_P(ExpiredTokenTest, Status401IsTokenExpired)
{
    logIn();
    // The body text is there to show that a 401 gives the same exception type even when the reply
    // carries a message.
    backend.respondNext(GetParam().path, apiError(401, "ignored"));
    EXPECT_THROW(await(GetParam().call(*api)), TokenExpiredServerApiError);
}

INSTANTIATE_TEST_SUITE_P(Verbs, ExpiredTokenTest,
                         ::testing::Values(StatusCase{"get", "/checkToken", callCheckToken},
                                           StatusCase{"post", "/user_progress/sync", callSync},
                                           StatusCase{
                                               "examPassed", "/user_progress/exam_passed",
                                               [](ServerApi &a) { return a.examPassed(api::ExamPassedRequest()); }}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(ServerApiFrameTest, OtherStatusesAreCommonErrorsWithTheBodyAsText)
{
    logIn();
    // Even 204 is an error, although it is in the 2xx range. The bytes ff and fe are not valid
    // UTF-8, so each becomes one U+FFFD and the rest of the text survives.
    const struct {
        FakeResponse response;
        int code;
        QString text;
    } cases[] = {
        {apiError(204), 204, QString()},
        {apiError(500, "\xff\xfe boom"), 500, QStringLiteral("\uFFFD\uFFFD boom")},
        {apiError(403, "Доступ запрещён"), 403, QStringLiteral("Доступ запрещён")},
        {apiError(400, "bad event"), 400, QStringLiteral("bad event")},
    };
    for (const auto &c : cases) {
        backend.respondNext("/user_progress/sync", c.response);
        try {
            await(callSync(*api));
            // Reached only if the call returns normally. An exception of another type isn't caught
            // below and fails the test too.
            ADD_FAILURE() << "no error for " << c.code;
        } catch (const ServerApiCommonError &error) {
            EXPECT_EQ(error.returnCode, c.code);
            EXPECT_EQ(error.error, c.text);
            // For the last case this is "Error: bad event, return code: 400".
            EXPECT_EQ(QString::fromStdString(error.what()),
                      QStringLiteral("Error: %1, return code: %2").arg(c.text).arg(c.code));
        }
    }
}

TEST_F(ServerApiFrameTest, GarbageBodyOfSuccessIsADecodingError)
{
    logIn();
    // The reply has a success status, so the fault is in the body alone and must be told apart
    // from a transport error.
    backend.respondNext("/user_progress/sync", garbageApiReply());
    EXPECT_THROW(await(callSync(*api)), ServerApiDecodeError);
}

TEST_F(ServerApiFrameTest, HungServerFailsAfterTheTransferTimeLimit)
{
    logIn();
    // The limit of 300 ms is far below the server's delay of 30 s, so the client gives up long
    // before an answer could come.
    const auto impatient = makeApi(server.hostAndPort(), std::chrono::milliseconds(300));
    server.setFault("/user_progress/sync", ServerFault::slow(std::chrono::seconds(30)));
    EXPECT_THROW(await(callSync(*impatient)), ServerApiTransportError);
}

// The number of blocks sets the size of the reply. Each block takes at least 12 bytes for its
// course id: a tag, a length and ten letters.
api::UserProgressSyncEventOut syncReply(int blocks)
{
    api::UserProgressSyncEventOut reply;
    reply.set_servertimems(1'765'000'000'000);
    reply.set_progressepoch(7);
    for (int i = 0; i < blocks; ++i) {
        auto *block = reply.add_completedblocks();
        block->set_course_id("cardiology");
        block->set_block_id(i);
        block->set_best_percent(90);
    }
    return reply;
}

// Like callSync, but keeps the reply, for tests that look at the decoded message.
QCoro::Task<api::UserProgressSyncEventOut> sync(ServerApi &api)
{
    auto sending = api.sync(api::UserProgressSyncEvent());
    co_return co_await std::move(sending);
}

TEST_F(ServerApiFrameTest, SuccessThatEndsEarlyIsATransportErrorNeverAPartialMessage)
{
    logIn();
    // This reply stays in place for the path, so the faults cut short a valid message and the last
    // request can still get it whole.
    backend.setReply("/user_progress/sync", syncReply(20));
    // Only the stall needs a short transfer limit, and even that one outlasts a connection made on a
    // loaded machine. A limit that ran out before the request was sent would end the case before its
    // fault was met, and leave its planned reply to the next request.
    const auto impatient = makeApi(server.hostAndPort(), std::chrono::seconds(1));
    const auto patient = makeApi(server.hostAndPort(), std::chrono::seconds(30));
    // A case sets either a fault on the server or a planned response, and names the client whose
    // time limit suits it.
    const struct {
        const char *name;
        std::optional<ServerFault> fault;
        std::optional<FakeResponse> response;
        ServerApiImpl &api;
    } cases[] = {
        {"short body, connection closed", ServerFault{ServerFault::Kind::Truncated}, std::nullopt, *patient},
        {"headers, then a stall", ServerFault{ServerFault::Kind::Stall}, std::nullopt, *impatient},
        {"body that does not decompress", std::nullopt,
         FakeResponse{200, "application/protobuf", QByteArray(64, 'x'), {{"Content-Encoding", "gzip"}}}, *patient},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // A fault stays set until it is cleared, so without this the previous one would also apply
        // to the next case.
        server.clearFaults();
        if (c.fault)
            server.setFault("/user_progress/sync", *c.fault);
        if (c.response)
            backend.respondNext("/user_progress/sync", *c.response);
        // Counted before the call, so the check after it shows that exactly one request arrived:
        // the client neither failed early nor tried again.
        const qsizetype sent = requestsTo("/user_progress/sync").size();
        EXPECT_THROW(await(sync(c.api)), ServerApiTransportError);
        EXPECT_EQ(requestsTo("/user_progress/sync").size(), sent + 1) << "the request met its fault";
    }
    server.clearFaults();
    EXPECT_EQ(await(sync(*patient)).completedblocks_size(), 20); // the whole reply still arrives
}

TEST_F(ServerApiFrameTest, TrickleOfBytesEndsAtTheDeadline)
{
    logIn();
    backend.setReply("/user_progress/sync", syncReply(50));
    // Each byte comes well within the transfer limit; only the overall deadline can end this.
    server.setFault("/user_progress/sync", ServerFault::trickle(std::chrono::milliseconds(50)));
    const auto bounded = makeApi({.apiHost = server.hostAndPort(),
                                  .transferTimeout = std::chrono::seconds(5),
                                  .deadline = std::chrono::milliseconds(700)});
    QElapsedTimer stopwatch;
    stopwatch.start();
    EXPECT_THROW(await(sync(*bounded)), ServerApiTransportError);
    // Uncompressed, the course ids alone take 50 × 12 = 600 bytes, or 30 s at one byte per 50 ms.
    // Ending within 5 s therefore shows that the 700 ms deadline stopped the reply.
    EXPECT_LT(stopwatch.elapsed(), 5'000);
}

TEST_F(ServerApiFrameTest, RepliesAreCappedAndErrorBodiesKeepOnlyAPrefix)
{
    logIn();
    const auto capped = makeApi({.apiHost = server.hostAndPort(), .maxReplyBytes = 64 * 1024});
    // With at least 12 bytes a block, 20,000 blocks exceed 240,000 bytes, well over the cap of
    // 65,536.
    backend.respondNext("/user_progress/sync", apiReply(syncReply(20'000)));
    EXPECT_THROW(await(sync(*capped)), ServerApiTransportError);

    // This body is over the cap as well, but an error status must still be reported as such, with
    // the text cut to a prefix, and not as a transport error.
    backend.respondNext("/user_progress/sync", apiError(500, QByteArray(200'000, 'x')));
    try {
        await(sync(*capped));
        ADD_FAILURE() << "no error";
    } catch (const ServerApiCommonError &error) {
        EXPECT_EQ(error.returnCode, 500);
        // The body is plain ASCII, so the prefix length in bytes equals the length of the string.
        EXPECT_EQ(error.error, QString(ApiRequestFrame::kErrorBodyPrefixBytes, u'x'));
    }
}

TEST_F(ServerApiFrameTest, LargeReplyDecodesWhole)
{
    logIn();
    backend.setReply("/user_progress/sync", syncReply(40'000)); // well over the size decoded on a worker
    EXPECT_EQ(await(sync(*api)).completedblocks_size(), 40'000);
}

TEST_F(ServerApiFrameTest, RedirectToAnotherOriginIsNotFollowed)
{
    logIn();
    // Uses the same authority as the main server, so a client that followed the redirect would get
    // through the TLS handshake. The empty request list below can't be put down to a refused
    // certificate.
    FakeServer elsewhere(authority());
    elsewhere.router().add("GET", "/", [](const FakeRequest &) { return FakeResponse::ok({}); });
    elsewhere.listen();
    const QByteArray target = "https://" + elsewhere.hostAndPort().toLatin1() + "/checkToken";
    backend.respondNext("/checkToken", {302, "text/plain", {}, {{"Location", target}}});

    // The 302 itself is reported as an ordinary status error.
    EXPECT_THROW(await(callCheckToken(*api)), ServerApiCommonError);
    EXPECT_TRUE(elsewhere.requests().isEmpty());
}

TEST_F(ServerApiFrameTest, ServerWithAnUntrustedCertificateIsATransportError)
{
    logIn();
    // A newly generated authority is not among the client's trusted roots. The same endpoints are
    // mounted, so the certificate is what sets this server apart.
    FakeServer impostor(TestCertificateAuthority::generate());
    FakeApiBackend impostorBackend;
    impostorBackend.mountOn(impostor);
    impostor.listen();
    const auto misled = makeApi(impostor.hostAndPort(), std::chrono::seconds(10));

    EXPECT_THROW(await(callSync(*misled)), ServerApiTransportError);
    // The handshake fails before any request is sent, so the stored token never reaches this
    // server.
    EXPECT_TRUE(impostor.requests().isEmpty());
}

TEST_F(ServerApiFrameTest, UnreachableServerIsATransportError)
{
    logIn();
    // As no listener is expected on port 1, this covers a failed connection, whereas the hung
    // server accepts the request and stays silent.
    const auto unreachable = makeApi(QStringLiteral("127.0.0.1:1"), std::chrono::seconds(5));
    EXPECT_THROW(await(callSync(*unreachable)), ServerApiTransportError);
}

} // namespace
