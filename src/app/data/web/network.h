#pragma once

#include <QCoroTask>
#include <QHostInfo>
#include <functional>

namespace tavrimo {

class AppSettings;

// The internet check before every content download: a name lookup of the content host.
class Network {
public:
    using HostLookup = std::function<QCoro::Task<QHostInfo>(QString hostName)>;

    // The lookup is injectable so tests can take the network down.
    explicit Network(const AppSettings &settings, HostLookup lookup = systemHostLookup());

    // True when the lookup gives an address and the first one is usable; false when it gives none
    // or fails. Exceptions of the lookup itself reach the caller.
    QCoro::Task<bool> checkInternetConnection() const;

    static HostLookup systemHostLookup();

private:
    QString m_hostName;
    HostLookup m_lookup;
};

} // namespace tavrimo
