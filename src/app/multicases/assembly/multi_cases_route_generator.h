#pragma once

#include "app/routing/feature_route_generator.h"

namespace tavrimo {

class PageFactoryRegistry;

// The case routes with their kinds; the pages come from the registry. A wrong argument throws, as any
// failed route build does; a name that is not a case route gives no route.
class MultiCasesRouteGenerator final : public FeatureRouteGenerator {
public:
    explicit MultiCasesRouteGenerator(const PageFactoryRegistry &pages) : m_pages(pages) {}
    std::unique_ptr<Route> generateRoute(const RouteSettings &settings) override;

private:
    const PageFactoryRegistry &m_pages;
};

} // namespace tavrimo
