#pragma once

#include "app/routing/feature_route_generator.h"

namespace tavrimo {

class AuthAssembly;

// The account routes: seven pages and two dialogs. Another name gives none; a map argument
// without both of its keys is refused.
class AuthRouteGenerator final : public FeatureRouteGenerator {
public:
    explicit AuthRouteGenerator(AuthAssembly &assembly) : m_assembly(assembly) {}

    std::unique_ptr<Route> generateRoute(const RouteSettings &settings) override;

private:
    AuthAssembly &m_assembly;
};

} // namespace tavrimo
