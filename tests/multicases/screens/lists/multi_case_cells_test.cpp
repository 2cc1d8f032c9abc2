/*
 * Checks the plain functions that turn stored cases, progress and favourites into what the lists
 * show. The first part follows a single cell from its progress row to the map a view reads. The
 * second part builds one set of inputs for the cases tab, alters it test by test and compares the
 * small and the large layout's states. No database or event loop takes part: a state depends on
 * the inputs, the choices and the flag passed in.
 */
#include "multicases/screens/lists/case_lists_fixture.h"
#include "multicases/screens/lists/multi_case_cells.h"
#include "multicases/screens/lists/multi_cases_home_states.h"
#include "support/case_name.h"

#include <gtest/gtest.h>

namespace {

using namespace tavrimo;
using multi_cases_testing::kTherapy;

// A progress row as stored and the cell expected from it. An empty `progress` reaches the
// conversion as a null pointer, which differs from a row that holds neither medal nor result.
struct CellCase {
    const char *name;
    std::optional<MultiCaseUserProgress> progress;
    bool showDiagnosis;
    SingleMultiCaseBorderStyle border;
    bool hasResult;
    bool hasDiagnosis;
};

const MultiCaseId kId{QStringLiteral("c1"), kTherapy};

// A medal decides the stripe before the result does: gold without a result is still blue. Without
// a medal, 7 of 14 gives red, while 0 of 0 gives no stripe although the cell still has a result.
const CellCase kCells[] = {
    {"no_progress", std::nullopt, true, SingleMultiCaseBorderStyle::none, false, true},
    {"result_without_medal", MultiCaseUserProgress{kId, MultiCaseMedal::none, MultiCaseExamResult{7, 14}}, true,
     SingleMultiCaseBorderStyle::red, true, true},
    {"bronze", MultiCaseUserProgress{kId, MultiCaseMedal::bronze, MultiCaseExamResult{8, 14}}, true,
     SingleMultiCaseBorderStyle::blue, true, true},
    {"medal_without_result", MultiCaseUserProgress{kId, MultiCaseMedal::gold, std::nullopt}, true,
     SingleMultiCaseBorderStyle::blue, false, true},
    {"row_with_nothing", MultiCaseUserProgress{kId, MultiCaseMedal::none, std::nullopt}, true,
     SingleMultiCaseBorderStyle::none, false, true},
    {"empty_result", MultiCaseUserProgress{kId, MultiCaseMedal::none, MultiCaseExamResult{0, 0}}, true,
     SingleMultiCaseBorderStyle::none, true, true},
    {"diagnoses_hidden", std::nullopt, false, SingleMultiCaseBorderStyle::none, false, false},
};

class CaseCellTest : public ::testing::TestWithParam<CellCase> {};

TEST_P(CaseCellTest, StripeResultAndDiagnosisFollowTheProgress)
{
    const CellCase &c = GetParam();
    const MultiCaseInfo info = multi_cases_testing::listedCase(kTherapy, 1, QStringLiteral("Пневмония"));
    const SingleMultiCaseState cell =
        toSingleMultiCaseState(info, c.progress ? &*c.progress : nullptr, c.showDiagnosis, true);
    EXPECT_EQ(cell.borderStyle, c.border);
    EXPECT_EQ(cell.bestExamResult.has_value(), c.hasResult);
    EXPECT_EQ(cell.diagnosis.has_value(), c.hasDiagnosis);
    // A case without a progress row must read as one with no medal.
    EXPECT_EQ(cell.medal, c.progress ? c.progress->medal : MultiCaseMedal::none);
    const QVariantMap shown = caseCellForView(cell);
    EXPECT_EQ(shown.value("hasResult").toBool(), c.hasResult);
    // No medal, no picture: the result row shows the text alone.
    EXPECT_EQ(shown.value("medalImage").toUrl().isEmpty(), cell.medal == MultiCaseMedal::none);
}

INSTANTIATE_TEST_SUITE_P(Cells, CaseCellTest, ::testing::ValuesIn(kCells), testing_support::byName);

TEST(CaseCellView, AResultReadsCorrectOfAll)
{
    // The result holds the correct answers first and all answers second, which gives "7/14". The
    // listed case is made without a diagnosis, so the cell has none although showing it is
    // switched on.
    const MultiCaseUserProgress row{kId, MultiCaseMedal::none, MultiCaseExamResult{7, 14}};
    const QVariantMap shown =
        caseCellForView(toSingleMultiCaseState(multi_cases_testing::listedCase(kTherapy, 1), &row, true, false));
    EXPECT_EQ(shown.value("resultText").toString(), "7/14");
    EXPECT_EQ(shown.value("border").toString(), "red");
    EXPECT_FALSE(shown.value("hasDiagnosis").toBool());
}

TEST(LearnedPercent, IsTheWholePartAndZeroWithoutCases)
{
    // 2 of 3 is 66.67 percent and is cut to 66, not rounded to 67. Zero of zero has to be caught
    // before the division.
    EXPECT_EQ(learnedPercentOf(2, 3), 66);
    EXPECT_EQ(learnedPercentOf(1, 3), 33);
    EXPECT_EQ(learnedPercentOf(3, 3), 100);
    EXPECT_EQ(learnedPercentOf(0, 0), 0);
}

// The tab's inputs over the therapy cases: c1 bronze, c2 a result without medal, c3 a favourite.
MultiCasesHomeInputs therapyInputs()
{
    const MultiCases content = multi_cases_testing::therapyCases();
    MultiCasesHomeInputs inputs;
    inputs.topics = content.topics;
    inputs.cases = std::make_shared<const std::vector<MultiCaseInfo>>(content.cases);
    inputs.progress = {{{QStringLiteral("c1"), kTherapy}, MultiCaseMedal::bronze, MultiCaseExamResult{9, 12}},
                       {{QStringLiteral("c2"), kTherapy}, MultiCaseMedal::none, MultiCaseExamResult{3, 12}}};
    // c3 has neither a progress row nor a diagnosis. A test that looks at a favourite's diagnosis
    // has to put another case here.
    inputs.favorites = {{QStringLiteral("c3"), kTherapy}};
    inputs.topicsRead = true;
    return inputs;
}

// The result refers into `state`. A caller that passes a temporary must copy the data, or finish
// reading it, within the same expression.
const MultiCasesHomeLargeStateData &dataOf(const MultiCasesHomeLargeState &state)
{
    // Static, so the reference returned after a failed check stays valid; EXPECT_TRUE records the
    // failure but lets the function go on.
    static const MultiCasesHomeLargeStateData none;
    const auto *data = std::get_if<MultiCasesHomeLargeStateData>(&state);
    EXPECT_TRUE(data);
    return data ? *data : none;
}

TEST(CasesTabState, TopicCellsCountTheirIdsFavouritesAndMedals)
{
    const MultiCasesHomeState state = smallHomeStateOf(therapyInputs(), false);
    const auto *data = std::get_if<MultiCasesHomeStateData>(&state);
    ASSERT_TRUE(data);
    // Fatal, because the lines below index the first two topics.
    ASSERT_EQ(data->topicsList.topics.size(), 2u);
    const MultiCasesTopicCellState &lungs = data->topicsList.topics[0];
    EXPECT_EQ(lungs.casesCount, 3);
    EXPECT_EQ(lungs.favoritesCount, 1);
    // A result without a medal is not learned.
    EXPECT_EQ(lungs.learnedCount, 1);
    // Its second id names no stored case.
    EXPECT_EQ(data->topicsList.topics[1].casesCount, 1);
    // The totals are taken over cases and not summed over topics: c3 is listed in both topics, so
    // the cells show 3 and 1 cases but the total is 3.
    EXPECT_EQ(data->topicsList.learned, 1);
    EXPECT_EQ(data->topicsList.total, 3);
    // The small layout always shows the diagnosis in its favourites.
    ASSERT_EQ(data->favorites.size(), 1u);
    EXPECT_EQ(data->favorites[0].id.id, "c3");
    EXPECT_TRUE(data->favorites[0].isFavorite);
}

// A topic's cell counts what its list shows: a case listed twice once, an id naming no stored case not at all.
TEST(CasesTabState, ATopicCountsEachStoredCaseItListsOnce)
{
    MultiCasesHomeInputs inputs = therapyInputs();
    std::vector<QString> &ids = inputs.topics[0].multiCasesIds;
    // The topic now lists c1, c2, c3, c1, c3 and "missing": six ids, three stored cases. Counting
    // the repeats would also give two favourites and two learned cases.
    ids.push_back(QStringLiteral("c1"));
    ids.push_back(QStringLiteral("c3"));
    ids.push_back(QStringLiteral("missing"));
    const MultiCasesHomeState state = smallHomeStateOf(inputs, false);
    const auto *data = std::get_if<MultiCasesHomeStateData>(&state);
    ASSERT_TRUE(data);
    const MultiCasesHomeLargeStateData large = dataOf(largeHomeStateOf(inputs, {}, false));
    EXPECT_EQ(large.pane.multiCasesCount, 3);
    // Both layouts must agree on the same topic, so their cells go through the same checks.
    for (const MultiCasesTopicCellState &cell : {data->topicsList.topics[0], large.topics[0]}) {
        EXPECT_EQ(cell.casesCount, 3);
        EXPECT_EQ(cell.favoritesCount, 1);
        EXPECT_EQ(cell.learnedCount, 1);
    }
}

TEST(CasesTabState, BeforeTheCasesAreReadATopicCountsTheIdsItLists)
{
    MultiCasesHomeInputs inputs = therapyInputs();
    inputs.cases = nullptr;
    // The list becomes c1, c2, c3, c1. With no cases to look the ids up in, the repeat is still
    // dropped, which leaves 3.
    inputs.topics[0].multiCasesIds.push_back(QStringLiteral("c1"));
    const MultiCasesHomeState state = smallHomeStateOf(inputs, false);
    const auto *data = std::get_if<MultiCasesHomeStateData>(&state);
    ASSERT_TRUE(data);
    EXPECT_EQ(data->topicsList.topics[0].casesCount, 3);
}

TEST(CasesTabState, LoadingUntilTheTopicsAreReadThenOutOfDateWithoutTopics)
{
    MultiCasesHomeInputs inputs = therapyInputs();
    // The topics stay filled in here: the flag alone decides that the tab is loading. That keeps
    // "not read yet" apart from "read and empty", which asks for an update.
    inputs.topicsRead = false;
    EXPECT_EQ(smallHomeStateOf(inputs, false), MultiCasesHomeState(MultiCasesHomeStateLoading{}));
    EXPECT_EQ(largeHomeStateOf(inputs, {}, false), MultiCasesHomeLargeState(MultiCasesHomeStateLoading{}));
    inputs.topicsRead = true;
    inputs.topics.clear();
    // The last argument comes back inside the state, so it is tried once as true and once as
    // false.
    EXPECT_EQ(smallHomeStateOf(inputs, true), MultiCasesHomeState(MultiCasesHomeStateNeedUpdate{true}));
    EXPECT_EQ(largeHomeStateOf(inputs, {}, false), MultiCasesHomeLargeState(MultiCasesHomeStateNeedUpdate{false}));
}

TEST(CasesTabState, ThePaneShowsTheRequestedTopicOrTheFirst)
{
    const MultiCasesHomeInputs inputs = therapyInputs();
    // Empty choices select the first topic, leave the favourites filter off and show the
    // diagnoses.
    const MultiCasesHomeLargeStateData first = dataOf(largeHomeStateOf(inputs, {}, false));
    EXPECT_EQ(first.selectedTopicId.id, 1);
    EXPECT_EQ(first.pane.topicTitle, "Пульмонология");
    EXPECT_EQ(first.pane.multiCasesCount, 3);
    // One learned case, c1, out of three: 33.33 is cut to 33.
    EXPECT_EQ(first.pane.learnedPercent, 33);
    EXPECT_EQ(first.totalCount, 3);
    EXPECT_EQ(first.totalLearned, 1);

    // The choices are, in order, the topic, whether to show favourites alone and whether to show
    // diagnoses.
    const MultiCasesHomeLargeStateData heart =
        dataOf(largeHomeStateOf(inputs, {MultiCasesTopicId{2, kTherapy}, false, true}, false));
    EXPECT_EQ(heart.selectedTopicId.id, 2);
    // An id of the topic without a stored case is not counted.
    EXPECT_EQ(heart.pane.multiCasesCount, 1);
    // c3 is the favourite of this topic as well as of the first one, since a favourite belongs to
    // the case and not to a topic.
    EXPECT_EQ(heart.pane.favoritesCount, 1);

    // No topic has the id 9, so the choice is dropped and the first topic is shown instead of an
    // empty pane.
    const MultiCasesHomeLargeStateData gone =
        dataOf(largeHomeStateOf(inputs, {MultiCasesTopicId{9, kTherapy}, false, true}, false));
    EXPECT_EQ(gone.selectedTopicId.id, 1);
}

TEST(CasesTabState, SwitchesFilterThePaneButNotItsCounts)
{
    const MultiCasesHomeInputs inputs = therapyInputs();
    // The filter leaves c3 alone among the cells, while the count above them still speaks of the
    // whole topic.
    const MultiCasesHomeLargeStateData onlyFavorites =
        dataOf(largeHomeStateOf(inputs, {std::nullopt, true, true}, false));
    ASSERT_EQ(onlyFavorites.pane.cells.size(), 1u);
    EXPECT_EQ(onlyFavorites.pane.cells[0].id.id, "c3");
    EXPECT_EQ(onlyFavorites.pane.multiCasesCount, 3);

    const MultiCasesHomeLargeStateData hidden = dataOf(largeHomeStateOf(inputs, {std::nullopt, false, false}, false));
    ASSERT_EQ(hidden.pane.cells.size(), 3u);
    for (const SingleMultiCaseState &cell : hidden.pane.cells)
        EXPECT_FALSE(cell.diagnosis) << cell.id.id.toStdString();
    // The large favourites follow the switch too.
    MultiCasesHomeInputs withDiagnosis = inputs;
    // c1 replaces c3 because c3 has no diagnosis: with c3 the check for a hidden diagnosis would
    // pass whatever the switch did.
    withDiagnosis.favorites = {{QStringLiteral("c1"), kTherapy}};
    EXPECT_FALSE(dataOf(largeHomeStateOf(withDiagnosis, {std::nullopt, false, false}, false)).favorites[0].diagnosis);
    EXPECT_TRUE(dataOf(largeHomeStateOf(withDiagnosis, {}, false)).favorites[0].diagnosis);
}

TEST(CasesTabState, CasesThatAreNotInMemoryCountAsNone)
{
    MultiCasesHomeInputs inputs = therapyInputs();
    // Topics are present but cases are not. The pane and the totals fall to zero here, unlike a
    // topic's cell, which then counts its listed ids. The percentage must also survive a total of
    // zero.
    inputs.cases = nullptr;
    const MultiCasesHomeLargeStateData data = dataOf(largeHomeStateOf(inputs, {}, false));
    EXPECT_EQ(data.totalCount, 0);
    EXPECT_EQ(data.pane.multiCasesCount, 0);
    EXPECT_EQ(data.pane.learnedPercent, 0);
    EXPECT_TRUE(data.pane.cells.empty());
    EXPECT_TRUE(data.favorites.empty());
}

} // namespace
