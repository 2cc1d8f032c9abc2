#include "app/startup/later_start.h"

#include "app/startup/app_startup.h"
#include "common/logging/log_categories.h"
#include "engine/engine_view_controller.h"

#include <utility>

namespace tavrimo {

// All this start knows: the folder is held by a running copy, which may be starting, open or hung.
const QString kWaitingForRunningCopy =
    QStringLiteral("Приложение уже открыто в другом окне с этой папкой данных… Когда оно ответит, это окно "
                   "закроется само.");

QCoro::Task<InstanceLock::Handover> waitForRunningCopy(InstanceLock &lock,
                                                       QPointer<engine::EngineViewController> engine,
                                                       TimerSource &timers, const StopRequest &stop)
{
    if (engine)
        engine->setLaunchMessage(kWaitingForRunningCopy);
    bool toldNotAnswering = false;
    InstanceLock::Handover handover = InstanceLock::Handover::notAnswering;
    // A copy that hangs may answer again, or be ended, at any time: the wait goes on under the message.
    while (handover == InstanceLock::Handover::notAnswering) {
        auto waiting = lock.waitForOwner(timers, stop);
        handover = co_await std::move(waiting);
        if (handover == InstanceLock::Handover::notAnswering && !std::exchange(toldNotAnswering, true)) {
            qCWarning(lcApp, "Another copy of the application uses %s and does not answer",
                      qPrintable(lock.dataFolder()));
            if (engine)
                showStartupError(*engine, anotherCopyDoesNotAnswer(lock.dataFolder()));
        }
    }
    if (handover == InstanceLock::Handover::released && engine) {
        engine->setLaunchMessage({});
        // This start goes on, from its launch view again.
        if (toldNotAnswering) {
            engine->setRootItem(nullptr);
            engine->showLaunchView();
        }
    }
    co_return handover;
}

} // namespace tavrimo
