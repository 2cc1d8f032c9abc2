#pragma once

#include "quiz/domain/exam_question.h"
#include "quiz/screens/quiz/question_numbers_cell_state.h"

#include <QList>

namespace tavrimo {

struct DetailedResultQuestionState {
    ExamQuestion question;
    bool isFavorite = false;
    bool operator==(const DetailedResultQuestionState &) const = default;
};

struct DetailedResultsState {
    static constexpr const char *kind = "data";
    // Not answered right (unanswered included), in quiz order.
    QList<DetailedResultQuestionState> mistakes;
    QList<DetailedResultQuestionState> all;
    // One per entry of `all`.
    QList<QuestionNumbersCellState> cells;
    bool offersCorrectionWork = false;
    bool operator==(const DetailedResultsState &) const = default;
};

} // namespace tavrimo
