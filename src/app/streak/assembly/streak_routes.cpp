/*
 * Gives each streak route its kind and the form of its arguments.
 */
#include "streak/assembly/streak_routes.h"

#include <array>

namespace tavrimo::streak_routes {

namespace {

using Kind = Route::Kind;
namespace argument = route_arguments;

// The two blocking rows are the dialogs whose answer StreakRouterImpl awaits as yes or no. Their
// arguments are maps, whereas disableAccessDialog takes a bare string that its page reads itself.
const std::array rows{
    RouteRow{statusDialog, Kind::Dialog, argument::textKeyedMap, RouteName::kept, RouteBarrier::blocking},
    RouteRow{streak, Kind::Push, argument::ignored},
    RouteRow{dayFinished, Kind::Instant, argument::ignored},
    // A card over the dimmed page below, which stays in place.
    RouteRow{calendar, Kind::Dialog, argument::ignored},
    RouteRow{correctionWorkDialog, Kind::Dialog, argument::textKeyedMap, RouteName::kept, RouteBarrier::blocking},
    RouteRow{entranceBlockedDialog, Kind::Dialog, argument::ignored},
    RouteRow{disableAccessDialog, Kind::Dialog, argument::readByPage},
};

} // namespace

RouteTable table()
{
    return rows;
}

} // namespace tavrimo::streak_routes
