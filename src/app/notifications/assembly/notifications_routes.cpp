/*
 * Lists how the reminder dialogs are routed: all three rows are of the dialog kind, and only the
 * time picker's takes an argument, a text or none.
 */
#include "notifications/assembly/notifications_routes.h"

#include <array>

namespace tavrimo::notifications_routes {

namespace {

using Kind = Route::Kind;
namespace argument = route_arguments;

const std::array rows{
    RouteRow{setReminderDialog, Kind::Dialog, argument::textOrNone},
    RouteRow{tooManyRemindersDialog, Kind::Dialog, argument::ignored, RouteName::dropped},
    RouteRow{syncFailedDialog, Kind::Dialog, argument::ignored, RouteName::dropped},
};

} // namespace

RouteTable table()
{
    return rows;
}

} // namespace tavrimo::notifications_routes
