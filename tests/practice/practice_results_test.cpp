/*
 * Checks what a finished practice quiz shows: first the mapper by itself, fed with scored quizzes,
 * then the QML page worked with clicks and keys. For the page a completed quiz goes into the state
 * repository, a cubit is built over it with the mapper, the fake station progress and the
 * recording router, and the page is shown on that cubit. The effect of a press is read from the
 * button titles, the fake's done set and write count, and the router's counters. The fakes last
 * for a whole test, so loops reset them between rounds.
 */
#include "completed_practice_quiz.h"
#include "practice/quiz/practice_quiz_interactors.h"
#include "practice/quiz/practice_quiz_state_repository_impl.h"
#include "practice/screens/results/practice_quiz_results_cubit.h"
#include "practice_fakes.h"
#include "quiz/fakes/fake_neighbours.h"
#include "support/await.h"
#include "support/qml_fixture.h"
#include "support/shown_view.h"
#include "support/view_probes.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

using namespace tavrimo;
using namespace practice_testing;
using namespace testing_support;

// The first text of each list, which tells the lists apart.
const QString kStationPassed = QStringLiteral("Отличный результат — станция успешно пройдена 🎉");
const QString kStationAlreadyMarked = QStringLiteral("Станция уже пройдена, но некоторые темы стоит повторить.");
const QString kStationFailed = QStringLiteral("Пока станция не засчитана. Разберите ошибки и попробуйте ещё раз 💪");
const QString kAllPassed = QStringLiteral("Тестирование завершено. Отличная работа 🎉");
const QString kAllFailed = QStringLiteral("Тестирование завершено. Но есть темы, которые стоит повторить.");
const QString kCorrectionDone = QStringLiteral("Все ошибки исправлены 🎉");
const QString kCorrectionGoesOn = QStringLiteral("Работу над ошибками необходимо продолжить 💪");

const PracticeQuizType kStation = PracticeQuizTypeStation{7};

// The mapper's state is compared with figures written out by hand, while the text, which is drawn
// from a list, is only required to come from the right list.
TEST(PracticeQuizResultsMapperTest, FiguresColoursTextsAndTheMarkOffer)
{
    struct Case {
        const char *name;
        PracticeQuizType type;
        // right and wrong need not add up to total: what is left over went unanswered, as in the
        // row of 6 right, 0 wrong and 10 in all.
        int right, wrong, total;
        bool alreadyMarked;
        int percent;
        ChartColor color;
        bool offersMark;
        QString firstText;
    };
    const PracticeQuizType all = PracticeQuizTypeAllStations{};
    const PracticeQuizType correction = PracticeQuizTypeCorrectionWork{{1, 2, 3}};
    // The rows sit around the borders: 70 and 80 are passed and yellow, 90 is green, 67 is red and
    // failed. The percentage is a rounded whole number: 2 of 3 is 66.7 and gives 67, 1 of 8 is
    // 12.5 and gives 13. No questions give 0 rather than a division by zero.
    const Case cases[] = {
        {"7 of 10 on a new station", kStation, 7, 3, 10, false, 70, ChartColor::yellow, true, kStationPassed},
        {"9 of 10", kStation, 9, 1, 10, false, 90, ChartColor::green, true, kStationPassed},
        {"2 of 3 rounds to 67", kStation, 2, 1, 3, false, 67, ChartColor::red, false, kStationFailed},
        {"1 of 8 rounds half up to 13", kStation, 1, 7, 8, false, 13, ChartColor::red, false, kStationFailed},
        {"passed on a marked station", kStation, 8, 2, 10, true, 80, ChartColor::yellow, false, kStationPassed},
        {"failed on a marked station", kStation, 5, 5, 10, true, 50, ChartColor::red, false, kStationAlreadyMarked},
        {"unanswered count as mistakes", kStation, 6, 0, 10, false, 60, ChartColor::red, false, kStationFailed},
        {"all stations never offer marking", all, 10, 0, 10, false, 100, ChartColor::green, false, kAllPassed},
        {"all stations below 70", all, 3, 7, 10, false, 30, ChartColor::red, false, kAllFailed},
        {"correction work without mistakes", correction, 3, 0, 3, false, 100, ChartColor::green, false,
         kCorrectionDone},
        {"correction work with a mistake", correction, 2, 1, 3, false, 67, ChartColor::red, false, kCorrectionGoesOn},
        {"a quiz of no questions", all, 0, 0, 0, false, 0, ChartColor::red, false, kAllFailed},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        FakeStationProgress stations;
        if (c.alreadyMarked)
            stations.done.add({PracticeStationId{7, kPracticeCourse}});
        quiz_testing::ReversingRandomSource random;
        const PracticeQuizResultsMapper mapper(stations, PracticeQuizResultTextSelector(random));
        const PracticeQuizResultsStateData data = await(mapper.map(scoredQuiz(c.type, c.right, c.wrong, c.total)));

        EXPECT_EQ(data.chart, (PracticeResultsChart{c.percent, c.right, c.total, c.color}));
        // Mistakes are counted as total less right, not taken from the wrong answers: 6 right and
        // 0 wrong of 10 make 4.
        EXPECT_EQ(data.mistakesInfo.mistakesCount, c.total - c.right);
        // In a quiz of no questions 0 equals 0, so the mistakes are green there although the chart
        // is red.
        EXPECT_EQ(data.mistakesInfo.markMistakesGreen, c.total == c.right);
        const QStringList texts =
            PracticeQuizResultTextSelector::candidates(c.alreadyMarked, c.total - c.right, c.percent, c.type);
        EXPECT_EQ(texts.value(0), c.firstText);
        EXPECT_TRUE(texts.contains(data.mistakesInfo.text)) << data.mistakesInfo.text.toStdString();
        EXPECT_EQ(data.bottomButton == PracticeQuizResultsBottomButton::markAsCompleted, c.offersMark);
        EXPECT_EQ(data.stationId.has_value(), std::holds_alternative<PracticeQuizTypeStation>(c.type));
        EXPECT_EQ(data.title,
                  std::holds_alternative<PracticeQuizTypeCorrectionWork>(c.type) ? QStringLiteral("Работа над ошибками")
                                                                                 : QStringLiteral("Результат"));
    }
}

