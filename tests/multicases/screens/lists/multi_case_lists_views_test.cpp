#include "app/routing/app_router.h"
#include "app/routing/page_factory_registry.h"
#include "app/routing/route_generator.h"
#include "app/startup/app_route_tables.h"
#include "components/theme/app_theme.h"
#include "engine/lifecycle.h"
#include "multicases/assembly/multi_cases_assembly.h"
#include "multicases/screens/lists/case_lists_fixture.h"
#include "support/case_name.h"
#include "support/fake_crash_reporter.h"
#include "support/navigator_view.h"
#include "support/qml_fixture.h"
#include "support/screenshot.h"
#include "support/settle.h"
#include "support/view_probes.h"

#include <QQuickItem>
#include <QRegularExpression>
#include <QSGRendererInterface>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using namespace tavrimo;
using namespace multi_cases_testing;
using tavrimo::testing::QmlFixture;

struct ListLayout {
    const char *name;
    QSize size;
    bool dark;
};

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
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        services.install(kTherapy, longTherapyCases());
        pages.registerPage("/",
                           [this](const QVariant &, Route &route) { return assembly.casesTab(tabCourse, &route); });
        assembly.registerRoutes(pages);
        const AppTheme theme = AppThemeBuilder::build(GetParam().dark, large());
        themeAccessor()->setTheme(theme);
        window.setColor(theme.colors.background.page);
    }

    ~CaseListViewsTest() override
    {
        view.reset();
        services.db.count(QStringLiteral("SELECT 1"));
        QCoreApplication::processEvents();
    }

    void show()
    {
        view = testing_support::showNavigatorView(engine, router, window, GetParam().size);
        router.openInitialRoute();
        window.requestActivate();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    bool large() const { return GetParam().size.width() >= 800; }

    [[nodiscard]] bool settledOn(const QString &name)
    {
        Navigator &navigator = *router.navigator();
        return testing_support::settleRoutes(window, navigator,
                                             [&] { return navigator.top() && navigator.top()->name() == name; });
    }

    [[nodiscard]] bool shows(const QString &name)
    {
        return testing_support::settle(window, [&] { return find(name) != nullptr; });
    }

    void shoot(const QString &name)
    {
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

    [[nodiscard]] bool focusIsIn(const QString &name) { return testing_support::focusIsIn(window, find(name)); }

    // Whether the keyboard is on the case card itself, not on a control inside it.
    [[nodiscard]] bool focusIsOnCard(const QString &name)
    {
        QQuickItem *focused = window.activeFocusItem();
        return focused && focused->parentItem() && focused->parentItem() == find(name);
    }

    QString textOf(const QString &name)
    {
        QQuickItem *item = find(name);
        return item ? item->property("text").toString() : QStringLiteral("<none>");
    }

    CaseListServices services;
    CourseId tabCourse = kTherapy;
    PageFactoryRegistry pages;
    RouteGenerator routes{pages, appRouteTables()};
    FakeCrashReporter crashReporter;
    engine::Lifecycle lifecycle;
    AppRouter router{routes, pages, crashReporter, lifecycle};
    ReversingRandomSource random;
    MultiCasesAssembly assembly{{.router = router,
                                 .offerCourseUpdate = multi_cases_testing::offerNothing,
                                 .content = services.content,
                                 .search = services.search,
                                 .coursesRepository = services.courses,
                                 .progress = services.progress,
                                 .favorites = services.favorites,
                                 .courses = services.current,
                                 .random = random}};

    QQuickWindow window;
    std::unique_ptr<QQuickItem> view;
};

// A case is reached from the tab and starred on the way; the favourites tab then lists it.
TEST_P(CaseListViewsTest, TheTabLeadsToACaseByKeyboardAndListsTheFavourite)
{
    services.saveProgress("c2", MultiCaseMedal::bronze, MultiCaseExamResult{9, 12});
    services.saveProgress("c3", MultiCaseMedal::none, MultiCaseExamResult{7, 14});
    show();
    ASSERT_TRUE(shows("topicCell_1"));
    shoot("tab");

    // The arrows step between the topics.
    if (large()) {
        EXPECT_EQ(textOf("topicTitle"), kLongName);
        pressOn("topicCell_2", Qt::Key_Space);
        ASSERT_TRUE(testing_support::settle(window, [&] { return textOf("topicTitle") == "Кардиология"; }));
        EXPECT_TRUE(focusIsOnCard("topicCell_2"));
        press(Qt::Key_Up);
        ASSERT_TRUE(focusIsOnCard("topicCell_1"));
        press(Qt::Key_Return);
        ASSERT_TRUE(testing_support::settle(window, [&] { return textOf("topicTitle") == kLongName; }));
    } else {
        ASSERT_TRUE(testing_support::tabTo(window, find("topicCell_1")));
        press(Qt::Key_Down);
        EXPECT_TRUE(focusIsOnCard("topicCell_2"));
        press(Qt::Key_Up);
        ASSERT_TRUE(focusIsOnCard("topicCell_1"));
        press(Qt::Key_Return);
        ASSERT_TRUE(settledOn("/multicases_list"));
        // The page opened above has the keyboard; the topic it came from keeps none.
        EXPECT_FALSE(testing_support::focusIsIn(window, testing_support::anyItem(view.get(), "topicCell_1")));
    }
    ASSERT_TRUE(shows("caseCell_c3"));
    EXPECT_TRUE(inCell("c3", "caseStripe"));
    EXPECT_FALSE(inCell("c1", "caseStripe"));
    shoot(large() ? "tab_topic" : "topic_list");

    // The star of case 1, by keyboard.
    ASSERT_TRUE(inCell("c1", "caseStar"));
    ASSERT_TRUE(testing_support::tabTo(window, inCell("c1", "caseStar")));
    press(Qt::Key_Space);
    ASSERT_TRUE(testing_support::settle(window, [&] {
        QQuickItem *star = inCell("c1", "caseStar");
        return star && star->property("isFavorite").toBool();
    }));
    // The cells are drawn anew with the star, and the keyboard stays on it.
    EXPECT_TRUE(testing_support::focusIsIn(window, inCell("c1", "caseStar")));

    // The arrows step between the cases, in the columns the width allows.
    press(Qt::Key_Backtab);
    ASSERT_TRUE(focusIsOnCard("caseCell_c1"));
    const bool twoColumns = large() && find("topicPane")->property("columns").toInt() == 2;
    const std::vector<std::pair<Qt::Key, QString>> steps = twoColumns
        ? std::vector<std::pair<Qt::Key, QString>>{{Qt::Key_Right, "caseCell_c2"},
                                                   {Qt::Key_Left, "caseCell_c1"},
                                                   {Qt::Key_Down, "caseCell_c3"},
                                                   {Qt::Key_Up, "caseCell_c1"}}
        : std::vector<std::pair<Qt::Key, QString>>{
            {Qt::Key_Down, "caseCell_c2"}, {Qt::Key_Down, "caseCell_c3"}, {Qt::Key_Up, "caseCell_c2"}};
    for (const auto &[key, cell] : steps) {
        press(key);
        EXPECT_TRUE(focusIsOnCard(cell)) << cell.toStdString();
    }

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
    ASSERT_TRUE(testing_support::clickCentre(window, inCell("c1", "caseStar")));
    ASSERT_TRUE(shows("noFavorites"));
    shoot("no_favorites");
}

// Stars taken off by keys in the favourites take their cards away: the keyboard goes on to the star of the next
// card, of the one before at the end, and to the page's tab when none is left, its ring in sight each time; Tab
// goes on from there, within the page.
TEST_P(CaseListViewsTest, TheFavouritesKeepTheKeyboardAsTheirCardsGo)
{
    for (const char *caseId : {"c1", "c2", "c3"})
        testing_support::await(services.favorites.addToFavorites(MultiCaseId{QString::fromLatin1(caseId), kTherapy}));
    show();
    ASSERT_TRUE(shows("topicCell_1"));
    pressOn("casesTab_1", Qt::Key_Space);
    ASSERT_TRUE(shows("caseCell_c3"));
    ASSERT_TRUE(testing_support::tabTo(window, inCell("c2", "caseStar")));

    const struct {
        const char *removed;
        const char *keeps;
    } steps[] = {{"c2", "c3"}, {"c3", "c1"}, {"c1", nullptr}};
    for (const auto &step : steps) {
        SCOPED_TRACE(step.removed);
        press(Qt::Key_Return);
        ASSERT_TRUE(testing_support::settle(window, [&] { return !find(QStringLiteral("caseCell_") + step.removed); }));
        ASSERT_TRUE(testing_support::settle(window));
        if (step.keeps) {
            EXPECT_TRUE(testing_support::focusIsIn(window, inCell(QString::fromLatin1(step.keeps), "caseStar")));
            EXPECT_TRUE(testing_support::showsFocusOutlineClearly(window));
        } else {
            // The selected tab's underline runs along the bottom of its ring.
            EXPECT_TRUE(focusIsIn("casesTab_1"));
            EXPECT_TRUE(testing_support::focusOutline(window));
        }
    }
    ASSERT_TRUE(shows("noFavorites"));
    shoot("no_favorites_by_keys");
    QQuickItem *rest = window.activeFocusItem();
    press(Qt::Key_Tab);
    EXPECT_NE(window.activeFocusItem(), rest);
    EXPECT_TRUE(testing_support::focusOutline(window));
    press(Qt::Key_Backtab);
    EXPECT_EQ(window.activeFocusItem(), rest);
}

// A case solved by keys to its end gets the keyboard back when its exam is left, shown whole in its list, however the
// keys went round the exam's controls; Return then opens that case again, not a star.
TEST_P(CaseListViewsTest, ACaseSolvedByKeysHasTheKeyboardBackInSight)
{
    show();
    ASSERT_TRUE(shows("topicCell_1"));
    if (!large()) {
        pressOn("topicCell_1");
        ASSERT_TRUE(settledOn("/multicases_list"));
    }
    ASSERT_TRUE(shows("caseCell_c1"));
    pressOn("caseCell_c1");
    ASSERT_TRUE(settledOn("/multicase_select_mode_dialog"));
    pressOn("solve");
    ASSERT_TRUE(settledOn("/multicases_exam"));
    // Round the exam's controls both ways, past the page under it in the window's order.
    for (const Qt::Key key : {Qt::Key_Backtab, Qt::Key_Tab}) {
        for (int i = 0; i < 3; ++i)
            press(key);
    }
    // Answers are reversed by the random source: the right one is "answer_1".
    for (int question = 1; question <= 2; ++question) {
        pressOn("answer_1", Qt::Key_Space);
        pressOn("answerButton");
        pressOn("nextButton");
    }
    ASSERT_TRUE(settledOn("/multicases_exam/results"));
    press(Qt::Key_Escape);
    ASSERT_TRUE(settledOn("/multicases_exam"));
    press(Qt::Key_Escape);
    ASSERT_TRUE(settledOn(large() ? "/" : "/multicases_list"));
    ASSERT_TRUE(testing_support::settle(window, [&] { return focusIsOnCard("caseCell_c1"); }));
    QQuickItem *cell = find("caseCell_c1");
    QQuickItem *list = cell->parentItem();
    while (list && !list->inherits("QQuickFlickable"))
        list = list->parentItem();
    ASSERT_TRUE(list);
    const QRectF shown =
        list->mapRectToScene(QRectF(0, 0, list->width(), list->height())).intersected(QRectF(QPointF(), window.size()));
    EXPECT_TRUE(shown.contains(cell->mapRectToScene(QRectF(0, 0, cell->width(), cell->height()))));
    EXPECT_TRUE(testing_support::showsFocusOutlineClearly(window));
    shoot("solved_case_focused");
    press(Qt::Key_Return);
    ASSERT_TRUE(settledOn("/multicase_select_mode_dialog"));
    EXPECT_FALSE(inCell("c1", "caseStar")->property("isFavorite").toBool());
    EXPECT_FALSE(inCell("c2", "caseStar")->property("isFavorite").toBool());
}

// A star or the diagnoses switch changes what the cells show: the cells follow in place, none is made again.
// The small layout lists a topic's cases on a page of its own.
TEST_P(CaseListViewsTest, TheTopicsCellsFollowAStarAndTheDiagnosesInPlace)
{
    show();
    ASSERT_TRUE(shows("topicCell_1"));
    const QPointer<QQuickItem> topic = find("topicCell_1");
    if (!large()) {
        click("topicCell_1");
        ASSERT_TRUE(settledOn("/multicases_list"));
    }
    ASSERT_TRUE(shows("caseCell_c1") && shows("caseCell_c2"));
    const QPointer<QQuickItem> starred = find("caseCell_c1");
    const QPointer<QQuickItem> other = find("caseCell_c2");
    const auto cellOf = [&](const QString &caseId) { return find("caseCell_" + caseId)->property("cell").toMap(); };
    const bool wasFavourite = cellOf("c1").value("isFavorite").toBool();
    const bool diagnosisShown = cellOf("c1").value("hasDiagnosis").toBool();

    ASSERT_TRUE(testing_support::clickCentre(window, inCell("c1", "caseStar")));
    ASSERT_TRUE(
        testing_support::settle(window, [&] { return cellOf("c1").value("isFavorite").toBool() != wasFavourite; }));
    ASSERT_TRUE(testing_support::clickCentre(window, switchIn(find("diagnosesSwitch"))));
    ASSERT_TRUE(
        testing_support::settle(window, [&] { return cellOf("c1").value("hasDiagnosis").toBool() != diagnosisShown; }));

    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(find("caseCell_c1"), starred.data());
    EXPECT_EQ(find("caseCell_c2"), other.data());
    EXPECT_EQ(testing_support::anyItem(view.get(), "topicCell_1"), topic.data());
}

// A double click on a star is one change: the second click, aimed at the star before it changed, does not undo it.
TEST_P(CaseListViewsTest, ADoubleClickOnAStarStarsTheCaseOnce)
{
    show();
    if (!large()) {
        ASSERT_TRUE(shows("topicCell_1"));
        click("topicCell_1");
        ASSERT_TRUE(settledOn("/multicases_list"));
    }
    ASSERT_TRUE(shows("caseCell_c1"));
    const auto isFavourite = [&] { return find("caseCell_c1")->property("cell").toMap().value("isFavorite").toBool(); };
    const bool before = isFavourite();
    ASSERT_TRUE(testing_support::doubleClickCentre(window, inCell("c1", "caseStar")));
    ASSERT_TRUE(testing_support::settle(window, [&] { return isFavourite() != before; }));
    QTest::qWait(500);
    ASSERT_TRUE(testing_support::settle(window));
    EXPECT_NE(isFavourite(), before);
}

// The tab's holder is made while the tab is being made: its view is made once, not made and thrown away
// (on the large course that doubled the tab's first visit).
TEST_P(CaseListViewsTest, TheTabMakesItsViewOnce)
{
    // Counts the tab's views given up while it watches the whole application.
    struct DroppedViews : QObject {
        DroppedViews() { QCoreApplication::instance()->installEventFilter(this); }
        ~DroppedViews() override { QCoreApplication::instance()->removeEventFilter(this); }
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            if (event->type() == QEvent::DeferredDelete
                && QByteArray(watched->metaObject()->className()).startsWith("MultiCasesHomePage"))
                ++count;
            return false;
        }
        int count = 0;
    } dropped;
    show();
    ASSERT_TRUE(shows("topicCell_1"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(dropped.count, 0);
}

// Crossing the large-layout width gives the tab the other layout's view and back, each with its holder.
TEST_P(CaseListViewsTest, TheTabFollowsTheWindowAcrossTheLargeWidth)
{
    if (!large())
        GTEST_SKIP() << "starts from the large layout";
    show();
    ASSERT_TRUE(shows("topicsRail"));
    const auto resize = [&](QSize size) {
        window.resize(size);
        view->setSize(size);
    };
    resize({420, 760});
    ASSERT_TRUE(shows("learnedHeader"));
    EXPECT_FALSE(find("topicsRail"));
    resize(GetParam().size);
    ASSERT_TRUE(shows("topicsRail"));
    EXPECT_FALSE(find("learnedHeader"));
    EXPECT_TRUE(shows("caseCell_c1"));
}

TEST_P(CaseListViewsTest, ACourseWithoutCasesOffersAnUpdateCheck)
{
    tabCourse = kSurgery;
    show();
    ASSERT_TRUE(shows("checkUpdates"));
    EXPECT_EQ(textOf("needUpdateText"), "Необходимо обновить задачи по текущей специальности.");
    EXPECT_FALSE(find("casesTab_0"));
    shoot("need_update");
    click("checkUpdates");
    ASSERT_TRUE(shows("checkingUpdates"));
    EXPECT_FALSE(find("checkUpdates"));
    shoot("checking_updates");
    services.courses.answers.add(CourseCheckUpdateOutcome::failure(CourseCheckUpdateError::failure));
    ASSERT_TRUE(shows("checkUpdates"));
}

// In the application a large window gives the tab what its sidebar leaves: the rail, the statistics and the
// cells keep their texts whole there as well.
TEST_P(CaseListViewsTest, TheTabBesideTheSidebarKeepsItsTextsWhole)
{
    if (!large())
        GTEST_SKIP() << "the small layout has no sidebar";
    services.saveProgress("c2", MultiCaseMedal::bronze, MultiCaseExamResult{9, 12});
    show();
    view->setWidth(window.width() - testing_support::kLargeSidebarWidth);
    ASSERT_TRUE(shows("caseCell_c1"));
    EXPECT_EQ(testing_support::cutTexts(find("byTopics")).toStdString(), "");
    shoot("tab_beside_sidebar");
}

// The search by keyboard: the field has it at once, Tab reaches the hits and their stars, the arrows step
// between hits, Enter opens one, and Escape clears a field with text before it leaves the page.
TEST_P(CaseListViewsTest, SearchIsUsedWithTheKeyboardAlone)
{
    show();
    pressOn("searchButton");
    ASSERT_TRUE(settledOn("/multicases_search"));
    EXPECT_EQ(textOf("searchNote"), "Поиск работает только по условию задачи и диагнозу");
    EXPECT_TRUE(focusIsIn("searchField"));
    shoot("search_empty");

    testing_support::typeText(window, QStringLiteral("астма"));
    ASSERT_TRUE(shows("foundCase_c2"));
    EXPECT_TRUE(
        testing_support::settle(window, [&] { return textOf("snippet").contains(QStringLiteral("Диагноз: ")); }));
    EXPECT_TRUE(textOf("snippet").contains(QStringLiteral("background-color")));
    shoot("search_hits");

    // The star: the hit is drawn anew with it filled, and the keyboard stays on it.
    QQuickItem *star = testing_support::shownItem(find("foundCase_c2"), "caseStar");
    ASSERT_TRUE(testing_support::tabTo(window, star));
    press(Qt::Key_Space);
    ASSERT_TRUE(testing_support::settle(window, [&] {
        QQuickItem *card = find("foundCase_c2");
        star = card ? testing_support::shownItem(card, "caseStar") : nullptr;
        return star && star->property("isFavorite").toBool();
    }));
    EXPECT_TRUE(testing_support::focusIsIn(window, star));

    press(Qt::Key_Backtab);
    ASSERT_TRUE(focusIsOnCard("foundCase_c2"));
    press(Qt::Key_Return);
    ASSERT_TRUE(settledOn("/multicase_select_mode_dialog"));
    press(Qt::Key_Escape);
    ASSERT_TRUE(settledOn("/multicases_search"));
    EXPECT_TRUE(focusIsOnCard("foundCase_c2"));

    // Back in the field, more letters find nothing; Escape clears the field, and then leaves.
    ASSERT_TRUE(testing_support::tabTo(window, find("searchField")));
    testing_support::typeText(window, QStringLiteral("ф"));
    ASSERT_TRUE(testing_support::settle(window, [&] {
        return textOf("searchNote") == "Не найдено совпадений, убедитесь, что ищете по условию задачи или диагнозу";
    }));
    shoot("search_nothing_found");
    press(Qt::Key_Escape);
    ASSERT_TRUE(testing_support::settle(
        window, [&] { return textOf("searchNote") == "Поиск работает только по условию задачи и диагнозу"; }));
    EXPECT_EQ(textOf("searchField"), "");
    EXPECT_TRUE(settledOn("/multicases_search"));

    // Every case has the word: Down and Up step between the hits.
    ASSERT_TRUE(testing_support::tabTo(window, find("searchField")));
    testing_support::typeText(window, QStringLiteral("кашель"));
    ASSERT_TRUE(shows("foundCase_c3"));
    ASSERT_TRUE(testing_support::tabTo(window, find("foundCase_c1")));
    press(Qt::Key_Down);
    EXPECT_TRUE(focusIsOnCard("foundCase_c2"));
    press(Qt::Key_Down);
    EXPECT_TRUE(focusIsOnCard("foundCase_c3"));
    press(Qt::Key_Up);
    EXPECT_TRUE(focusIsOnCard("foundCase_c2"));

    press(Qt::Key_Escape);
    ASSERT_TRUE(settledOn("/"));
}

// The search by mouse: a click puts the keyboard back into the field, and a click on a hit opens its case.
TEST_P(CaseListViewsTest, SearchIsUsedWithTheMouse)
{
    show();
    click("searchButton");
    ASSERT_TRUE(settledOn("/multicases_search"));
    // In the empty field the first Escape leaves the page.
    press(Qt::Key_Escape);
    ASSERT_TRUE(settledOn("/"));
    click("searchButton");
    ASSERT_TRUE(settledOn("/multicases_search"));

    click(large() ? "searchPill" : "searchField");
    testing_support::typeText(window, QStringLiteral("кашель"));
    ASSERT_TRUE(shows("foundCase_c1"));
    QQuickItem *diagnosis = testing_support::shownItem(find("foundCase_c1"), "foundDiagnosis");
    ASSERT_TRUE(diagnosis);
    EXPECT_EQ(diagnosis->property("text").toString(),
              "Диагноз: Внебольничная двусторонняя полисегментарная пневмония тяжёлого течения, осложнённая "
              "дыхательной недостаточностью второй степени");
    EXPECT_EQ(testing_support::cutTexts(find("foundCases")).toStdString(), "");
    shoot("search_condition_hits");

    // Each keystroke's answer replaces the hits: a star made for an earlier one may go before the click lands.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        QQuickItem *card = find("foundCase_c2");
        return card && testing_support::clickCentre(window, testing_support::shownItem(card, "caseStar"));
    }));
    ASSERT_TRUE(testing_support::settle(window, [&] {
        QQuickItem *card = find("foundCase_c2");
        QQuickItem *star = card ? testing_support::shownItem(card, "caseStar") : nullptr;
        return star && star->property("isFavorite").toBool();
    }));
    click("foundCase_c1");
    ASSERT_TRUE(settledOn("/multicase_select_mode_dialog"));
}

