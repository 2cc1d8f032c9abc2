/*
 * Rules for questions that pair left items with right ones: making the empty progress, checking
 * that a progress suits its question, applying a selection or removal, and judging the result. The
 * progress passed in is never changed; each step returns a changed copy, or null when it does not
 * apply. Once a progress is submitted, both the reducer and the submitter refuse it.
 */
#include "practice/question_types/match_pairs_question_rules.h"

namespace tavrimo {

namespace {

using MatchPairsPair = KindPair<MatchPairsPracticeQuizQuestion, MatchPairsQuestionProgress>;

bool hasItem(const QList<PracticeQuizAnswer> &items, int id)
{
    return std::any_of(items.cbegin(), items.cend(), [id](const PracticeQuizAnswer &item) { return item.id == id; });
}

// A right item belongs to at most one left item: taken from whichever had it.
PracticeQuestionProgressPtr paired(const MatchPairsPair &pair, int leftId, int rightId)
{
    // Ids the question does not have are refused here, so they cannot enter the progress and later
    // make fits fail.
    if (!hasItem(pair.question->leftItems, leftId) || !hasItem(pair.question->rightItems, rightId))
        return nullptr;
    auto next = std::make_shared<MatchPairsQuestionProgress>(*pair.progress);
    bool leftListed = false;
    for (auto &[left, right] : next->selectedRightByLeftId) {
        // Clearing comes before setting, so choosing a pair that already stands leaves it
        // standing. From 1-10 and 2-20, pairing 2 with 10 empties the entry of 1 and replaces the
        // 20 of 2, giving 1-none and 2-10.
        if (right == rightId)
            right.reset();
        if (left == leftId) {
            right = rightId;
            leftListed = true;
        }
    }
    if (!leftListed)
        next->selectedRightByLeftId.append({leftId, rightId});
    return next;
}

PracticeQuestionProgressPtr unpaired(const MatchPairsPair &pair, int leftId)
{
    if (!hasItem(pair.question->leftItems, leftId) || !pair.progress->rightFor(leftId))
        return nullptr;
    // The entry stays in the list with an empty right side, since fits expects as many entries as
    // there are left items.
    auto next = std::make_shared<MatchPairsQuestionProgress>(*pair.progress);
    for (auto &[left, right] : next->selectedRightByLeftId) {
        if (left == leftId)
            right.reset();
    }
    return next;
}

} // namespace

PracticeQuestionProgressPtr MatchPairsQuestionProgressInitializer::create(const PracticeQuizQuestion &question) const
{
    const auto *pairs = dynamic_cast<const MatchPairsPracticeQuizQuestion *>(&question);
    // This call must not return, as the pointer is dereferenced below.
    if (!pairs)
        throwWrongQuestionKind("MatchPairsPracticeQuizQuestion", question, ".");
    QList<int> leftIds;
    for (const PracticeQuizAnswer &item : pairs->leftItems)
        leftIds.append(item.id);
    return std::make_shared<MatchPairsQuestionProgress>(MatchPairsQuestionProgress::initial(leftIds));
}

// Refuses a progress of another kind, with another number of entries, or with an id the question
// lacks. A left item without a partner is fine, as the quiz may be half done.
bool MatchPairsQuestionProgressInitializer::fits(const PracticeQuestionProgress &progress,
                                                 const PracticeQuizQuestion &question) const
{
    const MatchPairsPair pair(question, progress);
    if (!pair || pair.progress->selectedRightByLeftId.size() != pair.question->leftItems.size())
        return false;
    return std::all_of(pair.progress->selectedRightByLeftId.cbegin(), pair.progress->selectedRightByLeftId.cend(),
                       [&](const auto &entry) {
                           return hasItem(pair.question->leftItems, entry.first)
                               && (!entry.second || hasItem(pair.question->rightItems, *entry.second));
                       });
}

PracticeQuestionProgressPtr MatchPairsQuestionActionReducer::reduce(const PracticeQuestionAction &action,
                                                                    const PracticeQuestionProgress &progress,
                                                                    const PracticeQuizQuestion &question) const
{
    const MatchPairsPair pair(question, progress);
    if (!pair || pair.progress->isSubmitted)
        return nullptr;
    if (const auto *selected = std::get_if<MatchPairsPairSelectedAction>(&action))
        return paired(pair, selected->leftId, selected->rightId);
    if (const auto *removed = std::get_if<MatchPairsPairRemovedAction>(&action))
        return unpaired(pair, removed->leftId);
    return nullptr;
}

PracticeQuestionProgressPtr MatchPairsQuestionSubmitter::submit(const PracticeQuestionProgress &progress,
                                                                const PracticeQuizQuestion &question) const
{
    const MatchPairsPair pair(question, progress);
    // A submitted answer is not judged again, so a second submit counts no second practice.
    if (!pair || pair.progress->isSubmitted || !pair.progress->allPairsMatched())
        return nullptr;
    const auto &correct = pair.question->correctRightByLeftId;
    auto next = std::make_shared<MatchPairsQuestionProgress>(*pair.progress);
    next->isSubmitted = true;
    // Every expected pair must be the selected one. With 1-10 and 2-20 expected, a selection of
    // 1-20 and 2-10 is submitted but not correct.
    next->isCorrect = std::all_of(correct.cbegin(), correct.cend(), [&](const PracticeMatchPair &expected) {
        return pair.progress->rightFor(expected.leftId) == expected.rightId;
    });
    return next;
}

} // namespace tavrimo
