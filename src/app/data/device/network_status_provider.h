#pragma once

#include <QCoroTask>

namespace tavrimo {

// Whether the internet is reachable, asked before a progress sync.
class NetworkStatusProvider {
public:
    virtual ~NetworkStatusProvider() = default;
    virtual QCoro::Task<bool> hasInternetConnection() = 0;
};

} // namespace tavrimo
