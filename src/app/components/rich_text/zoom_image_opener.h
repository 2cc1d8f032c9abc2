#pragma once

#include <QString>
#include <functional>
#include <memory>

namespace tavrimo {

class Navigator;
class Route;
struct RouteSettings;

// Shows a question image full screen; takes the image's address.
using OpenImage = std::function<void(const QString &address)>;

// Pushes "/zoom_image" for the address on the navigator, the route made by `routes`. Every place
// that shows a question picture opens it through this one.
OpenImage zoomImageOpener(Navigator &navigator,
                          std::function<std::unique_ptr<Route>(const RouteSettings &settings)> routes);

} // namespace tavrimo
