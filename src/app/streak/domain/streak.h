#pragma once

#include <QDate>
#include <QList>
#include <QMap>
#include <QString>
#include <optional>

namespace tavrimo {

enum class StreakStatus { unspecified, notStarted, broken, frozen, completed, todayCompleted };
enum class DayStatus { empty, completed, frozen };
enum class StreakDialogType { unspecified, streakInitiated, streakBroken, freezeUsed };
enum class FinishStreakDayResult { added, alreadyExist, timeError, error };
enum class CalendarDayStatus { empty, completed, frozen };

// A status message from the server, shown once per dedupe key.
struct StreakDialog {
    StreakDialogType type = StreakDialogType::unspecified;
    QString title;
    QString text;
    QString dedupeKey;
    bool operator==(const StreakDialog &) const = default;
};

// The user's streak as the server last reported it. The default value is the zero streak:
// nothing known (logged out, or a cache from another day).
struct Streak {
    int currentStreak = 0;
    int bestStreak = 0;
    int freezesRemaining = 0;
    StreakStatus streakStatus = StreakStatus::unspecified;
    QList<DayStatus> weekDayStatuses = QList<DayStatus>(7, DayStatus::empty); // Monday first
    QString motivationText;
    QString motivationEmoji;
    std::optional<StreakDialog> dialog;
    bool operator==(const Streak &) const = default;
};

struct FinishStreakDay {
    FinishStreakDayResult result = FinishStreakDayResult::error;
    Streak streak;
    std::optional<QString> rewardText;
    bool operator==(const FinishStreakDay &) const = default;
};

// The days of one calendar month that have a status. Dates are local calendar dates, so a day
// is one cell whatever its length in hours.
struct CalendarMonthState {
    QMap<QDate, CalendarDayStatus> days;
    bool operator==(const CalendarMonthState &) const = default;

    // Every day of the month of `month`, each empty.
    static CalendarMonthState empty(QDate month);
};

} // namespace tavrimo
