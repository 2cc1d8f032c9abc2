/*
 * Lists the question routes with their kind and the argument each accepts.
 */
#include "courses/assembly/training/training_routes.h"

#include <array>

namespace tavrimo::training_routes {

namespace {

using Kind = Route::Kind;
namespace argument = route_arguments;

// The first route's argument is left to its page factory, which checks the type itself.
const std::array rows{
    RouteRow{learnQuestions, Kind::Push, argument::readByPage},
    RouteRow{searchQuestions, Kind::Search, argument::courseId},
    RouteRow{packSearchQuestions, Kind::Search, argument::questionsPackId},
};

} // namespace

RouteTable table()
{
    return rows;
}

} // namespace tavrimo::training_routes