// The table above would pass with a mapper that took the first text each time; here the order is
// reversed, so the draw itself has to reach the text.
TEST(PracticeQuizResultsMapperTest, TheTextIsDrawnFromTheWholeList)
{
    FakeStationProgress stations;
    quiz_testing::ReversingRandomSource random;
    const PracticeQuizResultsMapper mapper(stations, PracticeQuizResultTextSelector(random));
    const PracticeQuizResultsStateData data = await(mapper.map(scoredQuiz(kStation, 1, 9, 10)));
    // The reversing source puts the last text first.
    EXPECT_EQ(data.mistakesInfo.text,
              QStringLiteral("Станция не засчитана. Разберите сложные вопросы и попробуйте снова."));
}

// The same 8 of 10 on a done station makes no offer in the table above. Here the read of the done
// set fails, and the mapper goes on as for a new station: the offer is made and the 80 percent
// stand.
TEST(PracticeQuizResultsMapperTest, ADoneFlagThatCannotBeReadCountsAsNotDone)
{
    FakeStationProgress stations;
    stations.done.add({PracticeStationId{7, kPracticeCourse}});
    stations.failReads = true;
    quiz_testing::ReversingRandomSource random;
    const PracticeQuizResultsMapper mapper(stations, PracticeQuizResultTextSelector(random));
    const PracticeQuizResultsStateData data = await(mapper.map(scoredQuiz(kStation, 8, 2, 10)));
    EXPECT_EQ(data.bottomButton, PracticeQuizResultsBottomButton::markAsCompleted);
    EXPECT_EQ(data.chart.progressPercent, 80);
}

// Members are destroyed in reverse order of declaration: the view goes first, then the cubit it
// points to, then the repositories and the router given to the cubit. A new member that others
// refer to belongs above them.
class PracticeResultsViewTest : public tavrimo::testing::QmlFixture {
protected:
    QQuickItem *showResults(const PracticeQuizCompletedState &quiz, QSize size = {800, 600}, bool dark = false)
    {
        // The old page holds a plain pointer to the old cubit, which the assignment below
        // destroys, so the page has to go first.
        shown.root.reset();
        state.setState(quiz);
        cubit = std::make_unique<PracticeQuizResultsCubit>(PracticeQuizResultsCubit::Services{
            practiceQuizEnd(state), PracticeQuizResultsMapper(stations, PracticeQuizResultTextSelector(random)),
            stations, router});
        QQuickItem *view = shown.show(engine, *themeAccessor(), "PracticeQuizResultsPage",
                                      {{"cubit", QVariant::fromValue(cubit.get())}}, size, dark);
        // The state comes from an awaited mapper, so the page is handed out once its data is
        // there. A fatal assertion cannot be used in a function that returns a value; callers
        // check the view themselves.
        EXPECT_TRUE(settle(*shown.window, [&] { return cubit->kind() == QStringLiteral("data"); }));
        return view;
    }

