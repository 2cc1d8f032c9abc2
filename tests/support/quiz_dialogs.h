#pragma once

#include "app/routing/page_opener.h"
#include "practice/assembly/practice_router_impl.h"
#include "quiz/router/quiz_route_names.h"

namespace testing_support {

// The quiz engine's confirmations for the practice router, opened by their names as the root opens them.
inline tavrimo::PracticeRouterImpl::QuizDialogs quizDialogsOver(tavrimo::AppRouter &router)
{
    return {tavrimo::pageOpener(router, tavrimo::quiz_routes::confirmExit),
            tavrimo::pageOpener(router, tavrimo::quiz_routes::finishExamConfirmation)};
}

} // namespace testing_support
