#include "app/startup/later_start.h"

#include "app/startup/app_startup.h"
#include "common/logging/log_categories.h"
#include "engine/engine_view_controller.h"

namespace tavrimo {

const QString kWaitingForRunningCopy =
    QStringLiteral("Приложение уже запускается в другом окне… Когда оно откроется, это окно закроется само.");

QCoro::Task<InstanceLock::Handover>
waitForRunningCopy(InstanceLock &lock, QPointer<engine::EngineViewController> engine, TimerSource &timers)
{
    if (engine)
        engine->setLaunchMessage(kWaitingForRunningCopy);
    auto waiting = lock.waitForOwner(timers);
    const InstanceLock::Handover handover = co_await std::move(waiting);
    if (handover == InstanceLock::Handover::released && engine) {
        engine->setLaunchMessage({});
    } else if (handover == InstanceLock::Handover::notAnswering) {
        qCWarning(lcApp, "Another copy of the application uses %s and does not answer", qPrintable(lock.dataFolder()));
        if (engine)
            showStartupError(*engine, anotherCopyDoesNotAnswer(lock.dataFolder()));
    }
    co_return handover;
}

} // namespace tavrimo
