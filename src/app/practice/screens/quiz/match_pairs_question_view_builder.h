#pragma once

#include "practice/screens/quiz/practice_question_view_builder.h"

namespace tavrimo {

// The match-pairs page: the left items with their partners, the right cards, and after judging the pairs
// that were wrong with their right partners. Gestures: "pair" (left id, right id), "unpair" (left id).
class PracticeMatchPairsQuestionViewBuilder final : public PracticeQuestionViewBuilder {
public:
    std::type_index questionType() const override { return typeid(MatchPairsPracticeQuizQuestion); }
    PracticeQuestionView build(const PracticeQuestionViewState &state) const override;
    std::optional<PracticeQuestionAction> action(const QString &gesture, const QVariantList &arguments) const override;
};

} // namespace tavrimo
