#pragma once

#include <QList>

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>

namespace tavrimo {

// The answer state of one practice question. Shared and never changed: an edit makes a new one.
class PracticeQuestionProgress {
public:
    virtual ~PracticeQuestionProgress() = default;

    bool isSubmitted = false;
    // Empty until the answer is judged.
    std::optional<bool> isCorrect;

protected:
    PracticeQuestionProgress() = default;
    PracticeQuestionProgress(const PracticeQuestionProgress &) = default;
};

using PracticeQuestionProgressPtr = std::shared_ptr<const PracticeQuestionProgress>;

class SingleChoiceQuestionProgress final : public PracticeQuestionProgress {
public:
    std::optional<int> selectedAnswerId;
};

class MultiChoiceQuestionProgress final : public PracticeQuestionProgress {
public:
    // In the order of selection.
    QList<int> selectedAnswerIds;

    bool canSubmit() const { return !isSubmitted && !selectedAnswerIds.isEmpty(); }
};

class OrderingQuestionProgress final : public PracticeQuestionProgress {
public:
    // The answer id in each slot; empty while the slot is free.
    QList<std::optional<int>> slotAnswerIds;
    // Filled by the submit, one per slot.
    QList<std::optional<bool>> slotResults;

    static OrderingQuestionProgress initial(qsizetype slotsCount)
    {
        OrderingQuestionProgress progress;
        progress.slotAnswerIds.resize(slotsCount);
        progress.slotResults.resize(slotsCount);
        return progress;
    }

    bool canSubmit() const
    {
        return !isSubmitted && !slotAnswerIds.isEmpty()
            && std::all_of(slotAnswerIds.cbegin(), slotAnswerIds.cend(),
                           [](const auto &slot) { return slot.has_value(); });
    }
};

class MatchPairsQuestionProgress final : public PracticeQuestionProgress {
public:
    // Every left item id in display order, with the right item paired with it (empty while unpaired).
    QList<std::pair<int, std::optional<int>>> selectedRightByLeftId;

    static MatchPairsQuestionProgress initial(const QList<int> &leftIds)
    {
        MatchPairsQuestionProgress progress;
        for (const int leftId : leftIds)
            progress.selectedRightByLeftId.append({leftId, std::nullopt});
        return progress;
    }

    bool allPairsMatched() const
    {
        return !selectedRightByLeftId.isEmpty()
            && std::all_of(selectedRightByLeftId.cbegin(), selectedRightByLeftId.cend(),
                           [](const auto &entry) { return entry.second.has_value(); });
    }

    std::optional<int> rightFor(int leftId) const
    {
        for (const auto &[left, right] : selectedRightByLeftId) {
            if (left == leftId)
                return right;
        }
        return std::nullopt;
    }
};

} // namespace tavrimo
