/*
 * Checks in which row each right-hand card stands, using plain ids and no view. buildSlots() puts
 * paired cards level with their left items and fills the other rows from an order the layout
 * remembers between calls, so the sequence of calls is part of what is tested. applySwap() changes
 * that remembered order, and the next buildSlots() shows the result.
 */
#include "practice/screens/quiz/match_pairs_right_slot_layout.h"

#include <gtest/gtest.h>

namespace {

using namespace tavrimo;
using Slots = QList<std::optional<int>>;
using Partners = MatchPairsRightSlotLayout::LeftPartners;

constexpr std::optional<int> none;

TEST(MatchPairsRightSlotLayout, PairedCardsStandInTheirRowsAndFreeOnesKeepTheOrderLastSeen)
{
    struct Step {
        const char *name;
        bool swapping;
        int questionId;
        Partners partners;
        QList<int> rightIds;
        // One entry per row, none for a row without a card. In the second step 20 goes to row 0
        // beside left item 1, and the free cards 30 and 10 follow in their remembered order.
        Slots expected;
    };
    // Steps on one layout, each seeing what the one before left.
    const QList<Step> steps{
        {"first look: the display order", false, 1, {{1, none}, {2, none}}, {30, 10, 20}, {30, 10, 20}},
        {"a paired card moves into its left item's row", false, 1, {{1, 20}, {2, none}}, {30, 10, 20}, {20, 30, 10}},
        {"taken apart, it stays where it was last seen", false, 1, {{1, none}, {2, none}}, {30, 10, 20}, {20, 30, 10}},
        {"while a swap runs the order is not rewritten", true, 1, {{1, none}, {2, 10}}, {30, 10, 20}, {20, 10, 30}},
        {"so after it the free cards are where they were",
         false,
         1,
         {{1, none}, {2, none}},
         {30, 10, 20},
         {20, 30, 10}},
        {"a card gone from the question leaves no gap", false, 1, {{1, none}, {2, none}}, {10, 20}, {20, 10}},
        {"more left items than cards: rows without a card",
         false,
         1,
         {{1, none}, {2, 10}, {3, none}},
         {10, 20},
         {20, 10, none}},
        {"another question starts from its display order", false, 2, {{1, none}}, {7, 8}, {7, 8}},
    };
    // Shared by the steps on purpose. After the swapping step returned {20, 10, 30}, the next one
    // must give {20, 30, 10} again, which a fresh layout could not know.
    MatchPairsRightSlotLayout layout;
    for (const Step &step : steps) {
        SCOPED_TRACE(step.name);
        EXPECT_EQ(layout.buildSlots(step.swapping, step.questionId, step.partners, step.rightIds), step.expected);
    }
}

TEST(MatchPairsRightSlotLayout, ASwapExchangesTheTravellingAndTheDisplacedCard)
{
    MatchPairsRightSlotLayout layout;
    const Partners unpaired{{1, none}, {2, none}, {3, none}};
    // This first call gives the layout an order; applySwap() has nothing to exchange before it.
    ASSERT_EQ(layout.buildSlots(false, 1, unpaired, {10, 20, 30}), (Slots{10, 20, 30}));
    layout.applySwap(10, 30);
    // The exchange outlives the call: with nothing paired, the rows come from the remembered order
    // alone.
    EXPECT_EQ(layout.buildSlots(false, 1, unpaired, {10, 20, 30}), (Slots{30, 20, 10}));
    // No displaced card, or one the order does not know: nothing moves.
    layout.applySwap(-1, 20);
    layout.applySwap(99, 20);
    EXPECT_EQ(layout.buildSlots(false, 1, unpaired, {10, 20, 30}), (Slots{30, 20, 10}));
}

} // namespace
