/*
 * Checks how text around a search hit is cut into a snippet, which text of a case is searched, and
 * how queries and pushed case lists take effect in the search service. The snippet cases build
 * texts whose spaces fall at known indexes, so each cut can be given as exact positions. The index
 * and service tests share one constant corpus and compare hits as plain values. The service tests
 * depend on call order: a query is answered from the list pushed before it, even when another push
 * follows before the answer is awaited.
 */
#include "multicases/data/multi_case_search.h"
#include "multicases/data/multi_cases_search_service.h"
#include "support/await.h"
#include "support/case_name.h"

#include <gtest/gtest.h>

using namespace tavrimo;

namespace {

// 300 characters of five-character words ("abcd "): spaces at every index i with i % 5 == 4.
QString wordsWith(const QString &match, int at, int length = 300)
{
    QString text;
    // Whole words are added until the length is reached and the surplus is cut off, so a length
    // that is not a multiple of five ends inside a word. The default 300 is 60 whole words and
    // ends with a space.
    while (text.size() < length)
        text += QStringLiteral("abcd ");
    text.truncate(length);
    // Overwrites as many characters as the match has, so the other spaces keep their indexes as
    // long as the match ends within the text. "XYZ" at 100 covers 100 to 102 and leaves the spaces
    // at 99 and 104.
    text.replace(at, match.size(), match);
    return text;
}

// Words with the match at `at` and "<sub>1 2</sub>", a tag with a space inside, at `tagAt`.
QString wordsAndTag(int tagAt, const QString &match, int at)
{
    QString text = wordsWith(match, at);
    const QString tag = QStringLiteral("<sub>1 2</sub>");
    // The tag has 14 characters and replaces 14, so nothing after it moves. It goes in after the
    // match, so the two ranges must not overlap or the tag would overwrite the match. At 60 it
    // covers 60 to 73, with its inner space at 66.
    text.replace(tagAt, tag.size(), tag);
    return text;
}

// The expected snippet holds its text, then the start and the exclusive end of the match. Both
// positions count within the snippet, a leading "..." included, and not within the source text.
struct SnippetCase {
    const char *name;
    QString text;
    QString query;
    CaseSnippet expected;
};

class CaseSnippetTest : public ::testing::TestWithParam<SnippetCase> {};

// Set at 100 it fills 100 to 179, with a space just before it at 99. The snippet then holds the
// query alone, and its bounds are 3 and 3 + 80 = 83.
const QString kLongQuery = QString(80, QLatin1Char('q'));

// Cuts fall at spaces: a start cut keeps its space and an end cut leaves it out. With the match at
// 100 the piece runs from 69 up to 134, which is 65 characters, and the match starts at 100 - 69 +
// 3 = 34, the 3 being the leading dots. With a tag at 60 the start moves from 69 back to 60,
// giving 100 - 60 + 3 = 43. With a tag at 125 the end moves from 134 to 139, where the tag closes.
INSTANTIATE_TEST_SUITE_P(
    CutPositions, CaseSnippetTest,
    ::testing::Values(SnippetCase{"short text whole",
                                  QStringLiteral("Давящая Боль за грудиной"),
                                  QStringLiteral("боль"),
                                  {QStringLiteral("Давящая Боль за грудиной"), 8, 12}},
                      SnippetCase{"match at start",
                                  wordsWith(QStringLiteral("XYZ"), 0),
                                  QStringLiteral("xyz"),
                                  {wordsWith(QStringLiteral("XYZ"), 0).left(69) + QStringLiteral("..."), 0, 3}},
                      SnippetCase{"near start cut at end only",
                                  wordsWith(QStringLiteral("XYZ"), 10),
                                  QStringLiteral("xyz"),
                                  {wordsWith(QStringLiteral("XYZ"), 10).left(69) + QStringLiteral("..."), 10, 13}},
                      SnippetCase{"middle cut at both ends",
                                  wordsWith(QStringLiteral("XYZ"), 100),
                                  QStringLiteral("xyz"),
                                  {QStringLiteral("...") + wordsWith(QStringLiteral("XYZ"), 100).mid(69, 65)
                                       + QStringLiteral("..."),
                                   34, 37}},
                      SnippetCase{"near end cut at start only",
                                  wordsWith(QStringLiteral("XYZ"), 280),
                                  QStringLiteral("xyz"),
                                  {QStringLiteral("...") + wordsWith(QStringLiteral("XYZ"), 280).mid(234), 49, 52}},
                      SnippetCase{"no spaces keeps only the match",
                                  QString(100, 'a') + QStringLiteral("XYZ") + QString(197, 'a'),
                                  QStringLiteral("xyz"),
                                  {QStringLiteral("...XYZ..."), 3, 6}},
                      SnippetCase{"query longer than the window",
                                  wordsWith(kLongQuery, 100),
                                  kLongQuery,
                                  {QStringLiteral("...") + kLongQuery + QStringLiteral("..."), 3, 83}},
                      // A cut never falls inside a tag or a marker: it takes the whole of it.
                      SnippetCase{"start inside a tag",
                                  wordsAndTag(60, QStringLiteral("XYZ"), 100),
                                  QStringLiteral("xyz"),
                                  {QStringLiteral("...") + wordsAndTag(60, QStringLiteral("XYZ"), 100).mid(60, 74)
                                       + QStringLiteral("..."),
                                   43, 46}},
                      SnippetCase{"end inside a tag",
                                  wordsAndTag(125, QStringLiteral("XYZ"), 100),
                                  QStringLiteral("xyz"),
                                  {QStringLiteral("...") + wordsAndTag(125, QStringLiteral("XYZ"), 100).mid(69, 70)
                                       + QStringLiteral("..."),
                                   34, 37}},
                      SnippetCase{"a tag at the start taken whole",
                                  wordsAndTag(0, QStringLiteral("XYZ"), 40),
                                  QStringLiteral("xyz"),
                                  {wordsAndTag(0, QStringLiteral("XYZ"), 40).left(74) + QStringLiteral("..."), 40, 43}},
                      SnippetCase{"match inside a tag",
                                  QString(100, 'a') + QStringLiteral("SpO<sub>2</sub>") + QString(185, 'a'),
                                  QStringLiteral("sub"),
                                  {QStringLiteral("...<sub>2</sub>..."), 4, 7}},
                      SnippetCase{"match inside a marker",
                                  QString(100, 'a') + QStringLiteral("<<<image:xyz>>>") + QString(185, 'a'),
                                  QStringLiteral("xyz"),
                                  {QStringLiteral("...<<<image:xyz>>>..."), 12, 15}},
                      SnippetCase{"letter case of the text kept",
                                  QStringLiteral("ЭКГ без изменений"),
                                  QStringLiteral("экг"),
                                  {QStringLiteral("ЭКГ без изменений"), 0, 3}}),
    testing_support::byName);

TEST_P(CaseSnippetTest, BoundsExactlyTheMatch)
{
    const SnippetCase &c = GetParam();
    const auto snippet = cutCaseSnippet(c.text, c.query);
    // Stops here on an empty optional, because the lines below dereference it.
    ASSERT_TRUE(snippet);
    EXPECT_EQ(*snippet, c.expected);
    // Checks the bounds against the query itself, so a wrong pair of numbers in the table cannot
    // pass. Both sides are lowered because the snippet keeps the letter case of the text while the
    // query may differ in it.
    EXPECT_EQ(snippet->text.mid(snippet->start, snippet->end - snippet->start).toLower(), c.query.toLower());
}

// The cases built here share one course, so the id text alone tells them apart in the expected
// hits. Without a diagnosis argument the case has none, which differs from an empty one.
MultiCaseInfo caseOf(const QString &id, MultiCaseDescription description, std::optional<QString> diagnosis = {})
{
    return {{id, CourseId{QStringLiteral("cardiology")}}, 1, std::move(description), {}, std::move(diagnosis)};
}

MultiCaseList corpus(std::vector<MultiCaseInfo> cases)
{
    // The vector is const behind the shared pointer, so holders of the list can share it without a
    // copy and none of them can change it through the pointer.
    return std::make_shared<const std::vector<MultiCaseInfo>>(std::move(cases));
}

// A found case reduced to values: comparing ids instead of the pointed-to cases keeps the expected
// lists short, and the defaulted comparison lets whole vectors be compared, order included.
struct Hit {
    QString id;
    TextFoundType foundIn;
    QString snippet;
    bool operator==(const Hit &) const = default;
};

std::vector<Hit> hitsOf(const std::vector<FoundMultiCase> &found)
{
    std::vector<Hit> hits;
    for (const auto &f : found)
        hits.push_back({f.multiCase->id.id, f.foundIn, f.snippet});
    return hits;
}

// The order matters: hits are expected in it, and the service test takes the case "extra" by its
// index 3. "Пульс" stands both in the text of "status" and as a section title in "extra", which
// shows that titles are not searched. "early diagnosis" has the same word in its diagnosis and its
// complaints, which shows which of them is tried first.
const MultiCaseList kSearchCorpus = corpus({
    caseOf(QStringLiteral("marker"),
           {QStringLiteral("Снимок <<<image:12345>>> и таблица <<<image:table_7>>>\nдалее"), {}, {}, {}, {}, {}}),
    caseOf(QStringLiteral("status"), {{}, {}, {}, {}, QStringLiteral("Пульс 98 в минуту"), {}}),
    caseOf(QStringLiteral("early diagnosis"),
           {QStringLiteral("Ситуация"), QStringLiteral("Боль в груди"), {}, {}, {}, {}}, QStringLiteral("Боль")),
    caseOf(QStringLiteral("extra"), {{}, {}, {}, {}, {}, {{QStringLiteral("Пульс"), QStringLiteral("Данные ЭКГ")}}}),
});

TEST(MultiCaseSearchIndexTest, FindsWhereEachCaseFirstMatchesInCorpusOrder)
{
    const MultiCaseSearchIndex index(kSearchCorpus);
    EXPECT_TRUE(index.search(QStringLiteral("   ")).empty());
    EXPECT_TRUE(index.search(QStringLiteral("12345")).empty()); // inside a marker only
    EXPECT_TRUE(index.search(QStringLiteral("table")).empty());
    // The markers are dropped from the searched text but the spaces around them stay, hence the
    // two spaces after "Снимок". The snippet is the whole text, line break included, because it is
    // short.
    EXPECT_EQ(hitsOf(index.search(QStringLiteral("и таблица"))),
              (std::vector<Hit>{{QStringLiteral("marker"), TextFoundType::description,
                                 QStringLiteral("Снимок  и таблица \nдалее")}}));
    EXPECT_EQ(hitsOf(index.search(QStringLiteral("ПУЛЬС"))),
              (std::vector<Hit>{
                  {QStringLiteral("status"), TextFoundType::description, QStringLiteral("Пульс 98 в минуту")}}));
    // The situation misses and the diagnosis is tried before the complaints.
    EXPECT_EQ(
        hitsOf(index.search(QStringLiteral("боль"))),
        (std::vector<Hit>{{QStringLiteral("early diagnosis"), TextFoundType::diagnosis, QStringLiteral("Боль")}}));
    EXPECT_EQ(hitsOf(index.search(QStringLiteral("экг"))),
              (std::vector<Hit>{{QStringLiteral("extra"), TextFoundType::description, QStringLiteral("Данные ЭКГ")}}));
    // A leading space is part of the query.
    EXPECT_EQ(hitsOf(index.search(QStringLiteral(" в"))).size(), 2u);
    // One letter more than the text has: the whole query must occur, and a matching beginning is
    // not enough.
    EXPECT_TRUE(index.search(QStringLiteral(" 98 в минутуу")).empty());
}

TEST(SearchMultiCasesServiceTest, AnswersEveryQueryInArrivalOrderOverTheLatestPush)
{
    SearchMultiCasesService service;
    EXPECT_TRUE(testing_support::await(service.search(QStringLiteral("пульс"))).empty()); // nothing pushed yet
    service.pushMultiCases(kSearchCorpus);
    auto first = service.search(QStringLiteral("пульс"));
    // This list holds only "extra", while the first query is still not awaited. That query must
    // keep the list it was asked over, where "status" matches.
    service.pushMultiCases(corpus({kSearchCorpus->at(3)}));
    auto second = service.search(QStringLiteral("пульс"));
    auto third = service.search(QStringLiteral("экг"));
    service.pushMultiCases({});
    auto fourth = service.search(QStringLiteral("экг"));
    // The answers are awaited in the reverse of the order asked, so each must be right by itself
    // and not through the order in which the test collects them.
    EXPECT_EQ(hitsOf(testing_support::await(std::move(fourth))).size(), 0u);
    EXPECT_EQ(hitsOf(testing_support::await(std::move(third))).size(), 1u);
    EXPECT_EQ(hitsOf(testing_support::await(std::move(second))).size(), 0u); // a section title is not searched
    EXPECT_EQ(hitsOf(testing_support::await(std::move(first))).size(), 1u);
}

TEST(SearchMultiCasesServiceTest, AQueryLeftAtShutdownEndsWithoutHits)
{
    auto service = std::make_unique<SearchMultiCasesService>();
    service->pushMultiCases(kSearchCorpus);
    auto pending = service->search(QStringLiteral("пульс"));
    // The service goes away before the answer is awaited, so the awaited task has to outlive it
    // and still finish.
    service.reset();
    // Either outcome is accepted: the query was answered before the shutdown with its one hit, or
    // it was ended with none. What the test requires is that the wait comes to an end.
    EXPECT_LE(testing_support::await(std::move(pending)).size(), 1u);
}

} // namespace
