#pragma once

#include "common/reactive/stream.h"
#include "quiz/domain/quiz_state.h"

#include <QCoroTask>
#include <chrono>
#include <functional>

namespace tavrimo {

class StartTimerInteractor;

// The one current quiz state of the application, its two one-second timers and its copy on disk.
// Everything runs on the UI thread.
class QuizStateRepository {
public:
    virtual ~QuizStateRepository() = default;

    // Replays the current state to each new listener, then every change.
    virtual Stream<QuizState> state() const = 0;
    virtual QuizState currentState() const = 0;

    // Publishes the state. A running quiz is then written to disk (a failed write is logged and the
    // quiz goes on in memory); any other state stops both timers and removes the saved quiz.
    virtual void saveState(QuizState state) = 0;

    // Starts the countdown of the running quiz (replacing a running one) on the monotonic clock; it
    // saves the full time at once, publishes the remaining seconds on every tick and calls onTimeOver
    // once the time has passed. Does nothing without a running quiz.
    virtual void startTimer(std::chrono::seconds duration, std::function<void()> onTimeOver) = 0;
    // Stops the countdown; the state keeps its last remaining seconds.
    virtual void cancelTimer() = 0;
    // Counts the elapsed time of the running quiz up once a second, from its present value.
    virtual void startExamDurationMeasuring() = 0;

    // Makes the saved quiz the current one again with its timers running and tells whether there was
    // one. A saved quiz that cannot run again fails with SavedQuizError.
    virtual QCoro::Task<bool> restoreCurrentState(StartTimerInteractor &startTimer) = 0;
    // Back to idle after a restore that failed for a reason other than the saved quiz itself: both
    // timers stop and the saved quiz stays on disk, for the next start to try again.
    virtual void dropRestored() = 0;
    virtual void clearCurrentState() = 0;

    // True for the first caller only while one quiz runs, so a quiz is finished once however many
    // ways lead to its end at the same time; stops both timers.
    virtual bool claimFinish() = 0;
    // True from a successful claim until the quiz leaves the running state.
    virtual bool isFinishing() const = 0;
};

} // namespace tavrimo
