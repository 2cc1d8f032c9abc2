/*
 * Runs the screens' holders against real repositories over a temporary database, with a recording
 * navigation in place of the real one. A test stores content or progress, opens a holder, and
 * waits until the change has travelled from the database through the watching interactors to the
 * holder's properties. Switches act at once and are checked without waiting. The update check is
 * answered by hand through a fake repository, so a test can look at the holder while the check is
 * still running.
 */
#include "multicases/screens/lists/case_lists_fixture.h"
#include "multicases/screens/lists/multi_case_search_cubit.h"
#include "multicases/screens/lists/multi_cases_cubit.h"
#include "multicases/screens/lists/multi_cases_home_cubit.h"
#include "multicases/screens/lists/multi_cases_home_holders.h"
#include "multicases/screens/lists/multi_cases_home_large_cubit.h"
#include "support/case_name.h"
#include "support/model_rows.h"
#include "support/settle.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using namespace tavrimo;
using namespace multi_cases_testing;
using testing_support::await;

// An upper bound, not a delay: a wait ends as soon as its condition holds.
constexpr int kWaitMs = 10'000;

// The case list of a topic, the cases tab and the search over the therapy cases, as the assembly
// wires them.
class CaseListHoldersTest : public ::testing::Test {
protected:
    // Content is stored and loaded before any holder exists, so tests on the therapy course start
    // with its three cases in memory.
    CaseListHoldersTest() { services.install(kTherapy, therapyCases()); }

    // Opens the page of a topic and returns its holder, which `owner` deletes. Waiting for
    // onOpenPage does not promise that the rows have arrived, so callers wait for the state they
    // need.
    MultiCasesCubit *listOf(int topic)
    {
        auto *cubit = new MultiCasesCubit({topic, kTherapy},
                                          {ViewMultiCasesInTopicInteractor(services.content),
                                           GetMultiCasesTopicInfoInteractor(services.content),
                                           WatchAllMultiCasesProgressInteractor(services.progress)},
                                          services.favorites, navigation, &owner);
        await(cubit->onOpenPage());
        return cubit;
    }

    MultiCasesHomeServices homeServices(const CourseId &course = kTherapy)
    {
        return {course,
                WatchAllMultiCasesProgressInteractor(services.progress),
                OnMultiCasesUpdateInteractor(services.content),
                services.content,
                services.favorites,
                services.courses,
                navigation};
    }

    static QStringList caseIdsOf(const QVariantList &cells)
    {
        QStringList ids;
        for (const QVariant &cell : cells)
            ids << cell.toMap().value("caseId").toString();
        return ids;
    }

    template <typename Ready>
    [[nodiscard]] static bool waitFor(Ready ready)
    {
        // Runs the event loop between tries, which lets database results and queued signals reach
        // the holder. A plain loop over the condition would block them.
        return QTest::qWaitFor(ready, kWaitMs);
    }

    CaseListServices services;
    RecordingNavigation navigation;
    // Declared last and so destroyed first: the holders it owns are deleted while the navigation
    // and the services they use still exist.
    QObject owner;
};

