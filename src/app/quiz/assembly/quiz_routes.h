#pragma once

#include "app/routing/route_table.h"
#include "quiz/router/quiz_route_names.h"

namespace tavrimo::quiz_routes {

// The quiz's pages, sheets and dialogs.
RouteTable table();

} // namespace tavrimo::quiz_routes
