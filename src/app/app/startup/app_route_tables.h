#pragma once

#include "app/routing/route_table.h"

#include <vector>

namespace tavrimo {

// The root's table and every feature's, as the application's route generator merges them.
std::vector<RouteTable> appRouteTables();

} // namespace tavrimo
