/*
 * Converts a streak to a map of named fields and back, for storage as a typed record.
 * streakFields() and streakFromFields() must agree on the keys, since a key that is missing on
 * reading gives zero, an empty text or an empty list without an error. StreakDayCache reads its
 * records through this adapter.
 */
#include "streak/data/streak_record.h"

namespace tavrimo {

namespace {

// Accepts positions from 0 to `last`; -1, or `last` plus 1, gives the first enumerator, and so
// does text that is no number, since toInt() returns 0. Reordering an enumeration changes the
// meaning of stored records, and an enumerator added after `last` is not read back until the call
// passes the new one.
template <typename Enum>
Enum storedEnum(const QVariant &value, Enum last)
{
    const int index = value.toInt();
    return index >= 0 && index <= int(last) ? Enum(index) : Enum(0);
}

QVariantMap streakFields(const Streak &streak)
{
    QVariantList days;
    for (DayStatus day : streak.weekDayStatuses)
        days.append(int(day));
    QVariantMap fields{{QStringLiteral("currentStreak"), streak.currentStreak},
                       {QStringLiteral("bestStreak"), streak.bestStreak},
                       {QStringLiteral("freezesRemaining"), streak.freezesRemaining},
                       {QStringLiteral("streakStatus"), int(streak.streakStatus)},
                       {QStringLiteral("weekDayStatuses"), days},
                       {QStringLiteral("motivationText"), streak.motivationText},
                       {QStringLiteral("motivationEmoji"), streak.motivationEmoji}};
    // The key is written only when there is a dialog, so its presence alone tells the reader
    // whether to create one.
    if (streak.dialog) {
        fields.insert(QStringLiteral("dialog"),
                      QVariantMap{{QStringLiteral("type"), int(streak.dialog->type)},
                                  {QStringLiteral("title"), streak.dialog->title},
                                  {QStringLiteral("text"), streak.dialog->text},
                                  {QStringLiteral("dedupeKey"), streak.dialog->dedupeKey}});
    }
    return fields;
}

Streak streakFromFields(const QVariantMap &fields)
{
    Streak streak;
    streak.currentStreak = fields.value(QStringLiteral("currentStreak")).toInt();
    streak.bestStreak = fields.value(QStringLiteral("bestStreak")).toInt();
    streak.freezesRemaining = fields.value(QStringLiteral("freezesRemaining")).toInt();
    streak.streakStatus = storedEnum(fields.value(QStringLiteral("streakStatus")), StreakStatus::todayCompleted);
    // Drops the list a new Streak starts with; otherwise the stored days would be appended behind
    // it.
    streak.weekDayStatuses.clear();
    for (const QVariant &day : fields.value(QStringLiteral("weekDayStatuses")).toList())
        streak.weekDayStatuses.append(storedEnum(day, DayStatus::frozen));
    streak.motivationText = fields.value(QStringLiteral("motivationText")).toString();
    streak.motivationEmoji = fields.value(QStringLiteral("motivationEmoji")).toString();
    // Tested with contains() because an absent field would convert to an empty map and produce a
    // dialog with empty texts.
    if (fields.contains(QStringLiteral("dialog"))) {
        const QVariantMap dialog = fields.value(QStringLiteral("dialog")).toMap();
        streak.dialog = StreakDialog{storedEnum(dialog.value(QStringLiteral("type")), StreakDialogType::freezeUsed),
                                     dialog.value(QStringLiteral("title")).toString(),
                                     dialog.value(QStringLiteral("text")).toString(),
                                     dialog.value(QStringLiteral("dedupeKey")).toString()};
    }
    return streak;
}

} // namespace

RecordAdapter<Streak> streakRecordAdapter()
{
    return {19, &streakFields, &streakFromFields};
}

} // namespace tavrimo
