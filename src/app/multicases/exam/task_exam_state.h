#pragma once

#include "domain/entities/multi_case_id.h"
#include "multicases/domain/multi_case_exam.h"

#include <variant>
#include <vector>

namespace tavrimo {

// No exam has been started since the process began.
struct TaskExamIdleState {
    bool operator==(const TaskExamIdleState &) const = default;
};

// The first remaining question is the one on screen.
struct TaskExamInProgressState {
    MultiCaseId multiCaseId;
    std::vector<MultiCaseExamQuestion> remaining;
    std::vector<MultiCaseExamAnsweredQuestion> answered;
    bool operator==(const TaskExamInProgressState &) const = default;
};

// Keeps no case id: the results page gets it as its route argument.
struct TaskExamCompletedState {
    std::vector<MultiCaseExamAnsweredQuestion> answered;
    bool operator==(const TaskExamCompletedState &) const = default;
};

using TaskExamState = std::variant<TaskExamIdleState, TaskExamInProgressState, TaskExamCompletedState>;

} // namespace tavrimo
