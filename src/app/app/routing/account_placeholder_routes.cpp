/*
 * Serves the three account routes with one shared placeholder page, pushed with the caller's
 * settings, and returns null for any other name; the match is exact, so "/login/" gets null.
 */
#include "app/routing/account_placeholder_routes.h"

#include <array>

namespace tavrimo {

std::unique_ptr<Route> AccountPlaceholderRoutes::generateRoute(const RouteSettings &settings)
{
    using namespace Qt::Literals::StringLiterals;
    const std::array names{"/registration"_L1, "/login"_L1, "/editProfile"_L1};
    if (std::find(names.begin(), names.end(), settings.name) == names.end())
        return nullptr;
    return std::make_unique<Route>(Route::Kind::Push, settings, [](Route &) {
        return Page{QUrl(QStringLiteral("qrc:/Tavrimo/app/routing/AccountPlaceholderPage.qml")), {}};
    });
}

} // namespace tavrimo
