/*
 * Checks how answers to single choice, multi choice, ordering and match pairs questions are
 * started, edited and submitted, and how the rules for them are looked up by the class of the
 * question. The helpers at the top send a question through one shared registry: the initializer
 * makes the first progress, the reducer turns a progress and an action into the next one, and the
 * submitter judges the result. Throughout, a null progress means that the edit or the submit was
 * refused. Two parameterized suites set the state before an edit directly, and the last two tests
 * build registries of their own.
 */
#include "practice_fixtures.h"

#include "practice/question_types/practice_question_type_domain_registry.h"
#include "practice/question_types/single_choice_question_rules.h"
#include "support/case_name.h"

#include <gtest/gtest.h>

namespace question_rules_test {

using namespace practice_testing;
using testing_support::byName;

const PracticeQuestionTypeDomainRegistry registry = PracticeQuestionTypeDomainRegistry::standard();

// The lookup gives null for a kind without an entry, and the result is dereferenced here
// unchecked, so this and the next helpers take only questions whose kind the standard registry
// knows.
PracticeQuestionProgressPtr initial(const PracticeQuizQuestion &question)
{
    return registry.initializerFor(question)->create(question);
}

// The reducer is picked by the question, not by the progress or the action, so a test can hand it
// a mismatched one. The progress must not be null, while the result is null when the edit does not
// apply.
PracticeQuestionProgressPtr edit(const PracticeQuestionProgressPtr &progress, const PracticeQuestionAction &action,
                                 const PracticeQuizQuestion &question)
{
    return registry.reducerFor(question)->reduce(action, *progress, question);
}

// Applies every edit in turn; each must apply.
PracticeQuestionProgressPtr edited(const PracticeQuizQuestion &question,
                                   std::initializer_list<PracticeQuestionAction> actions)
{
    PracticeQuestionProgressPtr progress = initial(question);
    for (const PracticeQuestionAction &action : actions) {
        progress = edit(progress, action, question);
        // Throwing rather than asserting lets the helper return a value and be used inside the
        // case tables; the next round would otherwise dereference a null progress.
        if (!progress)
            throw std::logic_error("an edit of the fixture did not apply");
    }
    return progress;
}

// Gives null when the answer is incomplete or was already submitted, so callers check the result
// before reading the verdict from it.
PracticeQuestionProgressPtr submit(const PracticeQuestionProgressPtr &progress, const PracticeQuizQuestion &question)
{
    return registry.submitterFor(question)->submit(*progress, question);
}

// The cast to a reference throws std::bad_cast on a progress of another class instead of giving
// null. The reference points into the progress, so the caller must keep the pointer alive while
// using it.
template <typename Progress>
const Progress &as(const PracticeQuestionProgressPtr &progress)
{
    return dynamic_cast<const Progress &>(*progress);
}

TEST(PracticeQuestionRules, EachKindIsJudgedByItsOwnRule)
{
    const auto single = singleChoice(1, 2);
    const auto multi = multiChoice(2, {1, 3});
    const auto order = ordering(3, {2, 1});
    const auto pairs = matchPairs(4);
    struct Case {
        const char *what;
        // Only a reference: the pointers declared above the table own the questions and must
        // outlive it.
        const PracticeQuizQuestion &question;
        PracticeQuestionProgressPtr answer;
        bool correct;
    };
    // Actions are applied from left to right. For the multi choice question with the right set 1
    // and 3, choosing 3 and then 1 is correct, so the order of choosing does not count. Choosing
    // 1, 4, 3, 4 is correct too, because the second 4 takes the first one back and leaves 1 and 3.
    // One wrong pair is enough to make the whole match pairs answer wrong.
    const Case cases[] = {
        {"single: the right answer", *single, edited(*single, {ChoiceAnswerAction{2}}), true},
        {"single: another answer", *single, edited(*single, {ChoiceAnswerAction{1}}), false},
        {"single: the last choice counts", *single, edited(*single, {ChoiceAnswerAction{1}, ChoiceAnswerAction{2}}),
         true},
        {"multi: exactly the right set", *multi, edited(*multi, {ChoiceAnswerAction{3}, ChoiceAnswerAction{1}}), true},
        {"multi: the right set and one more", *multi,
         edited(*multi, {ChoiceAnswerAction{1}, ChoiceAnswerAction{3}, ChoiceAnswerAction{4}}), false},
        {"multi: part of the set", *multi, edited(*multi, {ChoiceAnswerAction{1}}), false},
        {"multi: a choice taken back", *multi,
         edited(*multi, {ChoiceAnswerAction{1}, ChoiceAnswerAction{4}, ChoiceAnswerAction{3}, ChoiceAnswerAction{4}}),
         true},
        {"ordering: the right order", *order, edited(*order, {OrderingTapAnswerAction{2}, OrderingTapAnswerAction{1}}),
         true},
        {"ordering: swapped", *order, edited(*order, {OrderingTapAnswerAction{1}, OrderingTapAnswerAction{2}}), false},
        {"pairs: every pair right", *pairs,
         edited(*pairs, {MatchPairsPairSelectedAction{1, 1}, MatchPairsPairSelectedAction{2, 2}}), true},
        {"pairs: one pair wrong", *pairs,
         edited(*pairs, {MatchPairsPairSelectedAction{1, 1}, MatchPairsPairSelectedAction{2, 3}}), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const PracticeQuestionProgressPtr judged = submit(c.answer, c.question);
        ASSERT_TRUE(judged);
        EXPECT_TRUE(judged->isSubmitted);
        EXPECT_EQ(judged->isCorrect, c.correct);
    }
}

TEST(PracticeQuestionRules, AnAnswerThatIsNotCompleteCannotBeSubmitted)
{
    const auto single = singleChoice(1);
    const auto multi = multiChoice(2);
    const auto order = ordering(3, {1, 2, 3});
    const auto pairs = matchPairs(4);
    // With no left items, "every left item is paired" holds trivially, so this question shows that
    // an empty one is refused all the same.
    const auto noLeftItems = std::make_shared<MatchPairsPracticeQuizQuestion>(
        5, QStringLiteral("Пусто"), QList<PracticeQuizAnswer>{}, answers(2), QList<PracticeMatchPair>{});
    EXPECT_FALSE(submit(initial(*single), *single)) << "nothing chosen";
    // The second choice of 1 undoes the first, so the selection is empty again, as if nothing had
    // been chosen.
    EXPECT_FALSE(submit(edited(*multi, {ChoiceAnswerAction{1}, ChoiceAnswerAction{1}}), *multi)) << "choice taken back";
    EXPECT_FALSE(submit(edited(*order, {OrderingTapAnswerAction{1}, OrderingTapAnswerAction{2}}), *order))
        << "a free slot";
    EXPECT_FALSE(submit(edited(*pairs, {MatchPairsPairSelectedAction{1, 1}}), *pairs)) << "an unpaired left item";
    EXPECT_FALSE(submit(initial(*noLeftItems), *noLeftItems)) << "nothing to pair";
}

TEST(PracticeQuestionRules, ASubmittedAnswerNeverChangesAndIsNotJudgedAgain)
{
    const auto single = singleChoice(1);
    const auto multi = multiChoice(2, {1});
    const auto order = ordering(3, {1});
    // One pair makes the question complete after a single edit, as the single right answer does
    // for the ordering question above; otherwise the first submit would be refused.
    const auto pairs = matchPairs(4, 1);
    struct Case {
        const char *what;
        const PracticeQuizQuestion &question;
        PracticeQuestionProgressPtr submitted;
        PracticeQuestionAction laterEdit;
    };
    const Case cases[] = {
        {"single", *single, submit(edited(*single, {ChoiceAnswerAction{1}}), *single), ChoiceAnswerAction{2}},
        {"multi", *multi, submit(edited(*multi, {ChoiceAnswerAction{1}}), *multi), ChoiceAnswerAction{2}},
        {"ordering", *order, submit(edited(*order, {OrderingTapAnswerAction{1}}), *order),
         OrderingPlaceAnswerAction{2, 0}},
        {"pairs", *pairs, submit(edited(*pairs, {MatchPairsPairSelectedAction{1, 1}}), *pairs),
         MatchPairsPairRemovedAction{1}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Must stop here on null, since both calls below dereference the submitted progress.
        ASSERT_TRUE(c.submitted);
        EXPECT_FALSE(edit(c.submitted, c.laterEdit, c.question));
        EXPECT_FALSE(submit(c.submitted, c.question)) << "a second submit would count a second practice";
    }
}

TEST(PracticeQuestionRules, EditsOfAnotherKindDoNotApply)
{
    const auto single = singleChoice(1);
    const auto order = ordering(2);
    const auto pairs = matchPairs(3);
    EXPECT_FALSE(edit(initial(*single), OrderingTapAnswerAction{1}, *single));
    EXPECT_FALSE(edit(initial(*order), ChoiceAnswerAction{1}, *order));
    EXPECT_FALSE(edit(initial(*pairs), ChoiceAnswerAction{1}, *pairs));
    // Progress and action fit each other here, but the ordering question selects the ordering
    // reducer, which has to refuse a single choice progress.
    EXPECT_FALSE(edit(initial(*single), ChoiceAnswerAction{1}, *order)) << "a progress of another kind";
}

TEST(PracticeQuestionRules, ChoosingTheChosenSingleAnswerAgainKeepsIt)
{
    const auto single = singleChoice(1);
    // Unlike in multi choice, a repeated choice is no toggle. It must also count as an applied
    // edit, since the helper throws on null.
    const auto chosen = edited(*single, {ChoiceAnswerAction{3}, ChoiceAnswerAction{3}});
    EXPECT_EQ(as<SingleChoiceQuestionProgress>(chosen).selectedAnswerId, 3);
}

TEST(PracticeQuestionRules, MultiChoiceKeepsTheOrderOfChoosing)
{
    const auto multi = multiChoice(1);
    // The selection goes 3, then 3 1, then 3 1 4, and the last action removes 1 from the middle,
    // leaving 3 4 in the order they were chosen.
    const auto chosen =
        edited(*multi, {ChoiceAnswerAction{3}, ChoiceAnswerAction{1}, ChoiceAnswerAction{4}, ChoiceAnswerAction{1}});
    EXPECT_EQ(as<MultiChoiceQuestionProgress>(chosen).selectedAnswerIds, (QList<int>{3, 4}));
}

using Slots = QList<std::optional<int>>;

struct OrderingCase {
    std::string name;
    // The index is the slot, counted from 0, and the value is the id of the answer in it, or none
    // for a free slot.
    Slots before;
    PracticeQuestionAction action;
    // None: the edit does not apply.
    std::optional<Slots> after;
};

class OrderingEdits : public ::testing::TestWithParam<OrderingCase> {};

TEST_P(OrderingEdits, MoveAnswersBetweenSlotsAndTheBank)
{
    const auto question = ordering(1);
    auto progress = std::make_shared<OrderingQuestionProgress>(OrderingQuestionProgress::initial(4));
    // Overwrites the fresh slots, so a case can start from any arrangement without the taps that
    // would lead to it.
    progress->slotAnswerIds = GetParam().before;
    const PracticeQuestionProgressPtr next = edit(progress, GetParam().action, *question);
    if (!GetParam().after) {
        EXPECT_FALSE(next);
        return;
    }
    ASSERT_TRUE(next);
    EXPECT_EQ(as<OrderingQuestionProgress>(next).slotAnswerIds, *GetParam().after);
}

const std::optional<int> none;

// A tap looks for a free slot before the answer leaves its own, so with 1 2 3 4 even a placed
// answer cannot be tapped. A place action holds the answer id and then the slot, valid from 0 to
// 3. A reorder holds the slot to move and the gap to drop it into, counted before the move, so
// gaps run from 0 to 4. From 1 2 3 4, moving slot 2 to gap 4 gives 1 2 4 3, while gap 3 lies right
// behind slot 2 and changes nothing, which is refused.
INSTANTIATE_TEST_SUITE_P(
    PracticeQuestionRules, OrderingEdits,
    ::testing::Values(
        OrderingCase{
            "tap fills the first free slot", {1, none, none, 2}, OrderingTapAnswerAction{3}, Slots{1, 3, none, 2}},
        OrderingCase{"tap of a placed answer moves it to the first free slot",
                     {1, none, 3, none},
                     OrderingTapAnswerAction{3},
                     Slots{1, 3, none, none}},
        OrderingCase{"tap with every slot filled", {1, 2, 3, 4}, OrderingTapAnswerAction{1}, std::nullopt},
        OrderingCase{"place into a filled slot sends its answer back",
                     {1, 2, none, none},
                     OrderingPlaceAnswerAction{3, 0},
                     Slots{3, 2, none, none}},
        OrderingCase{"place of a placed answer frees its old slot",
                     {1, 2, none, none},
                     OrderingPlaceAnswerAction{1, 3},
                     Slots{none, 2, none, 1}},
        OrderingCase{
            "place past the last slot", {none, none, none, none}, OrderingPlaceAnswerAction{1, 4}, std::nullopt},
        OrderingCase{
            "place before the first slot", {none, none, none, none}, OrderingPlaceAnswerAction{1, -1}, std::nullopt},
        OrderingCase{"reorder onto its own place", {1, 2, 3, 4}, OrderingReorderSlotsAction{2, 3}, std::nullopt},
        OrderingCase{"reorder one place down swaps", {1, 2, 3, 4}, OrderingReorderSlotsAction{2, 4}, Slots{1, 2, 4, 3}},
        OrderingCase{
            "reorder to the top shifts the rest", {1, 2, 3, 4}, OrderingReorderSlotsAction{3, 0}, Slots{4, 1, 2, 3}},
        OrderingCase{"a free slot moves like a filled one",
                     {1, none, 3, 4},
                     OrderingReorderSlotsAction{1, 4},
                     Slots{1, 3, 4, none}},
        OrderingCase{"reorder from outside the slots", {1, 2, 3, 4}, OrderingReorderSlotsAction{4, 0}, std::nullopt},
        OrderingCase{"reorder past the end", {1, 2, 3, 4}, OrderingReorderSlotsAction{0, 5}, std::nullopt}),
    byName);

TEST(PracticeQuestionRules, EachOrderingSlotIsJudgedOnItsOwn)
{
    const auto question = ordering(1, {1, 2, 3});
    // The taps fill the slots with 1, 3, 2 against the right order 1, 2, 3. Only the first slot
    // matches, and one wrong slot makes the whole answer wrong.
    const auto judged =
        submit(edited(*question, {OrderingTapAnswerAction{1}, OrderingTapAnswerAction{3}, OrderingTapAnswerAction{2}}),
               *question);
    ASSERT_TRUE(judged);
    EXPECT_EQ(as<OrderingQuestionProgress>(judged).slotResults, (QList<std::optional<bool>>{true, false, false}));
    EXPECT_EQ(judged->isCorrect, false);
}

using Pairs = QList<std::pair<int, std::optional<int>>>;

struct PairsCase {
    std::string name;
    // Holds the left id first and its right id second. An unpaired left item keeps its entry with
    // none, so the list does not shrink when a pair is removed.
    Pairs before;
    PracticeQuestionAction action;
    std::optional<Pairs> after;
};

class MatchPairsEdits : public ::testing::TestWithParam<PairsCase> {};

TEST_P(MatchPairsEdits, PairEachRightItemWithOneLeftItemAtMost)
{
    const auto question = matchPairs(1);
    auto progress = std::make_shared<MatchPairsQuestionProgress>();
    progress->selectedRightByLeftId = GetParam().before;
    const PracticeQuestionProgressPtr next = edit(progress, GetParam().action, *question);
    if (!GetParam().after) {
        EXPECT_FALSE(next);
        return;
    }
    ASSERT_TRUE(next);
    EXPECT_EQ(as<MatchPairsQuestionProgress>(next).selectedRightByLeftId, *GetParam().after);
}

// A right item belongs to one left item at most: with 3 on left item 1, selecting 3 for left item
// 2 empties the first entry. Ids outside the question and the removal of a pair that does not
// exist are refused with null rather than returned as an unchanged progress.
INSTANTIATE_TEST_SUITE_P(
    PracticeQuestionRules, MatchPairsEdits,
    ::testing::Values(
        PairsCase{"a pair", {{1, none}, {2, none}}, MatchPairsPairSelectedAction{2, 3}, Pairs{{1, none}, {2, 3}}},
        PairsCase{"a right item paired elsewhere moves",
                  {{1, 3}, {2, none}},
                  MatchPairsPairSelectedAction{2, 3},
                  Pairs{{1, none}, {2, 3}}},
        PairsCase{"a new right item releases the old one",
                  {{1, 3}, {2, none}},
                  MatchPairsPairSelectedAction{1, 2},
                  Pairs{{1, 2}, {2, none}}},
        PairsCase{"a left id that is not in the question",
                  {{1, none}, {2, none}},
                  MatchPairsPairSelectedAction{7, 1},
                  std::nullopt},
        PairsCase{"a right id that is not in the question",
                  {{1, none}, {2, none}},
                  MatchPairsPairSelectedAction{1, 9},
                  std::nullopt},
        PairsCase{"removing a pair", {{1, 3}, {2, 1}}, MatchPairsPairRemovedAction{1}, Pairs{{1, none}, {2, 1}}},
        PairsCase{"removing an unpaired left item", {{1, none}, {2, 1}}, MatchPairsPairRemovedAction{1}, std::nullopt}),
    byName);

TEST(PracticeQuestionRules, TheRegistryKeysByTheExactClassAndALaterEntryWins)
{
    // The base ties this submitter to the same question class as the standard one, so the two
    // compete for one key. Its submit is not called here; only the identity of the object matters.
    struct Replacement final : RuleOfKind<PracticeQuestionSubmitter, SingleChoicePracticeQuizQuestion> {
        PracticeQuestionProgressPtr submit(const PracticeQuestionProgress &,
                                           const PracticeQuizQuestion &) const override
        {
            return nullptr;
        }
    };
    const auto replacement = std::make_shared<Replacement>();
    // The third list holds the submitters. Both entries are for single choice, and the order
    // matters: the replacement wins because it comes second.
    const PracticeQuestionTypeDomainRegistry custom({}, {},
                                                    {std::make_shared<SingleChoiceQuestionSubmitter>(), replacement});
    EXPECT_EQ(custom.submitterFor(*singleChoice(1)), replacement.get());
    // A kind without an entry gives null, with no fallback to the submitter of another kind.
    EXPECT_EQ(custom.submitterFor(*multiChoice(2)), nullptr);
    EXPECT_EQ(custom.initializerFor(*singleChoice(1)), nullptr);
}

TEST(PracticeQuestionRules, AStartOverAKindWithoutInitializerFailsNamingTheQuestion)
{
    const PracticeQuestionTypeDomainRegistry empty({}, {}, {});
    try {
        // Starting a session needs an initializer for the question, and the empty registry has
        // none, so the call must throw; if it returns, the next line fails the test.
        PracticeQuizSessionState::initial(empty.initializers(), {singleChoice(42)});
        FAIL() << "no failure";
    } catch (const std::logic_error &error) {
        // Only the start of the message and the question id are compared, so the text between them
        // can change without breaking the test.
        EXPECT_TRUE(std::string(error.what()).starts_with("No PracticeQuestionProgressInitializer for "));
        EXPECT_NE(std::string(error.what()).find("(questionId=42)."), std::string::npos);
    }
}

} // namespace question_rules_test
