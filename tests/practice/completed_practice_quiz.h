/*
 * Builds judged answers and completed quizzes directly, without running a quiz. The answer
 * builders return a progress object of the matching kind; completedQuiz() joins questions with
 * entries that pair a question id with such progress, and scoredQuiz() generates both from counts.
 * The verdict is whatever the caller passes in: nothing here compares an answer with its question.
 */
#pragma once

#include "practice/model/practice_quiz_state.h"
#include "practice_fixtures.h"

namespace practice_testing {

inline const CourseId kPracticeCourse{QStringLiteral("cardiology")};

// A judged single-choice answer, or one chosen and never submitted.
inline PracticeQuestionProgressPtr chosen(int answerId, bool right, bool submitted = true)
{
    auto progress = std::make_shared<SingleChoiceQuestionProgress>();
    progress->selectedAnswerId = answerId;
    progress->isSubmitted = submitted;
    // Without a submit the verdict keeps its default, so `right` has no effect then.
    if (submitted)
        progress->isCorrect = right;
    return progress;
}

inline PracticeQuestionProgressPtr chosenMany(QList<int> answerIds, bool right)
{
    auto progress = std::make_shared<MultiChoiceQuestionProgress>();
    progress->selectedAnswerIds = std::move(answerIds);
    progress->isSubmitted = true;
    progress->isCorrect = right;
    return progress;
}

inline PracticeQuestionProgressPtr placed(QList<std::optional<int>> answerIds, bool right)
{
    // The size has to be read here, before answerIds is moved away on the next line.
    auto progress = std::make_shared<OrderingQuestionProgress>(OrderingQuestionProgress::initial(answerIds.size()));
    progress->slotAnswerIds = std::move(answerIds);
    progress->isSubmitted = true;
    progress->isCorrect = right;
    return progress;
}

inline PracticeQuestionProgressPtr paired(QList<std::pair<int, std::optional<int>>> pairs, bool right)
{
    auto progress = std::make_shared<MatchPairsQuestionProgress>();
    // A pair is a left id and its right id, or nullopt for a left item without a partner.
    progress->selectedRightByLeftId = std::move(pairs);
    progress->isSubmitted = true;
    progress->isCorrect = right;
    return progress;
}

// A completed quiz of these questions; a question without an entry has no progress at all.
inline PracticeQuizCompletedState completedQuiz(PracticeQuizType type, QList<PracticeQuizQuestionPtr> questions,
                                                PracticeProgressEntries entries)
{
    // `questions` is copied, not moved, because its size is read on the next line. The session
    // stands on the last question: five questions give index 4.
    return {std::make_shared<PracticeQuizContent>(PracticeQuizContent{kPracticeCourse, std::move(type), questions}),
            std::make_shared<PracticeQuizSessionState>(int(questions.size()) - 1, std::move(entries))};
}

// `total` single-choice questions with ids 1 … total: the first `right` answered rightly, the next `wrong`
// wrongly, the rest left unanswered.
inline PracticeQuizCompletedState scoredQuiz(PracticeQuizType type, int right, int wrong, int total)
{
    QList<PracticeQuizQuestionPtr> questions;
    PracticeProgressEntries entries;
    for (int id = 1; id <= total; ++id) {
        questions.append(singleChoice(id, 1));
        // With right 2, wrong 1 and total 5, ids 1 and 2 get answer 1 judged right, id 3 gets
        // answer 2 judged wrong, and ids 4 and 5 get no entry.
        if (id <= right + wrong)
            entries.append({id, chosen(id <= right ? 1 : 2, id <= right)});
    }
    return completedQuiz(std::move(type), questions, entries);
}

} // namespace practice_testing
