/*
 * Holds the current quiz state, publishes its changes and runs two independent timers over it: the
 * countdown and the count of time spent. saveState both publishes a state and stores it, while the
 * ticks go through publishRunning and change only what is in memory. The stored quiz therefore
 * carries the times of the last saveState. Both timers measure from a fixed start and derive their
 * values from the clock, not from the number of ticks that fired. Finishing goes through
 * claimFinish, which lets one caller through and stops both timers.
 */
#include "quiz/data/quiz_state_repository_impl.h"

#include "common/logging/log_categories.h"
#include "common/time/timer_source.h"
#include "domain/entities/quiz_type.h"
#include "quiz/domain/current_quiz_state_storage.h"
#include "quiz/domain/start_timer_interactor.h"

#include <cmath>

namespace tavrimo {

using namespace std::chrono_literals;

QuizStateRepositoryImpl::QuizStateRepositoryImpl(CurrentQuizStateStorage &storage, TimerSource &timers)
    : m_storage(storage),
      m_timers(timers)
{
}

void QuizStateRepositoryImpl::saveState(QuizState state)
{
    const auto *running = std::get_if<QuizStateInProgress>(&state);
    if (!running)
        stopRunning();
    // Added as a copy, because `running` points into `state` and is still read below. Publishing
    // comes first, so a failed save does not keep the change from subscribers.
    m_state.add(state);
    if (running) {
        try {
            m_storage.save(*running);
        } catch (const std::exception &error) {
            qCWarning(lcQuiz).noquote() << "The running quiz was not saved:" << error.what();
        }
    } else {
        m_storage.clear();
    }
}

// Applies a change to the running quiz and does nothing in another state, so a late tick cannot
// bring back a finished quiz. It works on a local copy of the state, and nothing is written to
// disk.
template <typename Change>
void QuizStateRepositoryImpl::publishRunning(Change change)
{
    const QuizState current = currentState();
    if (const auto *running = std::get_if<QuizStateInProgress>(&current))
        m_state.add(change(*running));
}

void QuizStateRepositoryImpl::startTimer(std::chrono::seconds duration, std::function<void()> onTimeOver)
{
    cancelTimer();
    const QuizState current = currentState();
    const auto *running = std::get_if<QuizStateInProgress>(&current);
    // Without a running quiz the countdown does not start and `onTimeOver` is dropped.
    if (!running)
        return;
    m_countdown = Countdown{m_timers.elapsed(), duration.count(), std::move(onTimeOver)};
    // The full time is stored before the first tick, so a quiz restored from this save already has
    // a timer.
    saveState(running->updateQuizTimer(QuizTimerHasTimer{int(duration.count())}));
    scheduleCountdownTick(1);
}

void QuizStateRepositoryImpl::scheduleCountdownTick(qint64 tick)
{
    // Due times come from the start, so late ticks never add up.
    const auto due = m_countdown.start + std::chrono::seconds(tick);
    // If tick 2 is handled at 2040 ms, tick 3 is scheduled 960 ms later, at 3000 ms. An overdue
    // tick gets a delay of 0 rather than a negative one.
    m_countdownTick = m_timers.schedule(std::max(due - m_timers.elapsed(), 0ms), [this] { onCountdownTick(); });
}

void QuizStateRepositoryImpl::onCountdownTick()
{
    // With a 10 second countdown and a tick handled at 4300 ms, 4 seconds have passed, 6 are
    // published and tick 5 is next. Seconds missed in between are skipped.
    const qint64 passed =
        std::chrono::duration_cast<std::chrono::seconds>(m_timers.elapsed() - m_countdown.start).count();
    if (passed < m_countdown.seconds) {
        publishRunning([&](const QuizStateInProgress &state) {
            return state.updateQuizTimer(QuizTimerHasTimer{int(m_countdown.seconds - passed)});
        });
        scheduleCountdownTick(passed + 1);
        return;
    }
    // Taken out first, because cancelTimer clears the stored callback.
    const std::function<void()> onTimeOver = std::move(m_countdown.onTimeOver);
    cancelTimer();
    // The count of time spent ticks on its own timer, due at the same moments: what it has not
    // counted yet when the countdown ends belongs to the quiz. Both started within a millisecond
    // or so of each other, so the nearest whole second is the one the countdown ended on.
    if (m_durationTick.isActive())
        countDuration(std::llround(double((m_timers.elapsed() - m_durationCount.start).count()) / 1000));
    // The time is over: nothing is left, also for the time spent that the finish derives from it.
    publishRunning([](const QuizStateInProgress &state) { return state.updateQuizTimer(QuizTimerHasTimer{0}); });
    // Called last, so the callback finds zero time left and may start another countdown without
    // the code above cancelling it.
    if (onTimeOver)
        onTimeOver();
}

void QuizStateRepositoryImpl::cancelTimer()
{
    m_countdownTick.cancel();
    m_countdown.onTimeOver = nullptr;
}

void QuizStateRepositoryImpl::startExamDurationMeasuring()
{
    // Only the tick count starts over. The duration already in the state is not reset, so a
    // restored quiz goes on from its saved time.
    stopDurationCount();
    publishRunning([](const QuizStateInProgress &state) { return state.incrementQuizDuration(0ms); });
    m_durationCount = DurationCount{m_timers.elapsed(), 0};
    scheduleDurationTick(1);
}

void QuizStateRepositoryImpl::scheduleDurationTick(qint64 tick)
{
    const auto due = m_durationCount.start + std::chrono::seconds(tick);
    m_durationTick = m_timers.schedule(std::max(due - m_timers.elapsed(), 0ms), [this] { onDurationTick(); });
}

void QuizStateRepositoryImpl::onDurationTick()
{
    const qint64 ticks =
        std::chrono::duration_cast<std::chrono::seconds>(m_timers.elapsed() - m_durationCount.start).count();
    countDuration(ticks);
    scheduleDurationTick(ticks + 1);
}

// `ticks` is the total since the start, not a step: with 2 counted and 5 passed, 3 seconds are
// added. At the end of a countdown the caller rounds, so 59999 ms counts as 60 where cutting off
// would give 59.
void QuizStateRepositoryImpl::countDuration(qint64 ticks)
{
    const qint64 added = ticks - m_durationCount.ticksCounted;
    m_durationCount.ticksCounted = ticks;
    publishRunning(
        [added](const QuizStateInProgress &state) { return state.incrementQuizDuration(std::chrono::seconds(added)); });
}

void QuizStateRepositoryImpl::stopDurationCount()
{
    m_durationTick.cancel();
}

QCoro::Task<bool> QuizStateRepositoryImpl::restoreCurrentState(StartTimerInteractor &startTimer)
{
    auto reading = m_storage.getCurrentQuizState();
    const std::optional<QuizStateInProgress> saved = co_await std::move(reading);
    // Leaves before anything is stopped, so with no saved quiz the present state and its timers
    // stay as they are.
    if (!saved)
        co_return false;
    cancelTimer();
    stopDurationCount();
    m_finishClaimed = false;
    // Published before the timers start, since they act only on a running quiz. It is not saved
    // here because it has just come from the storage.
    m_state.add(*saved);
    if (const auto *timer = std::get_if<QuizTimerHasTimer>(&saved->quizTimer))
        startTimer.call(std::chrono::seconds(timer->seconds));
    else if (const auto countdown = fixedCountdownOf(saved->quizType))
        startTimer.call(*countdown); // saved before its first countdown started
    // Every quiz is saved with a time spent, 0 for one that does not count it.
    if (saved->quizDuration && countsTimeSpent(saved->quizType))
        startExamDurationMeasuring();
    co_return true;
}

// Goes idle without touching the stored file, unlike saveState with an idle state, which clears
// it.
void QuizStateRepositoryImpl::dropRestored()
{
    stopRunning();
    m_state.add(QuizStateIdle{});
}

void QuizStateRepositoryImpl::stopRunning()
{
    cancelTimer();
    stopDurationCount();
    m_finishClaimed = false;
}

void QuizStateRepositoryImpl::clearCurrentState()
{
    m_storage.clear();
}

// The first caller gets true and later ones false, so a countdown running out just as the user
// finishes leads to one finish. The claim stays until a state other than a running quiz is saved,
// or a restored quiz is opened or dropped.
bool QuizStateRepositoryImpl::claimFinish()
{
    if (m_finishClaimed || !std::holds_alternative<QuizStateInProgress>(currentState()))
        return false;
    m_finishClaimed = true;
    cancelTimer();
    stopDurationCount();
    return true;
}

} // namespace tavrimo
