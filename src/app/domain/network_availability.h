#pragma once

#include <QCoroTask>

namespace tavrimo {

// Whether the internet can be reached at all; asked before server calls of the streak screens.
class NetworkAvailability {
public:
    virtual ~NetworkAvailability() = default;

    // Never fails.
    virtual QCoro::Task<bool> hasInternet() = 0;
};

} // namespace tavrimo
