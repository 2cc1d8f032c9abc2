/*
 * Drives the home page view in a QQuickWindow with software rendering, fake repositories and fake
 * navigation. Each test calls makePage(), then show(), then feeds the course flags through
 * setFlags(), because the view shows a spinner until the tabs are known. Keys and clicks go in
 * through the window, and results are read from the page's bloc, the fakes and the shown items.
 * The root item reads the page, so it has to go before the page does, also between the passes of a
 * loop.
 */
#include "components/theme/app_theme.h"
#include "courses/screens/home/home_page.h"
#include "courses/screens/home/modes_list_cubit.h"
#include "home_fakes.h"
#include "streak/screens/fire_streak_button_cubit.h"
#include "support/fake_crash_reporter.h"
#include "support/qml_fixture.h"
#include "support/screenshot.h"
#include "support/settle.h"
#include "support/view_probes.h"

#include <QQuickItem>
#include <QSGRendererInterface>
#include <QTest>
#include <gtest/gtest.h>

namespace tavrimo::testing {
namespace {

QUrl homeView(const char *file)
{
    return QUrl(QStringLiteral("qrc:/Tavrimo/Courses/screens/home/") + QLatin1StringView(file));
}

class HomeViewsTest : public QmlFixture {
protected:
    // Qt takes the graphics API only before the first window is made, so this is set here and the
    // window is made later, in show().
    HomeViewsTest() { QQuickWindow::setGraphicsApi(QSGRendererInterface::Software); }
    ~HomeViewsTest() override
    {
        root.reset(); // before the page it reads
        window.reset();
    }

    // A home page whose tabs are stand-ins but for the modes list.
    HomePage *makePage()
    {
        // Returns a builder for one tab. The title is kept as a bare pointer, which holds because
        // the callers pass string literals.
        const auto placeholder = [](const char *title) {
            return [title](QObject *) {
                return HomeTab{QUrl::fromLocalFile(QStringLiteral(HOME_TEST_VIEWS "/StandInTab.qml")),
                               {{QStringLiteral("title"), QString::fromUtf8(title)}}};
            };
        };
        // The cubit is built for the course "cardio" while the page itself is built for "c". Flags
        // must therefore be set on "c", but the statistics opened from this tab carry "cardio".
        const auto modes = [this](QObject *owner) {
            auto *cubit = new ModesListCubit(navigation, CourseId{QStringLiteral("cardio")}, owner);
            return HomeTab{homeView("ModesListPage.qml"),
                           {{QStringLiteral("cubit"), QVariant::fromValue<QObject *>(cubit)}}};
        };
        // The middle action logs nothing, so one full run leaves exactly "offer" and "links" in
        // readyLog, and a size of 2 means the actions ran once.
        OnAppReadyTriggerCubit::Actions actions{[this]() -> QCoro::Task<> {
                                                    readyLog.append(QStringLiteral("offer"));
                                                    co_return;
                                                },
                                                []() -> QCoro::Task<> { co_return; },
                                                [this] { readyLog.append(QStringLiteral("links")); }};
        // One fake fills three roles of the cubit. The last argument runs the check at once and
        // hands back its result.
        auto *streakButton = new FireStreakButtonCubit(streak, streak, streak, [](auto check) { return check(); });
        auto *readyTrigger = new OnAppReadyTriggerCubit(std::move(actions), crashReporter);
        // Assigning here destroys the page of an earlier pass together with its children, so root
        // must already be reset when a test calls makePage() again.
        page = std::make_unique<HomePage>(CourseId{"c"},
                                          HomeTabBuilders{placeholder("Тесты"), modes, placeholder("Практика"),
                                                          placeholder("Задачи"), placeholder("Профиль")},
                                          new HomePageBloc(std::make_unique<LoadAvailablePagesInteractor>(courses)),
                                          readyTrigger, fireStreakButtonPart(streakButton));
        // Owned by the page, as the home assembly makes them.
        page->bloc()->setParent(page.get());
        readyTrigger->setParent(page.get());
        streakButton->setParent(page.get());
        return page.get();
    }

