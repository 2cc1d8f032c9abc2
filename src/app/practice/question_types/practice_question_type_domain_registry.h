#pragma once

#include "practice/model/practice_quiz_state.h"
#include "practice/question_types/practice_question_type_rules.h"

#include <unordered_map>

namespace tavrimo {

// The rules of each question kind, keyed by the exact class of the question; a later entry of a
// class replaces an earlier one.
class PracticeQuestionTypeDomainRegistry {
public:
    PracticeQuestionTypeDomainRegistry(QList<std::shared_ptr<const PracticeQuestionProgressInitializer>> initializers,
                                       QList<std::shared_ptr<const PracticeQuestionActionReducer>> reducers,
                                       QList<std::shared_ptr<const PracticeQuestionSubmitter>> submitters);

    // The four kinds: ordering, single choice, multi choice, match pairs.
    static PracticeQuestionTypeDomainRegistry standard();

    const PracticeQuizSessionState::Initializers &initializers() const { return m_initializers; }
    const PracticeQuestionProgressInitializer *initializerFor(const PracticeQuizQuestion &question) const;
    const PracticeQuestionActionReducer *reducerFor(const PracticeQuizQuestion &question) const;
    const PracticeQuestionSubmitter *submitterFor(const PracticeQuizQuestion &question) const;

private:
    PracticeQuizSessionState::Initializers m_initializers;
    std::unordered_map<std::type_index, std::shared_ptr<const PracticeQuestionActionReducer>> m_reducers;
    std::unordered_map<std::type_index, std::shared_ptr<const PracticeQuestionSubmitter>> m_submitters;
};

} // namespace tavrimo
