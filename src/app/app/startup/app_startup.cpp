#include "app/startup/app_startup.h"

#include "account/data/auth_repository_impl.h"
#include "app/platform/app_platform.h"
#include "app/platform/trusted_certificates.h"
#include "app/services/app_services.h"
#include "app/startup/my_app.h"
#include "app/startup/qml_views.h"
#include "app/startup/session_end_on_quit.h"
#include "app/startup/splash_manager.h"
#include "common/async/abandoned_wait.h"
#include "common/async/run_detached.h"
#include "common/async/run_off_thread.h"
#include "common/logging/log_categories.h"
#include "crash_reporting/crash_reporter.h"
#include "data/db/sqlite/database_error.h"
#include "engine/engine_view_controller.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QPointer>
#include <utility>

namespace tavrimo {
namespace {

const QString kShippedCertificate = QStringLiteral(":/assets/certificates/letsencrypt_ca.pem");
// A database that has not opened by then is being checked, which may take a minute for a large file.
constexpr std::chrono::seconds kCheckNoticeDelay{1};
const QString kCheckingData = QStringLiteral("Проверяем данные приложения… Для большого файла данных это может "
                                             "занять около минуты.");

QByteArray readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("Cannot read " + path.toStdString());
    return file.readAll();
}

} // namespace

AppStartup::AppStartup(engine::EngineViewController &engine, StaticConfig config, std::unique_ptr<AppPlatform> platform,
                       CrashReporter &crashReporter)
    : m_engine(engine),
      m_config(std::move(config)),
      m_platform(std::move(platform)),
      m_crashReporter(crashReporter)
{
    connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, &AppStartup::endSessionBeforeQuit);
}

void AppStartup::endSessionBeforeQuit()
{
    // A quit during start-up may come before the login is read, and a login is kept in memory only by the
    // repository that read it: without one there is nothing to end, and making it now would read boxes that
    // are not open yet.
    if (!m_services || !m_services->hasAuthRepository())
        return;
    // The waiting loop ends only when the task returns: one that throws would hold the quit for ever.
    QCoro::waitFor(
        endSessionWithinQuitBudget(m_services->authRepository().endSessionKeptInMemory(), m_services->timerSource()));
}

AppStartup::~AppStartup()
{
    // What fails as the database closes under the application is no start-up failure: nothing is
    // shown or reported for it any more.
    m_failingStartup = true;
    // The application reads the services until it is gone; as a child it would outlive them.
    stopApplication();
}

void AppStartup::stopApplication()
{
    // A start-up that stops never installs the roots: the requests waiting for them end now.
    m_trustedRoots.close();
    if (m_services)
        m_services->closeDatabase();
    delete m_myApp;
    m_myApp = nullptr;
}

QCoro::Task<> AppStartup::run()
{
    Failure failure;
    try {
        co_await runSteps();
        co_return;
    } catch (const AbandonedWait &) {
        // Closed during start-up: nothing failed.
        co_return;
    } catch (const std::exception &error) {
        // Shown already, or a step that failed as this object goes (its database closing under it).
        if (std::exchange(m_failingStartup, true))
            co_return;
        qCWarning(lcApp, "Start-up failed: %s", error.what());
        m_crashReporter.captureException(error, {{QStringLiteral("stage"), QStringLiteral("start-up")}});
        failure = Failure::of(error);
    } catch (...) {
        if (std::exchange(m_failingStartup, true))
            co_return;
        m_crashReporter.captureException(std::runtime_error("Unknown start-up failure"),
                                         {{QStringLiteral("stage"), QStringLiteral("start-up")}});
        failure.error = QStringLiteral("unknown failure");
    }
    auto stopping = stopWith(std::move(failure));
    co_await std::move(stopping);
}

AppStartup::Failure AppStartup::Failure::of(const std::exception &error)
{
    Failure failure{QString::fromUtf8(error.what())};
    if (const auto *database = dynamic_cast<const DatabaseError *>(&error)) {
        if (database->isDamage())
            failure.database = Database::damaged;
        else if (database->isUnopenable())
            failure.database = Database::unopenable;
    }
    return failure;
}

StartupProblem AppStartup::Failure::problemIn(const QString &folder) const
{
    switch (database) {
    case Database::damaged:
        return damagedDatabase(folder);
    case Database::unopenable:
        return unopenableDatabase(folder);
    case Database::readable:
        break;
    }
    return describeStartupFailure(folder, error);
}

QCoro::Task<> AppStartup::stopWith(Failure failure)
{
    // A failure after the root view is up (the trusted roots, a database that cannot be read): the
    // application behind it stops, or it would run on under the error with its requests held for ever.
    stopApplication();
    auto showing = showFailure(std::move(failure));
    co_await std::move(showing);
}

