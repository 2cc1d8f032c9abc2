/*
 * Loads the training pages over fake repositories and checks what they show, where the keyboard
 * focus goes and which navigation calls come out. The fixture fills the repositories before each
 * test; a test then builds a cubit on them, shows a page bound to it, and sends keys, wheel turns
 * or new repository values. Items are found by object name, and where a change takes time the test
 * waits for the view to settle before it reads them. Passes of a loop share one fixture, so
 * recorded calls are cleared between them.
 */
#include "components/theme/app_theme.h"
#include "courses/screens/training/training_cubit.h"
#include "courses/screens/training/training_ranges_cubit.h"
#include "courses/screens/training/training_ranges_large_cubit.h"
#include "courses/screens/training/training_sections_cubit.h"
#include "courses/screens/training/training_sections_large_cubit.h"
#include "courses/screens/training/training_tab_page.h"
#include "fake_progress.h"
#include "support/qml_fixture.h"
#include "support/screenshot.h"
#include "support/settle.h"
#include "support/shown_view.h"
#include "support/view_probes.h"
#include "training_fakes.h"

#include <QQuickItem>
#include <QSGRendererInterface>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace tavrimo::testing {
namespace {

// Long enough to need wrapping wherever the course name is shown.
const QString kLongTrainingCourse = QStringLiteral("Организация здравоохранения и общественное здоровье, клиническая "
                                                   "лабораторная диагностика и функциональная диагностика");

QUrl trainingView(const char *file)
{
    return QUrl(QStringLiteral("qrc:/Tavrimo/Courses/screens/training/") + QLatin1StringView(file));
}

class TrainingViewsTest : public QmlFixture {
protected:
    TrainingViewsTest()
    {
        // Has to be chosen before the scene graph starts, so it comes ahead of any view the tests
        // show. The software renderer draws without a GPU.
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        // Blocks hold 100 questions each, so block 1 has questions 1 to 100 and block 2 has 101 to
        // 200. The favourites and mistakes below are picked by these limits.
        questions.ranges = makeBlocks(12);
        // One theme with a very long name and second line, one with no second line and one with
        // both of ordinary length, so the cards are tried with each. They hold 3, 2 and 1
        // questions.
        questions.sections = {
            makeSection(1,
                        QStringLiteral("Неотложные состояния в кардиологии, реанимация и интенсивная терапия "
                                       "при острой сердечной недостаточности"),
                        QStringLiteral("Диагностика, дифференциальная диагностика и лечение на догоспитальном этапе"),
                        {1, 2, 3}),
            makeSection(2, QStringLiteral("Неврология"), QString(), {4, 5}),
            makeSection(3, QStringLiteral("Инфекционные болезни и эпидемиология"), QStringLiteral("Общие вопросы"),
                        {6}),
        };
        // Blocks 2 and 5 and theme 2 are done. Number 2 stands in both kinds, so a page that mixed
        // them up would show a wrong count.
        progress.completed.add({QuestionsPackId{2, kCourse, false}, QuestionsPackId{5, kCourse, false},
                                QuestionsPackId{2, kCourse, true}});
        progress.bestResults.add({{QuestionsPackId{2, kCourse, false}, 92}});
        // Question 2 lies in theme 1; question 150 lies in block 2 but in no theme, so it must not
        // add to a theme's count.
        favorites.favoriteIds.add({QuestionId{2, kCourse}, QuestionId{150, kCourse}});
        // One mistake falls in block 1 and two, 101 and 102, in block 2.
        mistakes.mistakeIds.add({QuestionId{3, kCourse}, QuestionId{101, kCourse}, QuestionId{102, kCourse}});
        courses.stored = course("therapy", kLongTrainingCourse);
        // Comes after the ranges and sections are filled, so whoever reads them on this signal
        // finds them in place.
        questions.cacheLoaded.add(kCourse);
    }

    QQuickItem *show(const QByteArray &type, const QVariantMap &properties, QSize size, bool dark)
    {
        // The engine and the theme come from the fixture; a test chooses the page type, its
        // properties, the size and the colours.
        return shown.show(engine, *themeAccessor(), type, properties, size, dark);
    }

