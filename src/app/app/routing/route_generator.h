#pragma once

#include "app/routing/feature_route_generator.h"
#include "components/navigation/route.h"

#include <map>
#include <memory>

namespace tavrimo {

class PageFactoryRegistry;

// Turns a route name with its arguments into a route: the app's own table first, then the
// features' tables; anything else is the error page.
class RouteGenerator {
public:
    static inline const QString startRoute = QStringLiteral("/");

    explicit RouteGenerator(const PageFactoryRegistry &pages);
    ~RouteGenerator();

    void setFeatureGenerator(FeatureRoutes feature, std::unique_ptr<FeatureRouteGenerator> generator);

    // The route factory of the navigator: when making the route fails, the start route instead.
    std::unique_ptr<Route> generateRoute(const RouteSettings &settings) const;
    // Throws when an argument checked at this moment is wrong.
    std::unique_ptr<Route> createRoute(const RouteSettings &settings) const;

    static std::unique_ptr<Route> errorRoute();

    // One row of the app's own table.
    struct Row;

private:
    std::unique_ptr<Route> createTableRoute(const Row &row, const RouteSettings &settings) const;

    const PageFactoryRegistry &m_pages;
    std::map<FeatureRoutes, std::unique_ptr<FeatureRouteGenerator>> m_features;
};

} // namespace tavrimo
