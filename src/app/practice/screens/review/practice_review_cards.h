#pragma once

#include "practice/model/practice_quiz_state.h"

#include <QVariantMap>

namespace tavrimo {

// One question of the completed quiz in the answer review.
struct PracticeDetailedResultQuestionState {
    // 1-based place in the quiz.
    int number = 0;
    PracticeQuizQuestionPtr question;
    // None when the session holds no progress for the question.
    PracticeQuestionProgressPtr progress;

    // Answered wrongly, or never submitted and judged.
    bool isMistake() const { return !progress || !progress->isCorrect.value_or(false); }
    bool operator==(const PracticeDetailedResultQuestionState &) const = default;
};

// Every question of the quiz, in quiz order, with its progress.
QList<PracticeDetailedResultQuestionState> practiceReviewQuestions(const PracticeQuizCompletedState &quiz);

// What a review card shows, for QML:
// {number, title, pairs (bool), rightLines, showsUserAnswer, userLines, userGap}
// where a line is {text, state: "right"|"wrong", filled} or, for match pairs,
// {left, right, state, filled}; an empty userLines with showsUserAnswer means no answer was given.
QVariantMap practiceReviewCard(const PracticeDetailedResultQuestionState &question);

} // namespace tavrimo
