/*
 * Checks the sums that decide whether the answer bank stands below the slots or is docked, and how
 * high it is in either place. The tests build a question state by hand, pass a page size and a
 * simple text measure, and compare the decision with worked numbers. Real fonts take no part, so
 * the expected heights are the same on every machine.
 */
#include "practice/screens/quiz/ordering_layout_decision.h"
#include "practice_fixtures.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace tavrimo;
using namespace practice_testing;

// Every style 20 high a line, 8 wide a character: the sums stay easy to follow.
qreal lineHeights(OrderingTextStyle, const QString &text, qreal width)
{
    // 150 characters at width 800 need 1200 / 800 = 1.5 lines, rounded up to 2, so 40 high. An
    // empty text still counts as one line.
    return 20 * std::max<qreal>(1, std::ceil(text.size() * 8 / width));
}

OrderingQuestionState orderingState(QList<int> correct, QList<std::optional<int>> placed, bool submitted = false,
                                    std::optional<bool> result = std::nullopt)
{
    OrderingQuestionState state;
    // `correct` sets the number of slots; `placed` should have one entry per slot, nullopt for a
    // free one.
    state.question = ordering(1, std::move(correct));
    state.currentSlots = std::move(placed);
    state.isSubmitted = submitted;
    state.currentResult = result;
    return state;
}

TEST(OrderingLayoutDecision, DockedBankHeightFollowsTheAnswersLeft)
{
    struct Case {
        qsizetype answers;
        qreal height;
    };
    // From one to four answers the height is 38 + 64 for each: 102, 166, 230, 294. Five would need
    // 358 and are held at 330, as are twelve; an empty bank keeps 56.
    for (const Case &c :
         {Case{0, 56}, Case{1, 102}, Case{2, 166}, Case{3, 230}, Case{4, 294}, Case{5, 330}, Case{12, 330}}) {
        SCOPED_TRACE(c.answers);
        EXPECT_EQ(computePracticeAnswerBankHeight(c.answers), c.height);
    }
}

TEST(OrderingLayoutDecision, TheBankIsInlineOnlyWhenTheWholeQuestionFits)
{
    const std::optional<int> none;
    struct Case {
        const char *name;
        qreal pageHeight;
        OrderingQuestionState state;
        // In order: shown inline, inline bank height, docked bank height. One answer fewer takes
        // 64 off both heights, so with the slots unchanged "one placed" needs 666 - 64 = 602 and
        // just misses a page of 600.
        OrderingQuestionLayoutDecision expected;
    };
    // Four empty slots and four answers: 20 title + 12 + 244 slots + 16 + 48 + 306 bank, 12 more and 8 reserved.
    const QList<Case> cases{
        {"tall page, nothing placed", 700, orderingState({1, 2, 3, 4}, {none, none, none, none}), {true, 270, 294}},
        {"low page, nothing placed", 600, orderingState({1, 2, 3, 4}, {none, none, none, none}), {false, 270, 294}},
        {"exactly fits", 666, orderingState({1, 2, 3, 4}, {none, none, none, none}), {true, 270, 294}},
        {"one placed", 600, orderingState({1, 2, 3, 4}, {2, none, none, none}), {false, 206, 230}},
        {"all placed", 2000, orderingState({1, 2, 3, 4}, {1, 2, 3, 4}), {false, 0, 56}},
        // Two slots, four answers: two stay in the bank after the submit.
        {"right answer, bank left over", 450, orderingState({1, 2}, {1, 2}, true, true), {true, 142, 166}},
        {"wrong answer shows the correct order", 450, orderingState({1, 2}, {2, 1}, true, false), {false, 142, 166}},
        {"wrong answer, taller page", 540, orderingState({1, 2}, {2, 1}, true, false), {true, 142, 166}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const OrderingQuestionLayoutDecision decision =
            decideOrderingQuestionLayout({800, c.pageHeight}, c.state, 8, lineHeights);
        // Compared field by field, so a failure names the value that is off.
        EXPECT_EQ(decision.showInline, c.expected.showInline);
        EXPECT_EQ(decision.inlineBankHeight, c.expected.inlineBankHeight);
        EXPECT_EQ(decision.dockedBankHeight, c.expected.dockedBankHeight);
    }
}

} // namespace
