/*
 * Names the onboarding's route in one place, for the route table and the page registration alike.
 */
#pragma once

#include "app/routing/route_table.h"

// The onboarding page.
namespace tavrimo::on_boarding_routes {

using namespace Qt::Literals::StringLiterals;

inline constexpr QLatin1StringView onBoarding = "/on_boarding_page"_L1;

RouteTable table();

} // namespace tavrimo::on_boarding_routes
