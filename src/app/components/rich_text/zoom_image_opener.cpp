/*
 * Wraps navigation in a callback that takes only an address and pushes a zoom route for it.
 */
#include "components/rich_text/zoom_image_opener.h"

#include "components/navigation/navigator.h"

#include <QUrl>
#include <QVariantMap>

namespace tavrimo {

OpenImage zoomImageOpener(Navigator &navigator,
                          std::function<std::unique_ptr<Route>(const RouteSettings &settings)> routes)
{
    // The navigator is held by reference, so it must outlive the callback.
    return [&navigator, routes = std::move(routes)](const QString &address) {
        const QVariantMap arguments{{QStringLiteral("imageProvider"), QUrl(address)},
                                    {QStringLiteral("heroTag"), address}};
        navigator.push(routes(RouteSettings{QStringLiteral("/zoom_image"), arguments}));
    };
}

} // namespace tavrimo
