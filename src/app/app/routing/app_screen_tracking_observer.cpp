/*
 * Keeps one timing for each named page and one current route, driven by the navigator's notices
 * and the application's lifecycle. A page's clock runs from resume() to pause(), possibly many
 * times, and close() reports the sum when the page leaves. Timings are keyed by the route's
 * address, so an entry has to go when its route does.
 */
#include "app/routing/app_screen_tracking_observer.h"

#include "components/navigation/route.h"
#include "crash_reporting/crash_reporter.h"

namespace tavrimo {

namespace {

const QString popReason = QStringLiteral("pop");

// Empty for no route, for a dialog and for an unnamed page; resume() takes that as nothing to
// time.
QString screenName(const Route *route)
{
    return route && route->isPageRoute() ? route->name() : QString();
}

} // namespace

AppScreenTrackingObserver::AppScreenTrackingObserver(CrashReporter &crashReporter, engine::Lifecycle &lifecycle,
                                                     Clock clock, QObject *parent)
    : QObject(parent),
      m_crashReporter(crashReporter),
      m_clock(std::move(clock))
{
    connect(&lifecycle, &engine::Lifecycle::stateChanged, this, &AppScreenTrackingObserver::onLifecycleChanged);
}

void AppScreenTrackingObserver::didPush(Route &route, Route *)
{
    if (!route.isPageRoute())
        return;
    pause(m_current);
    makeCurrent(&route);
}

void AppScreenTrackingObserver::didPop(Route &route, Route *previous)
{
    if (route.isPageRoute())
        close(route, popReason);
    // When a dialog closes over a page whose clock still runs, resume() returns early and sends no
    // second "screen_opened". A page uncovered by another page had been paused, so it does send
    // one again.
    makeCurrent(previous);
}

void AppScreenTrackingObserver::didRemove(Route &route, Route *previous)
{
    // Read before close(), which clears m_current when this route is the current one.
    const bool wasCurrent = m_current == &route;
    if (route.isPageRoute())
        close(route, QStringLiteral("remove"));
    if (wasCurrent)
        makeCurrent(previous);
}

void AppScreenTrackingObserver::didReplace(Route &newRoute, Route &oldRoute)
{
    if (oldRoute.isPageRoute())
        close(oldRoute, QStringLiteral("replace"));
    if (!newRoute.isPageRoute())
        return;
    pause(m_current);
    makeCurrent(&newRoute);
}

void AppScreenTrackingObserver::onLifecycleChanged(engine::Lifecycle::State state)
{
    // Coming back to the application continues the page's time but is not a new opening, so no
    // breadcrumb is sent.
    if (state == engine::Lifecycle::State::resumed)
        resume(m_current, Breadcrumb::none);
    else
        pause(m_current);
}

void AppScreenTrackingObserver::makeCurrent(Route *route)
{
    m_current = route;
    resume(route, Breadcrumb::send);
}

void AppScreenTrackingObserver::resume(Route *route, Breadcrumb breadcrumb)
{
    const QString screen = screenName(route);
    if (screen.isEmpty())
        return;
    // try_emplace keeps the time already gathered if the page has been in front before.
    ScreenTiming &timing = m_timings.try_emplace(route, ScreenTiming{screen}).first->second;
    if (timing.resumedAt)
        return;
    timing.resumedAt = m_clock();
    if (breadcrumb == Breadcrumb::send)
        send(QStringLiteral("screen_opened"), {{QStringLiteral("screen"), screen}});
}

void AppScreenTrackingObserver::pause(Route *route)
{
    const auto found = m_timings.find(route);
    if (found == m_timings.end() || !found->second.resumedAt)
        return;
    ScreenTiming &timing = found->second;
    // A page resumed at 10 s, paused at 13 s, resumed at 20 s and closed at 22 s gathers 3 s and 2
    // s, reported as a duration_ms of 5000.
    timing.accumulated += m_clock() - *timing.resumedAt;
    timing.resumedAt.reset();
}

void AppScreenTrackingObserver::close(Route &route, const QString &reason)
{
    // A route that has left is never resumed again: its address may be reused by a new route.
    if (m_current == &route)
        m_current = nullptr;
    // Adds the stretch still running before the sum is read below.
    pause(&route);
    const auto found = m_timings.find(&route);
    if (found == m_timings.end())
        return;
    const ScreenTiming timing = found->second;
    m_timings.erase(found);
    const qint64 durationMs = std::chrono::duration_cast<std::chrono::milliseconds>(timing.accumulated).count();
    send(QStringLiteral("screen_closed"),
         {{QStringLiteral("screen"), timing.screen},
          {QStringLiteral("duration_ms"), durationMs},
          {QStringLiteral("reason"), reason}});
}

void AppScreenTrackingObserver::send(const QString &message, const QVariantMap &data)
{
    // A failing reporter must never disturb navigation.
    try {
        const QString navigation = QStringLiteral("navigation");
        m_crashReporter.addBreadcrumb(message, navigation, data, navigation);
    } catch (...) {
    }
}

} // namespace tavrimo

#include "moc_app_screen_tracking_observer.cpp"
