#pragma once

#include "app/routing/route_table.h"
#include "practice/assembly/practice_route_names.h"

namespace tavrimo::practice_routes {

// The practice feature's pages and dialogs.
RouteTable table();

} // namespace tavrimo::practice_routes
