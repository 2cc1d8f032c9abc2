#pragma once

#include "app/routing/feature_route_generator.h"

namespace tavrimo {

// "/registration", "/login" and "/editProfile" until the account screens exist: a page that says
// the account is not available yet.
class AccountPlaceholderRoutes final : public FeatureRouteGenerator {
public:
    std::unique_ptr<Route> generateRoute(const RouteSettings &settings) override;
};

} // namespace tavrimo
