/*
 * Drives the streak pages and dialogs in a real window. Each test fills the fakes, pushes a route
 * or calls the streak router, and waits until the view has settled. It then checks items by name,
 * takes screenshots and answers by mouse or keyboard. The fixture joins the page registry, router,
 * streak assembly and navigator view over those fakes, and the state a test reads back is the
 * route stack, the shown texts and a few counters. Layout parameters repeat every test for each
 * size and theme.
 */
#include "app/routing/app_router.h"
#include "app/routing/page_factory_registry.h"
#include "app/routing/route_generator.h"
#include "app/startup/app_route_tables.h"
#include "common/async/run_detached.h"
#include "components/kit/tinted_icon_provider.h"
#include "components/theme/app_theme.h"
#include "components/theme/bundled_fonts.h"
#include "components/theme/theme_accessor.h"
#include "engine/lifecycle.h"
#include "streak/assembly/streak_assembly.h"
#include "streak/assembly/streak_router_impl.h"
#include "streak/screens/streak_cubit.h"
#include "streak/screens/streak_quiz_result_cubit.h"
#include "streak_fakes.h"
#include "support/await.h"
#include "support/fake_crash_reporter.h"
#include "support/in_memory_key_value_box.h"
#include "support/navigator_view.h"
#include "support/screenshot.h"
#include "support/settle.h"
#include "support/view_probes.h"
#include "support/virtual_timer_source.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTest>
#include <gtest/gtest.h>

// Qt's build generates this function for the Tavrimo.Kit module. The declaration has to stay
// outside the namespaces to match the global symbol.
void qml_register_types_Tavrimo_Kit();

namespace {

using namespace tavrimo;
using namespace testing_support;

// One run of the suite: the name ends both the test case's name and its screenshots' names, so it
// must be unique among the layouts.
struct Layout {
    const char *name;
    QSize size;
    bool dark;
};

const QString kLongMotivation =
    QStringLiteral("Ты держишь ударный режим уже третью неделю подряд: ещё немного, и подготовка к аккредитации станет "
                   "привычкой, а экзамен покажется обычной тренировкой");

// The streak's pages and dialogs as the application shows them: registered by the streak's own
// assembly over the real route table and router, drawn by the navigator view, over fakes.
class StreakViewsTest : public ::testing::TestWithParam<Layout> {
protected:
    // Runs once before the first fixture exists, which matters because the fixture's members
    // already include a window and a QML engine.
    static void SetUpTestSuite()
    {
        // Qt settles the graphics API with the first window, so this cannot move into the
        // constructor. The software renderer needs no GPU.
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        qml_register_types_Tavrimo_Kit();
        loadBundledFonts();
    }

