#pragma once

#include "components/navigation/route.h"

#include <functional>
#include <memory>

namespace tavrimo {

class Navigator;

// Where the results pages lead.
class QuizResultsRouter {
public:
    virtual ~QuizResultsRouter() = default;

    // Takes the place of the current route, so closing it shows the screen below the results.
    virtual void showDetailedResults() = 0;
    virtual void back() = 0;
};

class QuizResultsRouterImpl final : public QuizResultsRouter {
public:
    using RouteFactory = std::function<std::unique_ptr<Route>(const RouteSettings &settings)>;

    QuizResultsRouterImpl(Navigator &navigator, RouteFactory routes);

    void showDetailedResults() override;
    void back() override;

private:
    Navigator &m_navigator;
    RouteFactory m_routes;
};

} // namespace tavrimo
