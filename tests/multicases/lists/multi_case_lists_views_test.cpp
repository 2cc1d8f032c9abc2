/*
 * Drives the case tab, a topic's case list, the favourites and the update prompt in a real window,
 * once for each layout of size and theme. The fixture installs the course content, registers the
 * pages and routes, and shows the navigator in the window; tests then find items by name and use
 * keys or clicks. Progress and the course of the tab have to be set before the window is shown.
 * Actions take effect over several events, so the helpers wait for the window or the routes to
 * settle before a result is checked. Screenshots are saved along the way under the name of the
 * layout.
 */
#include "app/multicases/multi_cases_assembly.h"
#include "app/routing/app_router.h"
#include "app/routing/page_factory_registry.h"
#include "app/routing/route_generator.h"
#include "components/theme/app_theme.h"
#include "engine/lifecycle.h"
#include "multicases/lists/case_lists_fixture.h"
#include "support/case_name.h"
#include "support/fake_crash_reporter.h"
#include "support/navigator_view.h"
#include "support/qml_fixture.h"
#include "support/screenshot.h"
#include "support/settle.h"
#include "support/view_probes.h"

#include <QQuickItem>
#include <QSGRendererInterface>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using namespace tavrimo;
using namespace multi_cases_testing;
using tavrimo::testing::QmlFixture;

// The name labels the test and becomes part of the screenshot names, so it has to be unique.
struct ListLayout {
    const char *name;
    QSize size;
    bool dark;
};

// A width of 800 is the smallest that counts as large, so the smallest-window rows check the wide
// layout at its limit. Only the 420 pixel row gets the narrow one.
const ListLayout kListLayouts[] = {{"large_light", {1440, 900}, false},
                                   {"large_dark", {1440, 900}, true},
                                   {"smallest_window_light", {800, 600}, false},
                                   {"smallest_window_dark", {800, 600}, true},
                                   {"small_light", {420, 760}, false}};

// The switch control of a labelled switch row.
QQuickItem *switchIn(QQuickItem *row)
{
    if (!row)
        return nullptr;
    // Searches depth first and returns the first switch found below the row, not the row itself.
    // The class is compared by name through `inherits`, which also accepts types derived from it.
    // A null row gives null, so the result of a failed lookup can be passed straight in.
    for (QQuickItem *child : row->childItems()) {
        if (child->inherits("QQuickSwitch"))
            return child;
        if (QQuickItem *found = switchIn(child))
            return found;
    }
    return nullptr;
}

const QString kLongName =
    QStringLiteral("Болезни органов дыхания у взрослых пациентов с сопутствующей сердечно-сосудистой патологией");

// Long names and diagnoses, as the largest courses have them.
MultiCases longTherapyCases()
{
    MultiCases content = therapyCases();
    // The first topic and the first case get the long texts, so the screenshots show how they wrap
    // or are cut. The tests expect this name as the title of topic 1.
    content.topics[0].name = kLongName;
    content.cases[0].diagnosis = QStringLiteral(
        "Внебольничная двусторонняя полисегментарная пневмония тяжёлого течения, осложнённая дыхательной "
        "недостаточностью второй степени");
    return content;
}

// The "Задачи" tab, a topic's cases and the search as the application shows them: the case assembly's
// pages under the real navigator and route table over an encrypted database; the tab is the start route.
class CaseListViewsTest : public QmlFixture, public ::testing::WithParamInterface<ListLayout> {
protected:
    CaseListViewsTest()
    {
        // The software renderer draws without a GPU, so the window can be grabbed on machines that
        // have none.
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        services.install(kTherapy, longTherapyCases());
        // The course is read when the page is built and not here, so a test can still change
        // `tabCourse` until it calls `show()`.
        pages.registerPage("/",
                           [this](const QVariant &, Route &route) { return assembly.casesTab(tabCourse, &route); });
        assembly.registerRoutes(pages, routes);
        // The theme is built for the same large or small layout that the window size will give.
        const AppTheme theme = AppThemeBuilder::build(GetParam().dark, large());
        themeAccessor()->setTheme(theme);
        window.setColor(theme.colors.background.page);
    }

    ~CaseListViewsTest() override
    {
        // The view goes first, while the router, the assembly and the services that its items use
        // still exist. The query then waits for an answer from the database, and the event loop
        // delivers what is already posted, before the members are destroyed.
        view.reset();
        services.db.count(QStringLiteral("SELECT 1"));
        QCoreApplication::processEvents();
    }

