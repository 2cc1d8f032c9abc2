/*
 * Hosts the application inside a test process. The constructor builds the engine and its plugins
 * around the window, start() claims the data folder, points the configuration at the fake server
 * and runs start-up, and the destructor takes start-up down before the engine it runs on. Once
 * started, lookups go from the navigator's top route to its view in the item tree, then to the
 * loaded page or a shown item; the waits repeat them while the event loop runs. One session may
 * live at a time, since the message handler reaches it through a file-wide pointer.
 */
#include "app_session.h"

#include "app/platform/default_app_platform.h"
#include "app/platform/static_config.h"
#include "app/routing/app_router.h"
#include "app/services/app_services.h"
#include "app/startup/app_startup.h"
#include "app/startup/my_app.h"
#include "common/async/unawaited_failure.h"
#include "components/navigation/navigator.h"
#include "data/kv/key_value_box.h"
#include "engine/engine_view_controller.h"
#include "plugins/package_info_plugin.h"
#include "plugins/secure_storage_plugin.h"
#include "support/await.h"
#include "support/screenshot.h"
#include "support/view_probes.h"

#include <QFileInfo>
#include <QPointer>
#include <QQuickItem>
#include <QSet>
#include <QTest>
#include <QUrl>
#include <stdexcept>

namespace e2e {

namespace {

// The view the route is drawn in.
QQuickItem *routeViewUnder(QQuickItem *item, const tavrimo::Route &route)
{
    // Compares the route object itself, so two routes with the same page are told apart. An item
    // without the property yields null and does not match.
    if (item->property("route").value<QObject *>() == &route)
        return item;
    for (QQuickItem *child : item->childItems()) {
        if (QQuickItem *view = routeViewUnder(child, route))
            return view;
    }
    return nullptr;
}

// The Loader inside the route's view, which loads the route's page.
QObject *pageLoader(QQuickItem *item, const tavrimo::Route &route)
{
    if (QQuickItem *view = routeViewUnder(item, route)) {
        for (QQuickItem *child : view->childItems()) {
            // The Loader is recognised by having both properties. Only direct children are tried,
            // so a Loader deeper inside the page is not mistaken for the route's own.
            if (child->property("status").isValid() && child->property("item").isValid())
                return child;
        }
    }
    return nullptr;
}

constexpr int kLoaderError = 3; // Loader.Error

// What a person or a test can find on a route: the names and texts of its shown items, for a failure's message.
QString shownTexts(QQuickItem *item)
{
    // An item's visibility includes its ancestors', so a hidden item ends its whole branch. Null
    // is accepted for a route that has no view yet.
    if (!item || !item->isVisible())
        return {};
    QStringList found;
    if (!item->objectName().isEmpty())
        found.append(u'#' + item->objectName());
    for (const char *property : {"text", "title", "label", "accessibleName"}) {
        const QVariant value = item->property(property);
        // The type check skips properties of these names that hold something other than a string.
        if (value.metaType() == QMetaType::fromType<QString>() && !value.toString().isEmpty())
            found.append(value.toString().left(60));
    }
    for (QQuickItem *child : item->childItems()) {
        const QString inside = shownTexts(child);
        if (!inside.isEmpty())
            found.append(inside);
    }
    // An item named "login" with the text "Войти" gives "#login | Войти", followed by what its
    // children show.
    return found.join(QStringLiteral(" | "));
}

// Qt's message handler is a plain function without user data, so it finds the session here.
AppSession *current = nullptr;

} // namespace

void waitUntil(const std::function<bool()> &done, const QString &what, std::chrono::milliseconds limit)
{
    // Events are processed between the checks, so `done` can run many times. The limit is passed
    // in milliseconds: 90 s becomes 90000.
    if (!QTest::qWaitFor(done, int(limit.count())))
        throw std::runtime_error("Timed out waiting for " + what.toStdString());
}

void AppSession::recordMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // A warning counts as QML's if either its source file or its text starts with a qrc address.
    // The file may be null, which makes an empty array.
    const bool fromQml = QByteArray(context.file).startsWith("qrc:") || message.startsWith(u"qrc:");
    if (current && type != QtDebugMsg && type != QtInfoMsg && fromQml)
        current->m_qmlWarnings.append(message);
    // Each message is passed on, recorded or not, so the usual log output stays complete.
    if (current && current->m_previousHandler)
        current->m_previousHandler(type, context, message);
}

AppSession::AppSession(Options options) : m_options(std::move(options))
{
    // Set before the handler is installed and the engine is made, so that warnings from the
    // engine's creation are recorded too.
    current = this;
    m_previousHandler = qInstallMessageHandler(&AppSession::recordMessage);
    m_window.resize(1440, 900);
    m_engine = std::make_unique<engine::EngineViewController>(m_window);
    if (m_options.systemKeychain) {
        registerPlugin<SecureStoragePlugin>(m_engine->pluginRegistry(), "SecureStoragePlugin");
    } else {
        m_keychain = std::make_unique<testing_support::InMemorySecureStorage>(m_engine->messenger());
        m_keychain->entries = m_options.keychain;
    }
    // Every API request names the application's version, which the host's plugin tells from the one
    // the program sets at start.
    QCoreApplication::setApplicationVersion(QStringLiteral("1.0.0+1"));
    registerPlugin<PackageInfoPlugin>(m_engine->pluginRegistry(), "PackageInfoPlugin");
}

