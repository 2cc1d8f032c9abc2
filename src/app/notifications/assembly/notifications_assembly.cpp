/*
 * Wires the notifications page and its dialogs into the app's page registry. Each route gets a
 * factory that runs when the page is wanted and returns the QML file with its initial properties.
 * For the main page the factory also creates the cubit and ties it to the app's state and to the
 * route's departure. The dialogs are registered by a free function that needs just the registry
 * and a router.
 */
#include "notifications/assembly/notifications_assembly.h"

#include "app/routing/app_router.h"
#include "app/routing/app_routes.h"
#include "app/routing/page_factory_registry.h"
#include "app/routing/shared_pages.h"
#include "notifications/assembly/notifications_routes.h"
#include "notifications/screens/notifications_cubit.h"
#include "notifications/screens/reminder_time.h"

#include <QGuiApplication>
#include <QTime>

namespace tavrimo {

namespace {

QUrl notificationsView(const char *file)
{
    // QLatin1StringView reads the name as Latin-1, so file names passed here should stay plain
    // ASCII.
    return QUrl(QStringLiteral("qrc:/Tavrimo/Notifications/screens/") + QLatin1StringView(file));
}

} // namespace

// The members are built from the parameter, not from m_dependencies, so their order of declaration
// does not matter here.
NotificationsAssembly::NotificationsAssembly(Dependencies dependencies)
    : m_dependencies(dependencies),
      m_repository(dependencies.api),
      m_permission(dependencies.pushNotifications, dependencies.pushTokens),
      m_router(dependencies.router, dependencies.sharedDialogs)
{
}

void NotificationsAssembly::registerRoutes(PageFactoryRegistry &pages)
{
    // The factory keeps `this`, so the assembly must outlive every use of the registered page.
    pages.registerPage(app_routes::notifications, [this](const QVariant &, Route &route) {
        // The route is the parent and deletes the cubit with itself. The cubit is also the context
        // of both connections below, so they end with it.
        auto *cubit = new NotificationsCubit({.router = m_router,
                                              .repository = m_repository,
                                              .network = m_dependencies.network,
                                              .permission = m_permission},
                                             &route);
        // Back from the system's notification settings.
        QObject::connect(qGuiApp, &QGuiApplication::applicationStateChanged, cubit,
                         [cubit](Qt::ApplicationState state) {
                             // The signal also reports the app going inactive. Becoming active
                             // counts whatever the user was doing elsewhere, so appResumed() must
                             // cope with a return that changed nothing.
                             if (state == Qt::ApplicationActive)
                                 cubit->appResumed();
                         });
        // The schedule goes to the server as the page leaves.
        QObject::connect(&route, &Route::poppingChanged, cubit, [&route, cubit] {
            // Tested because the signal tells of a change, not its direction. Closing here happens
            // while the route and cubit still exist.
            if (route.popping())
                cubit->close();
        });
        return Page{notificationsView("NotificationsPage.qml"),
                    {{QStringLiteral("cubit"), QVariant::fromValue<QObject *>(cubit)}}};
    });
    registerNotificationsDialogs(pages, m_dependencies.router);
}

void registerNotificationsDialogs(PageFactoryRegistry &pages, AppRouter &router)
{
    // The router is captured by reference and has to outlive the registration.
    pages.registerPage(notifications_routes::setReminderDialog, [&router](const QVariant &initialTime, Route &) {
        // Text that cannot be parsed falls back to the current time. Only hour and minute are
        // passed on, so 14:05:30 opens the dialog at 14 and 5.
        const QTime start = parseReminderTime(initialTime.toString()).value_or(QTime::currentTime());
        return Page{notificationsView("SetReminderDialog.qml"),
                    {{QStringLiteral("router"), QVariant::fromValue<QObject *>(&router)},
                     {QStringLiteral("startHour"), start.hour()},
                     {QStringLiteral("startMinute"), start.minute()}}};
    });
    registerRouterDialog(pages, notifications_routes::tooManyRemindersDialog,
                         notificationsView("TooManyRemindersDialog.qml"), router);
    registerRouterDialog(pages, notifications_routes::syncFailedDialog,
                         notificationsView("FailedSyncNotificationsDialog.qml"), router);
}

} // namespace tavrimo
