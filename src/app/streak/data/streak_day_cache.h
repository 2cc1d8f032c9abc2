#pragma once

#include "data/kv/typed_key_value_box.h"
#include "streak/domain/streak.h"

#include <QCoroTask>
#include <QDate>
#include <functional>
#include <optional>

namespace tavrimo {

// Today's streak in the box "streak_cache" (a record beside the date text), stamped with the day it
// was stored; a streak of another day is of no use and reads as the zero streak.
class StreakDayCache {
public:
    using Today = std::function<QDate()>;
    StreakDayCache(KeyValueBox &box, Today today);

    // None when nothing is stored, or nothing readable.
    QCoro::Task<std::optional<Streak>> getStreak();
    // Started, not awaited: the next read may come first.
    void saveStreak(const Streak &streak);
    void clearStreak();

private:
    KeyValueBox &m_box;
    TypedKeyValueBox<Streak> m_streaks;
    Today m_today;
};

// Today's date as the streak requests write it: 2026-03-05.
QString streakDateText(QDate date);

} // namespace tavrimo
