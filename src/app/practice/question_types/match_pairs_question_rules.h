/*
 * Declares the three stateless rules for match-pairs questions, which the domain registry files
 * under the question type each of them reports.
 */
#pragma once

#include "practice/question_types/practice_question_type_rules.h"

namespace tavrimo {

class MatchPairsQuestionProgressInitializer final
    : public RuleOfKind<PracticeQuestionProgressInitializer, MatchPairsPracticeQuizQuestion> {
public:
    PracticeQuestionProgressPtr create(const PracticeQuizQuestion &question) const override;
    // Tells whether the entries of a progress still match the question's items, both in number and
    // in ids.
    bool fits(const PracticeQuestionProgress &progress, const PracticeQuizQuestion &question) const override;
};

class MatchPairsQuestionActionReducer final
    : public RuleOfKind<PracticeQuestionActionReducer, MatchPairsPracticeQuizQuestion> {
public:
    // Returns a changed copy, or null for a submitted progress, an unknown id or an action of
    // another kind.
    PracticeQuestionProgressPtr reduce(const PracticeQuestionAction &action, const PracticeQuestionProgress &progress,
                                       const PracticeQuizQuestion &question) const override;
};

class MatchPairsQuestionSubmitter final : public RuleOfKind<PracticeQuestionSubmitter, MatchPairsPracticeQuizQuestion> {
public:
    PracticeQuestionProgressPtr submit(const PracticeQuestionProgress &progress,
                                       const PracticeQuizQuestion &question) const override;
};

} // namespace tavrimo
