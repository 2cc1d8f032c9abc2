#pragma once

#include "app/platform/instance_lock.h"
#include "components/navigation/route.h"
#include "support/fake_crash_reporter.h"
#include "support/in_memory_secure_storage.h"

#include <QQuickWindow>
#include <QString>
#include <QStringList>
#include <chrono>
#include <functional>
#include <memory>

class QQuickItem;

namespace engine {
class EngineViewController;
}

namespace tavrimo {
class AppServices;
class AppStartup;
class DefaultAppPlatform;
class KeyValueBox;
class MyApp;
class Navigator;
} // namespace tavrimo

namespace e2e {

using namespace std::chrono_literals;

// Waits are generous: the run shares the machine with the whole suite. Under the address sanitizer every
// allocation is unwound in full, and the slowest roads take minutes on a loaded machine: the page-by-page check
// of a large damaged database, the largest course's install.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr std::chrono::milliseconds kPatience = 600s;
#else
inline constexpr std::chrono::milliseconds kPatience = 90s;
#endif

// Runs the event loop until `done` holds; throws naming `what` when it does not in time.
void waitUntil(const std::function<bool()> &done, const QString &what, std::chrono::milliseconds limit = kPatience);

// The real application over one data folder, started the way the program starts it: the folder's
// lock, the key-value store, the trusted authorities, the composition root and the root view, in
// an offscreen window. Users' steps drive the pages' state holders; the pages themselves are
// built by the router into the window, so a page that fails to load fails the step.
class AppSession {
public:
    struct Options {
        QString dataFolder;
        // "127.0.0.1:<port>" of the fake server, for content and API alike.
        QString serverHost;
        // The fake server's certificate authority (PEM).
        QString caFile;
        // What the device's keychain holds at start (a login kept from an earlier run).
        QHash<QString, QString> keychain;
        // Whether the one-time hints show, as for a new user; off, the walks do not stop at them.
        bool hintsShown = false;
        // The platform's keychain through the host's plugin, as the program has it, instead of the one in
        // memory (`keychain` is then not used and keychain() not offered).
        bool systemKeychain = false;
    };

    explicit AppSession(Options options);
    ~AppSession();
    AppSession(const AppSession &) = delete;
    AppSession &operator=(const AppSession &) = delete;

    // Claims the folder and runs start-up to the root view; throws when either fails.
    void start();
    // What the program does as it quits, before the session is destroyed.
    void quit();

    tavrimo::AppServices &services() const;
    // Whether start-up has made the application yet: app() and navigator() need it. It comes with the root view,
    // before any page of it is shown.
    bool hasApp() const;
    tavrimo::MyApp &app() const;
    tavrimo::Navigator &navigator() const;
    // The key-value store's box `name`, the very one the application reads and writes: the store opens each
    // box once.
    tavrimo::KeyValueBox &box(const QString &name) const;
    tavrimo::FakeCrashReporter &crashReporter() { return m_crashReporter; }
    // The device's keychain, answering the secure-storage channel as the host's plugin would.
    testing_support::InMemorySecureStorage &keychain();
    // The warnings and errors of the application's QML (a binding that failed, a page that read a
    // holder already gone) since the session was made.
    const QStringList &qmlWarnings() const { return m_qmlWarnings; }

    // Waits until the top route shows the QML file `view` (its base name) and its page is loaded;
    // returns that route. A page that failed to load throws at once.
    tavrimo::Route &waitForPage(const QString &view);
    // The state holder the top route's page was given.
    template <typename Holder>
    Holder &holderOn(tavrimo::Route &route)
    {
        auto *holder = route.findChild<Holder *>(QString(), Qt::FindDirectChildrenOnly);
        if (!holder)
            throw std::runtime_error("The page has no holder of the expected type");
        return *holder;
    }
    // Resizes the window as a user does; the layout follows on the next frames.
    void resize(QSize size);
    // The user leaves for another program and comes back: the application turns inactive and active
    // again, as the platform reports it (an offscreen window cannot lose the focus itself).
    void returnToWindow();
    // Keeps a picture of the window named `name` when TAVRIMO_SCREENSHOT_DIR is set.
    void shoot(const QString &name);

    // The loaded page item of a route on the stack, or null while it loads.
    QQuickItem *pageItem(const tavrimo::Route &route) const;
    // What the route is drawn in: its page with the barrier, the frame and the blockers around it.
    QQuickItem *routeView(const tavrimo::Route &route) const;
    // The shown item on the top route that goes by `key` (testing_support::goesBy): its object name,
    // text, title, label or accessible name; not one beside the window (a pager's next page). Waits for
    // it and throws when it never shows.
    QQuickItem &waitForShown(const QString &key);
    // Clicks at the centre of that item with the mouse, as a person does (testing_support::clickCentre);
    // throws when it cannot.
    void click(const QString &key);
    void click(QQuickItem &item);
    QQuickWindow &window() { return m_window; }
    // Whether the window still shows the plain launch view over everything.
    bool isShowingLaunchView() const;
    // What the launch view says while it is up (a long check of the data); else empty.
    QString launchMessage() const;
    // The start-up error's message while the window shows it instead of the application, else empty.
    QString startupErrorMessage() const;
    // Waits until a holder of this type exists under the route or its page: one the page made for
    // what it shows (a tab, a page of a tab) rather than the route's own; returns it.
    template <typename Holder>
    Holder &waitForHolderInPage(tavrimo::Route &route, const QString &what)
    {
        Holder *found = nullptr;
        waitUntil(
            [&] {
                QQuickItem *page = pageItem(route);
                found = page ? qobject_cast<Holder *>(findInTree(
                            {&route, page}, [](QObject *object) { return qobject_cast<Holder *>(object) != nullptr; }))
                             : nullptr;
                return found != nullptr;
            },
            what);
        return *found;
    }

private:
    // The first object under `roots` for which `matches` holds, through both the object tree and
    // the item tree: views made by loaders and components are not always children of their item.
    static QObject *findInTree(const QList<QObject *> &roots, const std::function<bool(QObject *)> &matches);
    static void recordMessage(QtMsgType type, const QMessageLogContext &context, const QString &message);

    Options m_options;
    QStringList m_qmlWarnings;
    QtMessageHandler m_previousHandler = nullptr;
    tavrimo::FakeCrashReporter m_crashReporter;
    QQuickWindow m_window;
    std::unique_ptr<engine::EngineViewController> m_engine;
    std::unique_ptr<testing_support::InMemorySecureStorage> m_keychain;
    std::unique_ptr<tavrimo::InstanceLock> m_lock;
    // Owned by the start-up.
    tavrimo::DefaultAppPlatform *m_platform = nullptr;
    std::unique_ptr<tavrimo::AppStartup> m_startup;
};

} // namespace e2e
