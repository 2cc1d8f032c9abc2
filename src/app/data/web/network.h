#pragma once

#include <QCoroTask>
#include <QHostInfo>
#include <chrono>
#include <functional>

namespace tavrimo {

class AppSettings;
class TimerSource;

// The internet check before every content download: a name lookup of the content host.
class Network {
public:
    using HostLookup = std::function<QCoro::Task<QHostInfo>(QString hostName)>;

    // A resolver that never answers must not hold a download up for ever.
    static constexpr std::chrono::milliseconds kLookupTimeLimit{5000};

    // The lookup is injectable so tests can take the network down. The timers must outlive the check.
    Network(const AppSettings &settings, TimerSource &timers, HostLookup lookup = systemHostLookup(),
            std::chrono::milliseconds lookupTimeLimit = kLookupTimeLimit);

    // True when the lookup gives an address and the first one is usable; false when it gives none,
    // fails or takes longer than the time limit. Exceptions of the lookup itself reach the caller.
    QCoro::Task<bool> checkInternetConnection() const;

    static HostLookup systemHostLookup();

private:
    QString m_hostName;
    TimerSource &m_timers;
    HostLookup m_lookup;
    std::chrono::milliseconds m_lookupTimeLimit;
};

} // namespace tavrimo
