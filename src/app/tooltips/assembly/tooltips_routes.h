/*
 * Declares the dialog's route name, shared by the table, the push and the registration.
 */
#pragma once

#include "app/routing/route_table.h"

// The hints' dialog.
namespace tavrimo::tooltips_routes {

using namespace Qt::Literals::StringLiterals;

inline constexpr QLatin1StringView tooltipDialog = "tooltip_dialog"_L1;

RouteTable table();

} // namespace tavrimo::tooltips_routes
