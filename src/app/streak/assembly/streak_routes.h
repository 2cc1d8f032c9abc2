/*
 * Holds the paths that join three places: StreakAssembly registers a page factory under each,
 * StreakRouterImpl opens them, and table() describes them. Sharing the constants keeps the three
 * in step when a path changes.
 */
#pragma once

#include "app/routing/route_table.h"

// The streak's route names and its route table.
namespace tavrimo::streak_routes {

using namespace Qt::Literals::StringLiterals;

inline constexpr QLatin1StringView statusDialog = "/streak/streak_status_dialog"_L1;
inline constexpr QLatin1StringView streak = "/streak"_L1;
inline constexpr QLatin1StringView dayFinished = "/streak/day_finished"_L1;
inline constexpr QLatin1StringView calendar = "/streak/calendar"_L1;
inline constexpr QLatin1StringView correctionWorkDialog = "/streak/correction_work_dialog"_L1;
inline constexpr QLatin1StringView entranceBlockedDialog = "/streak/entrance_blocked_dialog"_L1;
inline constexpr QLatin1StringView disableAccessDialog = "/streak/disable_steak_access_dialog"_L1;

RouteTable table();

} // namespace tavrimo::streak_routes
