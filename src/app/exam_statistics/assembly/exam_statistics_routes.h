/*
 * Holds the route names that the table, the page registration and the router's pushes share, so
 * that all of them use the same text.
 */
#pragma once

#include "app/routing/route_table.h"

// The exam statistics screen and its dialogs.
namespace tavrimo::exam_statistics_routes {

using namespace Qt::Literals::StringLiterals;

inline constexpr QLatin1StringView examStatistics = "/exam_statistics"_L1;
inline constexpr QLatin1StringView clearDialog = "/clear_exam_statistics_dialog"_L1;
inline constexpr QLatin1StringView failedSyncAttemptDialog = "/failed_sync_exam_attempt_dialog"_L1;

RouteTable table();

} // namespace tavrimo::exam_statistics_routes
