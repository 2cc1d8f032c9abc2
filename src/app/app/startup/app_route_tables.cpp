/*
 * Collects the root's route table and those of eleven features into one list, calling each
 * namespace's table() anew every time and keeping nothing between calls. The tables and the pages
 * are separate lists: AppFeatures::registerRoutes() supplies the pages, so a feature with its own
 * table needs an entry in both.
 */
#include "app/startup/app_route_tables.h"

#include "account/assembly/account_routes.h"
#include "app/routing/app_routes.h"
#include "courses/assembly/catalogue/courses_routes.h"
#include "courses/assembly/training/training_routes.h"
#include "exam_statistics/assembly/exam_statistics_routes.h"
#include "multicases/assembly/multi_cases_routes.h"
#include "notifications/assembly/notifications_routes.h"
#include "onboarding/assembly/on_boarding_routes.h"
#include "practice/assembly/practice_routes.h"
#include "quiz/assembly/quiz_routes.h"
#include "streak/assembly/streak_routes.h"
#include "tooltips/assembly/tooltips_routes.h"

namespace tavrimo {

std::vector<RouteTable> appRouteTables()
{
    // The braced list is copied into the vector, so RouteTable has to stay copyable.
    return {app_routes::table(),           account_routes::table(),         courses_routes::table(),
            training_routes::table(),      exam_statistics_routes::table(), multi_cases_routes::table(),
            notifications_routes::table(), on_boarding_routes::table(),     practice_routes::table(),
            quiz_routes::table(),          streak_routes::table(),          tooltips_routes::table()};
}

} // namespace tavrimo