    // Needs makePage() first, as the view gets the current page. Returns null if the QML could not
    // be created or its root is not an item; the expectation on root does not stop the test, so
    // callers assert the result.
    QQuickItem *show(QSize size, bool dark)
    {
        // The theme is set before the view exists, so the view starts with its final colours. The
        // second argument is true for widths 800 and 1440 and false for 640.
        themeAccessor()->setTheme(AppThemeBuilder::build(dark, size.width() >= 800));
        EXPECT_TRUE(QTest::qWaitFor([&] { return testing_support::coloursSettled(*themeAccessor()); },
                                    testing_support::kSettleTimeoutMs));
        window = std::make_unique<QQuickWindow>();
        window->resize(size);
        window->show();
        QQmlComponent component(&engine);
        component.setData("import Tavrimo\nHomePageView {}", QUrl(QStringLiteral("qrc:/Tavrimo/tests/View.qml")));
        // The page is handed over as an initial property, so home is set before the component
        // completes.
        root.reset(component.createWithInitialProperties({{"home", QVariant::fromValue<QObject *>(page.get())}}));
        EXPECT_TRUE(root != nullptr) << component.errorString().toStdString();
        auto *view = qobject_cast<QQuickItem *>(root.get());
        if (view) {
            // This sets only the visual parent. Ownership stays with root, which is why the item
            // must be reset by hand and does not go with the window.
            view->setParentItem(window->contentItem());
            view->setSize(size);
        }
        EXPECT_TRUE(testing_support::settle(*window));
        return view;
    }

    // Resizes the window and the item, since the item has no anchors to follow the window. The
    // theme stays as show() built it. Needs a view that show() created.
    void resize(QSize size)
    {
        window->resize(size);
        qobject_cast<QQuickItem *>(root.get())->setSize(size);
        EXPECT_TRUE(testing_support::settle(*window));
    }

    // The size and theme only make up the file name, such as home_tests_tab_800x600_light; the
    // picture is whatever the window shows now.
    void shoot(const QString &name, QSize size, bool dark)
    {
        testing_support::saveScreenshot(
            window->grabWindow(),
            QStringLiteral("%1_%2x%3_%4").arg(name).arg(size.width()).arg(size.height()).arg(dark ? "dark" : "light"));
    }

    // Gives an empty string when no such item is shown, so a comparison fails instead of reading
    // through null.
    static QString textOf(QQuickItem *view, const char *name)
    {
        QQuickItem *item = testing_support::shownItem(view, QString::fromLatin1(name));
        return item ? item->property("text").toString() : QString();
    }

    // The name of the control that has the keyboard focus.
    QString focused() const
    {
        QQuickItem *item = window->activeFocusItem();
        return item ? item->property("accessibleName").toString() : QString();
    }

    // Tabs until the named control has the focus.
    bool tabTo(const QString &name)
    {
        // The check comes before the key press, so a control that already has the focus needs no
        // Tab, and one up to 29 presses away is found. The bound ends the search when the focus
        // only cycles through other controls.
        for (int i = 0; i < 30; ++i) {
            if (focused() == name)
                return true;
            QTest::keyClick(window.get(), Qt::Key_Tab);
        }
        return false;
    }

    // The flags belong to "c", the page's course. They are added one after the other, so going
    // from false, false to true, true passes through practice on with multiCases still off.
    void setFlags(bool practice, bool multiCases)
    {
        courses.flags("c").practice.add(practice);
        courses.flags("c").multiCases.add(multiCases);
    }

