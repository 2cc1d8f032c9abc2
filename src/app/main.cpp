#include "app_entry.h"

#include "app/startup/app_startup.h"
#include "app/platform/debug_print.h"
#include "app/platform/default_app_platform.h"
#include "crash_reporting/crash_reporter_impl.h"
#include "engine/engine_view_controller.h"

#include <QPointer>

namespace tavrimo {
namespace {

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
        qWarning("Start-up failed: %s", error.what());
        showStartupError(*engine);
        co_return;
    }

    // Lives as long as the engine: every later error of the application is reported through it.
    auto *reporter = new CrashReporterImpl(documents + QStringLiteral("/crash_outbox"));
    reporter->setParent(engine.data());
    auto platform = std::make_unique<DefaultAppPlatform>(
        engine->messenger(),
        [reporter](const std::exception &error, const QVariantMap &context) {
            reporter->captureException(error, context);
        });
    auto *startup = new AppStartup(*engine, config, std::move(platform), *reporter);
    startup->setParent(engine.data());
    co_await reporter->start(config.crashEndpoint, [startup] { return startup->run(); });
}

} // namespace
} // namespace tavrimo

void tavrimoAppMain(engine::EngineViewController &engine)
{
    tavrimo::discardDebugOutput();
    tavrimo::startApplication(&engine);
}
