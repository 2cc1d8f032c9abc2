#include "data/device/network_status_provider_impl.h"

#include "data/web/network.h"

namespace tavrimo {

NetworkStatusProviderImpl::NetworkStatusProviderImpl(const Network &network) : m_network(network) {}

QCoro::Task<bool> NetworkStatusProviderImpl::hasInternetConnection()
{
    auto check = m_network.checkInternetConnection();
    co_return co_await std::move(check);
}

} // namespace tavrimo
