/*
 * Checks the plain functions that turn a case and its exam state into what the screens show:
 * description sections, a result split into heading and body, the mark on each answer, and the
 * list of question cards. The smaller functions are tested with tables of cases, and the last test
 * looks at whole cards, where the marks and the split result come together. No database, event
 * loop or fixture state is involved.
 */
#include "multicases/screens/case/multi_case_view_models.h"
#include "support/case_name.h"

#include <gtest/gtest.h>

namespace {

using namespace tavrimo;

TEST(DescriptionSectionsTest, EmptyTextsAreLeftOutButAdditionalTitlesStay)
{
    MultiCaseDescription description;
    description.situation = QStringLiteral("ситуация");
    // Set before the history of the disease on purpose: the sections come in a fixed order, not in
    // the order of assignment. The complaints are never set, so their section must be missing.
    description.historyOfLife = QStringLiteral("жизнь");
    description.historyOfDisease = QStringLiteral("болезнь");
    description.status = QStringLiteral("статус");
    description.additionalConditions = {{QStringLiteral("ЭКГ"), QString()},
                                        {QStringLiteral("Анализы"), QStringLiteral("норма")}};

    const std::vector<MultiCaseDescriptionViewModel> expected{
        {QStringLiteral("Ситуация"), QStringLiteral("ситуация")},
        {QStringLiteral("Анамнез заболевания"), QStringLiteral("болезнь")},
        {QStringLiteral("Анамнез жизни"), QStringLiteral("жизнь")},
        {QStringLiteral("Объективный статус"), QStringLiteral("статус")},
        {QStringLiteral("ЭКГ"), QString()},
        {QStringLiteral("Анализы"), QStringLiteral("норма")}};
    EXPECT_EQ(descriptionSectionsOf(description), expected);
}

struct ResultTextCase {
    const char *name;
    std::optional<QString> text;
    // `std::nullopt` means there is nothing to show, which differs from a result whose body is
    // empty.
    std::optional<MultiCaseResultText> split;
};

class ResultTextTest : public ::testing::TestWithParam<ResultTextCase> {};

TEST_P(ResultTextTest, TheFirstLineIsTheHeadingAndTheRestTheTrimmedBody)
{
    EXPECT_EQ(resultTextOf(GetParam().text), GetParam().split);
}

// The text is split at the first line break only, so "Итог\nпервая\nвторая\n" keeps the break
// between its last two lines and loses the one at the end. A leading break gives an empty heading,
// so the text is not trimmed before the split.
INSTANTIATE_TEST_SUITE_P(
    Texts, ResultTextTest,
    ::testing::Values(ResultTextCase{"two_lines", "Диагноз\n  Гипертония 2 ст.  ",
                                     MultiCaseResultText{"Диагноз", "Гипертония 2 ст."}},
                      ResultTextCase{"several_lines", "Итог\nпервая\nвторая\n",
                                     MultiCaseResultText{"Итог", "первая\nвторая"}},
                      ResultTextCase{"one_line", "Только заголовок", MultiCaseResultText{"Только заголовок", ""}},
                      ResultTextCase{"leading_break", "\nтело", MultiCaseResultText{"", "тело"}},
                      // No card at all rather than an empty one.
                      ResultTextCase{"absent", std::nullopt, std::nullopt}, ResultTextCase{"empty", "", std::nullopt},
                      ResultTextCase{"blank_lines", " \n \t\n", std::nullopt}),
    testing_support::byName);

struct AnswerStateCase {
    const char *name;
    bool answered;
    bool chosen;
    bool correct;
    // Before answering, the state is `idle` even for a right answer, so the marks give nothing
    // away. Afterwards `corrected` points out a right answer that was not chosen, and a wrong one
    // left alone stays `idle`.
    AnswerViewModelState state;
};

class AnswerStateTest : public ::testing::TestWithParam<AnswerStateCase> {};

TEST_P(AnswerStateTest, MarksFollowTheChoiceOnlyOnceAnswered)
{
    EXPECT_EQ(answerStateOf(GetParam().answered, GetParam().chosen, GetParam().correct), GetParam().state);
}

INSTANTIATE_TEST_SUITE_P(
    States, AnswerStateTest,
    ::testing::Values(AnswerStateCase{"to_answer_chosen_right", false, true, true, AnswerViewModelState::idle},
                      AnswerStateCase{"to_answer_right", false, false, true, AnswerViewModelState::idle},
                      AnswerStateCase{"chosen_right", true, true, true, AnswerViewModelState::success},
                      AnswerStateCase{"chosen_wrong", true, true, false, AnswerViewModelState::failed},
                      AnswerStateCase{"missed_right", true, false, true, AnswerViewModelState::corrected},
                      AnswerStateCase{"left_wrong", true, false, false, AnswerViewModelState::idle}),
    testing_support::byName);

TEST(QuestionCardsTest, AnsweredCardsThenTheCurrentOneWithResultsOnlyWhenAnswered)
{
    const MultiCaseExamQuestion first{1,
                                      QStringLiteral("Что\nназначить?"),
                                      {{3, "В", false}, {1, "А", true}, {2, "Б", true}},
                                      true,
                                      QStringLiteral("Итог\nтекст")};
    // The copy carries the same result text as the first question, so the absent result on the
    // second card shows that it is held back until answered, not that there was none.
    MultiCaseExamQuestion second = first;
    second.id = 2;
    // One answered question with answer 1 chosen, then the current question.
    const MultiCaseExamCurrentState exam{{{{1}, first}}, second, 2};

    const std::vector<MultiCaseQuestionViewModel> cards = questionViewModelsOf(exam);
    // Stops the test on a wrong size, because the lines below index both cards.
    ASSERT_EQ(cards.size(), 2u);
    EXPECT_EQ(cards[0].question, QStringLiteral("Чтоназначить?"));
    EXPECT_TRUE(cards[0].isAnswered);
    // The order 3, 1, 2 is kept as given. Only 1 was chosen, so it is a success, while 2 is right
    // but missed and becomes `corrected`.
    EXPECT_EQ(cards[0].answers,
              (std::vector<MultiCaseAnswerViewModel>{{3, "В", AnswerViewModelState::idle},
                                                     {1, "А", AnswerViewModelState::success},
                                                     {2, "Б", AnswerViewModelState::corrected}}));
    EXPECT_EQ(cards[0].result, (MultiCaseResultText{"Итог", "текст"}));
    EXPECT_FALSE(cards[1].isAnswered);
    EXPECT_EQ(cards[1].number, 2);
    EXPECT_EQ(cards[1].result, std::nullopt);

    // A default state has neither answered questions nor a current one, so no cards come out.
    EXPECT_TRUE(questionViewModelsOf({}).empty());
}

} // namespace