AppSession::~AppSession()
{
    // Start-up goes first, as it refers to the engine and owns the platform, which was given the
    // engine's messenger. The failure sink captures this session and is cleared next, still
    // catching what start-up's end reports. The keychain also goes before the engine whose
    // messenger it was made with. The lock is a member destroyed after this body, so it outlives
    // start-up.
    m_startup.reset();
    tavrimo::setUnawaitedFailureSink({});
    m_keychain.reset();
    m_engine.reset();
    // Put back only after the engine is gone, so warnings during the teardown are still recorded.
    qInstallMessageHandler(m_previousHandler);
    current = nullptr;
}

testing_support::InMemorySecureStorage &AppSession::keychain()
{
    if (!m_keychain)
        throw std::logic_error("The session uses the system's keychain");
    return *m_keychain;
}

void AppSession::quit()
{
    if (m_startup)
        m_startup->endSessionBeforeQuit();
}

void AppSession::start()
{
    // Claimed before start-up is created, and kept as a member for the rest of the session. Any
    // answer but Owned ends the start.
    m_lock = std::make_unique<tavrimo::InstanceLock>(m_options.dataFolder);
    if (m_lock->tryClaim() != tavrimo::InstanceLock::Claim::Owned)
        throw std::runtime_error("The data folder cannot be claimed: " + m_lock->failure().toStdString());
    tavrimo::StaticConfig config = tavrimo::StaticConfig::fromBuild();
    config.contentHost = m_options.serverHost;
    config.apiHost = m_options.serverHost;
    config.articlesHost = m_options.serverHost;
    config.crashEndpoint.clear();
    config.extraCaFile = m_options.caFile;
    // The internet check asks the fake server: the machine running the tests may have no internet.
    const QUrl server(QStringLiteral("https://") + m_options.serverHost);
    config.networkProbes = {{server.host(), quint16(server.port())}};
    // As the program does: failures nobody awaits are crash events too.
    tavrimo::setUnawaitedFailureSink([this](const std::exception &error, const QVariantMap &context) {
        m_crashReporter.captureException(error, context);
    });
    auto platform = std::make_unique<tavrimo::DefaultAppPlatform>(
        m_engine->messenger(), m_options.dataFolder, [this](const std::exception &problem, const QVariantMap &context) {
            m_crashReporter.captureException(problem, context);
        });
    // Taken before the move below empties the unique_ptr; box() opens its boxes through it.
    m_platform = platform.get();
    m_startup =
        std::make_unique<tavrimo::AppStartup>(*m_engine, std::move(config), std::move(platform), m_crashReporter);
    // In the order of the program's own start.
    auto running = m_startup->run();
    // The await comes after both calls, so the window is already up while the rest of start-up
    // runs.
    m_engine->showLaunchView();
    m_window.show();
    testing_support::await(std::move(running));
    // Start-up can finish without throwing and still have failed. The missing application object
    // tells, and the root item then carries the error's details.
    if (!m_startup->findChild<tavrimo::MyApp *>()) {
        const QString details = m_engine->rootItem() ? m_engine->rootItem()->property("details").toString() : QString();
        throw std::runtime_error("Start-up failed: " + details.toStdString());
    }
    // The box is reached through the application's services, so this has to follow start-up;
    // awaiting it has the write finished before the first step.
    if (!m_options.hintsShown)
        testing_support::await(services().tooltipsBox().put(QStringLiteral("AllTooltipsDisabled"), true));
}

tavrimo::AppServices &AppSession::services() const
{
    return *m_startup->services();
}

bool AppSession::hasApp() const
{
    // False before start() as well, so it can be polled at any time.
    return m_startup && m_startup->findChild<tavrimo::MyApp *>();
}

tavrimo::MyApp &AppSession::app() const
{
    return *m_startup->findChild<tavrimo::MyApp *>();
}

tavrimo::Navigator &AppSession::navigator() const
{
    return *app().appRouter().navigator();
}

tavrimo::KeyValueBox &AppSession::box(const QString &name) const
{
    if (!m_platform)
        throw std::logic_error("The session has not started");
    return *testing_support::await(m_platform->openBox(name));
}

void AppSession::returnToWindow()
{
    m_engine->lifecycle().setState(engine::Lifecycle::State::inactive);
    m_engine->lifecycle().setState(engine::Lifecycle::State::resumed);
}

void AppSession::resize(QSize size)
{
    m_window.resize(size);
    // The root item takes the new size on later events. Returning sooner would let a click aim at
    // the old layout.
    waitUntil([&] { return m_engine->rootItem() && m_engine->rootItem()->size() == QSizeF(size); },
              QStringLiteral("the resized window"));
}

bool AppSession::isShowingLaunchView() const
{
    return m_engine->isShowingLaunchView();
}

