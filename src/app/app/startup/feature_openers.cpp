/*
 * Pairs route functions of the account, courses, exam statistics, quiz and streak features with
 * one router, so that a feature can open another's page without including that feature's routes.
 */
#include "app/startup/feature_openers.h"

#include "account/assembly/account_routes.h"
#include "courses/assembly/catalogue/courses_routes.h"
#include "exam_statistics/assembly/exam_statistics_routes.h"
#include "quiz/router/quiz_route_names.h"
#include "streak/assembly/streak_routes.h"

namespace tavrimo {

FeatureOpeners featureOpeners(AppRouter &router)
{
    // The designators must follow the order of the struct's fields; one left out still compiles
    // and leaves that opener value-initialised.
    return {.login = pageOpener(router, account_routes::login),
            .registration = pageOpener(router, account_routes::registration),
            .editProfile = pageOpener(router, account_routes::editProfile),
            .examStatistics = pageOpener(router, exam_statistics_routes::examStatistics),
            .quizExitConfirmation = pageOpener(router, quiz_routes::confirmExit),
            .finishExamConfirmation = pageOpener(router, quiz_routes::finishExamConfirmation),
            .entranceBlockedDialog = pageOpener(router, streak_routes::entranceBlockedDialog),
            .pushOfferDialog = pageOpener(router, courses_routes::pushOfferDialog)};
}

} // namespace tavrimo
