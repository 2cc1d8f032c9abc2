/*
 * Checks the rules that turn exam answers into a medal, a result band with its chart colour and
 * message, and a best result to store, and the rule that turns a case question into an exam
 * question. The rules are plain functions of their arguments, so most cases are rows of a table.
 * Medal and band depend on the number of successful answers alone, not on the number of questions.
 * A random source with a fixed effect makes the shuffled answers predictable.
 */
#include "multicases/exam/multi_case_exam_rules.h"
#include "multicases/multi_cases_fixtures.h"
#include "multicases/screens/case/multi_case_results_cubit.h"
#include "support/case_name.h"

#include <gtest/gtest.h>

namespace {

using namespace tavrimo;
using multi_cases_testing::caseQuestion;

// `successful` questions answered without a wrong choice, then `failed` with one.
std::vector<MultiCaseExamAnsweredQuestion> answered(int successful, int failed)
{
    // One question serves for all answers, as only the number of successes and the length of the
    // list matter here. Answer 1 is the right one and answer 2 the wrong one, so choosing {1}
    // succeeds and {2} fails.
    const MultiCaseExamQuestion question{
        1, QStringLiteral("?"), {{1, "верно", true}, {2, "неверно", false}}, false, {}};
    std::vector<MultiCaseExamAnsweredQuestion> list;
    for (int i = 0; i < successful; ++i)
        list.push_back({{1}, question});
    for (int i = 0; i < failed; ++i)
        list.push_back({{2}, question});
    return list;
}

// One count with the three values derived from it, so that the medal and the band cannot drift
// apart unnoticed.
struct MedalCase {
    const char *name;
    int successful;
    MultiCaseMedal medal;
    MultiCaseResultBand band;
    ChartColor color;
};

class MedalAndBandTest : public ::testing::TestWithParam<MedalCase> {};

TEST_P(MedalAndBandTest, FollowTheAbsoluteCountOfSuccessfulAnswers)
{
    EXPECT_EQ(medalForSuccessCount(GetParam().successful), GetParam().medal);
    EXPECT_EQ(resultBandOf(GetParam().successful), GetParam().band);
    EXPECT_EQ(resultChartColorOf(GetParam().successful), GetParam().color);
}

// The rows stand on both sides of each limit. From 7 to 8 the medal becomes bronze and the band
// middle, from 9 to 10 silver and high, and from 11 to 12 only the medal changes, to gold. The
// high band thus covers two medals, and 20 shows that nothing changes above 12.
INSTANTIATE_TEST_SUITE_P(
    Counts, MedalAndBandTest,
    ::testing::Values(MedalCase{"none", 0, MultiCaseMedal::none, MultiCaseResultBand::low, ChartColor::red},
                      MedalCase{"seven", 7, MultiCaseMedal::none, MultiCaseResultBand::low, ChartColor::red},
                      MedalCase{"eight", 8, MultiCaseMedal::bronze, MultiCaseResultBand::middle, ChartColor::yellow},
                      MedalCase{"nine", 9, MultiCaseMedal::bronze, MultiCaseResultBand::middle, ChartColor::yellow},
                      MedalCase{"ten", 10, MultiCaseMedal::silver, MultiCaseResultBand::high, ChartColor::green},
                      MedalCase{"eleven", 11, MultiCaseMedal::silver, MultiCaseResultBand::high, ChartColor::green},
                      MedalCase{"twelve", 12, MultiCaseMedal::gold, MultiCaseResultBand::high, ChartColor::green},
                      MedalCase{"twenty", 20, MultiCaseMedal::gold, MultiCaseResultBand::high, ChartColor::green}),
    testing_support::byName);

TEST(ResultTextsTest, EachBandHasItsOwnMessage)
{
    // One count from each band: 12 is high, 9 is middle and 7 is low.
    EXPECT_EQ(resultMotivationTextOf(12), QStringLiteral("Отлично! Вы прекрасно справились с этой задачей"));
    EXPECT_EQ(resultMotivationTextOf(9), QStringLiteral("Неплохо! Эта задача будет засчитана как изученная"));
    EXPECT_EQ(resultMotivationTextOf(7),
              QStringLiteral("Возможно эта задача показалась вам сложной?\n\n Добавьте её в избранное"));
}

// An empty `stored` means that no exam was finished before; an empty `toStore` means that the
// stored result stays and nothing is written.
struct BestResultCase {
    const char *name;
    std::optional<MultiCaseExamResult> stored;
    int successful;
    int failed;
    std::optional<MultiCaseExamResult> toStore;
};

class BestResultTest : public ::testing::TestWithParam<BestResultCase> {};

TEST_P(BestResultTest, OnlyAHigherCountReplacesTheStoredResult)
{
    EXPECT_EQ(bestResultToStore(GetParam().stored, answered(GetParam().successful, GetParam().failed)),
              GetParam().toStore);
}

// The total is successes plus failures, so 3 and 2 give {3, 5}. A first result is stored even with
// no success. After that only the number of successes is compared: 9 of 14 does not replace 9 of
// 12, and 10 of 12 does.
INSTANTIATE_TEST_SUITE_P(
    Results, BestResultTest,
    ::testing::Values(BestResultCase{"first_exam", std::nullopt, 3, 2, MultiCaseExamResult{3, 5}},
                      BestResultCase{"first_exam_without_success", std::nullopt, 0, 4, MultiCaseExamResult{0, 4}},
                      BestResultCase{"equal_count_keeps_stored", MultiCaseExamResult{9, 12}, 9, 5, std::nullopt},
                      BestResultCase{"lower_count_keeps_stored", MultiCaseExamResult{9, 12}, 8, 4, std::nullopt},
                      BestResultCase{"higher_count_replaces", MultiCaseExamResult{9, 12}, 10, 2,
                                     MultiCaseExamResult{10, 12}}),
    testing_support::byName);

TEST(ExamQuestionTest, RightAnswersHoldTheLowestIdsWhateverTheShuffle)
{
    // Reverses the answers instead of shuffling them at random, so the first and the last can be
    // named.
    multi_cases_testing::ReversingRandomSource random;
    // Question 3 with two right and three wrong answers. The ids are given before the shuffle,
    // right answers first: 1 and 2 are right, 3 to 5 wrong. A shuffle therefore changes positions
    // and never which id is right.
    const MultiCaseExamQuestion question = examQuestionOf(caseQuestion(3, 2, 3, QStringLiteral("Итог")), random);

    EXPECT_EQ(question.id, 3);
    EXPECT_TRUE(question.isMultiSelect);
    EXPECT_EQ(question.result, QStringLiteral("Итог"));
    ASSERT_EQ(question.answers.size(), 5u);
    // Reversed: the wrong answers first, each keeping its id.
    EXPECT_EQ(question.answers.front(), (MultiCaseExamAnswer{5, QStringLiteral("Неверно 3"), false}));
    EXPECT_EQ(question.answers.back(), (MultiCaseExamAnswer{1, QStringLiteral("Верно 1"), true}));
    for (const MultiCaseExamAnswer &answer : question.answers)
        EXPECT_EQ(answer.isCorrect, answer.id <= 2) << answer.id;

    // With a single right answer the question takes one choice, however many wrong answers it has.
    EXPECT_FALSE(examQuestionOf(caseQuestion(1, 1, 4), random).isMultiSelect);
}

} // namespace
