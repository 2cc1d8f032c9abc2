/*
 * Picks the view builder for a page by the runtime class of its question and passes the call on to
 * it. The registry maps question classes to builders, and the factory consults it anew for each
 * build or action. When the question is null or its class has no builder, the result is an empty
 * view or no action rather than an error.
 */
#include "practice/screens/quiz/practice_question_widget_factory.h"

#include "practice/screens/quiz/choice_question_view_builders.h"
#include "practice/screens/quiz/match_pairs_question_view_builder.h"
#include "practice/screens/quiz/ordering_question_view_builder.h"

namespace tavrimo {

PracticeQuestionTypeUiRegistry::PracticeQuestionTypeUiRegistry(
    const std::vector<PracticeQuestionViewBuilderPtr> &builders)
{
    for (const PracticeQuestionViewBuilderPtr &builder : builders)
        m_builders.insert_or_assign(builder->questionType(), builder);
}

PracticeQuestionTypeUiRegistry PracticeQuestionTypeUiRegistry::standard()
{
    return PracticeQuestionTypeUiRegistry({std::make_shared<PracticeOrderingQuestionViewBuilder>(),
                                           std::make_shared<PracticeSingleChoiceQuestionViewBuilder>(),
                                           std::make_shared<PracticeMultiChoiceQuestionViewBuilder>(),
                                           std::make_shared<PracticeMatchPairsQuestionViewBuilder>()});
}

// Matches the exact class only: a class derived from a registered one is not found. The registry
// keeps ownership, so the pointer is good only while the registry holds that builder.
const PracticeQuestionViewBuilder *PracticeQuestionTypeUiRegistry::lookup(std::type_index questionType) const
{
    const auto found = m_builders.find(questionType);
    return found == m_builders.end() ? nullptr : found->second.get();
}

const PracticeQuestionViewBuilder *
PracticeQuestionWidgetFactory::builderFor(const PracticeQuestionViewState &state) const
{
    const PracticeQuizQuestionPtr question = questionOf(state);
    // typeid on the dereferenced pointer gives the object's actual class, not the base class, and
    // that is what the builders register under. The null test has to come first.
    return question ? m_registry.lookup(typeid(*question)) : nullptr;
}

PracticeQuestionView PracticeQuestionWidgetFactory::build(const PracticeQuestionViewState &state) const
{
    const PracticeQuestionViewBuilder *builder = builderFor(state);
    return builder ? builder->build(state) : PracticeQuestionView{};
}

std::optional<PracticeQuestionAction> PracticeQuestionWidgetFactory::action(const PracticeQuestionViewState &state,
                                                                            const QString &gesture,
                                                                            const QVariantList &arguments) const
{
    const PracticeQuestionViewBuilder *builder = builderFor(state);
    return builder ? builder->action(gesture, arguments) : std::nullopt;
}

} // namespace tavrimo
