/*
 * Rules for questions whose answers are put into a row of slots, one slot per id of the correct
 * order. Taps and placements go through placed, moves of whole slots through reordered, and both
 * work on a copy and return null when nothing can be done. Submitting then judges slot by slot and
 * stores each result beside the overall one.
 */
#include "practice/question_types/ordering_question_rules.h"

namespace tavrimo {

namespace {

using OrderingPair = KindPair<OrderingPracticeQuizQuestion, OrderingQuestionProgress>;

// The answer put into the slot: out of the slot it sat in, and whatever the slot held goes back
// among the unplaced answers. None for a slot that does not exist.
PracticeQuestionProgressPtr placed(const OrderingQuestionProgress &progress, int answerId, qsizetype slot)
{
    // A tap with no empty slot left arrives here as -1 and ends in null.
    if (slot < 0 || slot >= progress.slotAnswerIds.size())
        return nullptr;
    auto next = std::make_shared<OrderingQuestionProgress>(progress);
    // Without this the answer would sit in two slots. With slots 5, 7, none, placing 7 into slot 0
    // gives 7, none, none, and 5 is unplaced again.
    for (auto &entry : next->slotAnswerIds) {
        if (entry == answerId)
            entry.reset();
    }
    next->slotAnswerIds[slot] = answerId;
    return next;
}

// newIndex is a gap between slots, counted before the moved entry is taken out, so it may equal
// the number of slots.
PracticeQuestionProgressPtr reordered(const OrderingQuestionProgress &progress, int oldIndex, int newIndex)
{
    const qsizetype count = progress.slotAnswerIds.size();
    if (oldIndex < 0 || oldIndex >= count || newIndex < 0 || newIndex > count)
        return nullptr;
    // Taking the entry out shifts later gaps down by one. In a row of three, moving 0 to gap 3
    // gives target 2, the last slot; moving 0 to gap 1 gives target 0, which changes nothing.
    const int target = newIndex > oldIndex ? newIndex - 1 : newIndex;
    if (target == oldIndex)
        return nullptr;
    auto next = std::make_shared<OrderingQuestionProgress>(progress);
    next->slotAnswerIds.move(oldIndex, target);
    return next;
}

} // namespace

PracticeQuestionProgressPtr OrderingQuestionProgressInitializer::create(const PracticeQuizQuestion &question) const
{
    const auto *ordering = dynamic_cast<const OrderingPracticeQuizQuestion *>(&question);
    if (!ordering) {
        throwWrongQuestionKind("OrderingPracticeQuizQuestion", question,
                               ". Ensure OrderingQuestionProgressInitializer is only registered for "
                               "OrderingPracticeQuizQuestion in PracticeQuestionTypeDomainRegistry.");
    }
    return std::make_shared<OrderingQuestionProgress>(
        OrderingQuestionProgress::initial(ordering->correctOrderIds.size()));
}

// Both lists must have one entry per correct id; the ids in the slots are not looked at.
bool OrderingQuestionProgressInitializer::fits(const PracticeQuestionProgress &progress,
                                               const PracticeQuizQuestion &question) const
{
    const OrderingPair pair(question, progress);
    return pair && pair.progress->slotAnswerIds.size() == pair.question->correctOrderIds.size()
        && pair.progress->slotResults.size() == pair.question->correctOrderIds.size();
}

PracticeQuestionProgressPtr OrderingQuestionActionReducer::reduce(const PracticeQuestionAction &action,
                                                                  const PracticeQuestionProgress &progress,
                                                                  const PracticeQuizQuestion &question) const
{
    const OrderingPair pair(question, progress);
    if (!pair || pair.progress->isSubmitted)
        return nullptr;
    const OrderingQuestionProgress &current = *pair.progress;
    // The tapped answer goes to the first empty slot.
    if (const auto *tap = std::get_if<OrderingTapAnswerAction>(&action))
        return placed(current, tap->answerId, current.slotAnswerIds.indexOf(std::nullopt));
    if (const auto *place = std::get_if<OrderingPlaceAnswerAction>(&action))
        return placed(current, place->answerId, place->targetSlotIndex);
    if (const auto *reorder = std::get_if<OrderingReorderSlotsAction>(&action))
        return reordered(current, reorder->oldIndex, reorder->newIndex);
    return nullptr;
}

PracticeQuestionProgressPtr OrderingQuestionSubmitter::submit(const PracticeQuestionProgress &progress,
                                                              const PracticeQuizQuestion &question) const
{
    const OrderingPair pair(question, progress);
    // A progress of another size comes from a saved quiz whose question changed; the restore
    // rebuilds it, and it is never judged against slots it does not have.
    if (!pair || !pair.progress->canSubmit()
        || pair.progress->slotAnswerIds.size() != pair.question->correctOrderIds.size())
        return nullptr;
    auto next = std::make_shared<OrderingQuestionProgress>(*pair.progress);
    const QList<int> &correct = pair.question->correctOrderIds;
    next->slotResults.resize(correct.size());
    bool allRight = true;
    // The loop does not stop at the first mistake, as each slot needs its own result. For the
    // correct order 4, 5, 6 and slots 4, 6, 5 the results are true, false, false, and the whole is
    // wrong.
    for (qsizetype i = 0; i < correct.size(); ++i) {
        const bool right = next->slotAnswerIds.at(i) == correct.at(i);
        next->slotResults[i] = right;
        allRight = allRight && right;
    }
    next->isSubmitted = true;
    next->isCorrect = allRight;
    return next;
}

} // namespace tavrimo
