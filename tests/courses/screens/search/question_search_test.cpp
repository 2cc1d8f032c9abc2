#include "courses/screens/packs/question_screens_fakes.h"
#include "courses/screens/search/question_search.h"
#include "support/case_name.h"

#include <gtest/gtest.h>

namespace packs_testing {
namespace {

using Range = std::optional<TextRange>;

Question question(int id, const QString &text, QStringList answers)
{
    QList<Answer> list;
    for (int i = 0; i < answers.size(); ++i)
        list.append(Answer(i + 1, answers[i], i == 0));
    return Question(questionId(id), id, text, list, std::nullopt);
}

// What one question gives for a query: none when it is not found, else its ranges (no answer
// ranges at all when no answer matches).
struct Hit {
    int id;
    Range question;
    std::vector<Range> answers;
};

struct SearchCase {
    const char *name;
    QString query;
    std::vector<Hit> hits;
};

const QList<Question> &questions()
{
    static const QList<Question> list{
        question(1, "Какой препарат выбора при анафилаксии?", {"Эпинефрин", "Преднизолон", "Лоратадин"}),
        question(2, "Доза эпинефрина у взрослых", {"0,5 мг внутримышечно", "1 мг внутривенно"}),
        question(3, "Ёмкость желудка новорождённого", {"Около 30 мл", "Около 300 мл"}),
        question(4, "Признак шока", {"Тахикардия и тахипноэ", "Брадикардия"}),
    };
    return list;
}

class QuestionSearchTest : public ::testing::TestWithParam<SearchCase> {};

TEST_P(QuestionSearchTest, FindsTheFirstOccurrenceInTheTextAndEachAnswerAfterLowerCasingOnly)
{
    const QuestionSearchIndex index(questions());
    const FoundQuestions found = index.find(GetParam().query);
    ASSERT_EQ(found->hits.size(), GetParam().hits.size());
    for (size_t i = 0; i < found->hits.size(); ++i) {
        const FoundQuestionInfo &info = found->hits.at(i);
        const Hit &hit = GetParam().hits[i];
        const auto answers = found->answerRangesOf(info);
        EXPECT_EQ(info.question.id().id, hit.id) << i;
        EXPECT_EQ(info.questionRange, hit.question) << i;
        EXPECT_EQ(std::vector<Range>(answers.begin(), answers.end()), hit.answers) << i;
    }
}

constexpr Range none = std::nullopt;

Range at(int start, int end)
{
    return TextRange{start, end};
}

INSTANTIATE_TEST_SUITE_P(
    Rules, QuestionSearchTest,
    ::testing::Values(
        // Upper case in the query or the text does not matter; hits keep the loaded order.
        SearchCase{"case_is_ignored", "ЭПИНЕФРИН", {{1, none, {at(0, 9), none, none}}, {2, at(5, 14), {}}}},
        // Only the answer matches: the question text stays plain.
        SearchCase{"only_an_answer", "лоратадин", {{1, none, {none, none, at(0, 9)}}}},
        // Twice in one answer: the first occurrence only.
        SearchCase{"first_occurrence_only", "тахи", {{4, none, {at(0, 4), none}}}},
        // "е" does not find "ё": letters are compared after lower-casing only.
        SearchCase{"e_is_not_yo", "емкость", {}}, SearchCase{"yo_finds_yo", "ёмкость", {{3, at(0, 7), {}}}},
        // Nothing is trimmed: a blank is searched like any character.
        SearchCase{"untrimmed", " мл", {{3, none, {at(8, 11), at(9, 12)}}}},
        SearchCase{"single_character", "?", {{1, at(37, 38), {}}}}, SearchCase{"no_hit", "инсулин", {}}),
    testing_support::byName);

TEST(QuestionSearchIndexTest, TheEmptyQueryListsEveryQuestionWithoutRangesFromOneListMadeOnce)
{
    const QuestionSearchIndex index(questions());
    const FoundQuestions all = index.find(QString());
    ASSERT_EQ(all->hits.size(), 4u);
    EXPECT_EQ(all->hits.at(2).question, questions().at(2));
    EXPECT_FALSE(all->hits.at(0).questionRange);
    EXPECT_TRUE(all->answerRangesOf(all->hits.at(0)).empty());
    EXPECT_EQ(index.all(), all);
}

} // namespace
} // namespace packs_testing