    QString titleOf(QQuickItem *view, const char *name)
    {
        // An item that is not shown gives an empty title instead of a crash, so this can be polled
        // while the page changes its buttons.
        QQuickItem *button = shownItem(view, QString::fromLatin1(name));
        return button ? button->property("title").toString() : QString();
    }

    MemoryQuizStorage storage;
    PracticeQuizStateRepositoryImpl state{storage};
    FakeStationProgress stations;
    quiz_testing::ReversingRandomSource random;
    RecordingPracticeRouter router;
    std::unique_ptr<PracticeQuizResultsCubit> cubit;
    ShownView shown;
};

// Follows one button through its two meanings: the first press of mainButton writes the mark, and
// the next, after the title has changed, opens the answers.
TEST_F(PracticeResultsViewTest, MarkingTheStationWritesItAndLeadsOnToTheAnswers)
{
    QQuickItem *view = showResults(scoredQuiz(kStation, 7, 3, 10));
    ASSERT_TRUE(view);
    QQuickWindow &window = *shown.window;
    EXPECT_EQ(shownItem(view, QStringLiteral("percentText"))->property("text").toString(), QStringLiteral("70"));
    EXPECT_EQ(shownItem(view, QStringLiteral("countText"))->property("text").toString(), QStringLiteral("7/10"));
    EXPECT_EQ(shownItem(view, QStringLiteral("valueText"))->property("text").toString(), QStringLiteral("3"));
    EXPECT_EQ(titleOf(view, "secondaryButton"), QStringLiteral("Не отмечать"));

    ASSERT_TRUE(clickCentre(window, shownItemBy(view, QStringLiteral("Отметить станцию пройденной"))));
    // The press is answered in its own time, so the done set and the other button are read after
    // the new title has appeared.
    ASSERT_TRUE(settle(window, [&] { return titleOf(view, "mainButton") == QStringLiteral("Посмотреть ответы"); }));
    EXPECT_TRUE(stations.done.value()->contains({7, kPracticeCourse}));
    EXPECT_EQ(titleOf(view, "secondaryButton"), QStringLiteral("Закрыть"));

    ASSERT_TRUE(clickCentre(window, shownItem(view, QStringLiteral("mainButton"))));
    ASSERT_TRUE(settle(window, [&] { return router.reviewOpenings == 1; }));
    ASSERT_TRUE(clickCentre(window, shownItem(view, QStringLiteral("secondaryButton"))));
    ASSERT_TRUE(settle(window, [&] { return router.closings == 1; }));
}

// Two ways to end unmarked, told apart by the write count and the title: declining writes nothing
// and moves on to the answers, while a failed write counts one try and keeps the offer standing.
TEST_F(PracticeResultsViewTest, DecliningOrAFailedWriteLeavesTheStationUnmarked)
{
    struct Case {
        const char *name;
        const char *press;
        bool failWrites;
        QString mainAfter;
    };
    for (const Case &c : {Case{"declined", "secondaryButton", false, QStringLiteral("Посмотреть ответы")},
                          Case{"write failed", "mainButton", true, QStringLiteral("Отметить станцию пройденной")}}) {
        SCOPED_TRACE(c.name);
        // The fixture is shared by both rows, so the done set, the failure switch and the counter
        // are set anew before each.
        stations.done.add({});
        stations.failWrites = c.failWrites;
        stations.writes = 0;
        QQuickItem *view = showResults(scoredQuiz(kStation, 10, 0, 10));
        ASSERT_TRUE(view);
        ASSERT_TRUE(clickCentre(*shown.window, shownItem(view, QString::fromLatin1(c.press))));
        // The outcome is read once the cubit no longer reports that it is marking.
        ASSERT_TRUE(settle(*shown.window, [&] { return !cubit->marking(); }));
        EXPECT_EQ(titleOf(view, "mainButton"), c.mainAfter);
        EXPECT_TRUE(stations.done.value()->isEmpty());
        EXPECT_EQ(stations.writes, c.failWrites ? 1 : 0);
        EXPECT_TRUE(shownItem(view, QStringLiteral("mainButton"))->isEnabled()) << "it can be pressed again";
    }
}