TEST_F(CaseListHoldersTest, ATopicListsItsCasesWithTheirResultsAndFollowsNewOnes)
{
    // Written before the page opens, so this result has to come from the first read and not from a
    // later change.
    services.saveProgress("c2", MultiCaseMedal::none, MultiCaseExamResult{7, 14});
    MultiCasesCubit *list = listOf(1);
    ASSERT_TRUE(waitFor([&] { return testing_support::modelRows(*list->cellsModel()).size() == 3; }));
    EXPECT_EQ(list->title(), "Пульмонология");
    EXPECT_EQ(list->total(), 3);
    // c2 has a result but no medal, so nothing counts as learned yet.
    EXPECT_EQ(list->learnedPercent(), 0);
    EXPECT_EQ(testing_support::modelRows(*list->cellsModel())[1].toMap().value("border").toString(), "red");
    EXPECT_EQ(testing_support::modelRows(*list->cellsModel())[0].toMap().value("diagnosis").toString(),
              "Внебольничная пневмония");

    // A medal won while the list lies below the exam shows at once.
    services.saveProgress("c1", MultiCaseMedal::gold);
    // The gold medal of c1 makes one case of three, cut to 33.
    ASSERT_TRUE(waitFor([&] { return list->learnedPercent() == 33; }));
    EXPECT_EQ(testing_support::modelRows(*list->cellsModel())[0].toMap().value("border").toString(), "blue");

    list->toggleFavorite("c3");
    ASSERT_TRUE(waitFor([&] { return list->favoritesCount() == 1; }));
    list->toggleShowOnlyFavorites();
    // Read without waiting: the switch filters cells already held. The total below stays 3,
    // because it counts the topic and not the rows shown.
    EXPECT_EQ(caseIdsOf(testing_support::modelRows(*list->cellsModel())), QStringList{"c3"});
    EXPECT_EQ(list->total(), 3);
    list->toggleShowDiagnosis();
    // Switches the filter off again, so the loop covers the whole topic. c3 alone has no diagnosis
    // and would prove nothing about the switch.
    list->toggleShowOnlyFavorites();
    for (const QVariant &cell : testing_support::modelRows(*list->cellsModel()))
        EXPECT_FALSE(cell.toMap().value("hasDiagnosis").toBool());

    list->openMultiCase("c2");
    EXPECT_EQ(navigation.went, QStringList{"mode c2"});
}

TEST_F(CaseListHoldersTest, AnUnknownTopicKeepsTheFirstState)
{
    MultiCasesCubit *list = listOf(9);
    EXPECT_EQ(list->title(), "");
    EXPECT_TRUE(testing_support::modelRows(*list->cellsModel()).isEmpty());
    EXPECT_EQ(list->total(), 0);
}

TEST_F(CaseListHoldersTest, ATopicOfACourseNotInMemoryHasItsNameButNoCases)
{
    MultiCases surgery = therapyCases();
    for (MultiCasesTopic &topic : surgery.topics)
        topic.id.courseId = kSurgery;
    // Stores the content without the preload that install does. The topic's name can be read from
    // the database, while its cases, which are served from memory, are missing.
    services.saveContent(kSurgery, surgery);
    auto *list = new MultiCasesCubit({1, kSurgery},
                                     {ViewMultiCasesInTopicInteractor(services.content),
                                      GetMultiCasesTopicInfoInteractor(services.content),
                                      WatchAllMultiCasesProgressInteractor(services.progress)},
                                     services.favorites, navigation, &owner);
    await(list->onOpenPage());
    ASSERT_TRUE(waitFor([&] { return list->title() == "Пульмонология"; }));
    EXPECT_TRUE(testing_support::modelRows(*list->cellsModel()).isEmpty());
    EXPECT_EQ(list->total(), 0);
    EXPECT_EQ(list->learnedPercent(), 0);
}

