/*
 * Keeps one streak in the key-value box as a map of plain values, beside the text of the day it
 * was saved on. A read returns the stored streak only while that day equals the injected today; on
 * another day the read itself removes both entries and answers with a zero streak. Saving and
 * clearing start their box writes detached, so callers get no task to wait on.
 */
#include "data/streak/streak_day_cache.h"

#include "common/async/run_detached.h"
#include "data/kv/key_value_box.h"

#include <QVariantMap>

namespace tavrimo {

namespace {

const QString kCachedStreakKey = QStringLiteral("streak");
const QString kCachedStreakDateKey = QStringLiteral("today_date");

// Values outside 0..last, and values that do not convert to a number, become the enumerator 0.
// With `last` at 2, a stored 2 is kept while 3 and -1 both give 0.
template <typename Enum>
Enum storedEnum(const QVariant &value, Enum last)
{
    const int index = value.toInt();
    return index >= 0 && index <= int(last) ? Enum(index) : Enum(0);
}

// Enums are stored as their integer values, so renumbering their enumerators changes what saved
// records mean. The key names must stay the same as in streakFromRecord.
QVariantMap streakRecord(const Streak &streak)
{
    QVariantList days;
    for (DayStatus day : streak.weekDayStatuses)
        days.append(int(day));
    QVariantMap record{{QStringLiteral("currentStreak"), streak.currentStreak},
                       {QStringLiteral("bestStreak"), streak.bestStreak},
                       {QStringLiteral("freezesRemaining"), streak.freezesRemaining},
                       {QStringLiteral("streakStatus"), int(streak.streakStatus)},
                       {QStringLiteral("weekDayStatuses"), days},
                       {QStringLiteral("motivationText"), streak.motivationText},
                       {QStringLiteral("motivationEmoji"), streak.motivationEmoji}};
    // The key is written only when there is a dialog, because its mere presence makes the reader
    // build one.
    if (streak.dialog) {
        record.insert(QStringLiteral("dialog"),
                      QVariantMap{{QStringLiteral("type"), int(streak.dialog->type)},
                                  {QStringLiteral("title"), streak.dialog->title},
                                  {QStringLiteral("text"), streak.dialog->text},
                                  {QStringLiteral("dedupeKey"), streak.dialog->dedupeKey}});
    }
    return record;
}

// A field missing from the record reads as 0 or empty text, so an incomplete record still gives a
// streak.
Streak streakFromRecord(const QVariantMap &record)
{
    Streak streak;
    streak.currentStreak = record.value(QStringLiteral("currentStreak")).toInt();
    streak.bestStreak = record.value(QStringLiteral("bestStreak")).toInt();
    streak.freezesRemaining = record.value(QStringLiteral("freezesRemaining")).toInt();
    streak.streakStatus = storedEnum(record.value(QStringLiteral("streakStatus")), StreakStatus::todayCompleted);
    // Drops whatever days a default Streak starts with, so the list holds just the stored ones.
    streak.weekDayStatuses.clear();
    for (const QVariant &day : record.value(QStringLiteral("weekDayStatuses")).toList())
        streak.weekDayStatuses.append(storedEnum(day, DayStatus::frozen));
    streak.motivationText = record.value(QStringLiteral("motivationText")).toString();
    streak.motivationEmoji = record.value(QStringLiteral("motivationEmoji")).toString();
    if (record.contains(QStringLiteral("dialog"))) {
        const QVariantMap dialog = record.value(QStringLiteral("dialog")).toMap();
        streak.dialog = StreakDialog{storedEnum(dialog.value(QStringLiteral("type")), StreakDialogType::freezeUsed),
                                     dialog.value(QStringLiteral("title")).toString(),
                                     dialog.value(QStringLiteral("text")).toString(),
                                     dialog.value(QStringLiteral("dedupeKey")).toString()};
    }
    return streak;
}

} // namespace

QString streakDateText(QDate date)
{
    return date.toString(QStringLiteral("yyyy-MM-dd"));
}

StreakDayCache::StreakDayCache(KeyValueBox &box, Today today) : m_box(box), m_today(std::move(today)) {}

// Nothing means no streak is stored, while a zero streak means the stored one was from another
// day.
QCoro::Task<std::optional<Streak>> StreakDayCache::getStreak()
{
    if (!m_box.containsKey(kCachedStreakKey))
        co_return std::nullopt;
    if (m_box.get(kCachedStreakDateKey).toString() == streakDateText(m_today()))
        co_return streakFromRecord(m_box.get(kCachedStreakKey).toMap());
    // The streak goes first: once it is gone, a leftover date has no effect, since reads check the
    // streak key before the date.
    auto streak = m_box.remove(kCachedStreakKey);
    co_await std::move(streak);
    auto date = m_box.remove(kCachedStreakDateKey);
    co_await std::move(date);
    co_return Streak{};
}

void StreakDayCache::saveStreak(const Streak &streak)
{
    runDetached(m_box.put(kCachedStreakKey, streakRecord(streak)), QStringLiteral("caching the streak"));
    runDetached(m_box.put(kCachedStreakDateKey, streakDateText(m_today())), QStringLiteral("caching the streak"));
}

// After this a read gives nothing, not the zero streak that follows a change of day.
void StreakDayCache::clearStreak()
{
    runDetached(m_box.remove(kCachedStreakKey), QStringLiteral("clearing the streak cache"));
    runDetached(m_box.remove(kCachedStreakDateKey), QStringLiteral("clearing the streak cache"));
}

} // namespace tavrimo
