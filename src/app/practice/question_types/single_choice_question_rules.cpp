/*
 * Carries a single choice answer from empty to judged: a new progress holds no choice, the reducer
 * stores the chosen id, and the submitter compares it with the question's correct id. An edit or a
 * submit that does not apply gives null, while creating a progress for a question of another class
 * throws. The progress passed in is left as it was, and the result is a changed copy.
 */
#include "practice/question_types/single_choice_question_rules.h"

namespace tavrimo {

namespace {

using SingleChoicePair = KindPair<SingleChoicePracticeQuizQuestion, SingleChoiceQuestionProgress>;

} // namespace

PracticeQuestionProgressPtr SingleChoiceQuestionProgressInitializer::create(const PracticeQuizQuestion &question) const
{
    if (!dynamic_cast<const SingleChoicePracticeQuizQuestion *>(&question))
        throwWrongQuestionKind("ChoicePracticeQuizQuestion", question, "");
    return std::make_shared<SingleChoiceQuestionProgress>();
}

bool SingleChoiceQuestionProgressInitializer::fits(const PracticeQuestionProgress &progress,
                                                   const PracticeQuizQuestion &question) const
{
    // The two classes are the whole test, so a saved progress with nothing chosen yet also fits.
    return bool(SingleChoicePair(question, progress));
}

PracticeQuestionProgressPtr SingleChoiceQuestionActionReducer::reduce(const PracticeQuestionAction &action,
                                                                      const PracticeQuestionProgress &progress,
                                                                      const PracticeQuizQuestion &question) const
{
    const SingleChoicePair pair(question, progress);
    const auto *choice = std::get_if<ChoiceAnswerAction>(&action);
    // The pair is tested first because its pointers are null for another kind. A submitted
    // progress takes no more edits, so its judgement keeps matching the choice it was made from.
    if (!pair || pair.progress->isSubmitted || !choice)
        return nullptr;
    auto next = std::make_shared<SingleChoiceQuestionProgress>(*pair.progress);
    next->selectedAnswerId = choice->answerId;
    return next;
}

PracticeQuestionProgressPtr SingleChoiceQuestionSubmitter::submit(const PracticeQuestionProgress &progress,
                                                                  const PracticeQuizQuestion &question) const
{
    const SingleChoicePair pair(question, progress);
    if (!pair || pair.progress->isSubmitted || !pair.progress->selectedAnswerId)
        return nullptr;
    auto next = std::make_shared<SingleChoiceQuestionProgress>(*pair.progress);
    next->isSubmitted = true;
    // With correctAnswerId 4, a selected 4 stores true and a selected 2 stores false; both are now
    // submitted.
    next->isCorrect = *pair.progress->selectedAnswerId == pair.question->correctAnswerId;
    return next;
}

} // namespace tavrimo