QString AppSession::launchMessage() const
{
    return m_engine->launchMessage();
}

QString AppSession::startupErrorMessage() const
{
    QQuickItem *root = m_engine->rootItem();
    // The "details" property tells the error view from any other root item, whose "message" is not
    // read.
    return root && root->property("details").isValid() ? root->property("message").toString() : QString();
}

void AppSession::shoot(const QString &name)
{
    testing_support::saveScreenshot(m_window.grabWindow(), name);
}

QQuickItem *AppSession::pageItem(const tavrimo::Route &route) const
{
    QObject *loader = m_engine->rootItem() ? pageLoader(m_engine->rootItem(), route) : nullptr;
    if (!loader)
        return nullptr;
    // Thrown from inside a wait's check, this ends the wait at once instead of letting it run out
    // its full limit.
    if (loader->property("status").toInt() == kLoaderError)
        throw std::runtime_error("The page " + route.view().toString().toStdString() + " failed to load");
    return loader->property("item").value<QQuickItem *>();
}

QQuickItem *AppSession::routeView(const tavrimo::Route &route) const
{
    return m_engine->rootItem() ? routeViewUnder(m_engine->rootItem(), route) : nullptr;
}

QQuickItem &AppSession::waitForShown(const QString &key)
{
    QQuickItem *found = nullptr;
    const auto look = [&] {
        // The top route is read anew on each check, since a page may open or close during the
        // wait.
        tavrimo::Route *top = navigator().top();
        found = top ? testing_support::shownItemWhere(routeView(*top),
                                                      [&](const QQuickItem *item) {
                                                          return testing_support::goesBy(item, key)
                                                              && testing_support::acrossInSight(item);
                                                      })
                    : nullptr;
        return found != nullptr;
    };
    if (!QTest::qWaitFor(look, int(kPatience.count()))) {
        tavrimo::Route *top = navigator().top();
        throw std::runtime_error("No \"" + key.toStdString() + "\" on " + (top ? top->name().toStdString() : "no route")
                                 + "; it shows: " + shownTexts(top ? routeView(*top) : nullptr).toStdString());
    }
    // The reference holds only while the item lives; a caller that runs the event loop before
    // using it needs a guard, as click() has.
    return *found;
}

void AppSession::click(const QString &key)
{
    // What goes by the key may leave, or move out of sight, while the window settles (a pager's page scrolled
    // away): it is looked for again once the window is still.
    for (int look = 0; look < 3; ++look) {
        // Settling runs the event loop, which may delete the item; the QPointer then turns null
        // and the next look can find its replacement. An item that survived is checked again for
        // being in sight.
        const QPointer<QQuickItem> item(&waitForShown(key));
        if (!testing_support::settle(m_window))
            throw std::runtime_error("The window never stands still");
        if (item && testing_support::acrossInSight(item)) {
            click(*item);
            return;
        }
    }
    throw std::runtime_error("\"" + key.toStdString() + "\" keeps going out of sight before it can be clicked");
}

void AppSession::click(QQuickItem &item)
{
    // The result is turned into an exception because a gtest assertion would leave only the
    // current function and let the caller's walk go on.
    const ::testing::AssertionResult clicked = testing_support::clickCentre(m_window, &item);
    if (!clicked)
        throw std::runtime_error(std::string("Cannot click: ") + clicked.message());
}

QObject *AppSession::findInTree(const QList<QObject *> &roots, const std::function<bool(QObject *)> &matches)
{
    QList<QObject *> pending = roots;
    // An item is often reachable as both an object child and an item child. The set keeps it from
    // being searched twice and stops any cycle.
    QSet<QObject *> seen;
    while (!pending.isEmpty()) {
        // Taken from the front and added at the back, so the search is breadth-first and the match
        // nearest the roots wins.
        QObject *object = pending.takeFirst();
        if (seen.contains(object))
            continue;
        seen.insert(object);
        if (matches(object))
            return object;
        pending.append(object->children());
        if (auto *item = qobject_cast<QQuickItem *>(object)) {
            for (QQuickItem *child : item->childItems())
                pending.append(child);
        }
    }
    return nullptr;
}

tavrimo::Route &AppSession::waitForPage(const QString &view)
{
    tavrimo::Route *found = nullptr;
    const bool shown = QTest::qWaitFor(
        [&] {
            tavrimo::Route *top = navigator().top();
            // A view ending in "/LoginPage.qml" has the base name "LoginPage". The page item is
            // asked for only once the name matches, so a load failure on another top page does not
            // throw here. While the page is still loading it is null and the wait goes on.
            found = top && QFileInfo(top->view().path()).baseName() == view && pageItem(*top) ? top : nullptr;
            return found != nullptr;
        },
        int(kPatience.count()));
    if (!shown) {
        const tavrimo::Route *top = navigator().top();
        throw std::runtime_error("Timed out waiting for the page " + view.toStdString() + "; on top: "
                                 + (top ? top->name().toStdString() + " (" + top->view().toString().toStdString() + ")"
                                        : std::string("no route")));
    }
    return *found;
}

} // namespace e2e
