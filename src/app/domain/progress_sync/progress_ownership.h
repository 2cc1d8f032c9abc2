#pragma once

#include <QCoroTask>
#include <QString>

namespace tavrimo {

// Whether the local progress may be exchanged with a user's account.
class ProgressOwnership {
public:
    virtual ~ProgressOwnership() = default;
    // False: no exchange now.
    virtual QCoro::Task<bool> mayExchange(QString userId) = 0;
};

} // namespace tavrimo
