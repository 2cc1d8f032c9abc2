#pragma once

#include "practice/model/practice_quiz_state.h"
#include "practice/screens/quiz/practice_question_view_state.h"

#include <memory>
#include <optional>

namespace tavrimo {

// The progress summary of the numbers row and of the next-or-finish decision.
struct PracticeQuizStatus {
    QList<PracticeQuizAnsweredQuestion> answered;
    PracticeQuizQuestionPtr currentQuestion;
    // None exactly when there is no current question.
    std::optional<int> currentIndex;
    int questionsCount = 0;
};

// Every mapped state is new: the status compares by identity.
struct PracticeQuizViewState {
    static constexpr const char *kind = "quiz";
    std::shared_ptr<const PracticeQuizStatus> status = std::make_shared<PracticeQuizStatus>();
    // None when there are no cells.
    std::optional<int> currentPage;
    QList<PracticeQuestionViewState> cells;
    bool operator==(const PracticeQuizViewState &) const = default;
};

PracticeQuizStatus mapPracticeQuizStatus(const PracticeQuizInProgressState &quiz);

// One view state per question, in quiz order. Throws std::runtime_error when a question has no
// progress of its kind (a quiz restored after the content changed).
QList<PracticeQuestionViewState> mapPracticeQuestionStates(const PracticeQuizInProgressState &quiz);

PracticeQuizViewState mapPracticeQuizViewState(const PracticeQuizInProgressState &quiz);

} // namespace tavrimo
