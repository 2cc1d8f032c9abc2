/*
 * Turns a month and its statuses into the flat list of cells the page draws. daysInMonth() fixes
 * the order and number of the cells, then cells() gives each one a tone and a picture. Nothing is
 * kept between calls, and the caller passes in today.
 */
#include "streak/screens/calendar_grid.h"

#include <QVariantMap>
#include <array>

namespace tavrimo::calendar_grid {

QList<DayInfo> daysInMonth(QDate month)
{
    const QDate first(month.year(), month.month(), 1);
    QList<DayInfo> days;
    const int leading = first.dayOfWeek() - 1; // Monday 1
    // 1 March 2024 is a Friday, so leading is 4 and 26 to 29 February come first. A month that
    // starts on a Monday gets none.
    for (int back = leading; back >= 1; --back)
        days.append({first.addDays(-back), true});
    for (int day = 0; day < first.daysInMonth(); ++day)
        days.append({first.addDays(day), false});
    return days;
}

QString monthTitle(QDate month)
{
    static const std::array<const char *, 12> names{"Январь", "Февраль", "Март",     "Апрель",  "Май",    "Июнь",
                                                    "Июль",   "Август",  "Сентябрь", "Октябрь", "Ноябрь", "Декабрь"};
    // An invalid date has month 0, so at() throws instead of reading outside the array.
    return QString::fromUtf8(names.at(month.month() - 1)) + QLatin1Char(' ') + QString::number(month.year());
}

QVariantList cells(QDate month, const CalendarMonthState &statuses, QDate today)
{
    QVariantList result;
    for (const DayInfo &day : daysInMonth(month)) {
        const CalendarDayStatus status =
            day.isPreviousMonth ? CalendarDayStatus::empty : statuses.days.value(day.date, CalendarDayStatus::empty);
        QString picture;
        if (status == CalendarDayStatus::completed)
            picture = QStringLiteral("qrc:/assets/streak/calendar_fire_icon.svg");
        else if (status == CalendarDayStatus::frozen)
            picture = QStringLiteral("qrc:/assets/streak/calendar_ice_icon.svg");
        // The order of the checks decides: a completed today gets the tone "today" and still keeps
        // its fire picture.
        QString tone = QStringLiteral("plain");
        if (day.isPreviousMonth)
            tone = QStringLiteral("previous");
        else if (day.date == today)
            tone = QStringLiteral("today");
        else if (!picture.isEmpty())
            tone = QStringLiteral("marked");
        result.append(QVariantMap{{QStringLiteral("day"), day.date.day()},
                                  {QStringLiteral("tone"), tone},
                                  {QStringLiteral("picture"), picture}});
    }
    return result;
}

} // namespace tavrimo::calendar_grid
