/*
 * Declares the conversions from the server's protobuf streak replies to the domain's streak types.
 */
#pragma once

#include "data/proto/api_streak.pb.h"
#include "domain/streak/streak.h"

namespace tavrimo::streak_mapper {

Streak fromProto(const proto::api::GetStreakStatusEventOut &reply);
FinishStreakDay mapFinishStreakDay(const proto::api::FinishStreakDayEventOut &reply);

} // namespace tavrimo::streak_mapper
