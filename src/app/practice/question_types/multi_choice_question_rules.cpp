/*
 * Rules for questions with several right answers: a choice action toggles an answer in a copy of
 * the progress, and submitting compares the selected ids with the correct ones as sets. Null comes
 * back wherever a step does not apply.
 */
#include "practice/question_types/multi_choice_question_rules.h"

namespace tavrimo {

namespace {

using MultiChoicePair = KindPair<MultiChoicePracticeQuizQuestion, MultiChoiceQuestionProgress>;

} // namespace

PracticeQuestionProgressPtr MultiChoiceQuestionProgressInitializer::create(const PracticeQuizQuestion &question) const
{
    if (!dynamic_cast<const MultiChoicePracticeQuizQuestion *>(&question))
        throwWrongQuestionKind("ChoicePracticeQuizQuestion", question, "");
    return std::make_shared<MultiChoiceQuestionProgress>();
}

// Only the kinds are compared; the selected ids are not checked against the question.
bool MultiChoiceQuestionProgressInitializer::fits(const PracticeQuestionProgress &progress,
                                                  const PracticeQuizQuestion &question) const
{
    return bool(MultiChoicePair(question, progress));
}

PracticeQuestionProgressPtr MultiChoiceQuestionActionReducer::reduce(const PracticeQuestionAction &action,
                                                                     const PracticeQuestionProgress &progress,
                                                                     const PracticeQuizQuestion &question) const
{
    const MultiChoicePair pair(question, progress);
    const auto *choice = std::get_if<ChoiceAnswerAction>(&action);
    if (!pair || pair.progress->isSubmitted || !choice)
        return nullptr;
    auto next = std::make_shared<MultiChoiceQuestionProgress>(*pair.progress);
    // Removes the id if it was selected, else adds it. This keeps each id at most once in the
    // list, which the size comparison in submit relies on.
    if (!next->selectedAnswerIds.removeOne(choice->answerId))
        next->selectedAnswerIds.append(choice->answerId);
    return next;
}

PracticeQuestionProgressPtr MultiChoiceQuestionSubmitter::submit(const PracticeQuestionProgress &progress,
                                                                 const PracticeQuizQuestion &question) const
{
    const MultiChoicePair pair(question, progress);
    if (!pair || !pair.progress->canSubmit())
        return nullptr;
    const QList<int> &selected = pair.progress->selectedAnswerIds;
    const QList<int> &correct = pair.question->correctAnswerIds;
    auto next = std::make_shared<MultiChoiceQuestionProgress>(*pair.progress);
    next->isSubmitted = true;
    // Order does not matter: 3, 1 matches 1, 3. Equal sizes rule out extra answers, so 1, 3, 4
    // fails although it contains both correct ids.
    next->isCorrect = selected.size() == correct.size()
        && std::all_of(correct.cbegin(), correct.cend(), [&](int id) { return selected.contains(id); });
    return next;
}

} // namespace tavrimo
