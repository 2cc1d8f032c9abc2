#pragma once

#include "app/routing/app_routes.h"
#include "components/navigation/route.h"

#include <QHash>

#include <memory>
#include <vector>

namespace tavrimo {

class PageFactoryRegistry;

// Turns a route name with its arguments into a route: its row in the merged route tables and its page in
// the registry; a name with no row or no page yet is the error page.
class RouteGenerator {
public:
    static inline const QString startRoute = app_routes::start;

    // A name in two tables is a programming error: it throws std::logic_error.
    RouteGenerator(const PageFactoryRegistry &pages, const std::vector<RouteTable> &tables);

    // The route factory of the navigator: when making the route fails, the start route instead.
    std::unique_ptr<Route> generateRoute(const RouteSettings &settings) const;
    // Throws when an argument checked at this moment is wrong.
    std::unique_ptr<Route> createRoute(const RouteSettings &settings) const;

    static std::unique_ptr<Route> errorRoute();

private:
    const PageFactoryRegistry &m_pages;
    QHash<QString, const RouteRow *> m_rows;
};

} // namespace tavrimo
