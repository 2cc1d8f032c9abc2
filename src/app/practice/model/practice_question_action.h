#pragma once

#include <variant>

namespace tavrimo {

// The user's edits of one answer, made by the question views from taps, drags and drops.
struct ChoiceAnswerAction {
    int answerId = 0;
    bool operator==(const ChoiceAnswerAction &) const = default;
};

// Into the first free slot (moved there when it already sits in a slot).
struct OrderingTapAnswerAction {
    int answerId = 0;
    bool operator==(const OrderingTapAnswerAction &) const = default;
};

struct OrderingPlaceAnswerAction {
    int answerId = 0;
    int targetSlotIndex = 0;
    bool operator==(const OrderingPlaceAnswerAction &) const = default;
};

// newIndex may be the number of slots: after the last one.
struct OrderingReorderSlotsAction {
    int oldIndex = 0;
    int newIndex = 0;
    bool operator==(const OrderingReorderSlotsAction &) const = default;
};

struct MatchPairsPairSelectedAction {
    int leftId = 0;
    int rightId = 0;
    bool operator==(const MatchPairsPairSelectedAction &) const = default;
};

struct MatchPairsPairRemovedAction {
    int leftId = 0;
    bool operator==(const MatchPairsPairRemovedAction &) const = default;
};

using PracticeQuestionAction =
    std::variant<ChoiceAnswerAction, OrderingTapAnswerAction, OrderingPlaceAnswerAction, OrderingReorderSlotsAction,
                 MatchPairsPairSelectedAction, MatchPairsPairRemovedAction>;

} // namespace tavrimo
