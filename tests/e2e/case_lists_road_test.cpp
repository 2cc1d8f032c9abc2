#include "e2e_fixture.h"

#include "app/services/app_services.h"
#include "common/reactive/first_value.h"
#include "domain/repositories/courses_repository.h"
#include "domain/repositories/user_settings_repository.h"
#include "multicases/data/multi_cases_progress_repositories.h"
#include "multicases/screens/case/multi_case_exam_cubit.h"
#include "multicases/screens/case/multi_case_results_cubit.h"
#include "multicases/screens/lists/multi_case_search_cubit.h"
#include "multicases/screens/lists/multi_cases_home_large_cubit.h"
#include "support/await.h"
#include "support/model_rows.h"
#include "support/view_probes.h"

#include <QQuickItem>
#include <QTest>

namespace e2e {
namespace {

using namespace tavrimo;

const CourseId kCasesCourse{QStringLiteral("cardiology")};
const MultiCaseId kSolvedCase{QStringLiteral("1"), kCasesCourse};
const MultiCaseId kFavouriteCase{QStringLiteral("2"), kCasesCourse};

QVariantMap topicOf(const MultiCasesHomeLargeCubit &tab, int topicId)
{
    for (const QVariant &topic : tab.topics()) {
        if (topic.toMap().value("topicId").toInt() == topicId)
            return topic.toMap();
    }
    return {};
}

// The "Задачи" tab of the home page, its holder once it shows data.
MultiCasesHomeLargeCubit &openCasesTab(AppSession &session)
{
    Route &home = session.waitForPage(QStringLiteral("HomePageView"));
    session.click(QStringLiteral("Задачи"));
    auto &tab = session.waitForHolderInPage<MultiCasesHomeLargeCubit>(home, QStringLiteral("the cases tab"));
    waitUntil([&] { return tab.kind() == QLatin1String("data"); }, QStringLiteral("the cases tab's topics"));
    return tab;
}

// Twelve of fourteen right, from the mode choice of the case on.
void solveToGold(AppSession &session)
{
    session.click(QStringLiteral("solve"));
    auto &exam = session.holderOn<MultiCaseExamCubit>(session.waitForPage(QStringLiteral("MultiCaseExamPage")));
    for (int step = 1; step <= 14; ++step) {
        const std::optional<MultiCaseExamQuestion> question = exam.state().exam.currentQuestion;
        ASSERT_TRUE(question);
        const bool right = step != 3 && step != 9;
        const auto answer = std::find_if(question->answers.begin(), question->answers.end(),
                                         [right](const MultiCaseExamAnswer &a) { return a.isCorrect == right; });
        exam.toggleAnswer(answer->id);
        testing_support::await(exam.answerQuestion(question->id));
    }
    exam.next();
    auto &results =
        session.holderOn<MultiCaseResultsCubit>(session.waitForPage(QStringLiteral("MultiCaseResultsPage")));
    waitUntil([&] { return results.kind() == QLatin1String("data"); }, QStringLiteral("the results"));
    session.click(QStringLiteral("closeExam"));
    session.waitForPage(QStringLiteral("HomePageView"));
}

// A new user installs a course with cases, reaches a case from the "Задачи" tab by mouse, solves it to a
// medal, sees it counted, marks another case a favourite and finds it by search; after a restart the
// medal, the best result and the favourite are still there.
TEST_F(EndToEndTest, ACaseSolvedFromTheTabKeepsItsMedalAndTheFavouriteAcrossARestart)
{
    {
        AppSession session(options());
        session.start();
        pickCourse(session, QStringLiteral("Высшее медицинское образование"), QStringLiteral("Кардиология"));
        session.resize({1440, 900});
        MultiCasesHomeLargeCubit &tab = openCasesTab(session);
        EXPECT_EQ(tab.totalLearned(), 0);

        session.click(QStringLiteral("topicCell_1"));
        waitUntil([&] { return tab.selectedTopicId() == 1; }, QStringLiteral("the topic in the pane"));
        session.click(QStringLiteral("caseCell_1"));
        session.waitForPage(QStringLiteral("MultiCaseSelectModeDialog"));
        solveToGold(session);

        waitUntil([&] { return tab.totalLearned() == 1; }, QStringLiteral("the case counted as learned"));
        EXPECT_EQ(topicOf(tab, 1).value("learnedCount").toInt(), 1);
        EXPECT_EQ(topicOf(tab, 2).value("learnedCount").toInt(), 0);
        const QVariantMap solved = testing_support::modelRows(*tab.cellsModel()).value(0).toMap();
        EXPECT_EQ(solved.value("caseId").toString(), "1");
        EXPECT_EQ(solved.value("resultText").toString(), "12/14");
        EXPECT_EQ(solved.value("border").toString(), "blue");

        QQuickItem &shortCase = session.waitForShown(QStringLiteral("caseCell_2"));
        QQuickItem *star = testing_support::shownItem(&shortCase, QStringLiteral("caseStar"));
        ASSERT_TRUE(star);
        session.click(*star);
        waitUntil([&] { return testing_support::modelRows(*tab.favoritesModel()).size() == 1; },
                  QStringLiteral("the favourite"));

        // The smallest window leaves the tab what its sidebar does not take: the topics and cases keep their texts.
        session.resize({800, 600});
        EXPECT_EQ(testing_support::cutTexts(&session.waitForShown(QStringLiteral("byTopics"))).toStdString(), "");
        session.shoot(QStringLiteral("case_lists_road_tab_800x600"));
        session.resize({1440, 900});

        session.click(QStringLiteral("searchButton"));
        Route &searchRoute = session.waitForPage(QStringLiteral("MultiCaseSearchPage"));
        auto &search = session.holderOn<MultiCaseSearchCubit>(searchRoute);
        session.waitForShown(QStringLiteral("searchPill"));
        session.click(QStringLiteral("searchPill"));
        testing_support::typeText(session.window(), QStringLiteral("сердцебиение"));
        // Each typed letter searches: the hits settle on the whole word's.
        waitUntil([&] { return search.hits().size() == 1; }, QStringLiteral("the one case found"));
        session.waitForShown(QStringLiteral("foundCase_2"));
        // The favourites are read apart from the search: the star follows once they are in.
        waitUntil([&] { return search.hits().value(0).toMap().value("isFavorite").toBool(); },
                  QStringLiteral("the found case's star"));
        EXPECT_TRUE(session.qmlWarnings().isEmpty()) << session.qmlWarnings().join(u'\n').toStdString();
        EXPECT_TRUE(session.crashReporter().captured.isEmpty());
    }

    AppSession restarted(options());
    restarted.start();
    MultiCasesUserProgressRepositoryImpl &progress = restarted.services().multiCasesUserProgressRepository();
    EXPECT_EQ(testing_support::await(firstValue(progress.getMedal(kSolvedCase))), MultiCaseMedal::gold);
    EXPECT_EQ(testing_support::await(progress.getBestExamResult(kSolvedCase)), (MultiCaseExamResult{12, 14}));
    MultiCasesHomeLargeCubit &tab = openCasesTab(restarted);
    waitUntil([&] { return tab.totalLearned() == 1 && testing_support::modelRows(*tab.favoritesModel()).size() == 1; },
              QStringLiteral("the medal and the favourite after the restart"));
    EXPECT_EQ(testing_support::modelRows(*tab.favoritesModel())[0].toMap().value("caseId").toString(),
              kFavouriteCase.id);
    EXPECT_TRUE(restarted.qmlWarnings().isEmpty()) << restarted.qmlWarnings().join(u'\n').toStdString();
}

// A course whose cases were announced but never stored asks for an update on the "Задачи" tab. The offer goes
// through the application's own wiring; agreeing opens the updating page, and once the update is done the tab
// shows the topics at once, also after another tab was shown, and a check finds nothing more to update.
TEST_F(EndToEndTest, TheCasesTabUpdateOfferAgreedToBringsTheTopicsAtOnce)
{
    const QByteArray casesFile = QByteArray(testing_support::ContentStore::kCasesRoot) + "cardiology/data.bin";
    server.setFault(casesFile, testing_support::ServerFault{testing_support::ServerFault::Kind::NotFound});
    {
        // The course's own hourly check, which could offer the update first, is not due on the next start.
        AppSession installing(options());
        installing.start();
        pickCourse(installing, QStringLiteral("Высшее медицинское образование"), QStringLiteral("Кардиология"));
        testing_support::await(
            installing.services().userSettingsRepository().setLastUpdateCheckTime(QDateTime::currentDateTime()));
    }
    server.clearFaults();
    AppSession session(options());
    session.start();
    session.resize({800, 600});
    Route &home = session.waitForPage(QStringLiteral("HomePageView"));
    session.click(QStringLiteral("Задачи"));
    auto &tab = session.waitForHolderInPage<MultiCasesHomeLargeCubit>(home, QStringLiteral("the cases tab"));
    waitUntil([&] { return tab.kind() == QLatin1String("needUpdate"); }, QStringLiteral("the update request"));

    session.click(QStringLiteral("Проверить обновления"));
    session.waitForPage(QStringLiteral("ConfirmCourseUpdateDialog"));
    session.click(QStringLiteral("Обновить"));
    const Route &updating = session.waitForPage(QStringLiteral("CourseDownloadingPage"));
    EXPECT_EQ(updating.name(), QStringLiteral("/course_updating_page"));

    // The update runs to its end and home comes back, with the tab's topics.
    session.waitForPage(QStringLiteral("HomePageView"));
    waitUntil([&] { return tab.kind() == QLatin1String("data"); }, QStringLiteral("the topics after the update"));
    session.waitForShown(QStringLiteral("topicCell_1"));
    session.shoot(QStringLiteral("case_update_offer_done"));
    session.click(QStringLiteral("Тесты"));
    session.click(QStringLiteral("Задачи"));
    session.waitForShown(QStringLiteral("topicCell_2"));
    EXPECT_EQ(tab.kind(), QStringLiteral("data"));
    const CourseCheckUpdateOutcome again =
        testing_support::await(session.services().coursesRepository().checkCourseUpdates(kCasesCourse));
    ASSERT_TRUE(again.isSuccess());
    EXPECT_FALSE(again.getOrThrow().multiCasesHaveUpdate);
    EXPECT_TRUE(session.qmlWarnings().isEmpty()) << session.qmlWarnings().join(u'\n').toStdString();
    EXPECT_TRUE(session.crashReporter().captured.isEmpty());
}

} // namespace
} // namespace e2e
