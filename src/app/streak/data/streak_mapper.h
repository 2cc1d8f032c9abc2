#pragma once

#include "data/proto/api_streak.pb.h"
#include "streak/domain/streak.h"

#include <QDate>

namespace tavrimo::streak_mapper {

Streak fromProto(const proto::api::GetStreakStatusEventOut &reply);
FinishStreakDay mapFinishStreakDay(const proto::api::FinishStreakDayEventOut &reply);
// Throws std::invalid_argument for a date that cannot be read; a later entry of a day wins.
QMap<QDate, CalendarDayStatus> calendarFromProto(const proto::api::GetMonthStreakStateEventOut &reply);
// `today` for an empty date; throws std::invalid_argument for one that is not an ISO date.
QDate mapFirstCompletedMonth(const proto::api::GetFirstCompletedStreakDayEventOut &reply, QDate today);

} // namespace tavrimo::streak_mapper
