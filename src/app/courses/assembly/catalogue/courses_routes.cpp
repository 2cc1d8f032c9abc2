/*
 * Lists the routing rows of the catalogue's two dialogs: their kind, how their argument is handled
 * and the push offer's name and barrier settings.
 */
#include "courses/assembly/catalogue/courses_routes.h"

#include <array>

namespace tavrimo::courses_routes {

namespace {

using Kind = Route::Kind;
namespace argument = route_arguments;

const std::array rows{
    RouteRow{damagedCourseDialog, Kind::Dialog, argument::textOrNone},
    RouteRow{pushOfferDialog, Kind::Dialog, argument::readByPage, RouteName::kept, RouteBarrier::blocking},
};

} // namespace

RouteTable table()
{
    return rows;
}

} // namespace tavrimo::courses_routes
