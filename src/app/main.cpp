#include "app_entry.h"

#include "app/platform/default_app_platform.h"
#include "app/platform/instance_lock.h"
#include "app/platform/path_provider.h"
#include "app/platform/termination_signals.h"
#include "app/startup/app_startup.h"
#include "app/startup/later_start.h"
#include "common/async/stop_request.h"
#include "common/async/unawaited_failure.h"
#include "common/logging/log_categories.h"
#include "common/time/system_timer_source.h"
#include "crash_reporting/crash_reporter_impl.h"
#include "engine/engine_view_controller.h"

#include <QCoreApplication>
#include <QPointer>
#include <QWindow>

namespace tavrimo {
namespace {

// Whether there was a window to bring forward: one closed as the program quits is not.
bool bringForward(QWindow &window)
{
    if (!window.isVisible())
        return false;
    if (window.windowState() & Qt::WindowMinimized)
        window.showNormal();
    window.raise();
    window.requestActivate();
    return true;
}

QCoro::Task<> startApplication(QPointer<engine::EngineViewController> engine)
{
    const StaticConfig config = StaticConfig::fromBuild();
    PathProvider paths(engine->messenger());
    QString documents;
    try {
        auto documentsTask = paths.applicationDocumentsFolder();
        documents = co_await std::move(documentsTask);
    } catch (const std::exception &error) {
        // Nothing can be stored without this folder, not even a crash report.
        qCWarning(lcApp, "Start-up failed: %s", error.what());
        if (engine)
            showStartupError(*engine, describeStartupFailure({}, QString::fromUtf8(error.what())));
        co_return;
    }
    if (!engine)
        co_return;

    // Taken before anything in the data folder is opened, and held for the life of the process.
    // Parented once owned: a wait for another copy may outlive the engine.
    auto *lock = new InstanceLock(documents);
    switch (lock->tryClaim()) {
    case InstanceLock::Claim::Owned:
        break;
    case InstanceLock::Claim::HeldByAnotherCopy: {
        // A second copy on the same data folder touches nothing there: the first copy's window comes
        // forward and this one quits, unless the first ends meanwhile and leaves the folder to this one.
        SystemTimerSource timers;
        // A quit (the window closed, a signal) ends the wait while the event loop can still clean up after
        // it: nothing of it is left suspended when the process ends.
        StopRequest quitting;
        QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, &quitting,
                         &StopRequest::request);
        auto waiting = waitForRunningCopy(*lock, engine, timers, quitting);
        const InstanceLock::Handover handover = co_await std::move(waiting);
        if (handover == InstanceLock::Handover::released && engine)
            break;
        delete lock;
        if (handover == InstanceLock::Handover::activated) {
            QMetaObject::invokeMethod(
                QCoreApplication::instance(), [] { QCoreApplication::quit(); }, Qt::QueuedConnection);
        }
        co_return;
    }
    case InstanceLock::Claim::Failed:
        // A folder that cannot be written or a full disk: no other copy is involved.
        qCWarning(lcApp, "Start-up failed: %s", qPrintable(lock->failure()));
        showStartupError(*engine, describeStartupFailure(documents, lock->failure()));
        delete lock;
        co_return;
    }
    lock->setParent(engine.data());
    lock->listen([window = QPointer<QWindow>(&engine->window())] { return window && bringForward(*window); });
    // A quitting copy brings no window forward: a later start waits for the folder instead.
    QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, lock, &InstanceLock::stopListening);

    // Every later error of the application is reported through it, also those of the teardown.
    auto *reporter = new CrashReporterImpl(documents + QStringLiteral("/crash_outbox"));
    const QPointer<CrashReporterImpl> guardedReporter(reporter);
    setUnawaitedFailureSink([guardedReporter](const std::exception &error, const QVariantMap &context) {
        if (guardedReporter)
            guardedReporter->captureException(error, context);
    });
    auto platform = std::make_unique<DefaultAppPlatform>(
        engine->messenger(), documents, [reporter](const std::exception &error, const QVariantMap &context) {
            reporter->captureException(error, context);
        });
    auto *startup = new AppStartup(*engine, config, std::move(platform), *reporter);
    startup->setParent(engine.data());
    // Children go in the order they were added: the reporter after the start-up, whose teardown closes
    // the database and may still report a query that failed as it closed.
    reporter->setParent(engine.data());
    // Children go after their parent's destructor: the folder stays locked until the database has closed.
    lock->setParent(startup);
    co_await reporter->start(config.crashEndpoint, [startup] { return startup->run(); });
}

} // namespace
} // namespace tavrimo

void tavrimoAppMain(engine::EngineViewController &engine)
{
    tavrimo::quitOnTerminationSignals();
    tavrimo::startApplication(&engine);
}