    // All members are already built here, so the body only registers pages, prepares the engine
    // and theme, and then shows the window. The pages are registered before openInitialRoute,
    // which needs the start page.
    StreakViewsTest()
    {
        pages.registerPage(RouteGenerator::startRoute, [](const QVariant &, Route &) { return Page{}; });
        assembly.registerRoutes(pages);
        // A blank sign-in page: the streak page only has to reach it.
        pages.registerPage(QStringLiteral("/login"), [](const QVariant &, Route &) { return Page{}; });
        engine.addImportPath(QStringLiteral("qrc:/"));
        // The engine takes ownership of the provider, so nothing here deletes it.
        engine.addImageProvider(QLatin1String(TintedIconProvider::providerId), new TintedIconProvider);
        // The lookup by type id works only after the module's types were registered in
        // SetUpTestSuite. The theme is set before the view is created, so the first frame already
        // has it.
        auto *theme = engine.singletonInstance<ThemeAccessor *>(qmlTypeId("Tavrimo.Kit", 1, 0, "ThemeAccessor"));
        theme->setTheme(AppThemeBuilder::build(GetParam().dark, GetParam().size.width() >= 800));
        view = showNavigatorView(engine, router, window, GetParam().size);
        router.openInitialRoute();
        window.requestActivate();
        // Keys reach a focused item only in an active window. EXPECT is used because googletest's
        // ASSERT macros cannot return from a constructor.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // The view goes first, while the window, engine and router it was made from are still alive.
    ~StreakViewsTest() override { view.reset(); }

    QCoro::Task<> startExam()
    {
        ++examsStarted;
        co_return;
    }

    // Does not wait for the push to finish; a test follows it with settled() and a condition on
    // what should be shown.
    void push(const QString &name) { runDetached(pushing(name), QStringLiteral("test push")); }
    // The name is taken by value because the detached coroutine may still run after the caller's
    // string is gone.
    QCoro::Task<> pushing(QString name)
    {
        auto push = router.push(name);
        co_await std::move(push);
    }

    template <typename Ready>
    [[nodiscard]] bool settled(Ready ready)
    {
        return settleRoutes(window, *router.navigator(), ready);
    }

    QQuickItem *find(const QString &name) { return shownItem(view.get(), name); }
    // A missing item gives an empty string, so a comparison fails with a readable message instead
    // of dereferencing null.
    QString textOf(const QString &name) { return find(name) ? find(name)->property("text").toString() : QString(); }

    // Names run from the bottom of the stack to the top: with the streak page open over the start
    // page the result is "/", "/streak".
    QStringList routeNames()
    {
        QStringList names;
        for (const Route *route : router.navigator()->stack())
            names << route->name();
        return names;
    }

    // The condition is trivially true, so only the settling of the routes is waited for. For
    // "loaded" in the dark 800x600 layout the name becomes "streak_loaded_800x600_dark".
    void shoot(const QString &name)
    {
        EXPECT_TRUE(settled([] { return true; })) << name.toStdString();
        saveScreenshot(window.grabWindow(), QStringLiteral("streak_%1_%2").arg(name, GetParam().name));
    }

    // Declaration order is part of the wiring: the router and assembly below are given these
    // objects by reference, so the fakes have to be built before them and destroyed after them.
    FakeStreakSource source;
    AnsweringReports reports;
    HeldCalendarSource calendar;
    FakeOnline network;
    InMemoryKeyValueBox streakBox{QStringLiteral("streak_box")};
    // The fixed clock keeps screenshots repeatable, and the calendar test relies on it: the
    // calendar opens on December 2026.
    VirtualTimerSource timers{QDateTime(QDate(2026, 12, 16), QTime(12, 0))}; // a Wednesday
    int examsStarted = 0;

    PageFactoryRegistry pages;
    RouteGenerator routes{pages, appRouteTables()};
    FakeCrashReporter crashReporter;
    engine::Lifecycle lifecycle;
    AppRouter router{routes, pages, crashReporter, lifecycle};
    // The last callable gives 0 for whatever size it gets, so a choice made through it is the same
    // in each run.
    StreakRouterImpl streakRouter{router, pageOpener(router, account_routes::login), [](qsizetype) { return 0; }};
    StreakAssembly assembly{{.router = router,
                             .streakRouter = streakRouter,
                             .repository = source,
                             .reports = reports,
                             .calendar = calendar,
                             .streakBox = streakBox,
                             .network = network,
                             .timers = timers,
                             .startStreakExam = [this] { return startExam(); }}};

    QQmlEngine engine;
    QQuickWindow window;
    std::unique_ptr<QQuickItem> view;
};

TEST_P(StreakViewsTest, LoggedOutThePageInvitesToLogInByKeyboard)
{
    reports.loggedIn = false;
    push(QStringLiteral("/streak"));
    ASSERT_TRUE(settled([&] { return find("signIn"); }));
    // The noun follows Russian number rules: 0 takes "дней", while 22 in the next test takes
    // "дня", as 2 does.
    EXPECT_EQ(textOf("count"), "0 дней");
    EXPECT_EQ(textOf("motivationEmoji"), "🎯");
    EXPECT_EQ(textOf("bottomNote"), "Чтобы использовать ударный режим, нужно войти в аккаунт");
    EXPECT_FALSE(find("startExam"));
    EXPECT_EQ(cutTexts(view.get(), {"count"}).toStdString(), "");
    shoot("logged_out");

    ASSERT_TRUE(tabTo(window, find("signIn")));
    QTest::keyClick(&window, Qt::Key_Return);
    EXPECT_TRUE(settled([&] { return routeNames().contains("/login"); }));
}

TEST_P(StreakViewsTest, AStreakShowsItsWeekAndTheCalendarOpensByMouse)
{
    Streak streak;
    streak.currentStreak = 22;
    streak.bestStreak = 40;
    streak.freezesRemaining = 3;
    streak.streakStatus = StreakStatus::completed;
    streak.weekDayStatuses = {DayStatus::completed, DayStatus::frozen, DayStatus::empty, DayStatus::empty,
                              DayStatus::empty,     DayStatus::empty,  DayStatus::empty};
    streak.motivationText = kLongMotivation;
    streak.motivationEmoji = QStringLiteral("💪");
    // Published before the push, so the page finds a streak when it opens.
    source.publish(streak);
    calendar.firstCompleted = QDate(2026, 10, 2);

    push(QStringLiteral("/streak"));
    ASSERT_TRUE(settled([&] { return find("startExam"); }));
    EXPECT_EQ(textOf("count"), "22 дня");
    // Both tiles have a child called "value", so the search starts from the tile and not from the
    // whole view.
    EXPECT_EQ(find("freezes")->findChild<QQuickItem *>("value")->property("text"), "3");
    EXPECT_EQ(find("bestStreak")->findChild<QQuickItem *>("value")->property("text"), "40");
    EXPECT_EQ(cutTexts(view.get(), {"count"}).toStdString(), "");
    shoot("loaded");

    ASSERT_TRUE(clickCentre(window, find("startExam")));
    // Starting the exam leaves no route to look for here, so the test waits on the counter that
    // startExam raises.
    EXPECT_TRUE(QTest::qWaitFor([&] { return examsStarted == 1; }));

    ASSERT_TRUE(clickCentre(window, find("monthStatistics")));
    // The read stays unanswered until the test adds a month, and reads[0] may be used only once
    // the read has been recorded.
    ASSERT_TRUE(settled([&] { return calendar.reads.size() == 1 && find("card"); }));
    CalendarMonthState december;
    december.days.insert(QDate(2026, 12, 1), CalendarDayStatus::completed);
    december.days.insert(QDate(2026, 12, 2), CalendarDayStatus::frozen);
    december.days.insert(QDate(2026, 12, 16), CalendarDayStatus::completed);
    calendar.reads[0].answer->add(december);
    EXPECT_EQ(textOf("title"), "Декабрь 2026");
    shoot("calendar");

    // Back a month with the keyboard, then close.
    ASSERT_TRUE(tabTo(window, find("previous")));
    QTest::keyClick(&window, Qt::Key_Space);
    ASSERT_TRUE(settled([&] { return textOf("title") == "Ноябрь 2026"; }));
    ASSERT_TRUE(tabTo(window, find("close")));
    QTest::keyClick(&window, Qt::Key_Return);
    // Closing removes the calendar alone; the streak page under it stays open.
    EXPECT_TRUE(settled([&] { return routeNames() == QStringList({"/", "/streak"}); }));
}

TEST_P(StreakViewsTest, TheDayFinishedPageRevealsTheDayOnceTheFireIsFarEnough)
{
    Streak streak;
    streak.currentStreak = 21;
    streak.weekDayStatuses = {DayStatus::completed, DayStatus::completed, DayStatus::completed, DayStatus::empty,
                              DayStatus::empty,     DayStatus::empty,     DayStatus::empty};
    reports.reply = FinishStreakDay{FinishStreakDayResult::added, streak, kLongMotivation};
    push(QStringLiteral("/streak/day_finished"));
    // The button can be found before it is fully drawn, so the wait also asks for full opacity.
    ASSERT_TRUE(settled([&] { return find("close") && drawnOpacity(find("close")) == 1; }));
    // The title is one of several, so the test checks membership and prints the actual title on
    // failure.
    EXPECT_TRUE(StreakQuizResultCubit::rewardTitles().contains(textOf("title"))) << textOf("title").toStdString();
    EXPECT_EQ(textOf("text"), kLongMotivation);
    EXPECT_EQ(textOf("count"), "21");
    EXPECT_EQ(textOf("countCaption"), "день в ударе!");
    EXPECT_FALSE(find("notice"));
    shoot("day_finished");

    ASSERT_TRUE(tabTo(window, find("close")));
    QTest::keyClick(&window, Qt::Key_Return);
    EXPECT_TRUE(settled([&] { return routeNames() == QStringList{"/"}; }));
}

TEST_P(StreakViewsTest, DialogsAnswerByMouseAndKeyboard)
{
    // Empty means not answered yet, which a plain bool could not tell from a refusal.
    std::optional<bool> answer;
    // The coroutine uses the lambda's captures after it suspends, so the lambda is kept in a named
    // local that outlives both detached runs.
    const auto ask = [&]() -> QCoro::Task<> {
        auto asking = streakRouter.askForStreakCorrectionWork();
        answer = co_await std::move(asking);
    };
    runDetached(ask(), QStringLiteral("test ask"));
    ASSERT_TRUE(settled([&] { return find("fix"); }));
    shoot("correction_work");
    ASSERT_TRUE(clickCentre(window, find("fix")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return answer.has_value(); }));
    EXPECT_TRUE(*answer);