    void show()
    {
        view = testing_support::showNavigatorView(engine, router, window, GetParam().size);
        router.openInitialRoute();
        // The tests move the focus by Tab and send keys, so the window has to be active before
        // they begin.
        window.requestActivate();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    bool large() const { return GetParam().size.width() >= 800; }

    [[nodiscard]] bool settledOn(const QString &name)
    {
        Navigator &navigator = *router.navigator();
        // The condition is evaluated again while waiting, and the navigator may have no top route
        // at first, hence the null check.
        return testing_support::settleRoutes(window, navigator,
                                             [&] { return navigator.top() && navigator.top()->name() == name; });
    }

    [[nodiscard]] bool shows(const QString &name)
    {
        return testing_support::settle(window, [&] { return find(name) != nullptr; });
    }

    void shoot(const QString &name)
    {
        // Waits for route changes to finish, so that no transition is caught in the picture. A
        // failure here is recorded but does not stop, so the picture is still taken and shows the
        // state it was stuck in.
        EXPECT_TRUE(testing_support::settleRoutes(window, *router.navigator())) << name.toStdString();
        testing_support::saveScreenshot(window.grabWindow(),
                                        QStringLiteral("case_lists_%1_%2").arg(name, GetParam().name));
    }

    QQuickItem *find(const QString &name) { return testing_support::shownItem(view.get(), name); }

    // An item of the case's cell; lists rebuild their cells when a star changes, so never keep one.
    QQuickItem *inCell(const QString &caseId, const QString &name)
    {
        QQuickItem *cell = find("caseCell_" + caseId);
        return cell ? testing_support::shownItem(cell, name) : nullptr;
    }

    void press(Qt::Key key)
    {
        QTest::keyClick(&window, key);
        ASSERT_TRUE(testing_support::settle(window));
    }

    void pressOn(const QString &name, Qt::Key key = Qt::Key_Return)
    {
        QQuickItem *item = find(name);
        ASSERT_TRUE(item) << name.toStdString();
        // Gets to the item by Tab instead of setting the focus, which proves that it can be
        // reached from the keyboard. A failed assertion leaves only this helper and the test goes
        // on, so callers check the outcome themselves.
        ASSERT_TRUE(testing_support::tabTo(window, item)) << name.toStdString();
        press(key);
    }

    void click(const QString &name)
    {
        QQuickItem *item = find(name);
        ASSERT_TRUE(item) << name.toStdString();
        ASSERT_TRUE(testing_support::clickCentre(window, item)) << name.toStdString();
        ASSERT_TRUE(testing_support::settle(window));
    }

    QString textOf(const QString &name)
    {
        QQuickItem *item = find(name);
        // The placeholder tells a missing item from one with an empty text in a failure message.
        return item ? item->property("text").toString() : QStringLiteral("<none>");
    }

    // The order of the members matters: the router uses the pages and routes, and the assembly
    // uses the router, the services and the random source, so each is declared after what it
    // depends on.
    CaseListServices services;
    CourseId tabCourse = kTherapy;
    PageFactoryRegistry pages;
    RouteGenerator routes{pages};
    FakeCrashReporter crashReporter;
    engine::Lifecycle lifecycle;
    AppRouter router{routes, pages, crashReporter, lifecycle};
    ReversingRandomSource random;
    MultiCasesAssembly assembly{{router, multi_cases_testing::offerNothing, services.content, services.search,
                                 services.courses, services.progress, services.favorites, services.current, random}};

    QQuickWindow window;
    // Declared after the window, and so destroyed before it.
    std::unique_ptr<QQuickItem> view;
};

// A case is reached from the tab and starred on the way; the favourites tab then lists it.
TEST_P(CaseListViewsTest, TheTabLeadsToACaseByKeyboardAndListsTheFavourite)
{
    // Case c3 has a result without a medal and c1 has no progress at all, which the checks of the
    // stripe below rely on.
    services.saveProgress("c2", MultiCaseMedal::bronze, MultiCaseExamResult{9, 12});
    services.saveProgress("c3", MultiCaseMedal::none, MultiCaseExamResult{7, 14});
    show();
    ASSERT_TRUE(shows("topicCell_1"));
    shoot("tab");

    // The large layout shows the topics and the cases of the chosen one side by side, with topic 1
    // chosen from the start, and both Space and Return choose a topic. The small layout opens the
    // cases as a route of their own.
    if (large()) {
        EXPECT_EQ(textOf("topicTitle"), kLongName);
        pressOn("topicCell_2", Qt::Key_Space);
        ASSERT_TRUE(testing_support::settle(window, [&] { return textOf("topicTitle") == "Кардиология"; }));
        pressOn("topicCell_1");
        ASSERT_TRUE(testing_support::settle(window, [&] { return textOf("topicTitle") == kLongName; }));
    } else {
        pressOn("topicCell_1");
        ASSERT_TRUE(settledOn("/multicases_list"));
    }
    ASSERT_TRUE(shows("caseCell_c3"));
    EXPECT_TRUE(inCell("c3", "caseStripe"));
    EXPECT_FALSE(inCell("c1", "caseStripe"));
    shoot(large() ? "tab_topic" : "topic_list");

    // The star of case 1, by keyboard.
    ASSERT_TRUE(inCell("c1", "caseStar"));
    ASSERT_TRUE(testing_support::tabTo(window, inCell("c1", "caseStar")));
    press(Qt::Key_Space);
    // The star is looked up anew at each try, since its cell may be replaced while the change is
    // on its way.
    ASSERT_TRUE(testing_support::settle(window, [&] {
        QQuickItem *star = inCell("c1", "caseStar");
        return star && star->property("isFavorite").toBool();
    }));

    // The switch keeps only it.
    QQuickItem *onlyFavorites = switchIn(find("favoritesSwitch"));
    ASSERT_TRUE(onlyFavorites);
    ASSERT_TRUE(testing_support::clickCentre(window, onlyFavorites));
    ASSERT_TRUE(testing_support::settle(window, [&] { return !find("caseCell_c2"); }));
    EXPECT_TRUE(find("caseCell_c1"));
    shoot(large() ? "tab_only_favorites" : "topic_list_only_favorites");

    // The case opens its mode choice.
    click("caseCell_c1");
    ASSERT_TRUE(settledOn("/multicase_select_mode_dialog"));
    press(Qt::Key_Escape);
    // In the small layout the dialog was opened over the topic's list, so one more Escape is
    // needed to get back to the tab.
    if (!large()) {
        ASSERT_TRUE(settledOn("/multicases_list"));
        press(Qt::Key_Escape);
    }
    ASSERT_TRUE(settledOn("/"));

    pressOn("casesTab_1", Qt::Key_Space);
    ASSERT_TRUE(shows("favoriteCases"));
    ASSERT_TRUE(shows("caseCell_c1"));
    shoot("favorites");
    click("caseCell_c1");
    ASSERT_TRUE(settledOn("/multicase_select_mode_dialog"));
    press(Qt::Key_Escape);
    ASSERT_TRUE(settledOn("/"));
    // Removes the only favourite from within the favourites tab itself, which must then change to
    // its empty state.
    ASSERT_TRUE(testing_support::clickCentre(window, inCell("c1", "caseStar")));
    ASSERT_TRUE(shows("noFavorites"));
    shoot("no_favorites");
}

TEST_P(CaseListViewsTest, ACourseWithoutCasesOffersAnUpdateCheck)
{
    // No content was installed for this course. It has to be set before `show()`, which builds the
    // page.
    tabCourse = kSurgery;
    show();
    ASSERT_TRUE(shows("checkUpdates"));
    EXPECT_EQ(textOf("needUpdateText"), "Необходимо обновить задачи по текущей специальности.");
    EXPECT_FALSE(find("casesTab_0"));
    shoot("need_update");
    click("checkUpdates");
    // The check stays under way until the fake gives an answer below, so the waiting state can be
    // looked at without a race.
    ASSERT_TRUE(shows("checkingUpdates"));
    EXPECT_FALSE(find("checkUpdates"));
    shoot("checking_updates");
    // A failed check brings the button back, so the user can try again.
    services.courses.answers.add(CourseCheckUpdateOutcome::failure(CourseCheckUpdateError::failure));
    ASSERT_TRUE(shows("checkUpdates"));
}

INSTANTIATE_TEST_SUITE_P(Layouts, CaseListViewsTest, ::testing::ValuesIn(kListLayouts), testing_support::byName);

} // namespace
