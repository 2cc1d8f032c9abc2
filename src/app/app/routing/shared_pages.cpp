/*
 * Registers shared pages with builders that pair a QML view with its properties when a page is
 * built, and makes the addresses of dialog views.
 */
#include "app/routing/shared_pages.h"

#include "app/routing/app_router.h"
#include "app/routing/app_routes.h"
#include "app/routing/page_factory_registry.h"

namespace tavrimo {

QUrl appDialogView(const char *file)
{
    return QUrl(QStringLiteral("qrc:/Tavrimo/Courses/screens/dialogs/") + QLatin1StringView(file));
}

void registerRouterDialog(PageFactoryRegistry &pages, const QString &name, const QUrl &view, AppRouter &router)
{
    // The builder copies the view but holds the router as a bare QObject pointer, so the router
    // must outlive the registration.
    pages.registerPage(name,
                       [routerProperty = QVariant::fromValue<QObject *>(&router), view](const QVariant &, Route &) {
                           return Page{view, {{QStringLiteral("router"), routerProperty}}};
                       });
}

void registerZoomImagePage(PageFactoryRegistry &pages)
{
    pages.registerPage(app_routes::zoomImage, [](const QVariant &arguments, Route &route) {
        // An argument that is no map, such as plain text, gives an empty map and two invalid
        // values below.
        const QVariantMap map = arguments.toMap();
        return Page{QUrl(QStringLiteral("qrc:/Tavrimo/Kit/rich_text/ZoomImagePage.qml")),
                    {{QStringLiteral("imageProvider"), map.value(QStringLiteral("imageProvider"))},
                     {QStringLiteral("heroTag"), map.value(QStringLiteral("heroTag"))},
                     {QStringLiteral("route"), QVariant::fromValue<QObject *>(&route)}}};
    });
}

} // namespace tavrimo
