/*
 * States for each exam statistics route whether it is a page or a dialog and how its argument is
 * handled.
 */
#include "exam_statistics/assembly/exam_statistics_routes.h"

#include <array>

namespace tavrimo::exam_statistics_routes {

namespace {

using Kind = Route::Kind;
namespace argument = route_arguments;

// Only the page uses its argument, the course id its factory reads.
const std::array rows{
    RouteRow{examStatistics, Kind::Push, argument::readByPage},
    RouteRow{clearDialog, Kind::Dialog, argument::ignored},
    RouteRow{failedSyncAttemptDialog, Kind::Dialog, argument::ignored, RouteName::dropped},
};

} // namespace

RouteTable table()
{
    return rows;
}

} // namespace tavrimo::exam_statistics_routes
