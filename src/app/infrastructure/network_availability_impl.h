#pragma once

#include "common/reactive/value_subject.h"
#include "common/time/timer_source.h"
#include "domain/network_availability.h"
#include "infrastructure/network_probe.h"

#include <QList>
#include <QString>
#include <chrono>
#include <list>

namespace tavrimo {

// Probes the internet by opening TCP connections to well-known name servers, one after another.
// A probe under way when this goes ends its wait with AbandonedWait: a late socket answer must not
// resume work whose owners are gone.
class NetworkAvailabilityImpl final : public NetworkAvailability {
public:
    using Probe = NetworkProbe;

    static constexpr std::chrono::milliseconds kProbeTimeLimit{5000};

    // The timer source must outlive the object.
    NetworkAvailabilityImpl(TimerSource &timers, QList<Probe> probes,
                            std::chrono::milliseconds probeTimeLimit = kProbeTimeLimit);

    // True on the first probe that connects within its time limit.
    QCoro::Task<bool> hasInternet() override;

private:
    QCoro::Task<bool> canConnect(Probe probe);

    TimerSource &m_timers;
    QList<Probe> m_probes;
    std::chrono::milliseconds m_probeTimeLimit;
    // One outcome per probe under way, dropped when it is decided.
    std::list<ValueSubject<bool>> m_outcomes;
};

} // namespace tavrimo
