#pragma once

#include "practice/screens/quiz/practice_question_view_builder.h"

#include <QMetaType>

namespace tavrimo {

// The ordering page: numbered slots, the bank of unplaced answers and, after a wrong answer, the order
// that was right. Gestures: "tap" (answer id), "place" (answer id, slot index), "reorder" (old, new index).
class PracticeOrderingQuestionViewBuilder final : public PracticeQuestionViewBuilder {
public:
    std::type_index questionType() const override { return typeid(OrderingPracticeQuizQuestion); }
    PracticeQuestionView build(const PracticeQuestionViewState &state) const override;
    std::optional<PracticeQuestionAction> action(const QString &gesture, const QVariantList &arguments) const override;
};

} // namespace tavrimo

// The page hands its state back to the layout decision as it is.
Q_DECLARE_METATYPE(tavrimo::OrderingQuestionState)
