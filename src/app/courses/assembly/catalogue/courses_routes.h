#pragma once

#include "app/routing/route_table.h"

// The catalogue's own dialogs; its pages the app-wide navigation opens are in app_routes.
namespace tavrimo::courses_routes {

using namespace Qt::Literals::StringLiterals;

inline constexpr QLatin1StringView damagedCourseDialog = "/damaged_course_dialog"_L1;
inline constexpr QLatin1StringView pushOfferDialog = "/push_offer_dialog"_L1;

RouteTable table();

} // namespace tavrimo::courses_routes
