/*
 * Checks when an answered exam question counts as a success, and that case and topic ids work as
 * set keys. Success is judged from the chosen answer ids together with the question they belong
 * to, so the tests need no running exam.
 */
#include "multicases/domain/multi_case_exam.h"
#include "multicases/domain/multi_cases.h"
#include "support/case_name.h"

#include <gtest/gtest.h>

using namespace tavrimo;

namespace {

// Answers 1 and 2 are right, 3 and 4 wrong.
const MultiCaseExamQuestion kExamQuestion{7,
                                          QStringLiteral("Тактика?"),
                                          {{1, QStringLiteral("А"), true},
                                           {2, QStringLiteral("Б"), true},
                                           {3, QStringLiteral("В"), false},
                                           {4, QStringLiteral("Г"), false}},
                                          true,
                                          std::nullopt};

// The chosen ids refer to the answers of the question above, where 1 and 2 are right.
struct ChoiceCase {
    const char *name;
    QSet<int> selected;
    bool success;
};

class ExamAnswerSuccessTest : public testing::TestWithParam<ChoiceCase> {};

INSTANTIATE_TEST_SUITE_P(Choices, ExamAnswerSuccessTest,
                         testing::Values(ChoiceCase{"nothing chosen", {}, true},
                                         ChoiceCase{"every right one", {1, 2}, true},
                                         ChoiceCase{"some right ones", {2}, true},
                                         ChoiceCase{"a wrong one among right ones", {1, 2, 3}, false},
                                         ChoiceCase{"only a wrong one", {4}, false}),
                         testing_support::byName);

// Success means that no wrong answer was chosen, not that all right ones were: {2} passes without
// 1, and an empty choice passes too, while {1, 2, 3} fails because of 3.
TEST_P(ExamAnswerSuccessTest, OnlyAChosenWrongAnswerFails)
{
    EXPECT_EQ((MultiCaseExamAnsweredQuestion{GetParam().selected, kExamQuestion}.isSuccess()), GetParam().success);
}

TEST(MultiCaseKeysTest, ACaseIdIsItsTextWithinItsCourse)
{
    const CourseId cardiology{QStringLiteral("cardiology")};
    // Equal keys must also hash alike to merge in the set. Case "1" of cardiology is given twice
    // and stays once, and case "1" of neurology stays beside it, because the course is part of the
    // key.
    const QSet<MultiCaseId> ids{{QStringLiteral("1"), cardiology},
                                {QStringLiteral("1"), cardiology},
                                {QStringLiteral("1"), CourseId{QStringLiteral("neurology")}}};
    EXPECT_EQ(ids.size(), 2);
    const QSet<MultiCasesTopicId> topics{{1, cardiology}, {1, cardiology}, {2, cardiology}};
    EXPECT_EQ(topics.size(), 2);
}

} // namespace
