/*
 * Opens the real exam statistics page and its dialogs in a window, in each page layout, and works
 * them by mouse and keyboard. The cubit and the router are the real ones; the history, the login
 * and the clock are scripted, so a test sets the repository's answer and then opens or refreshes
 * the page. Results are read from the items on screen, the pixels drawn, the depth of the route
 * stack and the repository's counters. Changes reach the screen through the event loop, so a check
 * comes after a wait for the item or state it depends on.
 */
#include "account/assembly/account_routes.h"
#include "app/routing/shared_pages.h"
#include "common/async/run_detached.h"
#include "components/theme/app_colors.h"
#include "exam_statistics/assembly/exam_statistics_router_impl.h"
#include "exam_statistics/screens/exam_statistics_cubit.h"
#include "exam_statistics_fakes.h"
#include "support/case_name.h"
#include "support/page_views_fixture.h"
#include "support/virtual_timer_source.h"

namespace tavrimo::testing {
namespace {

QUrl statisticsView(const char *file)
{
    return QUrl(QStringLiteral("qrc:/Tavrimo/ExamStatistics/screens/") + QLatin1StringView(file));
}

// The exam statistics page with its dialogs, its holder over a scripted history.
class ExamStatisticsViewsTest : public PageViewsFixture {
protected:
    ExamStatisticsViewsTest()
    {
        pages.registerPage(QStringLiteral("/exam_statistics"), [this](const QVariant &argument, Route &route) {
            // The route is passed as the parent and so owns the cubit; the fixture keeps only a
            // plain pointer, usable from the opening of the page until its route goes.
            cubit = new ExamStatisticsCubit({.repository = repository,
                                             .login = login,
                                             .courseId = argument.value<CourseId>(),
                                             .router = examRouter,
                                             .syncPending = [this]() -> QCoro::Task<> { co_return; },
                                             .hasPendingRequest = [this] { return pending; },
                                             .timers = timers,
                                             .failedSyncDialogShown = dialogShown},
                                            &route);
            return Page{statisticsView("ExamStatisticsPage.qml"), {{"cubit", QVariant::fromValue<QObject *>(cubit)}}};
        });
        // The real router opens its dialogs by route name, so both have to be registered before a
        // test can reach them.
        registerRouterDialog(pages, QStringLiteral("/clear_exam_statistics_dialog"),
                             statisticsView("ClearExamStatisticsDialog.qml"), router);
        registerRouterDialog(pages, QStringLiteral("/failed_sync_exam_attempt_dialog"),
                             statisticsView("FailedSyncExamAttemptDialog.qml"), router);
        QList<ExamAttempt> attempts;
        // Six attempts cover what a row can show: the three kinds in turn, 50 to 80 right answers,
        // which is 63% to 100% and so every band, and 1500 to 5000 s, reaching the hour format at
        // the fourth with exactly 3600 s.
        for (int i = 0; i < 6; ++i)
            attempts << examAttempt(ExamAttemptType(i % 3), 50 + 6 * i, 80, 1500 + 700 * i);
        repository.history = ExamStatistics{4, 6, 78, AverageScoreTrend::littleDecreasing, 27'900, attempts};
    }

    [[nodiscard]] bool openStatistics()
    {
        return open(QStringLiteral("/exam_statistics"), QVariant::fromValue(cardio));
    }
    QStringList routeNames()
    {
        QStringList names;
        for (const Route *route : router.navigator()->stack())
            names << route->name();
        return names;
    }

    VirtualTimerSource timers;
    // Needs timers declared above it. Its delay stays zero in these tests, so the virtual clock
    // never has to be advanced.
    FakeExamAttemptsRepository repository{timers};
    FakeLogin login;
    ExamStatisticsRouterImpl examRouter{router, pageOpener(router, account_routes::login)};
    bool pending = false;
    bool dialogShown = false;
    // Null until the page has been opened; set by the page's builder.
    ExamStatisticsCubit *cubit = nullptr;
    const CourseId cardio{QStringLiteral("cardio")};
};

TEST_P(ExamStatisticsViewsTest, TheHistoryIsShownAndClearedThroughItsDialog)
{
    // Set before the page opens, because the cubit asks for it during its first load.
    pending = true;
    ASSERT_TRUE(openStatistics());
    // The queue still holds an exam: told once, over the history.
    ASSERT_TRUE(settled([&] { return find("understood") != nullptr; }));
    EXPECT_EQ(repository.loadedCourses, QStringList{"cardio"});
    shoot("exam_statistics", "waiting_exams");
    ASSERT_TRUE(click("understood"));
    // Two routes are left once the dialog is gone: the statistics page and the one beneath it.
    // Closing the page at the end leaves one.
    ASSERT_TRUE(settledAt(2));

    EXPECT_TRUE(find("successCard"));
    EXPECT_TRUE(find("trendMark"));
    EXPECT_EQ(testing_support::cutTexts(view.get()).toStdString(), "");
    shoot("exam_statistics", "data");

    // Cancelled: nothing changes.
    const QPoint corner(4, window.height() - 4);
    const QRgb undimmed = window.grabWindow().pixel(corner);
    ASSERT_TRUE(click("deleteStatistics"));
    ASSERT_TRUE(settled([&] { return find("cancel") != nullptr; }));
    // The dialog is drawn over the page, which its barrier dims.
    EXPECT_NE(window.grabWindow().pixel(corner), undimmed);
    shoot("exam_statistics", "clear_dialog");
    ASSERT_TRUE(click("cancel"));
    ASSERT_TRUE(settledAt(2));
    EXPECT_EQ(repository.clears, 0);
    EXPECT_EQ(cubit->kind(), "data");

    // Confirmed: the history is gone, and so is the delete action.
    ASSERT_TRUE(click("deleteStatistics"));
    ASSERT_TRUE(click("confirm"));
    // The clear and the reload after it both have to finish first, so the wait is for the final
    // text and not for the dialog to close.
    ASSERT_TRUE(settled([&] { return textOf("infoText") == "Вы еще не прошли ни одного экзамена"; }));
    EXPECT_EQ(repository.clears, 1);
    EXPECT_FALSE(find("deleteStatistics"));
    EXPECT_EQ(textOf("infoButton"), "К экзаменам!");
    shoot("exam_statistics", "empty");

    // "К экзаменам!" closes the page.
    ASSERT_TRUE(click("infoButton"));
    ASSERT_TRUE(settledAt(1));
}

// The summary's pictures and the info state's button take the palette's first colour; the trend mark keeps its own.
TEST_P(ExamStatisticsViewsTest, TheSummaryPicturesAndTheButtonAreInTheMainColour)
{
    // The expected colour follows the layout's theme, so a picture with a fixed colour would fail
    // in one of the two.
    const QColor main = GetParam().dark ? AppColors::dark().primary : AppColors::light().primary;
    ASSERT_TRUE(openStatistics());
    ASSERT_TRUE(settled([&] { return find("timeCard") != nullptr; }));
    for (const char *card : {"successCard", "averageCard", "timeCard"}) {
        EXPECT_TRUE(testing_support::drawsColour(
            window, testing_support::anyItem(find(card), QStringLiteral("summaryPicture")), main))
            << card;
    }

    repository.history = ExamStatistics{};
    // Started without being awaited: the test waits for the button on screen, which also covers
    // the time the page needs to redraw.
    runDetached(cubit->refresh(), QStringLiteral("refresh under test"));
    ASSERT_TRUE(settled([&] { return find("infoButton") != nullptr; }));
    EXPECT_TRUE(testing_support::drawsColour(window, find("infoButton"), main)) << "info button";
}

TEST_P(ExamStatisticsViewsTest, ALoadThatFailsOffersARefreshByKeyboardToo)
{
    repository.history.reset();
    ASSERT_TRUE(openStatistics());
    ASSERT_TRUE(settled([&] { return cubit->kind() == "info"; }));
    EXPECT_EQ(textOf("infoText"), "Не удалось загрузить статистику экзаменов. Попробуйте позже");
    shoot("exam_statistics", "load_failed");

    // Given before the button is pressed, as the fake repository copies its answer when the load
    // starts.
    repository.history = ExamStatistics{
        1, 1, 95, AverageScoreTrend::increasing, 600, {examAttempt(ExamAttemptType::velmora, 76, 80, 600)}};
    // Focus gets to the button by Tab and not by a direct call, so the test also fails if the
    // keyboard cannot reach it.
    ASSERT_TRUE(testing_support::tabTo(window, find("infoButton")));
    QTest::keyClick(&window, Qt::Key_Return);
    ASSERT_TRUE(settled([&] { return find("attempt_0") != nullptr; }));

    // The delete action by keyboard, and Escape leaves its dialog.
    ASSERT_TRUE(testing_support::tabTo(window, find("deleteStatistics")));
    QTest::keyClick(&window, Qt::Key_Return);
    ASSERT_TRUE(settled([&] { return find("cancel") != nullptr; }));
    QTest::keyClick(&window, Qt::Key_Escape);
    ASSERT_TRUE(settledAt(2));
    // Escape counts as a refusal, just like the cancel button.
    EXPECT_EQ(repository.clears, 0);
}

// Clearing by keys takes the delete action away from under the keyboard: it goes on to the bar's control before,
// with its ring, and Tab goes on into the page. A small window shows the page in the other frame.
TEST_P(ExamStatisticsViewsTest, ClearingByKeysLeavesTheKeyboardOnTheBar)
{
    // Kept aside because each confirmed clear empties the repository, and the second window needs
    // the same attempts again.
    const ExamStatistics history = *repository.history;
    ASSERT_TRUE(openStatistics());
    // The small bar's back button draws its ring at the window's edge, where nothing outside it can be read.
    const struct {
        QSize size;
        const char *name;
        bool ringReadsAround;
    } windows[] = {{GetParam().size, "cleared_by_keys", true}, {{420, 760}, "small", false}};
    for (const auto &[size, name, ringReadsAround] : windows) {
        SCOPED_TRACE(name);
        // The window and the view are resized together, so the page is laid out for the new size
        // and the pixels read later belong to it.
        window.resize(size);
        view->setSize(size);
        repository.history = history;
        // On the second pass this turns the empty page back into the history, and with it brings
        // back the delete action.
        runDetached(cubit->refresh(), QStringLiteral("refresh under test"));
        ASSERT_TRUE(settled([&] { return find("attempt_0") != nullptr; }));
        ASSERT_TRUE(testing_support::tabTo(window, find("deleteStatistics")));
        QTest::keyClick(&window, Qt::Key_Return);
        ASSERT_TRUE(settled([&] { return find("confirm") != nullptr; }));
        ASSERT_TRUE(testing_support::tabTo(window, find("confirm")));
        QTest::keyClick(&window, Qt::Key_Return);
        // Both conditions matter: focus has to move only when the delete action goes, so checking
        // it earlier could still find it on the old item.
        ASSERT_TRUE(settled([&] { return find("infoButton") != nullptr && !find("deleteStatistics"); }));
        ASSERT_TRUE(testing_support::settle(window));

        const QQuickItem *rest = window.activeFocusItem();
        ASSERT_TRUE(rest);
        // Focus on a hidden or zero-sized item would be lost to the user even though the window
        // reports one.
        EXPECT_TRUE(rest->isVisible() && rest->activeFocusOnTab() && rest->width() > 0 && rest->height() > 0)
            << rest->metaObject()->className();
        EXPECT_TRUE(testing_support::focusIsIn(window, view.get()));
        // Both branches need one type, so the plain check for an outline in the small window is
        // wrapped in an AssertionResult.
        EXPECT_TRUE(ringReadsAround ? testing_support::showsFocusOutlineClearly(window)
                                    : ::testing::AssertionResult(testing_support::focusOutline(window) != nullptr));
        shoot("exam_statistics", QString::fromLatin1(name));
        // The limit of one step proves that the info button comes right after the bar's control in
        // the Tab order.
        EXPECT_TRUE(testing_support::tabTo(window, find("infoButton"), 1));
    }
    // One clear for each window size.
    EXPECT_EQ(repository.clears, 2);
}

TEST_P(ExamStatisticsViewsTest, ALoggedOutUserSeesTheLoginOffer)
{
    // Has to be set before opening, since the page's first load already depends on it.
    login.loggedIn = false;
    ASSERT_TRUE(openStatistics());
    ASSERT_TRUE(settled([&] { return cubit->kind() == "info"; }));
    EXPECT_EQ(textOf("infoButton"), "Авторизоваться");
    EXPECT_EQ(testing_support::cutTexts(view.get()).toStdString(), "");
    shoot("exam_statistics", "unauthorized");
    // The login screen is another feature's; here its name leads to the error page.
    ASSERT_TRUE(click("infoButton"));
    // The third route is that error page, on top of the statistics page and the one beneath it.
    ASSERT_TRUE(settledAt(3));
}

INSTANTIATE_TEST_SUITE_P(Layouts, ExamStatisticsViewsTest, ::testing::ValuesIn(kPageLayouts), testing_support::byName);

} // namespace
} // namespace tavrimo::testing