TEST_F(CaseListHoldersTest, TheSmallTabListsTopicsAndFavouritesAndOpensThem)
{
    auto *tab = new MultiCasesHomeCubit(homeServices(), &owner);
    // A new holder reads nothing until onOpen is called, so the first state is certain here.
    EXPECT_EQ(tab->kind(), "loading");
    tab->onOpen();
    ASSERT_TRUE(waitFor([&] { return tab->kind() == "data"; }));
    EXPECT_EQ(tab->topics().size(), 2);
    EXPECT_EQ(tab->total(), 3);
    EXPECT_TRUE(testing_support::modelRows(*tab->favoritesModel()).isEmpty());

    tab->onFavoriteTap("c2");
    // The tap is written to the database and comes back through the watcher, so the row appears
    // later and not within the call.
    ASSERT_TRUE(waitFor([&] { return testing_support::modelRows(*tab->favoritesModel()).size() == 1; }));
    services.saveProgress("c2", MultiCaseMedal::bronze, MultiCaseExamResult{8, 12});
    // The bronze medal arrives through the progress watcher and has to reach both the learned
    // count and the favourite's cell.
    ASSERT_TRUE(waitFor([&] { return tab->learned() == 1; }));
    EXPECT_EQ(testing_support::modelRows(*tab->favoritesModel())[0].toMap().value("border").toString(), "blue");
    tab->onFavoriteTap("c2");
    ASSERT_TRUE(waitFor([&] { return testing_support::modelRows(*tab->favoritesModel()).isEmpty(); }));

    tab->onTopicClick(2);
    tab->onMultiCaseTap("c1");
    // No stored case has this id, so the tap goes nowhere: four calls leave three entries in the
    // record.
    tab->onMultiCaseTap("gone");
    tab->openSearch();
    EXPECT_EQ(navigation.went, (QStringList{"topic 2", "mode c1", "search"}));
}

// An answer to the update check and the navigation it must cause; an empty `went` means that
// nothing is offered.
struct CheckCase {
    const char *name;
    CourseCheckUpdateOutcome answer;
    QStringList went;
};

Course surgeryCourse()
{
    return tavrimo::testing::course(QStringLiteral("surgery"), QStringLiteral("Хирургия"));
}

// The flags after the course stand for tests, cases and practice. The third never shows in the
// offer: with tests and practice set it reads "tests 1, cases 0", and with practice alone there is
// no offer. A failed check is silent in the same way.
const CheckCase kChecks[] = {
    {"cases_update",
     CourseCheckUpdateOutcome::success({surgeryCourse(), false, true, false}),
     {"offer update of tests 0, cases 1"}},
    {"tests_update",
     CourseCheckUpdateOutcome::success({surgeryCourse(), true, false, true}),
     {"offer update of tests 1, cases 0"}},
    {"only_practice", CourseCheckUpdateOutcome::success({surgeryCourse(), false, false, true}), {}},
    {"nothing", CourseCheckUpdateOutcome::success({surgeryCourse(), false, false, false}), {}},
    {"offline", CourseCheckUpdateOutcome::failure(CourseCheckUpdateError::noNetwork), {}},
};

class CaseUpdateCheckTest : public CaseListHoldersTest, public ::testing::WithParamInterface<CheckCase> {};

// A course without stored topics asks for an update check; the check shows its busy text until it
// ends, and only an update of the tests or the cases is offered.
TEST_P(CaseUpdateCheckTest, ACheckShowsItsBusyTextAndOffersOnlyTestsOrCases)
{
    // Nothing is stored for this course, so the topics are read as empty and the tab asks for an
    // update. The large holder starts reading without a call to onOpen.
    auto *tab = new MultiCasesHomeLargeCubit(homeServices(kSurgery), {}, &owner);
    ASSERT_TRUE(waitFor([&] { return tab->kind() == "needUpdate"; }));
    EXPECT_FALSE(tab->courseUpdating());
    // The fake notes the course and then suspends until `answers` gets a value. The task is kept
    // so that the busy state can be seen before the answer is given.
    auto checking = tab->checkForUpdates();
    ASSERT_TRUE(tab->courseUpdating());
    EXPECT_EQ(services.courses.checked, QStringList{"surgery"});
    services.courses.answers.add(GetParam().answer);
    // Waits for the whole check, since the busy flag and the offer are settled when the task ends
    // and not when the answer is added.
    await(std::move(checking));
    EXPECT_EQ(tab->kind(), "needUpdate");
    EXPECT_FALSE(tab->courseUpdating());
    EXPECT_EQ(navigation.went, GetParam().went);
}

INSTANTIATE_TEST_SUITE_P(Answers, CaseUpdateCheckTest, ::testing::ValuesIn(kChecks), testing_support::byName);

