#pragma once

#include <QCoroTask>

namespace tavrimo {

// The streak work that follows the login: loaded when a user logs in, forgotten on logout.
class StreakSession {
public:
    virtual ~StreakSession() = default;
    // Never fails: a streak that cannot be loaded leaves the cached one.
    virtual QCoro::Task<> loadStreak() = 0;
    virtual void clearCachedStreak() = 0;
};

} // namespace tavrimo
