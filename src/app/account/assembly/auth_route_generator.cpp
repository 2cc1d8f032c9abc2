/*
 * Turns a route name and its argument into a Route whose builder calls the matching AuthAssembly
 * method. Arguments are checked and copied out while the route is being generated, so a wrong pair
 * or recovery e-mail throws before any Route exists. The page itself is made only when the builder
 * runs. An unknown name is not an error and yields a null pointer.
 */
#include "account/assembly/auth_route_generator.h"

#include "account/assembly/account_routes.h"
#include "account/assembly/auth_assembly.h"

#include <stdexcept>

namespace tavrimo {

namespace account_routes {

// Compares exact types instead of converting: {email: "a", password: 7} gives nullopt, although 7
// could be turned into text. An absent key gives an invalid QVariant and fails the same test,
// while an empty QString passes.
std::optional<std::pair<QString, QString>> textPair(const QVariant &argument, const QString &first,
                                                    const QString &second)
{
    const QVariantMap map = argument.toMap();
    const QVariant a = map.value(first);
    const QVariant b = map.value(second);
    if (a.metaType() != QMetaType::fromType<QString>() || b.metaType() != QMetaType::fromType<QString>())
        return std::nullopt;
    return std::pair{a.toString(), b.toString()};
}

} // namespace account_routes

namespace {

// Turns the missing result of textPair into an exception, so callers can unpack the pair without a
// check. The message names the route but not the argument, which may hold a password.
std::pair<QString, QString> requirePair(const RouteSettings &settings, const QString &first, const QString &second)
{
    if (auto pair = account_routes::textPair(settings.arguments, first, second))
        return *pair;
    throw std::invalid_argument("Wrong argument for the route " + settings.name.toStdString());
}

} // namespace

std::unique_ptr<Route> AuthRouteGenerator::generateRoute(const RouteSettings &settings)
{
    using namespace account_routes;
    // The route keeps its name only: the argument went to its builder and leaves with the route.
    const auto page = [&](PageBuilder builder) {
        return std::make_unique<Route>(Route::Kind::Push, RouteSettings{settings.name, {}}, std::move(builder));
    };
    const auto dialog = [&](PageBuilder builder) {
        return std::make_unique<Route>(Route::Kind::Dialog, RouteSettings{settings.name, {}}, std::move(builder));
    };
    const QString email = QStringLiteral("email");
    // Builders capture this reference and so refer to the AuthAssembly itself, not to a local or
    // to the generator. They may outlive both, but not the assembly.
    AuthAssembly &assembly = m_assembly;

    if (settings.name == login) {
        // No argument, or the e-mail of an account just created.
        const QString registered = settings.arguments.toString();
        return page([&assembly, registered](Route &route) { return assembly.createLoginPage(registered, route); });
    }
    if (settings.name == registration)
        return page([&assembly](Route &route) { return assembly.createRegistrationPage(route); });
    if (settings.name == verifyEmail) {
        const auto [address, password] = requirePair(settings, email, QStringLiteral("password"));
        return page([&assembly, address, password](Route &route) {
            return assembly.createVerifyEmailPage(address, password, route);
        });
    }
    if (settings.name == restorePasswordCode) {
        // toString alone would accept a missing argument as an empty address, so the type is
        // tested first. The login route above allows exactly that case.
        if (settings.arguments.metaType() != QMetaType::fromType<QString>())
            throw std::invalid_argument("Wrong argument for the route " + settings.name.toStdString());
        return page([&assembly, address = settings.arguments.toString()](Route &route) {
            return assembly.createRestorePasswordConfirmEmailPage(address, route);
        });
    }
    if (settings.name == restorePasswordNewPassword) {
        const auto [address, token] = requirePair(settings, email, QStringLiteral("token"));
        return page([&assembly, address, token](Route &route) {
            // The order changes here: the map yields the address first, while this method takes
            // the token first.
            return assembly.createForgotPasswordUpdatePassPage(token, address, route);
        });
    }
    if (settings.name == maximumDevicesDialog) {
        // The count is read now and stored as an int; an argument that cannot be converted becomes
        // 0 instead of throwing.
        return dialog([&assembly, count = settings.arguments.toInt()](Route &) {
            return assembly.createMaximumDevicesDialog(count);
        });
    }
    if (settings.name == dropLoggedDevices) {
        const auto [address, password] = requirePair(settings, email, QStringLiteral("password"));
        return page([&assembly, address, password](Route &route) {
            return assembly.createDropLoggedDevicesPage(address, password, route);
        });
    }
    if (settings.name == editProfile)
        return page([&assembly](Route &route) { return assembly.createEditProfilePage(route); });
    if (settings.name == confirmRemovalDialog)
        return dialog([&assembly](Route &) { return assembly.createConfirmRemovalDialog(); });
    // Callers must test for null before using the route.
    return nullptr;
}

} // namespace tavrimo