TEST_F(CaseListHoldersTest, ACheckEndedAfterTheTabClosedOffersNothing)
{
    auto *tab = new MultiCasesHomeCubit(homeServices(kSurgery), &owner);
    tab->onOpen();
    ASSERT_TRUE(waitFor([&] { return tab->kind() == "needUpdate"; }));
    auto checking = tab->checkForUpdates();
    // The holder goes while its check is suspended. The rest of the task must then finish without
    // touching the deleted holder.
    delete tab;
    // Tests and cases both have an update here, which an open tab would offer, so an empty record
    // can be put down to the closing.
    services.courses.answers.add(CourseCheckUpdateOutcome::success({surgeryCourse(), true, true, true}));
    await(std::move(checking));
    EXPECT_TRUE(navigation.went.isEmpty());
}

TEST_F(CaseListHoldersTest, TheLargeTabFollowsTheChosenTopicUntilItIsGone)
{
    auto *tab = new MultiCasesHomeLargeCubit(homeServices(), {}, &owner);
    ASSERT_TRUE(waitFor([&] { return tab->kind() == "data"; }));
    EXPECT_EQ(tab->selectedTopicId(), 1);
    tab->onTopicSelected(2);
    EXPECT_EQ(tab->topicTitle(), "Кардиология");
    // The topic lists c3 and "missing"; the id without a stored case gives no row.
    EXPECT_EQ(caseIdsOf(testing_support::modelRows(*tab->cellsModel())), QStringList{"c3"});

    // An update without that topic: the pane falls back to the first one.
    MultiCases updated = therapyCases();
    updated.topics.pop_back();
    // Replaces the stored content and loads it again, which the open tab has to notice by itself.
    services.install(kTherapy, updated);
    ASSERT_TRUE(waitFor([&] { return tab->topics().size() == 1; }));
    EXPECT_EQ(tab->selectedTopicId(), 1);
    EXPECT_EQ(tab->topicTitle(), "Пульмонология");
}

TEST_F(CaseListHoldersTest, CrossingTheLayoutWidthKeepsTheChosenTopicAndSwitches)
{
    // Counts the large holders made, to show that going back to the wide layout builds a new one.
    int largeMade = 0;
    MultiCasesHomeHolders page({[this](QObject *parent) { return new MultiCasesHomeCubit(homeServices(), parent); },
                                [this, &largeMade](MultiCasesHomeLargeChoices choices, QObject *parent) {
                                    ++largeMade;
                                    return new MultiCasesHomeLargeCubit(homeServices(), std::move(choices), parent);
                                }});
    page.setLarge(true);
    auto *large = qobject_cast<MultiCasesHomeLargeCubit *>(page.holder());
    ASSERT_TRUE(large);
    ASSERT_TRUE(waitFor([&] { return large->kind() == "data"; }));
    large->onTopicSelected(2);
    // Diagnoses are shown at first, so one toggle hides them. Both choices now differ from the
    // defaults, and a later match cannot come from a fresh start.
    large->toggleShowDiagnosis();

    page.setLarge(false);
    auto *small = qobject_cast<MultiCasesHomeCubit *>(page.holder());
    ASSERT_TRUE(small);
    // Reads the old holder after the switch: the page has to close it at once but must not free it
    // before control returns to the event loop.
    EXPECT_TRUE(large->isClosed());
    ASSERT_TRUE(waitFor([&] { return small->kind() == "data"; }));
    // Setting the width class it already has must keep the same holder, or each resize would
    // reload the tab.
    page.setLarge(false);
    EXPECT_EQ(page.holder(), small);

    page.setLarge(true);
    auto *again = qobject_cast<MultiCasesHomeLargeCubit *>(page.holder());
    ASSERT_TRUE(again);
    EXPECT_TRUE(small->isClosed());
    ASSERT_TRUE(waitFor([&] { return again->kind() == "data"; }));
    // The small layout has no chosen topic, so the page itself must carry the choices over from
    // the closed large holder to the new one.
    EXPECT_EQ(again->selectedTopicId(), 2);
    EXPECT_FALSE(again->showDiagnosis());
    EXPECT_EQ(largeMade, 2);
}

