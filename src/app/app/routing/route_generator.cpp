/*
 * Builds a route from two sources: a table row says how the route behaves, and the page registry
 * supplies its content. A name without a row or without a page gives the error page, while an
 * exception, such as a refused argument, leads to the start route. The registry is asked on each
 * request, so pages can be registered after the generator is built.
 */
#include "app/routing/route_generator.h"

#include "app/routing/page_factory_registry.h"

#include <stdexcept>

namespace tavrimo {

namespace {

QVariant handedArgument(const RouteRow &row, const QVariant &given)
{
    // A row without an `accepts` check takes any argument.
    if (row.argument.accepts && !row.argument.accepts(given))
        throw std::invalid_argument("Wrong argument for the route " + row.name.toString().toStdString());
    switch (row.argument.handed) {
    case RouteArgument::Handed::nothing:
        return {};
    case RouteArgument::Handed::textOrNothing:
        return route_arguments::isText(given) ? given : QVariant();
    case RouteArgument::Handed::asGiven:
        return given;
    }
    return given;
}

} // namespace

RouteGenerator::RouteGenerator(const PageFactoryRegistry &pages, const std::vector<RouteTable> &tables) : m_pages(pages)
{
    for (const RouteTable &table : tables) {
        for (const RouteRow &row : table) {
            const QString name = row.name;
            if (m_rows.contains(name))
                throw std::logic_error("Two route tables name " + name.toStdString());
            // The pointer leads into the caller's tables, which must therefore stay alive and
            // unchanged as long as the generator.
            m_rows.insert(name, &row);
        }
    }
}

std::unique_ptr<Route> RouteGenerator::generateRoute(const RouteSettings &settings) const
{
    try {
        return createRoute(settings);
    } catch (...) {
        // The start route runs the start-up navigation again.
        return createRoute({startRoute, {}});
    }
}

std::unique_ptr<Route> RouteGenerator::createRoute(const RouteSettings &settings) const
{
    const RouteRow *row = m_rows.value(settings.name);
    // A page that does not exist yet counts as a name nobody knows.
    const PageFactoryRegistry::NamedPageFactory *factory = row ? m_pages.find(settings.name) : nullptr;
    if (!factory)
        return errorRoute();
    // The argument is checked now, not when the page is built, so a refusal is still caught by
    // generateRoute. The builder is copied because the registry's pointer may not stay valid.
    PageBuilder builder = [factory = *factory, argument = handedArgument(*row, settings.arguments)](Route &route) {
        return factory(argument, route);
    };
    std::optional<RouteSettings> kept;
    if (row->named == RouteName::kept)
        kept = RouteSettings{settings.name, {}};
    return std::make_unique<Route>(row->kind, std::move(kept), std::move(builder),
                                   row->barrier == RouteBarrier::dismissible);
}

std::unique_ptr<Route> RouteGenerator::errorRoute()
{
    return std::make_unique<Route>(Route::Kind::Push, std::nullopt, [](Route &) {
        return Page{QUrl(QStringLiteral("qrc:/Tavrimo/Kit/navigation/ErrorPage.qml")), {}};
    });
}

} // namespace tavrimo
