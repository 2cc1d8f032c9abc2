#pragma once

#include "data/device/network_status_provider.h"

namespace tavrimo {

class Network;

// The application's connectivity check: a name lookup of the content host.
class NetworkStatusProviderImpl : public NetworkStatusProvider {
public:
    explicit NetworkStatusProviderImpl(const Network &network);

    QCoro::Task<bool> hasInternetConnection() override;

private:
    const Network &m_network;
};

} // namespace tavrimo
