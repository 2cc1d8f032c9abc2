/*
 * Translates the server's streak messages into domain types, with no state of its own.
 * Enumerations go through switches whose default absorbs values this build does not know, while
 * unreadable dates throw std::invalid_argument. The streak part of a status reply and of a finish
 * reply goes through the same streakFromState(), and the callers add what differs, the dialog or
 * the reward. StreakRepositoryImpl calls these functions inside its request handling, so a throw
 * here counts as a failed load there.
 */
#include "streak/data/streak_mapper.h"

#include <stdexcept>

namespace tavrimo::streak_mapper {

namespace api = proto::api;

namespace {

StreakStatus streakStatusOf(api::StreakState::StreakStatus value)
{
    switch (value) {
    case api::StreakState::NOT_STARTED:
        return StreakStatus::notStarted;
    case api::StreakState::BROKEN:
        return StreakStatus::broken;
    case api::StreakState::FROZEN:
        return StreakStatus::frozen;
    case api::StreakState::COMPLETED:
        return StreakStatus::completed;
    case api::StreakState::TODAY_COMPLETED:
        return StreakStatus::todayCompleted;
    // Protobuf can hand over a number that has no name in this build, for example from a newer
    // server; it must still map to something.
    default:
        return StreakStatus::unspecified;
    }
}

// Takes an int because protobuf stores a repeated enum field as plain integers.
DayStatus dayStatusOf(int value)
{
    switch (value) {
    case api::StreakState::DAY_COMPLETED:
        return DayStatus::completed;
    case api::StreakState::DAY_FROZEN:
        return DayStatus::frozen;
    default:
        return DayStatus::empty;
    }
}

StreakDialogType dialogTypeOf(api::StreakStatusUpdateDialog::Type value)
{
    switch (value) {
    case api::StreakStatusUpdateDialog::STREAK_INITIATED:
        return StreakDialogType::streakInitiated;
    case api::StreakStatusUpdateDialog::STREAK_BROKEN:
        return StreakDialogType::streakBroken;
    case api::StreakStatusUpdateDialog::FREEZE_USED:
        return StreakDialogType::freezeUsed;
    default:
        return StreakDialogType::unspecified;
    }
}

FinishStreakDayResult finishResultOf(api::FinishStreakDayEventOut::Result value)
{
    switch (value) {
    case api::FinishStreakDayEventOut::ADDED:
        return FinishStreakDayResult::added;
    case api::FinishStreakDayEventOut::ALREADY_EXISTS:
        return FinishStreakDayResult::alreadyExist;
    case api::FinishStreakDayEventOut::TIME_ERROR:
        return FinishStreakDayResult::timeError;
    // An unknown result counts as an error, so the repository does not refresh the calendar for
    // it.
    default:
        return FinishStreakDayResult::error;
    }
}

CalendarDayStatus calendarDayStatusOf(api::GetMonthStreakStateEventOut::DayStatus value)
{
    switch (value) {
    case api::GetMonthStreakStateEventOut::COMPLETED:
        return CalendarDayStatus::completed;
    case api::GetMonthStreakStateEventOut::FROZEN:
        return CalendarDayStatus::frozen;
    default:
        return CalendarDayStatus::empty;
    }
}

// "2026-3-5" or "2026-03-05": three decimal parts joined by "-".
QDate calendarDateOf(const QString &text)
{
    // Split by hand because Qt's ISO parsing wants two-digit months and days and would reject
    // "2026-3-5".
    const QStringList parts = text.split(QLatin1Char('-'));
    if (parts.size() < 3)
        throw std::invalid_argument("Not a calendar date: " + text.toStdString());
    int numbers[3];
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        numbers[i] = parts.at(i).toInt(&ok);
        if (!ok)
            throw std::invalid_argument("Not a calendar date: " + text.toStdString());
    }
    // The parts can be numbers and still name no day: "2026-2-30" gives 2026, 2 and 30, fails
    // isValid() and throws.
    const QDate date(numbers[0], numbers[1], numbers[2]);
    if (!date.isValid())
        throw std::invalid_argument("Not a calendar date: " + text.toStdString());
    return date;
}

QString textOf(const std::string &value)
{
    return QString::fromStdString(value);
}

Streak streakFromState(const api::StreakState &state)
{
    Streak streak;
    streak.currentStreak = int(state.currentstreak());
    streak.bestStreak = int(state.beststreak());
    streak.freezesRemaining = int(state.freezesremaining());
    streak.streakStatus = streakStatusOf(state.streakstatus());
    // Removes whatever a new Streak starts with, so that the list holds just the reply's days, in
    // the reply's order.
    streak.weekDayStatuses.clear();
    for (int value : state.weekdaystatuses())
        streak.weekDayStatuses.append(dayStatusOf(value));
    streak.motivationText = textOf(state.motivationtext());
    streak.motivationEmoji = textOf(state.motivationemoji());
    return streak;
}

} // namespace

Streak fromProto(const api::GetStreakStatusEventOut &reply)
{
    Streak streak = streakFromState(reply.streak());
    // An unset message reads as its default instance in protobuf, so the dialog is filled in even
    // when the reply carries none; its texts are then empty.
    const api::StreakStatusUpdateDialog &dialog = reply.streakstatusupdatedialog();
    streak.dialog = StreakDialog{dialogTypeOf(dialog.type()), textOf(dialog.title()), textOf(dialog.text()),
                                 textOf(dialog.dedupekey())};
    return streak;
}

FinishStreakDay mapFinishStreakDay(const api::FinishStreakDayEventOut &reply)
{
    FinishStreakDay finished{finishResultOf(reply.result()), streakFromState(reply.streakstate()), std::nullopt};
    // An empty reward text means no reward, so rewardText stays nullopt and callers need not test
    // for an empty string.
    if (!reply.rewardtext().empty())
        finished.rewardText = textOf(reply.rewardtext());
    return finished;
}

QMap<QDate, CalendarDayStatus> calendarFromProto(const api::GetMonthStreakStateEventOut &reply)
{
    QMap<QDate, CalendarDayStatus> days;
    // One unreadable date throws and gives up the whole month; no partial map is returned.
    for (const api::GetMonthStreakStateEventOut::Day &day : reply.days())
        days.insert(calendarDateOf(textOf(day.date())), calendarDayStatusOf(day.status()));
    return days;
}

QDate mapFirstCompletedMonth(const api::GetFirstCompletedStreakDayEventOut &reply, QDate today)
{
    if (reply.localdate().empty())
        return today;
    const QString text = textOf(reply.localdate());
    // Stricter than calendarDateOf(): "2026-03-05" is read, "2026-3-5" throws.
    const QDate date = QDate::fromString(text, Qt::ISODate);
    if (!date.isValid())
        throw std::invalid_argument("Not an ISO date: " + text.toStdString());
    return date;
}

} // namespace tavrimo::streak_mapper
