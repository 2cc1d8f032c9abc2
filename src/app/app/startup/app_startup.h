#pragma once

#include "app/platform/static_config.h"
#include "app/startup/startup_problem.h"
#include "data/web/trusted_roots.h"

#include <QCoroTask>
#include <QObject>
#include <QSslConfiguration>
#include <memory>

namespace engine {
class EngineViewController;
}

namespace tavrimo {

class AppServices;
class AppPlatform;
class CrashReporter;
class DatabaseError;
class MyApp;

// Replaces the launch view with a plain error for a start-up that cannot go on.
void showStartupError(engine::EngineViewController &engine, const StartupProblem &problem);

// Runs start-up once, step by step, and then shows the root view. A failing step ends
// start-up: it is reported and the user sees a plain error instead of the launch view.
class AppStartup : public QObject {
    Q_OBJECT
public:
    AppStartup(engine::EngineViewController &engine, StaticConfig config, std::unique_ptr<AppPlatform> platform,
               CrashReporter &crashReporter);
    ~AppStartup() override;

    QCoro::Task<> run();

    AppServices *services() const { return m_services.get(); }

    // Run as the application quits (also by the tests' sessions): a login that cannot outlive the
    // process is ended on the server, so it holds none of the account's devices. Waits at most a
    // moment, with the event loop running.
    void endSessionBeforeQuit();

private:
    struct Failure {
        // The database file is damaged or does not open: said as such, without the engine's own text.
        enum class Database { readable, damaged, unopenable };

        QString error;
        Database database = Database::readable;

        static Failure of(const std::exception &error);
        // What the start-up error page says of it.
        StartupProblem problemIn(const QString &folder) const;
    };

    QCoro::Task<> runSteps();
    // Stops what had started and shows the start-up error in its place.
    QCoro::Task<> stopWith(Failure failure);
    QCoro::Task<> showFailure(Failure failure);
    QCoro::Task<QSslConfiguration> trustedConfiguration();
    void showRootView();
    // Ends start-up with the start-up error for a database that cannot be read; once only.
    void failStartup(const DatabaseError &error, bool reported);
    QCoro::Task<> failStartupUnlessDatabaseOpens();
    // Closes the trusted roots and the database, then deletes the application, whose coroutines
    // waiting on them resume as they close.
    void stopApplication();

    engine::EngineViewController &m_engine;
    StaticConfig m_config;
    std::unique_ptr<AppPlatform> m_platform;
    CrashReporter &m_crashReporter;
    // Outlives the services, whose requests wait for it.
    TrustedRoots m_trustedRoots;
    std::unique_ptr<AppServices> m_services;
    MyApp *m_myApp = nullptr;
    // Set by the first failure shown, and as this object goes.
    bool m_failingStartup = false;
};

} // namespace tavrimo
