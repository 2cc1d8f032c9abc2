#pragma once

#include "components/navigation/route.h"

#include <memory>

namespace tavrimo {

// A feature's own route table: a route for the names it knows, none for any other name.
class FeatureRouteGenerator {
public:
    virtual ~FeatureRouteGenerator() = default;
    virtual std::unique_ptr<Route> generateRoute(const RouteSettings &settings) = 0;
};

// The features with their own route tables, in the order names are offered to them.
enum class FeatureRoutes { auth, tooltips, multiCases, streak, examStatistics, practice };

} // namespace tavrimo
