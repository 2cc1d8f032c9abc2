#pragma once

#include "streak/domain/streak.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariantList>

namespace tavrimo::calendar_grid {

// One cell of a month's grid: a day of the month, or of the previous month before the 1st.
struct DayInfo {
    QDate date;
    bool isPreviousMonth = false;
    bool operator==(const DayInfo &) const = default;
};

// Monday first: the days of the previous month up to the 1st's week day, then every day of the
// month; no cells after the last day. Calendar dates, so a day of 23 or 25 hours is still one cell.
QList<DayInfo> daysInMonth(QDate month);

// "Март 2024"
QString monthTitle(QDate month);

// The cells as the page draws them: {day, tone: "previous" | "today" | "marked" | "plain",
// picture: "" | qrc path}.
QVariantList cells(QDate month, const CalendarMonthState &statuses, QDate today);

} // namespace tavrimo::calendar_grid
