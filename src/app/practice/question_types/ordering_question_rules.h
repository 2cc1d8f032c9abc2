/*
 * Declares the three stateless rules for ordering questions, from the empty slots through the
 * moves to the judged result.
 */
#pragma once

#include "practice/question_types/practice_question_type_rules.h"

namespace tavrimo {

class OrderingQuestionProgressInitializer final
    : public RuleOfKind<PracticeQuestionProgressInitializer, OrderingPracticeQuizQuestion> {
public:
    PracticeQuestionProgressPtr create(const PracticeQuizQuestion &question) const override;
    // Compares the numbers of slots and slot results with the length of the question's correct
    // order.
    bool fits(const PracticeQuestionProgress &progress, const PracticeQuizQuestion &question) const override;
};

class OrderingQuestionActionReducer final
    : public RuleOfKind<PracticeQuestionActionReducer, OrderingPracticeQuizQuestion> {
public:
    // Handles tap, place and reorder actions; null when the progress is submitted or the action
    // would change nothing it can.
    PracticeQuestionProgressPtr reduce(const PracticeQuestionAction &action, const PracticeQuestionProgress &progress,
                                       const PracticeQuizQuestion &question) const override;
};

class OrderingQuestionSubmitter final : public RuleOfKind<PracticeQuestionSubmitter, OrderingPracticeQuizQuestion> {
public:
    PracticeQuestionProgressPtr submit(const PracticeQuestionProgress &progress,
                                       const PracticeQuizQuestion &question) const override;
};

} // namespace tavrimo
