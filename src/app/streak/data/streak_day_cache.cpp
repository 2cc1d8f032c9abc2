/*
 * Stores the streak record and its day under two keys of one box, and compares that day with today
 * on each read. Writes are started without waiting, reads may also clean up.
 */
#include "streak/data/streak_day_cache.h"

#include "common/async/run_detached.h"
#include "streak/data/streak_record.h"

namespace tavrimo {

namespace {

const QString kCachedStreakKey = QStringLiteral("streak");
const QString kCachedStreakDateKey = QStringLiteral("today_date");

} // namespace

QString streakDateText(QDate date)
{
    return date.toString(QStringLiteral("yyyy-MM-dd"));
}

StreakDayCache::StreakDayCache(KeyValueBox &box, Today today)
    : m_box(box),
      m_streaks(box, streakRecordAdapter().fromFields),
      m_today(std::move(today))
{
}

QCoro::Task<std::optional<Streak>> StreakDayCache::getStreak()
{
    if (!m_box.containsKey(kCachedStreakKey))
        co_return std::nullopt;
    // A missing date reads as an empty string, so it counts as another day.
    if (m_box.get(kCachedStreakDateKey).toString() == streakDateText(m_today())) {
        try {
            co_return m_streaks.get(kCachedStreakKey);
        } catch (const KeyValueStoreError &) {
            // An unreadable record is reported as none but stays stored until a save, a clear or a
            // read on another day.
            co_return std::nullopt;
        }
    }
    // A streak stamped 2026-03-05 and read on 2026-03-06 ends here: both keys go, and the caller
    // gets a zero streak, not none.
    auto streak = m_box.remove(kCachedStreakKey);
    co_await std::move(streak);
    auto date = m_box.remove(kCachedStreakDateKey);
    co_await std::move(date);
    co_return Streak{};
}

void StreakDayCache::saveStreak(const Streak &streak)
{
    runDetached(m_streaks.put(kCachedStreakKey, streak), QStringLiteral("caching the streak"));
    runDetached(m_box.put(kCachedStreakDateKey, streakDateText(m_today())), QStringLiteral("caching the streak"));
}

void StreakDayCache::clearStreak()
{
    runDetached(m_box.remove(kCachedStreakKey), QStringLiteral("clearing the streak cache"));
    runDetached(m_box.remove(kCachedStreakDateKey), QStringLiteral("clearing the streak cache"));
}

} // namespace tavrimo