    bool focusIsIn(const QString &name)
    {
        return testing_support::focusIsIn(*shown.window, testing_support::anyItem(shown.window->contentItem(), name));
    }

    // Tabs until the named item holds the focus; false when it never does. The name is looked up
    // after every press: the grids make their cards as they scroll.
    bool tabTo(const QString &name, int limit = 40)
    {
        // The focus is checked before each press, so an item that already holds it costs no Tab,
        // and no more than `limit` presses are sent.
        for (int i = 0; i < limit && !focusIsIn(name); ++i)
            QTest::keyClick(shown.window.get(), Qt::Key_Tab);
        // Checked once more, because the loop also ends when the presses run out, and the last of
        // them may have reached the item.
        return focusIsIn(name);
    }

    TrainingTabPage *blocksPage()
    {
        // The two addresses are the small and the large page; the function makes the cubit for
        // whichever layout is asked for. It captures the fixture and hands its repositories on, so
        // it must not be called after the fixture is gone.
        return new TrainingTabPage({trainingView("TrainingRangesPageMobile.qml"),
                                    trainingView("TrainingRangesPageLarge.qml"),
                                    [this](bool large, QObject *place) -> QObject * {
                                        // The large cubit also takes favourites and mistakes,
                                        // which the small one does without.
                                        if (large)
                                            return new TrainingRangesLargeCubit(navigation, progress, questions,
                                                                                favorites, mistakes, kCourse, place);
                                        return new TrainingRangesCubit(navigation, progress, questions, kCourse, place);
                                    }},
                                   &pages);
    }

    TrainingTabPage *themesPage()
    {
        return new TrainingTabPage(
            {trainingView("TrainingSectionsPageMobile.qml"), trainingView("TrainingSectionsPageLarge.qml"),
             [this](bool large, QObject *place) -> QObject * {
                 // Both layouts read the same repositories here, so only the cubit's type differs.
                 if (large)
                     return new TrainingSectionsLargeCubit(navigation, questions, favorites, progress, courses, kCourse,
                                                           place);
                 return new TrainingSectionsCubit(navigation, questions, favorites, progress, courses, kCourse, place);
             }},
            &pages);
    }

