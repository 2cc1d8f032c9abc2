/*
 * Builds a month with every day marked empty, for example 29 entries for any date in February
 * 2024.
 */
#include "streak/domain/streak.h"

namespace tavrimo {

CalendarMonthState CalendarMonthState::empty(QDate month)
{
    CalendarMonthState state;
    const QDate first(month.year(), month.month(), 1);
    for (int day = 0; day < first.daysInMonth(); ++day)
        state.days.insert(first.addDays(day), CalendarDayStatus::empty);
    return state;
}

} // namespace tavrimo
