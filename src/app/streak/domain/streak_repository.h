#pragma once

#include "common/reactive/stream.h"
#include "common/result.h"
#include "streak/domain/streak.h"

#include <QCoroTask>

#include <exception>
#include <optional>

namespace tavrimo {

// The streak source the app frame uses.
class StreakRepository {
public:
    using StreakUpdate = Result<std::optional<Streak>, std::exception_ptr>;

    virtual ~StreakRepository() = default;

    // Replays the latest streak, or none while nothing is loaded (also after logout); a failed
    // load arrives as a failure and the stream goes on.
    virtual Stream<StreakUpdate> streak() const = 0;
    // Today's cached streak, or none when nothing is cached.
    virtual QCoro::Task<std::optional<Streak>> getCachedStreak() = 0;
};

} // namespace tavrimo
