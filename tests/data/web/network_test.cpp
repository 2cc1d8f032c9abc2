/*
 * Checks that being online is decided by a host lookup raced against a time limit. The lookup and
 * the timers are passed in, so a test chooses the answer, a failure or silence and moves time by
 * hand. A negative lookup result means offline, whereas an exception from the lookup reaches the
 * caller. One test takes the sources away while checks are waiting, and the last one uses the
 * default lookup.
 */
#include "common/async/abandoned_wait.h"
#include "common/reactive/event_subject.h"
#include "common/reactive/first_value.h"
#include "data/web/app_settings.h"
#include "data/web/network.h"
#include "support/await.h"
#include "support/virtual_timer_source.h"

#include <gtest/gtest.h>
#include <stdexcept>

using namespace tavrimo;

namespace {

QCoro::Task<QHostInfo> answer(QHostInfo::HostInfoError error, QList<QHostAddress> addresses)
{
    QHostInfo info;
    info.setError(error);
    info.setAddresses(addresses);
    co_return info;
}

Network::HostLookup answering(QHostInfo::HostInfoError error, QList<QHostAddress> addresses)
{
    // The lambda is a plain function that passes copies to a separate coroutine. The task
    // therefore owns its data and does not depend on the lambda staying alive.
    return [=](QString) { return answer(error, addresses); };
}

class NetworkTest : public ::testing::Test {
protected:
    VirtualTimerSource timers;
};

TEST_F(NetworkTest, AnswersByTheLookupResult)
{
    struct Case {
        const char *name;
        QHostInfo::HostInfoError error;
        QList<QHostAddress> addresses;
        bool online;
    };
    // Success of the lookup is not enough: an empty list means offline, and only the first address
    // counts, so a null one ahead of a valid one is offline as well.
    const Case cases[] = {
        {"an address", QHostInfo::NoError, {QHostAddress(QStringLiteral("192.0.2.7"))}, true},
        {"no address", QHostInfo::NoError, {}, false},
        {"an unusable first address",
         QHostInfo::NoError,
         {QHostAddress(), QHostAddress(QStringLiteral("192.0.2.7"))},
         false},
        {"name not found", QHostInfo::HostNotFound, {}, false},
        {"lookup failure", QHostInfo::UnknownError, {}, false},
    };
    const AppSettings settings(QStringLiteral("content.example:8443"));
    for (const auto &c : cases) {
        const Network network(settings, timers, answering(c.error, c.addresses));
        EXPECT_EQ(testing_support::await(network.checkInternetConnection()), c.online) << c.name;
    }
}

TEST_F(NetworkTest, LooksUpTheContentHostWithoutItsPort)
{
    QString asked;
    const Network network(AppSettings(QStringLiteral("content.example:8443")), timers, [&asked](QString host) {
        asked = host;
        return answer(QHostInfo::NoError, {QHostAddress(QStringLiteral("192.0.2.7"))});
    });
    testing_support::await(network.checkInternetConnection());
    // The configured "content.example:8443" must lose its port, because a resolver takes a bare
    // host name.
    EXPECT_EQ(asked, QStringLiteral("content.example"));
}

TEST_F(NetworkTest, PassesOtherFailuresOfTheLookupOn)
{
    const Network network(AppSettings(QStringLiteral("content.example")), timers,
                          [](QString) -> QCoro::Task<QHostInfo> {
                              // This is an exception and not an error code inside QHostInfo, so it
                              // must not be turned into a plain "offline".
                              throw std::logic_error("resolver misconfigured");
                              co_return QHostInfo();
                          });
    EXPECT_THROW(testing_support::await(network.checkInternetConnection()), std::logic_error);
}

TEST_F(NetworkTest, ALookupThatNeverAnswersCountsAsOfflineAfterTheTimeLimit)
{
    // Declared before the check that waits on it, so it stays alive until the time limit has
    // decided.
    EventSubject<QHostInfo> resolver; // never answers
    const Network network(AppSettings(QStringLiteral("content.example")), timers,
                          [&resolver](QString) { return firstValue(resolver.stream()); });
    auto check = network.checkInternetConnection();
    // Stops one millisecond short of the limit, where the check must still be open; the next
    // millisecond closes it.
    timers.advance(Network::kLookupTimeLimit - std::chrono::milliseconds(1));
    EXPECT_FALSE(check.isReady());
    timers.advance(std::chrono::milliseconds(1));
    EXPECT_FALSE(testing_support::await(std::move(check)));
}

TEST(NetworkSourcesTest, ACheckWaitsForTheLookupWhileItCanAnswerAndEndsWhenNothingCan)
{
    using Resolver = std::unique_ptr<EventSubject<QHostInfo>>;
    // Holds a reference to the pointer and follows it when a lookup starts, so both checks have to
    // start before a resolver is reset.
    const auto lookingUpIn = [](Resolver &resolver) -> Network::HostLookup {
        return [&resolver](QString) { return firstValue(resolver->stream()); };
    };
    const AppSettings settings(QStringLiteral("content.example"));
    auto timers = std::make_unique<VirtualTimerSource>();
    Resolver answering = std::make_unique<EventSubject<QHostInfo>>();
    Resolver silent = std::make_unique<EventSubject<QHostInfo>>();
    const Network first(settings, *timers, lookingUpIn(answering));
    const Network second(settings, *timers, lookingUpIn(silent));
    auto answered = first.checkInternetConnection();
    auto unanswered = second.checkInternetConnection();

    // Destroying the timers must not end the checks, since each still has a lookup that could
    // answer.
    timers.reset(); // no time limit any more: the lookups alone decide
    EXPECT_FALSE(answered.isReady());
    EXPECT_FALSE(unanswered.isReady());
    // A default QHostInfo already carries NoError, so setting an address is enough for a positive
    // answer.
    QHostInfo info;
    info.setAddresses({QHostAddress(QStringLiteral("192.0.2.1"))});
    answering->add(info);
    EXPECT_TRUE(testing_support::await(std::move(answered)));

    // With the timers gone as well, nothing can complete this check. It ends with AbandonedWait
    // instead of reporting offline or hanging.
    silent.reset();
    EXPECT_THROW(testing_support::await(std::move(unanswered)), AbandonedWait);
}

TEST_F(NetworkTest, SystemLookupResolvesAnAddressLiteral)
{
    // An address literal resolves without a name server, so the test needs no network connection.
    const Network network(AppSettings(QStringLiteral("127.0.0.1:47801")), timers);
    EXPECT_TRUE(testing_support::await(network.checkInternetConnection()));
}

} // namespace
