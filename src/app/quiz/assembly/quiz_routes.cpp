/*
 * Fixes how each quiz route is shown and whether its page reads the argument passed with it. The
 * rows are constant data, and table() is the only way to reach them from outside.
 */
#include "quiz/assembly/quiz_routes.h"

#include <array>

namespace tavrimo::quiz_routes {

namespace {

using Kind = Route::Kind;
namespace argument = route_arguments;

// The array takes its size from the rows, so a new route needs just one more line. Rows marked
// readByPage belong to pages that use their argument. The last row alone sets a fourth value,
// RouteName::dropped; the others keep the default.
const std::array rows{
    RouteRow{quiz, Kind::Push, argument::ignored},
    RouteRow{results, Kind::CrossFade, argument::ignored},
    RouteRow{detailedResults, Kind::Push, argument::ignored},
    RouteRow{endQuizDialog, Kind::Dialog, argument::readByPage},
    RouteRow{confirmExit, Kind::Dialog, argument::ignored},
    RouteRow{finishExamConfirmation, Kind::Dialog, argument::readByPage},
    RouteRow{emptyMistakesDialog, Kind::Dialog, argument::ignored},
    RouteRow{shortExamCount, Kind::Sheet, argument::readByPage},
    RouteRow{mistakesCount, Kind::Sheet, argument::ignored},
    RouteRow{favoritesCount, Kind::Sheet, argument::ignored},
    RouteRow{sprintTime, Kind::Sheet, argument::ignored},
    RouteRow{emptyCompletedPacksDialog, Kind::Dialog, argument::ignored},
    RouteRow{insufficientQuestionsDialog, Kind::Dialog, argument::ignored},
    RouteRow{progressNotSavedDialog, Kind::Dialog, argument::readByPage},
    RouteRow{quizNotRestoredDialog, Kind::Dialog, argument::ignored},
    RouteRow{selectExamParams, Kind::Dialog, argument::ignored, RouteName::dropped},
};

} // namespace

RouteTable table()
{
    return rows;
}

} // namespace tavrimo::quiz_routes
