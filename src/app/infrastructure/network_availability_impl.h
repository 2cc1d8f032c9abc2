#pragma once

#include "common/time/timer_source.h"
#include "domain/network_availability.h"
#include "infrastructure/network_probe.h"

#include <QList>
#include <QString>
#include <chrono>

namespace tavrimo {

// Probes the internet by opening TCP connections to well-known name servers, one after another.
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
    static QCoro::Task<bool> canConnect(TimerSource *timers, Probe probe, std::chrono::milliseconds timeLimit);

    TimerSource &m_timers;
    QList<Probe> m_probes;
    std::chrono::milliseconds m_probeTimeLimit;
};

} // namespace tavrimo
