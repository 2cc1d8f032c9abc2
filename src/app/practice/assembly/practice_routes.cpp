/*
 * Gives the route table its practice rows: for each route name, whether it opens as a page or a
 * dialog and how its argument is treated.
 */
#include "practice/assembly/practice_routes.h"

#include <array>

namespace tavrimo::practice_routes {

namespace {

using Kind = Route::Kind;
namespace argument = route_arguments;

// The array's size is deduced from the rows. The station route gets a bare int, not a map, so its
// page reads the argument itself.
const std::array rows{
    RouteRow{station, Kind::Push, argument::readByPage},
    RouteRow{officialDocumentHintDialog, Kind::Dialog, argument::ignored},
    RouteRow{preparationHintDialog, Kind::Dialog, argument::ignored},
    // A map that may say the page opens without questions.
    RouteRow{quiz, Kind::Push, argument::readByPage},
    RouteRow{quizResult, Kind::Push, argument::ignored},
    RouteRow{detailedQuizResults, Kind::Push, argument::ignored},
    RouteRow{documentViewer, Kind::Push, argument::textKeyedMap},
    RouteRow{externalLinkConfirmDialog, Kind::Dialog, argument::ignored},
    RouteRow{articlesViewer, Kind::Push, argument::textKeyedMap},
};

} // namespace

RouteTable table()
{
    return rows;
}

} // namespace tavrimo::practice_routes
