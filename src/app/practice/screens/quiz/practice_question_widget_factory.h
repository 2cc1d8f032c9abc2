#pragma once

#include "practice/screens/quiz/practice_question_view_builder.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace tavrimo {

using PracticeQuestionViewBuilderPtr = std::shared_ptr<const PracticeQuestionViewBuilder>;

// The view builders by question class; a later builder for a class replaces an earlier one.
class PracticeQuestionTypeUiRegistry {
public:
    explicit PracticeQuestionTypeUiRegistry(const std::vector<PracticeQuestionViewBuilderPtr> &builders);
    // The builders of the kinds that have views.
    static PracticeQuestionTypeUiRegistry standard();

    const PracticeQuestionViewBuilder *lookup(std::type_index questionType) const;
    std::size_t size() const { return m_builders.size(); }

private:
    std::unordered_map<std::type_index, PracticeQuestionViewBuilderPtr> m_builders;
};

// The view of a page by the class of its question; a kind without a builder shows nothing.
class PracticeQuestionWidgetFactory {
public:
    explicit PracticeQuestionWidgetFactory(PracticeQuestionTypeUiRegistry registry) : m_registry(std::move(registry)) {}

    PracticeQuestionView build(const PracticeQuestionViewState &state) const;
    std::optional<PracticeQuestionAction> action(const PracticeQuestionViewState &state, const QString &gesture,
                                                 const QVariantList &arguments) const;

private:
    const PracticeQuestionViewBuilder *builderFor(const PracticeQuestionViewState &state) const;

    PracticeQuestionTypeUiRegistry m_registry;
};

} // namespace tavrimo
