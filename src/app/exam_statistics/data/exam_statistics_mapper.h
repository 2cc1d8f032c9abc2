#pragma once

#include "data/proto/api_streak.pb.h"
#include "exam_statistics/data/exam_statistics.h"

namespace tavrimo {

// The server's exam history reply as the statistics; throws std::invalid_argument when an
// attempt's time lies outside the date-time range.
ExamStatistics examStatisticsFromProto(const proto::api::GetExamHistoryResponse &reply);

} // namespace tavrimo
