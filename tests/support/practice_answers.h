/*
 * Turns the correct answer stored in a question into the edits that enter it, trying the question
 * types one after another by dynamic_cast.
 */
#pragma once

#include "practice/model/practice_question_action.h"
#include "practice/model/practice_quiz_question.h"

namespace testing_support {

// The edits that answer a question rightly.
inline QList<tavrimo::PracticeQuestionAction> rightAnswer(const tavrimo::PracticeQuizQuestion &question)
{
    if (const auto *single = dynamic_cast<const tavrimo::SingleChoicePracticeQuizQuestion *>(&question))
        return {tavrimo::ChoiceAnswerAction{single->correctAnswerId}};
    if (const auto *multi = dynamic_cast<const tavrimo::MultiChoicePracticeQuizQuestion *>(&question)) {
        QList<tavrimo::PracticeQuestionAction> actions;
        for (const int id : multi->correctAnswerIds)
            actions.append(tavrimo::ChoiceAnswerAction{id});
        return actions;
    }
    if (const auto *ordering = dynamic_cast<const tavrimo::OrderingPracticeQuizQuestion *>(&question)) {
        QList<tavrimo::PracticeQuestionAction> actions;
        // The order of the taps is itself the answer: ids 3, 1, 2 give taps on 3, then 1, then 2.
        for (const int id : ordering->correctOrderIds)
            actions.append(tavrimo::OrderingTapAnswerAction{id});
        return actions;
    }
    // The last type is cast by reference, so a question of a type not handled here throws
    // std::bad_cast; a new type needs its own branch above.
    QList<tavrimo::PracticeQuestionAction> actions;
    for (const tavrimo::PracticeMatchPair &pair :
         dynamic_cast<const tavrimo::MatchPairsPracticeQuizQuestion &>(question).correctRightByLeftId)
        actions.append(tavrimo::MatchPairsPairSelectedAction{pair.leftId, pair.rightId});
    return actions;
}

} // namespace testing_support
