/*
 * Turns streak values into the strings and picture addresses the screens show. The functions keep
 * no state, so each result depends on the arguments alone.
 */
#include "streak/screens/streak_texts.h"

#include "common/texts/russian_plural.h"

namespace tavrimo::streak_texts {

QString countWithDayWord(int count)
{
    return QString::number(count) + QLatin1Char(' ') + dayWord(count);
}

// The count outranks the status: a count of 3 shows the fire even when frozen, while 0 with frozen
// shows the ice.
QString headerPicture(int currentStreak, StreakStatus status)
{
    if (currentStreak >= 1)
        return QStringLiteral("qrc:/assets/streak/streak_fire_icon.svg");
    switch (status) {
    case StreakStatus::broken:
        return QStringLiteral("qrc:/assets/streak/streak_broken_icon.svg");
    case StreakStatus::frozen:
        return QStringLiteral("qrc:/assets/streak/streak_ice_icon.svg");
    default:
        return QStringLiteral("qrc:/assets/streak/streak_grey_fire_icon.svg");
    }
}

QVariantList weekDayNames(const QList<DayStatus> &week)
{
    // Names are matched to weekdays by position, so a partial week could put a mark under the
    // wrong day.
    if (week.size() != 7)
        return {};
    QVariantList names;
    for (DayStatus day : week) {
        switch (day) {
        case DayStatus::completed:
            names.append(QStringLiteral("completed"));
            break;
        case DayStatus::frozen:
            names.append(QStringLiteral("frozen"));
            break;
        case DayStatus::empty:
            names.append(QStringLiteral("empty"));
            break;
        }
    }
    return names;
}

} // namespace tavrimo::streak_texts
