/*
 * Holds the one route row of the tooltip dialog, whose argument is left for the page to read.
 */
#include "tooltips/assembly/tooltips_routes.h"

#include <array>

namespace tavrimo::tooltips_routes {

namespace {

using Kind = Route::Kind;
namespace argument = route_arguments;

const std::array rows{
    RouteRow{tooltipDialog, Kind::Dialog, argument::readByPage, RouteName::dropped},
};

} // namespace

RouteTable table()
{
    return rows;
}

} // namespace tavrimo::tooltips_routes
