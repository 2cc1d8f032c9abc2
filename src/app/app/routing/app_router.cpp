/*
 * Turns route names into routes through the generator and hands them to the navigator, whose
 * future carries the result back to the awaiting caller. Two observers follow the navigator: the
 * back stack of names, which the named pops consult before they touch anything, and the screen
 * timing. Course loading and section pages go another way: their factories come from the page
 * registry, and the routes are pushed without a name from a zero timer.
 */
#include "app/routing/app_router.h"

#include "app/routing/page_factory_registry.h"
#include "app/routing/route_generator.h"
#include "common/logging/log_categories.h"
#include "components/navigation/route_result.h"
#include "domain/entities/course.h"
#include "domain/entities/section.h"

#include <QJSValue>
#include <QTimer>

#include <stdexcept>

namespace tavrimo {

AppRouter::AppRouter(const RouteGenerator &routes, const PageFactoryRegistry &pages, CrashReporter &crashReporter,
                     engine::Lifecycle &lifecycle, AppScreenTrackingObserver::Clock clock, QObject *parent)
    : QObject(parent),
      m_routes(routes),
      m_pages(pages),
      m_screenTracking(crashReporter, lifecycle, std::move(clock))
{
    m_navigator.addObserver(m_backStack);
    m_navigator.addObserver(m_screenTracking);
}

void AppRouter::openInitialRoute()
{
    m_navigator.push(m_routes.generateRoute({RouteGenerator::startRoute, {}}));
}

QCoro::Task<QVariant> AppRouter::push(QString name, QVariant arguments)
{
    // QCoro tasks start at once, so the route is pushed during the call itself and opens even when
    // the caller drops the task; only the wait for the result suspends.
    std::unique_ptr<Route> route = m_routes.generateRoute({name, arguments});
    QFuture<QVariant> result = m_navigator.push(std::move(route));
    QCoro::Task<QVariant> awaiting = awaitRouteResult(result);
    co_return co_await std::move(awaiting);
}

QCoro::Task<QVariant> AppRouter::replaceCurrent(QString name, QVariant arguments)
{
    std::unique_ptr<Route> route = m_routes.generateRoute({name, arguments});
    QFuture<QVariant> result = m_navigator.pushReplacement(std::move(route));
    QCoro::Task<QVariant> awaiting = awaitRouteResult(result);
    co_return co_await std::move(awaiting);
}

QCoro::Task<QVariant> AppRouter::replaceRoot(QString name, QVariant arguments)
{
    std::unique_ptr<Route> route = m_routes.generateRoute({name, arguments});
    QFuture<QVariant> result = m_navigator.pushAndRemoveAll(std::move(route));
    QCoro::Task<QVariant> awaiting = awaitRouteResult(result);
    co_return co_await std::move(awaiting);
}

void AppRouter::back(const QVariant &result)
{
    // An object or list written in QML arrives as a script value; the caller awaiting the route
    // reads plain maps and lists.
    if (result.metaType() == QMetaType::fromType<QJSValue>()) {
        m_navigator.pop(result.value<QJSValue>().toVariant());
        return;
    }
    m_navigator.pop(result);
}

bool AppRouter::popNamed(const QString &name, const QVariant &result)
{
    if (!popUntilNamed(name))
        return false;
    // The named route is on top now, so this pop gives it the result: with "/", "/home" and
    // "/courses" open, popNamed("/home") first pops "/courses", then "/home", and leaves "/".
    m_navigator.pop(result);
    return true;
}

bool AppRouter::popUntilNamed(const QString &name)
{
    // Without this check a missing name would give popUntil a condition that no route meets. An
    // empty name is refused too, so unnamed routes cannot be a target.
    if (!m_backStack.contains(name))
        return false;
    m_navigator.popUntil([&name](const Route &route) { return route.name() == name; });
    return true;
}

void AppRouter::popToRoot()
{
    m_navigator.popToFirst();
}

void AppRouter::openCourseLoadingPage(const Course &course)
{
    // Thrown here, the error reaches the caller; inside the timer it would only be logged.
    if (!m_pages.courseLoadingPage())
        throw std::logic_error("No course download page is registered");
    pushUnnamedLater(Route::Kind::CrossFade,
                     [factory = m_pages.courseLoadingPage(), course](Route &route) { return factory(course, route); });
}

void AppRouter::openSectionPage(const Section &section, bool isOddSection)
{
    if (!m_pages.sectionPage())
        throw std::logic_error("No section page is registered");
    // Factory and section are copied into the builder, because the caller's section may be gone
    // when the timer fires.
    pushUnnamedLater(Route::Kind::Push, [factory = m_pages.sectionPage(), section, isOddSection](Route &route) {
        return factory(section, isOddSection, route);
    });
}

void AppRouter::pushUnnamedLater(Route::Kind kind, PageBuilder builder)
{
    // With this as the context object, Qt drops the call if the router is destroyed first.
    QTimer::singleShot(0, this, [this, kind, builder = std::move(builder)] {
        // Nobody awaits this push; a page that cannot be built leaves the navigator as it was.
        try {
            m_navigator.push(std::make_unique<Route>(kind, std::nullopt, builder));
        } catch (const std::exception &error) {
            qCWarning(lcApp, "Could not open a page: %s", error.what());
        }
    });
}

} // namespace tavrimo

#include "moc_app_router.cpp"
