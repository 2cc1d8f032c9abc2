#pragma once

#include "streak/domain/streak.h"

#include <QCoroTask>
#include <QDate>

namespace tavrimo {

// The streak days of calendar months, kept once read.
class StreakCalendarSource {
public:
    virtual ~StreakCalendarSource() = default;

    // Every day empty while logged out; fails when the server cannot say.
    virtual QCoro::Task<CalendarMonthState> getMonthStreak(int year, int month) = 0;
    // The user's first completed streak day; fails when the server cannot say.
    virtual QCoro::Task<QDate> getFirstCompletedMonth() = 0;
};

} // namespace tavrimo