QCoro::Task<> AppStartup::showFailure(Failure failure)
{
    QString folder;
    try {
        auto asking = m_platform->documentsFolder();
        folder = co_await std::move(asking);
    } catch (const std::exception &) {
        // Then the page says the folder is not known.
    }
    showStartupError(m_engine, failure.problemIn(folder));
}

QCoro::Task<> AppStartup::runSteps()
{
    SplashManager::deferSplash(m_engine.frameGate());
    // Reading the platform's roots takes longer than the first screen: it runs beside the next steps,
    // and requests wait for it.
    auto trusting = trustedConfiguration();
    m_services = std::make_unique<AppServices>(m_config, *m_platform, m_crashReporter, m_trustedRoots);
    co_await m_services->init();
    showRootView();
    const QSslConfiguration trusted = co_await std::move(trusting);
    m_trustedRoots.install(trusted);
}

QCoro::Task<QSslConfiguration> AppStartup::trustedConfiguration()
{
    QList<QByteArray> authorities{readFile(kShippedCertificate)};
    // A development aid: without the local server's authority only that server is unreachable.
    if (!m_config.extraCaFile.isEmpty()) {
        if (QFile::exists(m_config.extraCaFile))
            authorities.append(readFile(m_config.extraCaFile));
        else
            qCWarning(lcApp, "The extra certificate authority %s does not exist", qPrintable(m_config.extraCaFile));
    }
    // The first default configuration loads the TLS backend (a plugin and the TLS library): that
    // too happens on the worker, while the boxes and the assembly start.
    auto building = runOffThread(*this, [authorities] {
        QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
        for (const QByteArray &pem : authorities)
            configuration = withTrustedCertificates(std::move(configuration), pem);
        return configuration;
    });
    QSslConfiguration configuration = co_await std::move(building);
    co_return configuration;
}

void AppStartup::showRootView()
{
    // The one supported locale: the toolkit's own strings and formats must not follow the machine.
    // The application's texts are Russian whatever it is.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    prepareQmlEngine(m_engine.qmlEngine());
    // Held by the start route's run too, which may resume after this object is gone.
    const auto failStartup = [self = QPointer<AppStartup>(this)](const DatabaseError &error, bool reported) {
        if (self)
            self->failStartup(error, reported);
    };
    m_myApp = new MyApp(*m_services, m_crashReporter, m_engine, failStartup, this);
    // Whichever screen comes first, a database that does not open ends the start with its cause.
    runDetached(failStartupUnlessDatabaseOpens(), QStringLiteral("Opening the database"));
    m_engine.setRootItem(m_myApp->createView());
    // Either first screen draws pictures, and the image format plugins load with the first one. Loaded
    // here, they load while the database opens; the thread would otherwise wait for it idle.
    loadImageFormatPlugins();
}

void AppStartup::failStartup(const DatabaseError &error, bool reported)
{
    // A load the first screen waits for and the same load run on beside it fail together.
    if (std::exchange(m_failingStartup, true))
        return;
    // A watched read reports its own failure.
    if (!reported)
        m_crashReporter.captureException(error, {{QStringLiteral("stage"), QStringLiteral("start-up")}});
    // Called from inside the application, which must not be destroyed under its caller.
    const Failure failure = Failure::of(error);
    QMetaObject::invokeMethod(
        this, [this, failure] { runDetached(stopWith(failure), QStringLiteral("Start-up error")); },
        Qt::QueuedConnection);
}

QCoro::Task<> AppStartup::failStartupUnlessDatabaseOpens()
{
    const QPointer<AppStartup> self(this);
    // A file that does not open is checked before the first screen: a long check is shown as such.
    const Subscription notice = m_services->timerSource().schedule(kCheckNoticeDelay, [self] {
        if (self)
            self->m_engine.setLaunchMessage(kCheckingData);
    });
    try {
        auto opening = m_services->databaseOpened();
        co_await std::move(opening);
    } catch (const DatabaseError &error) {
        if (self)
            self->failStartup(error, false);
    } catch (const AbandonedWait &) {
        // Closed first: nothing to tell.
    }
}

void showStartupError(engine::EngineViewController &engine, const StartupProblem &problem)
{
    prepareQmlEngine(engine.qmlEngine());
    engine.setRootItem(createQmlView(engine.qmlEngine(), QStringLiteral("StartupErrorView"), problem.toProperties()));
    SplashManager::removeSplash();
}

} // namespace tavrimo

#include "moc_app_startup.cpp"
