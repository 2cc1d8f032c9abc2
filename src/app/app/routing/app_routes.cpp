/*
 * Describes how each app-wide route opens: its kind, how its arguments are treated and, where a
 * row spells it out, whether it keeps its name and how its barrier behaves.
 */
#include "app/routing/app_routes.h"

#include <array>

namespace tavrimo::app_routes {

namespace {

using Kind = Route::Kind;
namespace argument = route_arguments;

// The columns are positional and the last two may be left out: courses takes RouteRow's defaults
// for both, while needUpdateApplicationDialog has to write RouteName::kept to reach the barrier in
// the fifth column.
const std::array rows{
    RouteRow{start, Kind::Push, argument::ignored},
    RouteRow{zoomImage, Kind::HeroDialog, argument::textKeyedMap},
    RouteRow{courses, Kind::Push, argument::ignored},
    RouteRow{home, Kind::CrossFade, argument::readByPage},
    RouteRow{courseUpdating, Kind::Push, argument::textKeyedMap},
    RouteRow{confirmCourseUpdateDialog, Kind::Dialog, argument::ignored},
    RouteRow{needUpdateApplicationDialog, Kind::Dialog, argument::ignored, RouteName::kept, RouteBarrier::blocking},
    RouteRow{removeCourseConfirmationDialog, Kind::Dialog, argument::ignored, RouteName::dropped},
    RouteRow{removeCourseProgressDialog, Kind::Dialog, argument::ignored, RouteName::dropped},
    RouteRow{selectAppAppearanceDialog, Kind::Dialog, argument::readByPage, RouteName::dropped},
    RouteRow{syncProgressSettings, Kind::Push, argument::ignored},
    RouteRow{syncProgressOfferDialog, Kind::Dialog, argument::ignored, RouteName::kept, RouteBarrier::blocking},
    RouteRow{discardUnsentProgressDialog, Kind::Dialog, argument::ignored},
    RouteRow{foreignProgressDialog, Kind::Dialog, argument::ignored},
    RouteRow{notifications, Kind::Push, argument::ignored},
};

} // namespace

RouteTable table()
{
    return rows;
}

} // namespace tavrimo::app_routes
