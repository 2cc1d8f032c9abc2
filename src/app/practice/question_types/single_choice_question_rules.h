/*
 * Declares the steps of a single choice question, creating, editing and submitting its progress,
 * as rules without state of their own. RuleOfKind supplies questionType() from the question class
 * named in each base, so the three rules share one registry key. Creating, editing and submitting
 * return a progress instead of changing one in place.
 */
#pragma once

#include "practice/question_types/practice_question_type_rules.h"

namespace tavrimo {

class SingleChoiceQuestionProgressInitializer final
    : public RuleOfKind<PracticeQuestionProgressInitializer, SingleChoicePracticeQuizQuestion> {
public:
    PracticeQuestionProgressPtr create(const PracticeQuizQuestion &question) const override;
    bool fits(const PracticeQuestionProgress &progress, const PracticeQuizQuestion &question) const override;
};

class SingleChoiceQuestionActionReducer final
    : public RuleOfKind<PracticeQuestionActionReducer, SingleChoicePracticeQuizQuestion> {
public:
    PracticeQuestionProgressPtr reduce(const PracticeQuestionAction &action, const PracticeQuestionProgress &progress,
                                       const PracticeQuizQuestion &question) const override;
};

class SingleChoiceQuestionSubmitter final
    : public RuleOfKind<PracticeQuestionSubmitter, SingleChoicePracticeQuizQuestion> {
public:
    PracticeQuestionProgressPtr submit(const PracticeQuestionProgress &progress,
                                       const PracticeQuizQuestion &question) const override;
};

} // namespace tavrimo
