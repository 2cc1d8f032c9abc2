/*
 * Lists the onboarding's single route, of the instant kind, with its argument marked as read by
 * the page.
 */
#include "onboarding/assembly/on_boarding_routes.h"

#include <array>

namespace tavrimo::on_boarding_routes {

namespace {

using Kind = Route::Kind;
namespace argument = route_arguments;

const std::array rows{
    RouteRow{onBoarding, Kind::Instant, argument::readByPage},
};

} // namespace

RouteTable table()
{
    return rows;
}

} // namespace tavrimo::on_boarding_routes
