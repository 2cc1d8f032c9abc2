#pragma once

#include "quiz/router/quiz_results_router_impl.h"
#include "quiz/screens/dialogs/quiz_pages.h"

#include <vector>

namespace tavrimo {

class QuizAssembly;

// The results and detailed-results pages over the quiz assembly, navigating with `navigator` and
// the application's route table.
std::vector<QuizPageFactory> quizResultPages(Navigator &navigator, QuizResultsRouterImpl::RouteFactory routes,
                                             const QuizAssembly &assembly);

} // namespace tavrimo
