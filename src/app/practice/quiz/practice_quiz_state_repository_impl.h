/*
 * Implements the quiz state holder with a value subject for the published state and a storage
 * reference for the saved copy, which mirror brings together.
 */
#pragma once

#include "common/reactive/value_subject.h"
#include "practice/quiz/practice_quiz_state_repository.h"

namespace tavrimo {

class PracticeQuizStateRepositoryImpl final : public PracticeQuizStateRepository {
public:
    explicit PracticeQuizStateRepositoryImpl(CurrentPracticeQuizStateStorage &storage);

    Stream<PracticeQuizState> currentState() const override { return m_state.stream(); }
    PracticeQuizState getCurrentState() const override { return *m_state.value(); }
    void setState(PracticeQuizState state) override;
    void updateSession(const SessionChange &change) override;
    void updateInProgressState(const StateChange &change) override;
    QCoro::Task<bool> restoreCurrentState() override;
    void clearCurrentState() override;

private:
    void mirror(const PracticeQuizState &state);

    CurrentPracticeQuizStateStorage &m_storage;
    // Seeded with the idle state, so getCurrentState has a value to dereference before the first
    // setState.
    ValueSubject<PracticeQuizState> m_state{PracticeQuizIdleState{}};
};

} // namespace tavrimo