// A condition and a diagnosis written as lab results are: the hits draw their figures, the snippet's cut leaves no
// half tag, and the match is still highlighted. Typed and clicked as a person does.
TEST_P(CaseListViewsTest, SearchHitsDrawTheirContentTextsAsWritten)
{
    MultiCases content = longTherapyCases();
    content.cases[0].description.situation = QStringLiteral(
        "Пациент 54 лет обратился с жалобами на кашель с мокротой и одышку при ходьбе; SpO<sub>2</sub> 88 % (норма > "
        "95 %), ЧСС < 100, K<sup>+</sup> 5,1 ммоль/л, PaCO<sub>2</sub> 48 мм рт. ст., лейкоциты 12×10<sup>9</sup>/л.");
    content.cases[0].diagnosis = QStringLiteral("Пневмония, ДН II ст., SpO<sub>2</sub> < 90 %");
    services.install(kTherapy, content);
    show();
    click("searchButton");
    ASSERT_TRUE(settledOn("/multicases_search"));
    click(large() ? "searchPill" : "searchField");
    const auto noTagIn = [](const QStringList &texts) {
        const QStringList tags = texts.filter(QRegularExpression(QStringLiteral("su[bp]>|</|<su")));
        return ::testing::AssertionResult(tags.isEmpty()) << tags.join(u'|').toStdString();
    };
    for (const char *query : {"одышку", "ммоль", "лейкоциты"}) {
        SCOPED_TRACE(query);
        QQuickItem *field = find(large() ? "searchPill" : "searchField");
        ASSERT_TRUE(field);
        // A new query over the whole field.
        QTest::keyClick(&window, Qt::Key_A, Qt::ControlModifier);
        testing_support::typeText(window, QString::fromUtf8(query));
        ASSERT_TRUE(testing_support::settle(window, [&] {
            QQuickItem *card = find("foundCase_c1");
            QQuickItem *snippet = card ? testing_support::shownItem(card, "snippet") : nullptr;
            return snippet && snippet->property("text").toString().contains(QString::fromUtf8(query));
        }));
        QQuickItem *card = find("foundCase_c1");
        const QStringList shown = testing_support::shownTexts(card);
        EXPECT_TRUE(noTagIn(shown));
        EXPECT_TRUE(shown.contains(QStringLiteral("Диагноз: Пневмония, ДН II ст., SpO2 < 90 %")))
            << shown.join(u'|').toStdString();
        EXPECT_TRUE(testing_support::shownItem(card, "snippet")
                        ->property("text")
                        .toString()
                        .contains(QStringLiteral("\">") + QString::fromUtf8(query) + QStringLiteral("</span>")));
    }
    shoot("search_content_texts");
    click("foundCase_c1");
    ASSERT_TRUE(settledOn("/multicase_select_mode_dialog"));
}

INSTANTIATE_TEST_SUITE_P(Layouts, CaseListViewsTest, ::testing::ValuesIn(kListLayouts), testing_support::byName);

} // namespace
