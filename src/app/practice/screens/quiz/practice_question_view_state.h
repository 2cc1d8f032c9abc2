/*
 * Holds what one quiz page shows as value records, one per question kind, joined in a variant. A
 * record carries the question object together with the answer given so far, and works out from the
 * two whether the answer can be submitted. Methods that follow the question pointer need it set,
 * and a default-constructed record has none. questionOf and pageOf reach the shared parts without
 * the caller naming the kind.
 */
#pragma once

#include "components/kit/answer_view_model_state.h"

#include "practice/model/practice_quiz_question.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <optional>
#include <utility>
#include <variant>

namespace tavrimo {

struct PracticeChoiceAnswerState {
    int id = 0;
    QString text;
    AnswerViewModelState state = AnswerViewModelState::idle;
    bool operator==(const PracticeChoiceAnswerState &) const = default;
};

// Fields every page of the quiz has.
struct PracticeQuestionViewStateBase {
    // Zero-based; the ordering page adds one for display.
    int currentIndex = 0;
    bool isSubmitted = false;
    bool isLastQuestion = false;
    bool operator==(const PracticeQuestionViewStateBase &) const = default;
};

struct SingleChoiceQuestionState : PracticeQuestionViewStateBase {
    std::shared_ptr<const SingleChoicePracticeQuizQuestion> question;
    QList<PracticeChoiceAnswerState> answers;
    std::optional<int> selectedAnswerId;
    bool canSubmit() const { return !isSubmitted && selectedAnswerId.has_value(); }
    bool operator==(const SingleChoiceQuestionState &) const = default;
};

struct MultiChoiceQuestionState : PracticeQuestionViewStateBase {
    std::shared_ptr<const MultiChoicePracticeQuizQuestion> question;
    QList<PracticeChoiceAnswerState> answers;
    QSet<int> selectedAnswerIds;
    bool canSubmit() const { return !isSubmitted && !selectedAnswerIds.isEmpty(); }
    qsizetype correctAnswersCount() const { return question->correctAnswerIds.size(); }
    bool operator==(const MultiChoiceQuestionState &) const = default;
};

struct OrderingQuestionState : PracticeQuestionViewStateBase {
    std::shared_ptr<const OrderingPracticeQuizQuestion> question;
    // Answer ids by slot position; an empty optional is an empty slot.
    QList<std::optional<int>> currentSlots;
    // Read by the same index as currentSlots; no value means no verdict for that slot.
    QList<std::optional<bool>> slotResults;
    std::optional<bool> currentResult;

    // The bank: the answers in no slot, in the question's order.
    QList<PracticeQuizAnswer> availableAnswers() const
    {
        QList<PracticeQuizAnswer> available;
        for (const PracticeQuizAnswer &answer : question->answers) {
            // An empty slot equals no id, so with slots [4, none, 2] only answers 4 and 2 are left
            // out of the bank.
            if (!currentSlots.contains(answer.id))
                available.append(answer);
        }
        return available;
    }
    // The text of that answer, or its id when the question has none of that id.
    QString answerText(int id) const
    {
        for (const PracticeQuizAnswer &answer : question->answers) {
            if (answer.id == id)
                return answer.text;
        }
        return QString::number(id);
    }
    QStringList correctOrderTexts() const
    {
        QStringList texts;
        for (const int id : question->correctOrderIds)
            texts.append(answerText(id));
        return texts;
    }
    // Every slot holds an answer, and there is at least one slot.
    bool canSubmit() const
    {
        // all_of is true for an empty list, so the isEmpty check is what keeps a question without
        // slots from being submitted.
        return !isSubmitted && !currentSlots.isEmpty()
            && std::all_of(currentSlots.cbegin(), currentSlots.cend(),
                           [](const auto &slot) { return slot.has_value(); });
    }
    bool operator==(const OrderingQuestionState &) const = default;
};

struct MatchPairsQuestionState : PracticeQuestionViewStateBase {
    std::shared_ptr<const MatchPairsPracticeQuizQuestion> question;
    // Every left item id in display order, with the right item paired with it.
    QList<std::pair<int, std::optional<int>>> selectedRightByLeftId;
    // Ids that are part of a pair the user has made, whether or not the pair is correct.
    QSet<int> matchedLeftIds;
    QSet<int> matchedRightIds;

    bool allPairsMatched() const
    {
        // Compares sizes only: 3 left items with matched ids {1, 3} give 2 against 3, so false. A
        // question without left items is never fully matched.
        return !question->leftItems.isEmpty() && matchedLeftIds.size() == question->leftItems.size();
    }
    bool canSubmit() const { return !isSubmitted && allPairsMatched(); }
    std::optional<int> correctRightIdForLeft(int leftId) const
    {
        for (const PracticeMatchPair &pair : question->correctRightByLeftId) {
            if (pair.leftId == leftId)
                return pair.rightId;
        }
        return std::nullopt;
    }
    // No value can mean two things: the left id is not listed, or it is listed but has no partner
    // yet.
    std::optional<int> selectedRightIdForLeft(int leftId) const
    {
        for (const auto &[left, right] : selectedRightByLeftId) {
            if (left == leftId)
                return right;
        }
        return std::nullopt;
    }
    bool operator==(const MatchPairsQuestionState &) const = default;
};

// One page of the quiz screen; records compare by the question object, not by its content.
using PracticeQuestionViewState =
    std::variant<SingleChoiceQuestionState, MultiChoiceQuestionState, OrderingQuestionState, MatchPairsQuestionState>;

// The spelled-out return type converts each kind's pointer to the base pointer; std::visit needs
// the same type from every alternative. The result is null when the record has no question.
inline PracticeQuizQuestionPtr questionOf(const PracticeQuestionViewState &state)
{
    return std::visit([](const auto &record) -> PracticeQuizQuestionPtr { return record.question; }, state);
}

// The reference points into the given state and must not outlive it. Without the reference return
// type the lambda would return a copy of the record.
inline const PracticeQuestionViewStateBase &pageOf(const PracticeQuestionViewState &state)
{
    return std::visit([](const auto &record) -> const PracticeQuestionViewStateBase & { return record; }, state);
}

} // namespace tavrimo
