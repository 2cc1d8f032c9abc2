/*
 * Declares the three stateless rules for multiple-choice questions: one makes and checks the
 * progress, one toggles answers, one judges.
 */
#pragma once

#include "practice/question_types/practice_question_type_rules.h"

namespace tavrimo {

class MultiChoiceQuestionProgressInitializer final
    : public RuleOfKind<PracticeQuestionProgressInitializer, MultiChoicePracticeQuizQuestion> {
public:
    PracticeQuestionProgressPtr create(const PracticeQuizQuestion &question) const override;
    // True for any progress of the matching kind, whatever answers it has selected.
    bool fits(const PracticeQuestionProgress &progress, const PracticeQuizQuestion &question) const override;
};

class MultiChoiceQuestionActionReducer final
    : public RuleOfKind<PracticeQuestionActionReducer, MultiChoicePracticeQuizQuestion> {
public:
    // Null for a submitted progress or an action that is not a choice; otherwise a copy with the
    // answer switched on or off.
    PracticeQuestionProgressPtr reduce(const PracticeQuestionAction &action, const PracticeQuestionProgress &progress,
                                       const PracticeQuizQuestion &question) const override;
};

class MultiChoiceQuestionSubmitter final
    : public RuleOfKind<PracticeQuestionSubmitter, MultiChoicePracticeQuizQuestion> {
public:
    PracticeQuestionProgressPtr submit(const PracticeQuestionProgress &progress,
                                       const PracticeQuizQuestion &question) const override;
};

} // namespace tavrimo
