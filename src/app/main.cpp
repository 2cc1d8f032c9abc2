#include "app_entry.h"

#include "app/app_startup.h"
#include "app/debug_print.h"
#include "app/default_app_platform.h"
#include "engine/engine_view_controller.h"

#include <QDebug>

void tavrimoAppMain(engine::EngineViewController &engine)
{
    using namespace tavrimo;
    discardDebugOutput();
    auto *startup = new AppStartup(engine, StaticConfig::fromBuild(),
                                   std::make_unique<DefaultAppPlatform>(engine.messenger()),
                                   [](std::exception_ptr error) {
                                       try {
                                           std::rethrow_exception(error);
                                       } catch (const std::exception &e) {
                                           qWarning() << "Start-up failed:" << e.what();
                                       }
                                   });
    startup->setParent(&engine);
    startup->run();
}
