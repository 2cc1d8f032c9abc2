/*
 * Moves between the results pages by acting on the navigator's top route: one call replaces it,
 * the other pops it.
 */
#include "quiz/router/quiz_results_router_impl.h"

#include "components/navigation/navigator.h"
#include "quiz/router/quiz_route_names.h"

namespace tavrimo {

QuizResultsRouterImpl::QuizResultsRouterImpl(Navigator &navigator, RouteFactory routes)
    : m_navigator(navigator),
      m_routes(std::move(routes))
{
}

void QuizResultsRouterImpl::showDetailedResults()
{
    // The current page is replaced, not covered, so a later back() does not return to it.
    m_navigator.pushReplacement(m_routes(RouteSettings{quiz_routes::detailedResults, {}}));
}

void QuizResultsRouterImpl::back()
{
    m_navigator.pop();
}

} // namespace tavrimo
