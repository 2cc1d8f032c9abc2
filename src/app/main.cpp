#include "app_entry.h"

#include "app/platform/default_app_platform.h"
#include "app/platform/instance_lock.h"
#include "app/platform/path_provider.h"
#include "app/platform/termination_signals.h"
#include "app/startup/app_startup.h"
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

void bringForward(QWindow &window)
{
    if (window.windowState() & Qt::WindowMinimized)
        window.showNormal();
    window.raise();
    window.requestActivate();
}

// A second copy on the same data folder touches nothing there: the first copy's window comes
// forward and this one quits, or, when the first does not answer, says why it cannot start.
QCoro::Task<> giveWayToTheRunningCopy(QPointer<engine::EngineViewController> engine, QString documents)
{
    SystemTimerSource timers;
    auto asking = InstanceLock::askOwnerToActivate(documents, timers);
    const bool activated = co_await std::move(asking);
    if (activated) {
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [] { QCoreApplication::quit(); }, Qt::QueuedConnection);
        co_return;
    }
    qCWarning(lcApp, "Another copy of the application uses %s", qPrintable(documents));
    if (engine)
        showStartupError(*engine, anotherCopyIsRunning(documents));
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
    auto *lock = new InstanceLock(documents, engine.data());
    switch (lock->tryClaim()) {
    case InstanceLock::Claim::Owned:
        break;
    case InstanceLock::Claim::HeldByAnotherCopy: {
        delete lock;
        auto givingWay = giveWayToTheRunningCopy(engine, documents);
        co_await std::move(givingWay);
        co_return;
    }
    case InstanceLock::Claim::Failed:
        // A folder that cannot be written or a full disk: no other copy is involved.
        qCWarning(lcApp, "Start-up failed: %s", qPrintable(lock->failure()));
        showStartupError(*engine, describeStartupFailure(documents, lock->failure()));
        delete lock;
        co_return;
    }
    lock->listen([window = QPointer<QWindow>(&engine->window())] {
        if (window)
            bringForward(*window);
    });

    // Lives as long as the engine: every later error of the application is reported through it.
    auto *reporter = new CrashReporterImpl(documents + QStringLiteral("/crash_outbox"));
    reporter->setParent(engine.data());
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