// Each button changes its meaning under the pointer when pressed: the second click of a double click on it does
// nothing, so the results stay up with their new buttons.
TEST_F(PracticeResultsViewTest, ADoubleClickOnAnOfferDoesOnlyWhatItSays)
{
    struct Case {
        const char *press;
        bool marked;
    };
    for (const Case &c : {Case{"mainButton", true}, Case{"secondaryButton", false}}) {
        SCOPED_TRACE(c.press);
        stations.done.add({});
        router.reviewOpenings = 0;
        router.closings = 0;
        QQuickItem *view = showResults(scoredQuiz(kStation, 8, 2, 10));
        ASSERT_TRUE(view);
        QQuickWindow &window = *shown.window;
        ASSERT_TRUE(doubleClickCentre(window, shownItem(view, QString::fromLatin1(c.press))));
        ASSERT_TRUE(settle(window, [&] { return !cubit->marking(); }));
        EXPECT_EQ(stations.done.value()->contains({7, kPracticeCourse}), c.marked);
        // Both buttons have changed by now, so a second click that got through would have landed
        // on these new meanings and been counted by the router.
        EXPECT_EQ(titleOf(view, "mainButton"), QStringLiteral("Посмотреть ответы"));
        EXPECT_EQ(titleOf(view, "secondaryButton"), QStringLiteral("Закрыть"));
        EXPECT_EQ(router.reviewOpenings, 0) << "the second click opened the answers";
        EXPECT_EQ(router.closings, 0) << "the second click closed the results";
    }
}

// Return makes the first press and Space the second, so both keys are shown to work the button.
TEST_F(PracticeResultsViewTest, TheKeyboardAloneMarksAndOpensTheAnswers)
{
    QQuickItem *view = showResults(scoredQuiz(kStation, 9, 1, 10));
    ASSERT_TRUE(view);
    QQuickWindow &window = *shown.window;
    ASSERT_TRUE(tabTo(window, shownItem(view, QStringLiteral("mainButton"))));
    QTest::keyClick(&window, Qt::Key_Return);
    ASSERT_TRUE(settle(window, [&] { return titleOf(view, "mainButton") == QStringLiteral("Посмотреть ответы"); }));
    EXPECT_EQ(stations.writes, 1);
    ASSERT_TRUE(tabTo(window, shownItem(view, QStringLiteral("mainButton"))));
    QTest::keyClick(&window, Qt::Key_Space);
    ASSERT_TRUE(settle(window, [&] { return router.reviewOpenings == 1; }));
}

TEST_F(PracticeResultsViewTest, EverySizeShowsEverythingWhole)
{
    for (const QSize size : {QSize(800, 600), QSize(1440, 900)}) {
        for (const bool dark : {false, true}) {
            QQuickItem *view = showResults(scoredQuiz(kStation, 7, 3, 10), size, dark);
            ASSERT_TRUE(view);
            EXPECT_EQ(cutTexts(view), QString());
            QQuickItem *chart = shownItem(view, QStringLiteral("chart"));
            // The chart has two sizes, chosen by the window's height: 600 is below 722 and gives
            // 200, 900 gives 250.
            EXPECT_EQ(chart->width(), size.height() < 722 ? 200 : 250);
            QQuickItem *secondary = shownItem(view, QStringLiteral("secondaryButton"));
            const qreal bottom = secondary->mapToScene(QPointF(0, secondary->height())).y();
            EXPECT_LE(bottom, size.height()) << "the buttons stay in the window";
            EXPECT_GE(shownItem(view, QStringLiteral("mainButton"))->width(), 260);
            shown.shoot(QStringLiteral("practice_results"), size, dark);
        }
    }
    stations.done.add({});
    // Correction work carries no station to mark, so mainButton offers the answers from the start,
    // under a shorter title than the mark offer has.
    QQuickItem *review = showResults(scoredQuiz(PracticeQuizTypeCorrectionWork{{1, 2}}, 2, 0, 2), {1440, 900}, false);
    ASSERT_TRUE(review);
    EXPECT_EQ(titleOf(review, "mainButton"), QStringLiteral("Посмотреть ответы"));
    EXPECT_GE(shownItem(review, QStringLiteral("mainButton"))->width(), 260)
        << "a short title keeps the button's width";
    shown.shoot(QStringLiteral("practice_results_correction"), {1440, 900}, false);
}

} // namespace
