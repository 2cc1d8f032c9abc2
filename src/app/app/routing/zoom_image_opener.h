#pragma once

#include "components/rich_text/open_image.h"

#include <functional>
#include <memory>

namespace tavrimo {

class Navigator;
class Route;
struct RouteSettings;

// Pushes the root's zoom image page for the address on the navigator, the route made by `routes`.
// Every place that shows a question picture opens it through this one.
OpenImage zoomImageOpener(Navigator &navigator,
                          std::function<std::unique_ptr<Route>(const RouteSettings &settings)> routes);

} // namespace tavrimo