    // The fakes are declared before page, window and root. Members are destroyed in reverse order,
    // so the fakes outlive the objects that were given references to them.
    FlagsCoursesRepository courses;
    FakeHomeNavigation navigation;
    // The 12 is the count that the streak button has to show.
    CachedStreakFakes streak{12};
    FakeCrashReporter crashReporter;
    // Filled by the ready actions and not cleared by makePage(), so the tests that check its size
    // make a single page.
    QStringList readyLog;
    std::unique_ptr<HomePage> page;
    std::unique_ptr<QQuickWindow> window;
    std::unique_ptr<QObject> root;
};

// 800 is the smallest width that show() treats as large, and kSmall lies below it.
const QSize kLarge[] = {{800, 600}, {1440, 900}};
const QSize kSmall{640, 800};

TEST_F(HomeViewsTest, ShowsASpinnerUntilTheTabsAreKnownThenRunsTheReadyActionsAfterTheFirstFrame)
{
    makePage();
    QQuickItem *view = show(kLarge[0], false);
    ASSERT_TRUE(view);
    EXPECT_TRUE(testing_support::shownItem(view, "homeLoading"));
    EXPECT_TRUE(readyLog.isEmpty());

    setFlags(false, false);
    EXPECT_TRUE(readyLog.isEmpty()); // not before the tabs are drawn
    // The actions wait for a drawn frame, so the log is polled here while the event loop runs.
    QTRY_COMPARE(readyLog, (QStringList{"offer", "links"}));
    EXPECT_FALSE(testing_support::shownItem(view, "homeLoading"));
    EXPECT_EQ(textOf(view, "standInTitle"), "Тесты");

    // A tab change or a new tab list is no new readiness.
    page->bloc()->selectTab(HomePages::modes);
    setFlags(true, true);
    // A readiness would run its actions after the next frame.
    ASSERT_TRUE(testing_support::settle(*window));
    ASSERT_TRUE(testing_support::nextFrame(*window));
    EXPECT_EQ(readyLog.size(), 2);
}

TEST_F(HomeViewsTest, TheSidebarAndTheBottomBarSelectTabsByArrowKeysAndEnterStartsAMode)
{
    for (const QSize size : {kLarge[1], kSmall}) {
        // The fake navigation is shared by both passes, so its records are cleared to let each
        // layout be checked alone.
        navigation.started.clear();
        navigation.statisticsOpened.clear();
        makePage();
        QQuickItem *view = show(size, false);
        ASSERT_TRUE(view);
        setFlags(true, true);
        window->requestActivate();
        // Key events reach the focused control only in an active window.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        ASSERT_TRUE(testing_support::settle(*window, [&] { return !testing_support::shownItem(view, "homeLoading"); }));

        ASSERT_TRUE(tabTo(QStringLiteral("Тесты")));
        QTest::keyClick(window.get(), size == kSmall ? Qt::Key_Right : Qt::Key_Down);
        EXPECT_EQ(page->bloc()->currentPage(), static_cast<int>(HomePages::modes));
        EXPECT_EQ(focused(), "Режимы");
        // Past the ends nothing moves.
        QTest::keyClick(window.get(), size == kSmall ? Qt::Key_Left : Qt::Key_Up);
        QTest::keyClick(window.get(), size == kSmall ? Qt::Key_Left : Qt::Key_Up);
        EXPECT_EQ(page->bloc()->currentPage(), static_cast<int>(HomePages::tests));
        // Goes back to the modes tab, as the first key back reached the tests tab and the second
        // changed nothing. The sprint entry looked for next is on the modes tab.
        QTest::keyClick(window.get(), size == kSmall ? Qt::Key_Right : Qt::Key_Down);

        ASSERT_TRUE(tabTo(QStringLiteral("Спринт"))) << size.width();
        QTest::keyClick(window.get(), Qt::Key_Return);
        EXPECT_EQ(navigation.started, QList<QuizType>{QuizTypeSprint{}});
        // The exam history of the page's course, on either layout.
        ASSERT_TRUE(testing_support::tabTo(*window, testing_support::shownItem(view, "examStatisticsButton")));
        QTest::keyClick(window.get(), Qt::Key_Return);
        EXPECT_EQ(navigation.statisticsOpened, QList<CourseId>{CourseId{QStringLiteral("cardio")}}) << size.width();
        // The next pass replaces the page, so the view that reads it goes first.
        root.reset();
    }
}

TEST_F(HomeViewsTest, OnSmallScreensEveryTabsAppBarCarriesTheStreakButton)
{
    makePage();
    QQuickItem *view = show(kSmall, false);
    ASSERT_TRUE(view);
    setFlags(true, true);
    window->requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    ASSERT_TRUE(testing_support::settle(*window, [&] { return !testing_support::shownItem(view, "homeLoading"); }));

    // Runs parallel to labels: the same index gives the tab expected after a click on that label.
    const QList<HomePages> tabs{HomePages::tests, HomePages::modes, HomePages::practice, HomePages::tasks,
                                HomePages::profile};
    const QStringList labels{"Тесты", "Режимы", "Практика", "Задачи", "Профиль"};
    int opened = 0;
    for (qsizetype i = 0; i < tabs.size(); ++i) {
        SCOPED_TRACE(labels[i].toStdString());
        ASSERT_TRUE(testing_support::clickCentre(*window, testing_support::shownItemBy(view, labels[i])));
        ASSERT_TRUE(testing_support::settle(*window));
        EXPECT_EQ(page->bloc()->currentPage(), static_cast<int>(tabs[i]));
        QQuickItem *button = testing_support::shownItem(view, "streakButton");
        ASSERT_TRUE(button);
        EXPECT_EQ(testing_support::anyItem(button, "count")->property("text"), "12");
        // In the bar, at its right end.
        EXPECT_LT(button->mapToScene(QPointF(0, 0)).y(), 56);
        // The button's right edge must lie beyond 640 - 60 = 580, and the check before it wants
        // its top within the upper 56.
        EXPECT_GT(button->mapToScene(QPointF(button->width(), 0)).x(), kSmall.width() - 60);
        ASSERT_TRUE(testing_support::clickCentre(*window, button));
        ++opened;
        // Each tab adds one opening, so the fake counts 1 to 5 over the loop and 6 after the
        // Return key.
        EXPECT_TRUE(QTest::qWaitFor([&] { return streak.pagesOpened == opened; }));
    }
    // And by keyboard.
    ASSERT_TRUE(testing_support::tabTo(*window, testing_support::shownItem(view, "streakButton")));
    QTest::keyClick(window.get(), Qt::Key_Return);
    EXPECT_TRUE(QTest::qWaitFor([&] { return streak.pagesOpened == opened + 1; }));
}

TEST_F(HomeViewsTest, CrossingTheLargeLayoutWidthKeepsTheShownTabAndItsState)
{
    makePage();
    QQuickItem *view = show(kLarge[1], false);
    ASSERT_TRUE(view);
    setFlags(false, true);
    page->bloc()->selectTab(HomePages::modes);
    // The exams grid belongs to the large layout. After the resize to 640 it must be gone, and the
    // same exams appear as separate items such as exam_0.
    ASSERT_TRUE(testing_support::settle(*window, [&] { return testing_support::shownItem(view, "examsGrid"); }));

    resize(kSmall);
    EXPECT_FALSE(testing_support::shownItem(view, "examsGrid"));
    EXPECT_TRUE(testing_support::shownItem(view, "exam_0"));
    EXPECT_EQ(page->bloc()->currentPage(), static_cast<int>(HomePages::modes));
    // Two entries are one run of the ready actions, so changing the layout did not count as a new
    // readiness.
    EXPECT_EQ(readyLog.size(), 2);
}

TEST_F(HomeViewsTest, LargeModesGridHasOneToThreeColumnsOfAtLeast280)
{
    struct Case {
        int width;
        int columns;
    };
    makePage();
    QQuickItem *view = show(kLarge[1], false);
    ASSERT_TRUE(view);
    setFlags(false, false);
    page->bloc()->selectTab(HomePages::modes);
    ASSERT_TRUE(testing_support::settle(*window, [&] { return testing_support::shownItem(view, "modesGrid"); }));
    // The body is the window less the 240 sidebar and 2 × 32 margins.
    for (const Case c : {Case{800, 1}, Case{240 + 64 + 2 * 280 + 16, 2}, Case{1440, 3}, Case{2560, 3}}) {
        // At 800 the body is 496, too narrow for two columns, which need 2 * 280 + 16 = 576; a
        // window of 880 gives just that. At 1440 the body is 1136 and three columns need 872. At
        // 2560 more would fit, but the count stays at three.
        resize({c.width, 900});
        QQuickItem *grid = testing_support::shownItem(view, "modesGrid");
        ASSERT_TRUE(grid) << c.width;
        EXPECT_EQ(grid->property("columns").toInt(), c.columns) << c.width;
    }
}

// Takes twelve pictures: three sizes, two themes and two tabs. The test compares none of them; it
// fails only if a view cannot be made or does not settle.
TEST_F(HomeViewsTest, Screenshots)
{
    for (const QSize size : {kLarge[0], kLarge[1], kSmall}) {
        for (const bool dark : {false, true}) {
            makePage();
            QQuickItem *view = show(size, dark);
            ASSERT_TRUE(view);
            setFlags(true, true);
            ASSERT_TRUE(
                testing_support::settle(*window, [&] { return !testing_support::shownItem(view, "homeLoading"); }));
            shoot("home_tests_tab", size, dark);
            page->bloc()->selectTab(HomePages::modes);
            ASSERT_TRUE(testing_support::settle(*window));
            shoot("home_modes_tab", size, dark);

            root.reset();
        }
    }
}

} // namespace
} // namespace tavrimo::testing
