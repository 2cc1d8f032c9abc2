#pragma once

#include "app/routing/app_routing_back_stack.h"
#include "app/routing/app_screen_tracking_observer.h"
#include "app/routing/loading_overlay_controller.h"
#include "components/navigation/navigator.h"

#include <QCoroTask>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace tavrimo {

class Course;
class CrashReporter;
class PageFactoryRegistry;
class RouteGenerator;
class Section;

// The one way the application navigates: named routes with arguments, results coming back from
// the popped route.
class AppRouter : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the composition root")
    Q_PROPERTY(tavrimo::Navigator *navigator READ navigator CONSTANT)
    Q_PROPERTY(tavrimo::LoadingOverlayController *loadingOverlayController READ loadingOverlayController CONSTANT)
public:
    AppRouter(const RouteGenerator &routes, const PageFactoryRegistry &pages, CrashReporter &crashReporter,
              engine::Lifecycle &lifecycle, AppScreenTrackingObserver::Clock clock = &std::chrono::steady_clock::now,
              QObject *parent = nullptr);

    Navigator *navigator() { return &m_navigator; }
    LoadingOverlayController *loadingOverlayController() { return &m_loadingOverlay; }
    const AppRoutingBackStack &backStack() const { return m_backStack; }

    // Opens the start route "/"; called once, when the root view is built.
    void openInitialRoute();

    // Each completes with the result the route is popped with, or none when it leaves otherwise.
    QCoro::Task<QVariant> push(QString name, QVariant arguments = {});
    QCoro::Task<QVariant> replaceCurrent(QString name, QVariant arguments = {});
    // The new route becomes the only one.
    QCoro::Task<QVariant> replaceRoot(QString name, QVariant arguments = {});

    Q_INVOKABLE void back(const QVariant &result = {});
    // Pops the last route of that name (and everything above it) with the result; false when
    // no such route is open.
    bool popNamed(const QString &name, const QVariant &result = {});
    // Pops everything above the last route of that name; false when no such route is open.
    bool popUntilNamed(const QString &name);
    void popToRoot();

    // Build their page one event-loop step later and push it without a name.
    void openCourseLoadingPage(const Course &course);
    void openSectionPage(const Section &section, bool isOddSection);

private:
    void pushUnnamedLater(Route::Kind kind, PageBuilder builder);

    const RouteGenerator &m_routes;
    const PageFactoryRegistry &m_pages;
    Navigator m_navigator;
    AppRoutingBackStack m_backStack;
    AppScreenTrackingObserver m_screenTracking;
    LoadingOverlayController m_loadingOverlay{m_navigator};
};

} // namespace tavrimo
