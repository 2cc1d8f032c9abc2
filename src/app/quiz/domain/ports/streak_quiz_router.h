#pragma once

#include <QCoroTask>

namespace tavrimo {

// What the quiz hands to the streak's own navigation when a streak exam ends.
class StreakQuizRouter {
public:
    virtual ~StreakQuizRouter() = default;
    // The streak's day-finished page replaces the current route.
    virtual QCoro::Task<> showStreakQuizResult() = 0;
    virtual QCoro::Task<bool> askForStreakCorrectionWork() = 0;
};

} // namespace tavrimo