QStringList hitIds(const MultiCaseSearchCubit &search)
{
    QStringList ids;
    for (const QVariant &hit : search.hits())
        ids << hit.toMap().value("caseId").toString();
    return ids;
}

TEST_F(CaseListHoldersTest, SearchShowsTheHintHitsAndTheNotFoundLine)
{
    MultiCaseSearchCubit search({services.search, services.favorites, services.current}, navigation);
    EXPECT_TRUE(search.queryEmpty());
    // The situation of each case begins with "Пациент", so this lower-case letter finds all three
    // if letter case is ignored.
    await(search.search("п"));
    EXPECT_EQ(hitIds(search), (QStringList{"c1", "c2", "c3"}));
    await(search.search("астма"));
    ASSERT_EQ(hitIds(search), QStringList{"c2"});
    const QVariantMap hit = search.hits()[0].toMap();
    EXPECT_TRUE(hit.value("foundInDiagnosis").toBool());
    // `start` is an index into the snippet and not into the whole text: the five characters from
    // there must be the query itself, or the highlight would be misplaced.
    EXPECT_EQ(hit.value("snippet").toString().mid(hit.value("start").toInt(), 5), "астма");
    // These words stand in the situation of c3, which has no diagnosis, so its line must say so
    // instead of staying empty.
    await(search.search("номер 3"));
    EXPECT_EQ(search.hits()[0].toMap().value("diagnosisLine").toString(), "Диагноз: Не указан");
    await(search.search("перелом"));
    // Two separate flags: a query without hits shows the not-found line, while an empty query
    // shows the hint and must not count as a failed search.
    EXPECT_TRUE(search.nothingFound());
    EXPECT_FALSE(search.queryEmpty());
    await(search.search(""));
    EXPECT_TRUE(search.queryEmpty());
    EXPECT_FALSE(search.nothingFound());

    // The empty query cleared the hits, so they are fetched again before one is addressed by its
    // index.
    await(search.search("астма"));
    search.onFavoriteTap(0);
    // The star returns through the favourites and updates the hit in place, without a new search.
    ASSERT_TRUE(waitFor([&] { return search.hits()[0].toMap().value("isFavorite").toBool(); }));
    search.openHit(0);
    EXPECT_EQ(navigation.went, QStringList{"mode c2"});
}

// A control character pasted along is invisible in the field: alone it is no query, in a word it hides nothing.
TEST_F(CaseListHoldersTest, SearchIgnoresPastedControlCharacters)
{
    MultiCaseSearchCubit search({services.search, services.favorites, services.current}, navigation);
    // Joined from parts, because a zero character inside a plain literal could end the string
    // there.
    await(search.search(QStringLiteral("аст") + QChar(0) + QStringLiteral("ма")));
    EXPECT_EQ(hitIds(search), QStringList{"c2"});
    // This string has length one, so a test for an empty string before the control characters are
    // removed would take it for a query.
    await(search.search(QString(QChar(0))));
    EXPECT_TRUE(search.queryEmpty());
    EXPECT_FALSE(search.nothingFound());
}

TEST_F(CaseListHoldersTest, SearchFindsNothingOfAnotherCourse)
{
    // The current course is set before the search is built. The word finds c2 in the therapy
    // course, so an empty result shows that hits are limited to the current course.
    services.current.current.add(kSurgery);
    MultiCaseSearchCubit search({services.search, services.favorites, services.current}, navigation);
    await(search.search("астма"));
    EXPECT_TRUE(search.hits().isEmpty());
    EXPECT_TRUE(search.nothingFound());
}

} // namespace
