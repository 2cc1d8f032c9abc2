#pragma once

#include "app/platform/instance_lock.h"

#include <QCoroTask>
#include <QPointer>

namespace engine {
class EngineViewController;
}

namespace tavrimo {

class StopRequest;
class TimerSource;

// The launch view's line while a later start waits for the copy that holds its data folder.
extern const QString kWaitingForRunningCopy;

// For a start that found its data folder held by another running copy: says in the launch view, from the first
// moment, what it waits for, and waits for that copy (`InstanceLock::waitForOwner`) until it answers or ends. A
// copy that ends leaves the folder to this start, whose launch view then says nothing; one that does not answer
// within the patience is told of in the window, and still waited for: once it answers, or ends, this start acts
// as it would have before. Never yields `notAnswering`; yields `stopped` at once when `stop` is asked for (this
// start quits). The lock, the timers and the stop must outlive the task.
QCoro::Task<InstanceLock::Handover> waitForRunningCopy(InstanceLock &lock,
                                                       QPointer<engine::EngineViewController> engine,
                                                       TimerSource &timers, const StopRequest &stop);

} // namespace tavrimo
