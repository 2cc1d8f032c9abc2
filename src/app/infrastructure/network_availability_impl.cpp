/*
 * Decides whether the internet is reachable by trying the probes in order until one connects. For
 * each probe canConnect lets the socket and a timer report into one outcome and waits for its
 * first value. With no probes the answer is false.
 */
#include "infrastructure/network_availability_impl.h"

#include "common/reactive/first_value.h"
#include "common/reactive/value_subject.h"

#include <QTcpSocket>
#include <memory>

namespace tavrimo {

namespace {

// The socket may be dropped inside one of its own signals: it goes quietly and later.
struct DiscardSocket {
    void operator()(QTcpSocket *socket) const
    {
        // Disconnected before the abort, so that nothing abort emits reaches the outcome.
        socket->disconnect();
        socket->abort();
        socket->deleteLater();
    }
};

} // namespace

NetworkAvailabilityImpl::NetworkAvailabilityImpl(TimerSource &timers, QList<Probe> probes,
                                                 std::chrono::milliseconds probeTimeLimit)
    : m_timers(timers),
      m_probes(std::move(probes)),
      m_probeTimeLimit(probeTimeLimit)
{
}

QCoro::Task<bool> NetworkAvailabilityImpl::hasInternet()
{
    // The copy belongs to the coroutine, so the loop's iterators do not depend on the member
    // across the waits.
    const QList<Probe> probes = m_probes;
    for (const Probe &probe : probes) {
        auto probing = canConnect(probe);
        if (co_await std::move(probing))
            co_return true;
    }
    // Time limits add up: two silent probes at 5000 ms each take about 10 seconds to get here.
    co_return false;
}

QCoro::Task<bool> NetworkAvailabilityImpl::canConnect(Probe probe)
{
    // Whichever comes first decides: the connection, a socket error or the time limit.
    const auto outcome = m_outcomes.emplace(m_outcomes.end());
    const std::unique_ptr<QTcpSocket, DiscardSocket> socket(new QTcpSocket);
    QObject::connect(socket.get(), &QTcpSocket::connected, [outcome] { outcome->add(true); });
    QObject::connect(socket.get(), &QTcpSocket::errorOccurred, [outcome] { outcome->add(false); });
    const Subscription deadline = m_timers.schedule(m_probeTimeLimit, [outcome] { outcome->add(false); });
    socket->connectToHost(probe.address, probe.port);
    auto decided = firstValue(outcome->stream());
    const bool connected = co_await std::move(decided);
    // List iterators stay valid while other entries come and go, so overlapping checks each erase
    // their own outcome.
    m_outcomes.erase(outcome);
    co_return connected;
}

} // namespace tavrimo