    FakeQuestionsRepository questions;
    FakeTrainingProgress progress;
    quiz_testing::FakeFavoritesRepository favorites;
    quiz_testing::FakeMistakesRepository mistakes;
    FakeNamedCourses courses;
    FakeTrainingNavigation navigation;
    // Declared after the repositories and before `shown`. Members are destroyed in reverse order,
    // so the window goes first, then the tab pages made with this object, and last the fakes they
    // refer to.
    QObject pages;
    testing_support::ShownView shown;
};

// 800 is the narrowest width that still gets the large layout, so the pair covers the tightest
// case and a roomy one.
const QSize kTrainingSizes[] = {{800, 600}, {1440, 900}};

TEST_F(TrainingViewsTest, LargeBlocksShowTheirCardsAndAreWorkedByKeyboard)
{
    for (const QSize size : kTrainingSizes) {
        for (const bool dark : {false, true}) {
            // Made anew for each pass, so nothing chosen in one pass carries over into the next.
            TrainingRangesLargeCubit cubit(navigation, progress, questions, favorites, mistakes, kCourse);
            QQuickItem *view =
                show("TrainingRangesPageLarge", {{"cubit", QVariant::fromValue<QObject *>(&cubit)}}, size, dark);
            ASSERT_TRUE(view);
            // Item names count from 0 and pack ids from 1: `block_1` is block 2, the one that is
            // done, has the result 92 and holds the mistakes 101 and 102.
            QQuickItem *second = testing_support::anyItem(view, "block_1");
            ASSERT_TRUE(second);
            EXPECT_EQ(testing_support::anyItem(second, "line_2")->property("text").toString(), "зачёт - 92%");
            // Block 1 has no stored result, and the card says so in words rather than as 0%.
            EXPECT_EQ(testing_support::anyItem(testing_support::anyItem(view, "block_0"), "line_2")
                          ->property("text")
                          .toString(),
                      "зачёт не сдан");
            EXPECT_EQ(testing_support::anyItem(testing_support::anyItem(view, "block_1"), "line_0")
                          ->property("text")
                          .toString(),
                      "ошибок - 2");
            EXPECT_TRUE(testing_support::anyItem(second, "doneBadge")->isVisible());
            shown.shoot("training_blocks_large", size, dark);

            // Tab reaches the first block; arrows move along the row and down a row; Enter opens.
            ASSERT_TRUE(tabTo("block_0"));
            QTest::keyClick(shown.window.get(), Qt::Key_Right);
            EXPECT_TRUE(focusIsIn("block_1"));
            QTest::keyClick(shown.window.get(), Qt::Key_Down);
            // Read from the grid because it depends on the width. With 5 columns, Down takes the
            // focus from `block_1` to `block_6`.
            const int columns = testing_support::anyItem(view, "blockGrid")->property("columns").toInt();
            EXPECT_TRUE(focusIsIn(QStringLiteral("block_%1").arg(1 + columns)));
            // Up undoes the step down, so Return opens `block_1`, whose pack id is 2.
            QTest::keyClick(shown.window.get(), Qt::Key_Up);
            QTest::keyClick(shown.window.get(), Qt::Key_Return);
            EXPECT_EQ(navigation.calls, QStringList{"learn therapy 2 block"});
            // The fake outlives the pass; without this the next comparison would find two calls.
            navigation.calls.clear();
            // The cubit ends with this pass while `shown` lives on in the fixture. The view goes
            // first, so its bindings never outlive the object they read.
            shown.root.reset();
        }
    }
}

// Start-up lets the home page's first frame through before the question cache is loaded: until the blocks are
// read, the Тесты tab shows its loading mark and no count, filter or card; then the cards come.
TEST_F(TrainingViewsTest, BlocksShowTheLoadingMarkUntilTheQuestionsArriveThenTheirCards)
{
    // Set before the cubit exists, so that its very first read of the ranges is already held back.
    questions.hold.ranges = true;
    TrainingRangesLargeCubit cubit(navigation, progress, questions, favorites, mistakes, kCourse);
    QQuickItem *view =
        show("TrainingRangesPageLarge", {{"cubit", QVariant::fromValue<QObject *>(&cubit)}}, {1440, 900}, false);
    ASSERT_TRUE(view);
    // Found by class name: the engine adds a suffix of its own to the names of types written in
    // QML, so only the beginning is compared.
    const auto loadingMark = [view] {
        return testing_support::shownItemWhere(view, [](const QQuickItem *item) {
            return QByteArray(item->metaObject()->className()).startsWith("CustomLoadingIndicator");
        });
    };
    EXPECT_TRUE(loadingMark());
    for (const char *name : {"progressCard", "filterChips", "block_0"})
        EXPECT_FALSE(testing_support::shownItem(view, QString::fromLatin1(name))) << name;
    shown.shoot("training_blocks_loading", {1440, 900}, false);

    // Switched off before the release, so a read started meanwhile is not held as well. The reads
    // already waiting are then let go one by one, by index.
    questions.hold.ranges = false;
    for (int read = 0; read < questions.heldReads(); ++read)
        questions.release(read);
    ASSERT_TRUE(testing_support::settle(*shown.window, [view] { return testing_support::shownItem(view, "block_0"); }));
    EXPECT_FALSE(loadingMark());
    EXPECT_TRUE(testing_support::shownItem(view, "progressCard"));
}

// A wrong answer in a quiz above the Тесты tab changes one block: its card alone follows, the others stay as
// they are rather than being made again.
TEST_F(TrainingViewsTest, ANewMistakeChangesItsBlockCardAndKeepsTheOthers)
{
    TrainingRangesLargeCubit cubit(navigation, progress, questions, favorites, mistakes, kCourse);
    QQuickItem *view =
        show("TrainingRangesPageLarge", {{"cubit", QVariant::fromValue<QObject *>(&cubit)}}, {1440, 900}, false);
    ASSERT_TRUE(view);
    // A QPointer turns null when its item is destroyed. A card made again would therefore fail the
    // comparison below even if it landed at the same memory address.
    const QPointer<QQuickItem> changed = testing_support::anyItem(view, "block_1");
    const QPointer<QQuickItem> other = testing_support::anyItem(view, "block_0");
    ASSERT_TRUE(changed && other);

    // The subject takes the whole new set, not the difference, so the three old mistakes are
    // repeated. Question 103 is the new one; it belongs to block 2, whose count goes from 2 to 3.
    mistakes.mistakeIds.add(
        {QuestionId{3, kCourse}, QuestionId{101, kCourse}, QuestionId{102, kCourse}, QuestionId{103, kCourse}});
    // The card is looked up on each try instead of using `changed`, which would be null if the
    // card had been replaced. A replaced card passes this wait and is caught by the comparisons
    // after it.
    ASSERT_TRUE(testing_support::settle(*shown.window, [&] {
        QQuickItem *card = testing_support::anyItem(view, "block_1");
        return card && testing_support::anyItem(card, "line_0")->property("text").toString() == "ошибок - 3";
    }));
    // Items given to deleteLater live until this event is handled. Handling it now makes sure the
    // pointers of a discarded card have turned null before they are compared.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(testing_support::anyItem(view, "block_1"), changed.data());
    EXPECT_EQ(testing_support::anyItem(view, "block_0"), other.data());
    shown.root.reset();
}

// The largest course's 200 blocks: the cards near the view are made, the rest as the wheel or the arrows
// bring them; the last block is reached both ways and opens.
TEST_F(TrainingViewsTest, ManyBlocksAreMadeAsTheyComeIntoView)
{
    // Replaces the fixture's 12 blocks before the cubit is made, so it never sees the smaller
    // list.
    questions.ranges = makeBlocks(200);
    TrainingRangesLargeCubit cubit(navigation, progress, questions, favorites, mistakes, kCourse);
    QQuickItem *view =
        show("TrainingRangesPageLarge", {{"cubit", QVariant::fromValue<QObject *>(&cubit)}}, {1440, 900}, false);
    ASSERT_TRUE(view);
    ASSERT_TRUE(testing_support::anyItem(view, "block_0"));
    // Counts the cards that exist now, visible or not. The name prefix leaves out other children
    // the grid may have.
    const auto madeCards = [&] {
        int made = 0;
        for (QQuickItem *card : testing_support::anyItem(view, "blockGrid")->childItems())
            made += card->objectName().startsWith(QLatin1String("block_"));
        return made;
    };
    // A loose limit: it leaves room for cards kept a little outside the view, yet making all 200
    // at once would break it.
    EXPECT_LT(madeCards(), 50);
    EXPECT_FALSE(testing_support::anyItem(view, "block_199"));

    ASSERT_TRUE(testing_support::wheelToTheEnd(*shown.window, testing_support::anyItem(view, "block_0")));
    QQuickItem *last = testing_support::shownItem(view, "block_199");
    ASSERT_TRUE(last);
    // The same limit at the far end shows that cards left behind are given up, not gathered along
    // the way.
    EXPECT_LT(madeCards(), 50);
    shown.shoot("training_blocks_many_at_the_end", {1440, 900}, false);
    ASSERT_TRUE(testing_support::clickCentre(*shown.window, last));
    EXPECT_EQ(navigation.calls, QStringList{"learn therapy 200 block"});
    navigation.calls.clear();

    // Back at the top by the wheel, then down to the last row by the arrows alone.
    for (int turn = 0; turn < 400 && !testing_support::shownItem(view, "block_0"); ++turn)
        ASSERT_TRUE(testing_support::turnWheel(*shown.window, testing_support::anyItem(view, "blockGrid"), true));
    ASSERT_TRUE(tabTo("block_0"));
    const int columns = testing_support::anyItem(view, "blockGrid")->property("columns").toInt();
    // With 7 columns this presses Down 200 / 7 + 1 = 29 times, though the last row, number 199 / 7
    // = 28, needs only 28. The surplus press must leave the focus on the last row, at block 28 * 7
    // = 196.
    for (int row = 0; row < 200 / columns + 1; ++row) {
        QTest::keyClick(shown.window.get(), Qt::Key_Down);
        // The next row may not have been made yet, so each press waits for the view before the
        // following one.
        ASSERT_TRUE(testing_support::settle(*shown.window));
    }
    EXPECT_TRUE(focusIsIn(QStringLiteral("block_%1").arg((200 - 1) / columns * columns)));
    QTest::keyClick(shown.window.get(), Qt::Key_Return);
    EXPECT_EQ(navigation.calls.size(), 1);
    shown.root.reset();
}

TEST_F(TrainingViewsTest, TheBlockFilterIsChosenByKeyboardAndKeepsItsCounts)
{
    TrainingRangesLargeCubit cubit(navigation, progress, questions, favorites, mistakes, kCourse);
    QQuickItem *view =
        show("TrainingRangesPageLarge", {{"cubit", QVariant::fromValue<QObject *>(&cubit)}}, {800, 600}, false);
    ASSERT_TRUE(view);
    // The chips come before the grid: the second one is "Пройденные".
    QTest::keyClick(shown.window.get(), Qt::Key_Tab);
    QTest::keyClick(shown.window.get(), Qt::Key_Tab);
    QTest::keyClick(shown.window.get(), Qt::Key_Return);
    EXPECT_EQ(cubit.filter(), "completed");
    // Only blocks 2 and 5 are done, so a third card cannot stay once the filter is applied.
    ASSERT_TRUE(testing_support::settle(*shown.window, [&] { return !testing_support::anyItem(view, "block_2"); }));
    EXPECT_TRUE(testing_support::anyItem(view, "block_1"));
    // The count ignores the filter: it stays out of all 12 blocks although two are listed. It is 2
    // and not 3 because the finished theme 2 is no block.
    EXPECT_EQ(testing_support::anyItem(view, "progressCard")->property("countText").toString(), "2 из 12 блоков");
    shown.shoot("training_blocks_filtered", {800, 600}, false);

    // A filter that matches nothing leaves the card and the chips and no grid.
    progress.completed.add({});
    // The empty set arrives from the repository while the filter stays on "completed", so the list
    // must empty itself without another key press.
    ASSERT_TRUE(testing_support::settle(*shown.window, [&] { return !testing_support::anyItem(view, "block_1"); }));
    EXPECT_FALSE(testing_support::anyItem(view, "block_0"));
    EXPECT_TRUE(testing_support::anyItem(view, "filterChips")->isVisible());
    shown.root.reset();
}

TEST_F(TrainingViewsTest, SmallBlocksAreCirclesInColumnsThatFitTheWidth)
{
    // One cubit serves both passes, so the view needs to be dropped just once, at the end of the
    // test.
    TrainingRangesCubit cubit(navigation, progress, questions, kCourse);
    for (const bool dark : {false, true}) {
        QQuickItem *view =
            show("TrainingRangesPageMobile", {{"cubit", QVariant::fromValue<QObject *>(&cubit)}}, {360, 640}, dark);
        ASSERT_TRUE(view);
        // floor(344 / 86) = 4 circles a row: the fifth starts the second row under the first.
        const QPointF first = testing_support::anyItem(view, "range_0")->mapToScene({0, 0});
        // Both points are mapped to the scene, which makes them comparable whatever their parents
        // are.
        const QPointF fifth = testing_support::anyItem(view, "range_4")->mapToScene({0, 0});
        EXPECT_DOUBLE_EQ(first.x(), fifth.x());
        EXPECT_GT(fifth.y(), first.y());
        shown.shoot("training_blocks_small", {360, 640}, dark);
    }
    ASSERT_TRUE(tabTo("range_0"));
    // The grid has 4 columns, so Down goes from `range_0` to `range_4`, which is block 5. The keys
    // go to the dark view, the last one shown.
    QTest::keyClick(shown.window.get(), Qt::Key_Down);
    QTest::keyClick(shown.window.get(), Qt::Key_Return);
    EXPECT_EQ(navigation.calls, QStringList{"learn therapy 5 block"});
    shown.root.reset();
}

TEST_F(TrainingViewsTest, ThemesShowLongNamesTheirCountsAndThePlaceholder)
{
    for (const QSize size : kTrainingSizes) {
        for (const bool dark : {false, true}) {
            TrainingSectionsLargeCubit cubit(navigation, questions, favorites, progress, courses, kCourse);
            QQuickItem *view =
                show("TrainingSectionsPageLarge", {{"cubit", QVariant::fromValue<QObject *>(&cubit)}}, size, dark);
            ASSERT_TRUE(view);
            ASSERT_TRUE(testing_support::anyItem(view, "sectionCard_0"));
            // Theme 1 holds questions 1, 2 and 3, of which only 2 is a favourite. Favourite 150 is
            // in no theme and must not be counted.
            EXPECT_EQ(testing_support::anyItem(testing_support::anyItem(view, "sectionCard_0"), "counts")
                          ->property("text")
                          .toString(),
                      "Всего тестов 3 / в избранном 1");
            // The progress card and the filter open the view, above the cards.
            QQuickItem *card = testing_support::anyItem(view, "progressCard");
            QQuickItem *chips = testing_support::anyItem(view, "filterChips");
            ASSERT_TRUE(card && chips);
            EXPECT_TRUE(chips->isVisible());
            EXPECT_GE(card->mapToScene({0, 0}).y(), 0);
            // The lower edge of the chips against the upper edge of the first card, both in scene
            // coordinates: they may touch but not overlap.
            EXPECT_LE(chips->mapToScene({0, chips->height()}).y(),
                      testing_support::anyItem(view, "sectionCard_0")->mapToScene({0, 0}).y());
            shown.shoot("training_themes_large", size, dark);
            // Beside the application's sidebar as well: names and counts wrap between words, in full.
            const int besideSidebar =
                size.width() - testing_support::kLargeSidebarWidth - 2 * testing_support::kLargeBodyInset;
            // The full width comes last, so the view has its usual size again when the keyboard
            // part begins.
            for (const int width : {besideSidebar, size.width()}) {
                // Only the view is narrowed; the window keeps its size, as it would with a sidebar
                // beside the page.
                view->setWidth(width);
                ASSERT_TRUE(testing_support::settle(*shown.window));
                // An empty result means that no text in the card is cut off. Comparing strings
                // rather than a flag makes a failure print what was found.
                for (const char *name : {"sectionCard_0", "sectionCard_1", "sectionCard_2"})
                    EXPECT_EQ(testing_support::cutTexts(testing_support::anyItem(view, name)).toStdString(), "")
                        << name << " at " << width;
                if (width == besideSidebar)
                    shown.shoot("training_themes_beside_sidebar", size, dark);
            }
            ASSERT_TRUE(tabTo("sectionCard_1"));
            QTest::keyClick(shown.window.get(), Qt::Key_Return);
            // The word "section" matters here: block 2 exists as well and would be opened under
            // the same number.
            EXPECT_EQ(navigation.calls, QStringList{"learn therapy 2 section"});
            navigation.calls.clear();
            shown.root.reset();
        }
    }

    // The cubits of the loop above are gone by now, so the empty list is seen by the new ones made
    // below.
    questions.sections.clear();
    questions.cacheLoaded.add(kCourse);
    for (const QSize size : kTrainingSizes) {
        for (const bool dark : {false, true}) {
            TrainingSectionsLargeCubit cubit(navigation, questions, favorites, progress, courses, kCourse);
            QQuickItem *view =
                show("TrainingSectionsPageLarge", {{"cubit", QVariant::fromValue<QObject *>(&cubit)}}, size, dark);
            ASSERT_TRUE(view);
            // The name comes from `courses.stored`, which shows that the placeholder speaks of the
            // stored course.
            EXPECT_TRUE(testing_support::anyItem(view, "emptySectionsText")
                            ->property("text")
                            .toString()
                            .contains(kLongTrainingCourse));
            shown.shoot("training_themes_empty", size, dark);
            shown.root.reset();
        }
    }
}

TEST_F(TrainingViewsTest, TheThemesPageScrollsToTheCardTheKeyboardReaches)
{
    // Nine more themes join the fixture's three, which makes twelve cards with indexes 0 to 11;
    // `sectionCard_11` is theme 12.
    for (int id = 4; id <= 12; ++id)
        questions.sections.append(makeSection(id, QStringLiteral("Тема %1").arg(id), QString(), {id}));
    questions.cacheLoaded.add(kCourse);
    TrainingSectionsLargeCubit cubit(navigation, questions, favorites, progress, courses, kCourse);
    QQuickItem *view =
        show("TrainingSectionsPageLarge", {{"cubit", QVariant::fromValue<QObject *>(&cubit)}}, {800, 600}, false);
    ASSERT_TRUE(view);
    ASSERT_TRUE(tabTo("sectionCard_11"));
    QQuickItem *last = testing_support::anyItem(view, "sectionCard_11");
    // Both edges are checked against the 600 high window, so the card must be in view as a whole
    // and not just in part.
    EXPECT_LE(last->mapToScene({0, last->height()}).y(), 600);
    EXPECT_GE(last->mapToScene({0, 0}).y(), 0);
    shown.root.reset();
}

TEST_F(TrainingViewsTest, SmallThemesAreAListOfCards)
{
    TrainingSectionsCubit cubit(navigation, questions, favorites, progress, courses, kCourse);
    for (const bool dark : {false, true}) {
        QQuickItem *view =
            show("TrainingSectionsPageMobile", {{"cubit", QVariant::fromValue<QObject *>(&cubit)}}, {360, 640}, dark);
        ASSERT_TRUE(view);
        // Theme 2 holds questions 4 and 5, and neither is among the favourites 2 and 150.
        EXPECT_EQ(testing_support::anyItem(testing_support::anyItem(view, "section_1"), "counts")
                      ->property("text")
                      .toString(),
                  "Всего тестов: 2 / В избранном 0");
        QQuickItem *progressLine = testing_support::anyItem(view, "progress");
        ASSERT_TRUE(progressLine);
        EXPECT_TRUE(progressLine->isVisible());
        shown.shoot("training_themes_small", {360, 640}, dark);
    }
    shown.root.reset();
}

// On small layouts as well, a block done or a new favourite changes its own circle or card; the others stay
// as they are rather than being made again.
TEST_F(TrainingViewsTest, SmallListsChangeOnlyTheCardThatChanged)
{
    // Both cubits are declared ahead of the cases that point to them and live through the whole
    // test, while the view is dropped after each case.
    TrainingRangesCubit blocks(navigation, progress, questions, kCourse);
    TrainingSectionsCubit themes(navigation, questions, favorites, progress, courses, kCourse);
    // `changed` and `other` are item names, not pointers, because the items exist only once the
    // page is shown. `change` pushes a new value into a repository and `follows` tells whether the
    // card shows it.
    struct Case {
        const char *page;
        QObject *cubit;
        const char *changed;
        const char *other;
        std::function<void()> change;
        std::function<bool(QQuickItem &)> follows;
    };
    const Case cases[] = {
        {"TrainingRangesPageMobile", &blocks, "range_0", "range_2",
         [&] {
             // Repeats the fixture's set and adds block 1. Leaving out the old ids would undo
             // blocks 2 and 5 and change more than one circle.
             progress.completed.add({QuestionsPackId{1, kCourse, false}, QuestionsPackId{2, kCourse, false},
                                     QuestionsPackId{5, kCourse, false}, QuestionsPackId{2, kCourse, true}});
         },
         [](QQuickItem &card) { return testing_support::anyItem(&card, "doneBadge")->isVisible(); }},
        {"TrainingSectionsPageMobile", &themes, "section_1", "section_0",
         [&] {
             // Question 4 is the new favourite. It belongs to theme 2, whose count goes from 0 to
             // 1, while theme 1 keeps its 1.
             favorites.favoriteIds.add({QuestionId{2, kCourse}, QuestionId{4, kCourse}, QuestionId{150, kCourse}});
         },
         [](QQuickItem &card) {
             return testing_support::anyItem(&card, "counts")->property("text").toString()
                 == "Всего тестов: 2 / В избранном 1";
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.page);
        QQuickItem *view = show(c.page, {{"cubit", QVariant::fromValue(c.cubit)}}, {360, 640}, false);
        ASSERT_TRUE(view);
        const QPointer<QQuickItem> changed = testing_support::anyItem(view, c.changed);
        const QPointer<QQuickItem> other = testing_support::anyItem(view, c.other);
        ASSERT_TRUE(changed && other);
        // The card must not show the change yet; otherwise the wait below would succeed without
        // anything having happened.
        ASSERT_FALSE(c.follows(*changed));

        c.change();
        ASSERT_TRUE(testing_support::settle(*shown.window, [&] {
            QQuickItem *card = testing_support::anyItem(view, c.changed);
            return card && c.follows(*card);
        }));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(testing_support::anyItem(view, c.changed), changed.data());
        EXPECT_EQ(testing_support::anyItem(view, c.other), other.data());
        shown.root.reset();
    }
}

TEST_F(TrainingViewsTest, TheTestsTabSwitchesPagesByKeyboardAndRenewsHoldersAcrossTheLayoutWidth)
{
    TrainingCubit cubit(navigation, kCourse);
    // The same two tab pages serve all passes and the narrowing at the end. They are made with
    // `pages` and not with the view, so dropping the view leaves them in place for the next one.
    const QVariantMap properties{{"cubit", QVariant::fromValue<QObject *>(&cubit)},
                                 {"blocks", QVariant::fromValue<QObject *>(blocksPage())},
                                 {"themes", QVariant::fromValue<QObject *>(themesPage())}};
    for (const QSize size : kTrainingSizes) {
        for (const bool dark : {false, true}) {
            QQuickItem *view = show("TrainingPage", properties, size, dark);
            ASSERT_TRUE(view);
            // Holds in the later passes too, although the one before ended on the third tab: a new
            // view starts on the blocks.
            EXPECT_TRUE(testing_support::shownItem(view, "block_0"));
            shown.shoot("training_page_blocks", size, dark);

            EXPECT_EQ(testing_support::shownItem(view, "trainingTabLabel")->property("font").value<QFont>(),
                      themeAccessor()->textStyles().style10.font());

            // The tab bar comes first after the search button; the right arrow moves to "Темы".
            ASSERT_TRUE(tabTo("trainingTab_0"));
            QTest::keyClick(shown.window.get(), Qt::Key_Right);
            // The cards of the themes appear some time after the key press, so the test waits for
            // the first one to be shown.
            ASSERT_TRUE(testing_support::settle(*shown.window,
                                                [&] { return testing_support::shownItem(view, "sectionCard_0"); }));
            shown.shoot("training_page_themes", size, dark);

            ASSERT_TRUE(tabTo("trainingTab_2"));
            // Chosen with Return this time, where the second tab was reached by an arrow, so both
            // ways of working the tab bar are tried.
            QTest::keyClick(shown.window.get(), Qt::Key_Return);
            ASSERT_TRUE(testing_support::settle(*shown.window,
                                                [&] { return testing_support::shownItem(view, "pageNotReady"); }));
            shown.shoot("training_page_favorites", size, dark);

            // The button stands before the tab bar, so Tab has to run past the end of the page and
            // come round to it.
            ASSERT_TRUE(tabTo("searchButton"));
            QTest::keyClick(shown.window.get(), Qt::Key_Return);
            EXPECT_EQ(navigation.calls, QStringList{"search therapy"});
            navigation.calls.clear();
            shown.root.reset();
        }
    }

    // Narrowing the window below 800 replaces the blocks holder by a small one; the tab stays.
    QQuickItem *view = show("TrainingPage", properties, {1000, 700}, false);
    ASSERT_TRUE(view);
    ASSERT_TRUE(testing_support::shownItem(view, "block_0"));
    shown.window->resize(600, 700);
    view->setSize({600, 700});
    // `range_0` exists in the small layout and `block_0` in the large one. Finding the first and
    // missing the second shows that the page was replaced, not merely squeezed.
    ASSERT_TRUE(testing_support::settle(*shown.window, [&] { return testing_support::shownItem(view, "range_0"); }));
    EXPECT_FALSE(testing_support::anyItem(view, "block_0"));

    shown.root.reset();
}

} // namespace
} // namespace tavrimo::testing
