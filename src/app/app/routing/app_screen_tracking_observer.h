#pragma once

#include "components/navigation/navigator_observer.h"
#include "engine/lifecycle.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <chrono>
#include <functional>
#include <map>
#include <optional>

namespace tavrimo {

class CrashReporter;
class Route;

// Measures how long each named page is in front while the application is resumed, and leaves
// "screen_opened" and "screen_closed" breadcrumbs. Dialogs and sheets are not timed and do not
// pause the page below them.
class AppScreenTrackingObserver : public QObject, public NavigatorObserver {
    Q_OBJECT
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    AppScreenTrackingObserver(CrashReporter &crashReporter, engine::Lifecycle &lifecycle,
                              Clock clock = &std::chrono::steady_clock::now, QObject *parent = nullptr);

    void didPush(Route &route, Route *previous) override;
    void didPop(Route &route, Route *previous) override;
    void didRemove(Route &route, Route *previous) override;
    void didReplace(Route &newRoute, Route &oldRoute) override;

private:
    struct ScreenTiming {
        QString screen;
        std::chrono::steady_clock::duration accumulated{};
        std::optional<std::chrono::steady_clock::time_point> resumedAt;
    };

    enum class Breadcrumb { none, send };

    void onLifecycleChanged(engine::Lifecycle::State state);
    void makeCurrent(Route *route);
    void resume(Route *route, Breadcrumb breadcrumb);
    void pause(Route *route);
    void close(Route &route, const QString &reason);
    void send(const QString &message, const QVariantMap &data);

    CrashReporter &m_crashReporter;
    Clock m_clock;
    std::map<const Route *, ScreenTiming> m_timings;
    QPointer<Route> m_current;
};

} // namespace tavrimo
