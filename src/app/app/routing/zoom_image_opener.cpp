/*
 * Makes the callback that wraps an image address in route arguments and pushes the resulting
 * route.
 */
#include "app/routing/zoom_image_opener.h"

#include "app/routing/app_routes.h"
#include "components/navigation/navigator.h"

#include <QUrl>
#include <QVariantMap>

namespace tavrimo {

OpenImage zoomImageOpener(Navigator &navigator,
                          std::function<std::unique_ptr<Route>(const RouteSettings &settings)> routes)
{
    // The navigator is held by reference and must outlive the callback; the route factory is moved
    // in.
    return [&navigator, routes = std::move(routes)](const QString &address) {
        const QVariantMap arguments{{QStringLiteral("imageProvider"), QUrl(address)},
                                    {QStringLiteral("heroTag"), address}};
        navigator.push(routes(RouteSettings{app_routes::zoomImage, arguments}));
    };
}

} // namespace tavrimo
