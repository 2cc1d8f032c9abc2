/*
 * Checks how NetworkAvailabilityImpl decides that there is internet, by letting it connect to
 * local ports that accept, refuse or hang. The sockets are real while the time limit runs on
 * virtual timers where it matters, so a test runs the event loop for the network and advances the
 * clock for the limit.
 */
#include "common/async/abandoned_wait.h"
#include "common/time/system_timer_source.h"
#include "infrastructure/network_availability_impl.h"
#include "support/await.h"
#include "support/virtual_timer_source.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace std::chrono_literals;
using testing_support::await;

namespace tavrimo {
namespace {

using Probe = NetworkAvailabilityImpl::Probe;

// A local port that refuses connections: taken from a listener that has since closed.
quint16 closedPort()
{
    QTcpServer server;
    server.listen(QHostAddress::LocalHost);
    // Read while the server still listens; it is destroyed on return, and the port closes with it.
    return server.serverPort();
}

// A local listener that never completes a handshake beyond its full, never-accepted queue.
class StalledListener {
public:
    StalledListener()
    {
        // A raw socket, because QTcpServer would take connections off the queue whenever the event
        // loop runs.
        m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        // The port stays zero, so the system picks a free one; getsockname() below reads back
        // which.
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(m_fd, reinterpret_cast<sockaddr *>(&address), sizeof address);
        ::listen(m_fd, 0);
        socklen_t length = sizeof address;
        ::getsockname(m_fd, reinterpret_cast<sockaddr *>(&address), &length);
        m_port = ntohs(address.sin_port);
        // Fills the queue, after which a further connection gets no answer, neither accepted nor
        // refused. Fillers that find it full run into their 200 ms limit, which is expected, so
        // their result is ignored and the constructor may take up to 0.8 s.
        for (int i = 0; i < 4; ++i) {
            // Owned by m_fillers, so the connections stay open and keep the queue full as long as
            // the listener lives.
            auto *filler = new QTcpSocket(&m_fillers);
            filler->connectToHost(QHostAddress::LocalHost, m_port);
            filler->waitForConnected(200);
        }
    }
    ~StalledListener() { ::close(m_fd); }
    quint16 port() const { return m_port; }

private:
    int m_fd = -1;
    quint16 m_port = 0;
    QObject m_fillers;
};

TEST(NetworkAvailabilityTest, AnswersByWhichProbesConnect)
{
    QTcpServer listening;
    ASSERT_TRUE(listening.listen(QHostAddress::LocalHost));
    const Probe reachable{"127.0.0.1", listening.serverPort()};
    const Probe refused{"127.0.0.1", closedPort()};
    SystemTimerSource timers;

    struct Case {
        const char *name;
        QList<Probe> probes;
        bool expected;
    };
    // One probe that connects is enough, whichever place it has in the list; the answer is no only
    // when both are refused.
    for (const Case &c : {Case{"first reachable", {reachable, refused}, true},
                          Case{"first refused, second reachable", {refused, reachable}, true},
                          Case{"both refused", {refused, refused}, false}}) {
        NetworkAvailabilityImpl network(timers, c.probes);
        EXPECT_EQ(await(network.hasInternet()), c.expected) << c.name;
    }
}

TEST(NetworkAvailabilityTest, ProbeThatHangsGivesUpAtItsTimeLimit)
{
    StalledListener stalled;
    QTcpServer listening;
    ASSERT_TRUE(listening.listen(QHostAddress::LocalHost));
    VirtualTimerSource timers;
    NetworkAvailabilityImpl network(timers, {{"127.0.0.1", stalled.port()}, {"127.0.0.1", listening.serverPort()}}, 2s);

    bool answered = false;
    bool answer = false;
    // The lambda captures nothing and takes pointers instead: parameters are copied into the
    // coroutine, while captures would die with the temporary lambda at the end of this statement.
    auto check = [](NetworkAvailabilityImpl *network, bool *answered, bool *answer) -> QCoro::Task<> {
        auto probing = network->hasInternet();
        *answer = co_await std::move(probing);
        *answered = true;
    }(&network, &answered, &answer);

    // Gives the real sockets time to act while the virtual clock stands still, so the first probe
    // cannot reach its limit here.
    QCoreApplication::processEvents(QEventLoop::AllEvents, 200);
    ASSERT_FALSE(answered) << "the stalled probe must still be waiting";
    timers.advance(2s);
    await(std::move(check));
    EXPECT_TRUE(answer) << "the second probe answered after the first hit its limit";
}

TEST(NetworkAvailabilityTest, AProbeUnderWayWhenTheCheckerGoesIsAbandonedAtOnce)
{
    StalledListener stalled;
    VirtualTimerSource timers;
    // Held by pointer so that the test can destroy it in the middle of a probe.
    auto network = std::make_unique<NetworkAvailabilityImpl>(timers, QList<Probe>{{"127.0.0.1", stalled.port()}}, 2s);

    enum class End { None, Answered, Abandoned };
    End end = End::None;
    auto check = [](NetworkAvailabilityImpl *network, End *end) -> QCoro::Task<> {
        try {
            auto probing = network->hasInternet();
            co_await std::move(probing);
            *end = End::Answered;
        } catch (const AbandonedWait &) {
            *end = End::Abandoned;
        }
    }(network.get(), &end);
    QCoreApplication::processEvents(QEventLoop::AllEvents, 100);
    ASSERT_EQ(end, End::None);

    // No events run between this and the check, so the waiting coroutine has to receive
    // AbandonedWait during the destruction itself.
    network.reset();
    EXPECT_EQ(end, End::Abandoned) << "nobody may be resumed by a late socket answer";
    // Passes the probe's limit as well: a timer left behind must not resume the coroutine or
    // change its outcome.
    timers.advance(2s);
    await(std::move(check));
    EXPECT_EQ(end, End::Abandoned);
}

TEST(NetworkAvailabilityTest, DefaultProbesAreThePublicNameServers)
{
    // Only the list is examined; no connection is made.
    const QList<Probe> probes = publicNameServers();
    ASSERT_EQ(probes.size(), 2);
    EXPECT_EQ(probes[0].address, "1.1.1.1");
    EXPECT_EQ(probes[1].address, "8.8.8.8");
    EXPECT_EQ(probes[0].port, 53);
    EXPECT_EQ(probes[1].port, 53);
}

} // namespace
} // namespace tavrimo
