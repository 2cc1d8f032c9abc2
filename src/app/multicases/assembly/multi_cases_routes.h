#pragma once

#include "app/routing/route_table.h"
#include "multicases/assembly/multi_cases_route_names.h"

namespace tavrimo::multi_cases_routes {

// The case routes with their kinds; a wrong argument throws, as any failed route build does.
RouteTable table();

} // namespace tavrimo::multi_cases_routes
