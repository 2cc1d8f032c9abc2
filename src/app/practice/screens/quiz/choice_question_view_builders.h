/*
 * Declares one builder template for choice questions and names its two instances. The state type
 * alone selects an instance, since the question type is taken from the state's question pointer.
 */
#pragma once

#include "practice/screens/quiz/practice_question_view_builder.h"

namespace tavrimo {

// Single and multi choice share one view: a row per answer with its mark.
template <typename State>
class ChoiceQuestionViewBuilder final : public PracticeQuestionViewBuilder {
public:
    using Question = typename decltype(State::question)::element_type;

    // typeid ignores a top-level const, so a pointer to a const question gives the same index.
    std::type_index questionType() const override { return typeid(Question); }
    PracticeQuestionView build(const PracticeQuestionViewState &state) const override;
    std::optional<PracticeQuestionAction> action(const QString &gesture, const QVariantList &arguments) const override;
};

using PracticeSingleChoiceQuestionViewBuilder = ChoiceQuestionViewBuilder<SingleChoiceQuestionState>;
using PracticeMultiChoiceQuestionViewBuilder = ChoiceQuestionViewBuilder<MultiChoiceQuestionState>;

// Keeps including files from instantiating the class themselves; they link to the instances in the
// .cpp.
extern template class ChoiceQuestionViewBuilder<SingleChoiceQuestionState>;
extern template class ChoiceQuestionViewBuilder<MultiChoiceQuestionState>;

} // namespace tavrimo
