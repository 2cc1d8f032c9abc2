/*
 * Tests the fake server itself by sending real HTTPS requests to it and looking at what the client
 * receives. Each test starts with two nested GET prefixes registered and the server listening,
 * then may add faults. A request goes through the fixture's helper into a coroutine that reduces
 * the reply to status, body and transport error. Server and client share one certificate
 * authority, without which the TLS handshake would fail.
 */
#include "fake_server/fake_server.h"
#include "support/await.h"

#include <QCoroNetworkReply>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <gtest/gtest.h>

using namespace testing_support;

namespace {

struct Fetched {
    int status = 0;
    QByteArray body;
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
};

const TestCertificateAuthority &authority()
{
    // Generated at first use and then kept for the whole run, so later servers and requests refer
    // to the same authority.
    static const TestCertificateAuthority ca = TestCertificateAuthority::generate();
    return ca;
}

// The parameters are taken by value, so the coroutine frame owns them while it is suspended.
QCoro::Task<Fetched> fetch(QString url, QByteArray method)
{
    // Deleted later: this coroutine resumes inside the reply's finished signal.
    auto *manager = new QNetworkAccessManager;
    QNetworkRequest request{QUrl(url)};
    request.setSslConfiguration(trustingAuthority(authority().certificate()));
    QNetworkReply *reply = manager->sendCustomRequest(request, method);
    co_await reply;
    // Everything is copied out while the reply exists, as the reply belongs to the manager and
    // goes with it. Without an HTTP status the attribute is empty and toInt() gives 0.
    Fetched fetched{reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->readAll(),
                    reply->error()};
    manager->deleteLater();
    co_return fetched;
}

class FakeServerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The shorter prefix is registered first, so a router that took the first match would
        // answer /a/b/x wrongly.
        server.router().add("GET", "/a/", [](const FakeRequest &) { return FakeResponse::ok("short prefix"); });
        server.router().add("GET", "/a/b/", [](const FakeRequest &) { return FakeResponse::ok("long prefix"); });
        server.listen();
    }

    Fetched get(const QString &path, QByteArray method = "GET")
    {
        // Giving both arguments to one arg() call replaces them in a single pass, so a "%2F"
        // inside the path is not taken for a place marker.
        return testing_support::await(fetch(QStringLiteral("https://%1%2").arg(server.hostAndPort(), path), method));
    }

    FakeServer server{authority()};
};

TEST_F(FakeServerTest, RoutesByLongestPrefixAndMethod)
{
    struct Case {
        const char *path;
        QByteArray method;
        int status;
        QByteArray body;
    };
    // A known prefix with the wrong method gives 405; only a path that matches no prefix gives
    // 404.
    const Case cases[] = {
        {"/a/x", "GET", 200, "short prefix"},
        {"/a/b/x", "GET", 200, "long prefix"},
        {"/a/b/x", "POST", 405, "Method Not Allowed"},
        {"/elsewhere", "GET", 404, "Not Found"},
    };
    for (const auto &c : cases) {
        const Fetched fetched = get(QString::fromLatin1(c.path), c.method);
        EXPECT_EQ(fetched.status, c.status) << c.path;
        EXPECT_EQ(fetched.body, c.body) << c.path;
    }
}

TEST_F(FakeServerTest, LogsRequestsWithTheirRawPathAndQuery)
{
    get(QStringLiteral("/a/%D0%BA%2F?x=1"));
    ASSERT_EQ(server.requests().size(), 1);
    EXPECT_EQ(server.requests()[0].method, "GET");
    // The escapes must stay as sent: decoding %2F would add a slash that looks like a path
    // separator.
    EXPECT_EQ(server.requests()[0].path, "/a/%D0%BA%2F");
    EXPECT_EQ(server.requests()[0].query, "x=1");
}

TEST_F(FakeServerTest, FaultOfTheLongestPrefixOverridesTheHandler)
{
    server.setFault("/a/", ServerFault{ServerFault::Kind::ServerErrorPage});
    server.setFault("/a/b/", ServerFault{ServerFault::Kind::NotFound});
    // A fault is not used up by a request, so both calls for /a/x meet it. The path /a/b/x matches
    // both faults and gets 404 from the longer one.
    EXPECT_EQ(get(QStringLiteral("/a/x")).status, 500);
    EXPECT_TRUE(get(QStringLiteral("/a/x")).body.contains("<html>"));
    EXPECT_EQ(get(QStringLiteral("/a/b/x")).status, 404);
    server.clearFaults();
    EXPECT_EQ(get(QStringLiteral("/a/b/x")).status, 200);
}

TEST_F(FakeServerTest, BrokenDeliveriesReachTheClientAsTransportErrors)
{
    for (auto kind : {ServerFault::Kind::Truncated, ServerFault::Kind::DropConnection}) {
        server.setFault("/a/", ServerFault{kind});
        EXPECT_NE(get(QStringLiteral("/a/x")).error, QNetworkReply::NoError);
    }
}

} // namespace
