#pragma once

#include "streak/domain/streak.h"

#include <QString>
#include <QVariantList>

// What the streak screens say and draw for a streak.
namespace tavrimo::streak_texts {

// "5 дней".
QString countWithDayWord(int count);
// The big picture beside the count.
QString headerPicture(int currentStreak, StreakStatus status);
// The week as the week row draws it: "empty", "completed" or "frozen" per day, Monday first; an
// empty list for a week that is not seven days (the row then shows placeholders).
QVariantList weekDayNames(const QList<DayStatus> &week);

} // namespace tavrimo::streak_texts
