#pragma once

#include "common/reactive/value_subject.h"
#include "quiz/domain/quiz_state_repository.h"

namespace tavrimo {

class CurrentQuizStateStorage;
class TimerSource;

class QuizStateRepositoryImpl final : public QuizStateRepository {
public:
    QuizStateRepositoryImpl(CurrentQuizStateStorage &storage, TimerSource &timers);

    Stream<QuizState> state() const override { return m_state.stream(); }
    QuizState currentState() const override { return *m_state.value(); }

    void saveState(QuizState state) override;
    void startTimer(std::chrono::seconds duration, std::function<void()> onTimeOver) override;
    void cancelTimer() override;
    void startExamDurationMeasuring() override;
    QCoro::Task<bool> restoreCurrentState(StartTimerInteractor &startTimer) override;
    void dropRestored() override;
    void clearCurrentState() override;
    bool claimFinish() override;
    bool isFinishing() const override { return m_finishClaimed; }

private:
    struct Countdown {
        std::chrono::milliseconds start{0};
        qint64 seconds = 0;
        std::function<void()> onTimeOver;
    };
    struct DurationCount {
        std::chrono::milliseconds start{0};
        qint64 ticksCounted = 0;
    };

    void scheduleCountdownTick(qint64 tick);
    void onCountdownTick();
    void scheduleDurationTick(qint64 tick);
    void onDurationTick();
    // Adds the whole seconds from the count's start up to `ticks` that were not added yet.
    void countDuration(qint64 ticks);
    void stopDurationCount();
    // Both timers stop and no finish is claimed any more.
    void stopRunning();
    // Publishes a change of the running quiz without writing it.
    template <typename Change>
    void publishRunning(Change change);

    CurrentQuizStateStorage &m_storage;
    TimerSource &m_timers;
    ValueSubject<QuizState> m_state{QuizStateIdle{}};
    Countdown m_countdown;
    Subscription m_countdownTick;
    DurationCount m_durationCount;
    Subscription m_durationTick;
    bool m_finishClaimed = false;
};

} // namespace tavrimo
