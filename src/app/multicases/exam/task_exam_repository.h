#pragma once

#include "common/reactive/value_subject.h"
#include "multicases/exam/task_exam_state.h"

namespace tavrimo {

// The one running case exam, held in memory only: leaving the application loses it. Never set back
// to idle once an exam has started.
class TaskExamRepository {
public:
    TaskExamRepository() : m_state(TaskExamState{TaskExamIdleState{}}) {}

    // Replays the latest state to each new listener.
    Stream<TaskExamState> currentState() const { return m_state.stream(); }
    TaskExamState getCurrentState() const { return *m_state.value(); }
    void updateState(TaskExamState state) { m_state.add(std::move(state)); }

private:
    ValueSubject<TaskExamState> m_state;
};

} // namespace tavrimo