    // Without the reset the next wait would pass at once on the first dialog's answer.
    answer.reset();
    runDetached(ask(), QStringLiteral("test ask"));
    ASSERT_TRUE(settled([&] { return find("fix"); }));
    QTest::keyClick(&window, Qt::Key_Escape); // blocking: Escape does not answer it
    ASSERT_TRUE(tabTo(window, find("close")));
    QTest::keyClick(&window, Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return answer.has_value(); }));
    EXPECT_FALSE(*answer);

    runDetached(streakRouter.showDisableStreakAccessDialog(StreakCubit::kNoConnectionText),
                QStringLiteral("test dialog"));
    ASSERT_TRUE(settled([&] { return find("understood"); }));
    shoot("no_connection");
    // Unlike the correction dialog, this one closes on Escape, which shows as the stack returning
    // to the start route.
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_TRUE(settled([&] { return routeNames() == QStringList{"/"}; }));

    runDetached(streakRouter.showEntranceBlockedDialog(), QStringLiteral("test dialog"));
    ASSERT_TRUE(settled([&] { return find("understood"); }));
    shoot("entrance_blocked");
    ASSERT_TRUE(clickCentre(window, find("understood")));
    EXPECT_TRUE(settled([&] { return routeNames() == QStringList{"/"}; }));
}

// Four tests over four layouts make 16 cases. Googletest accepts only letters, digits and
// underscores in the suffix, so layout names must keep to those.
INSTANTIATE_TEST_SUITE_P(Layouts, StreakViewsTest,
                         ::testing::Values(Layout{"800x600_light", QSize(800, 600), false},
                                           Layout{"800x600_dark", QSize(800, 600), true},
                                           Layout{"1440x900_light", QSize(1440, 900), false},
                                           Layout{"1440x900_dark", QSize(1440, 900), true}),
                         [](const ::testing::TestParamInfo<Layout> &info) { return std::string(info.param.name); });

} // namespace
