/*
 * Checks how an endpoint address is split into a key, a project id and the URL reports are stored
 * at, and which addresses yield no result at all.
 */
#include "crash_reporting/crash_endpoint.h"

#include <gtest/gtest.h>

using namespace tavrimo;

namespace {

// Digits with both lower and upper case letters, so parsing has to accept either.
constexpr char kEndpointKey[] = "0123456789abcdef0123456789ABCDEF";

TEST(CrashEndpointTest, TakesTheKeyAndProjectIdApart)
{
    const auto endpoint = CrashEndpoint::parse(QStringLiteral("https://%1@reports.example.org/42").arg(kEndpointKey));
    ASSERT_TRUE(endpoint);
    EXPECT_EQ(endpoint->publicKey, kEndpointKey);
    EXPECT_EQ(endpoint->projectId, "42");
    // The key is left out of the URL, and the id moves from the end of the path to between `api`
    // and `store`.
    EXPECT_EQ(endpoint->storeUrl, QUrl("https://reports.example.org/api/42/store/"));
    EXPECT_TRUE(endpoint->storeUrl.userInfo().isEmpty());
}

TEST(CrashEndpointTest, KeepsPortAndPathPrefix)
{
    const auto endpoint = CrashEndpoint::parse(QStringLiteral("http://%1@127.0.0.1:8080/base/7").arg(kEndpointKey));
    ASSERT_TRUE(endpoint);
    // The last path segment is the project; what stands before it stays in front of `api`. Plain
    // http is accepted here because the host is loopback.
    EXPECT_EQ(endpoint->storeUrl, QUrl("http://127.0.0.1:8080/base/api/7/store/"));
}

TEST(CrashEndpointTest, RefusesAddressesOfAnotherForm)
{
    const QString key = QString::fromLatin1(kEndpointKey);
    for (const QString &address : {
             QString(), QStringLiteral("not a url"),
             QStringLiteral("http://%1@reports.example.org/42").arg(key), // clear text off the loopback host
             QStringLiteral("ftp://%1@127.0.0.1/42").arg(key),
             QStringLiteral("https://reports.example.org/42"), // no key
             QStringLiteral("https://abc@reports.example.org/42"), // short key
             QStringLiteral("https://%1@reports.example.org/").arg(key), // no project
             QStringLiteral("https://%1@reports.example.org/4x2").arg(key), // project not numeric
         }) {
        SCOPED_TRACE(address.toStdString());
        EXPECT_FALSE(CrashEndpoint::parse(address));
    }
}

} // namespace
