/*
 * Declares the router of the results pages, which holds no page state of its own and builds its
 * routes through a factory given at construction.
 */
#pragma once

#include "components/navigation/route.h"
#include "quiz/screens/results/quiz_results_router.h"

#include <functional>
#include <memory>

namespace tavrimo {

class Navigator;

// Leads the results pages over the application's navigator.
class QuizResultsRouterImpl final : public QuizResultsRouter {
public:
    using RouteFactory = std::function<std::unique_ptr<Route>(const RouteSettings &settings)>;

    QuizResultsRouterImpl(Navigator &navigator, RouteFactory routes);

    void showDetailedResults() override;
    void back() override;

private:
    // Held by reference, so the navigator must outlive this router.
    Navigator &m_navigator;
    RouteFactory m_routes;
};

} // namespace tavrimo
