/*
 * Opens a test without questions by way of its station page and checks what the quiz page shows
 * and where leaving it leads. The fixture's constructor supplies the station and course, open()
 * shows the application, and openTheTest() goes from the home route to the quiz page. Both tests
 * return to the home route after every round, since the next round starts from there.
 */
#include "completed_practice_quiz.h"
#include "practice_pages_fixture.h"
#include "view_layouts.h"

#include <QSGRendererInterface>

namespace {

using namespace practice_testing;

// A station whose only test has no questions the practice asks (an official test), opened through the real
// route table, station page, quiz start and practice router.
class PracticeQuizWithoutQuestionsViewsTest : public PracticePagesFixture {
protected:
    // The graphics API has to be chosen before the first window is made. Suite set-up runs before
    // any fixture object, and so before its window, is constructed.
    static void SetUpTestSuite() { QQuickWindow::setGraphicsApi(QSGRendererInterface::Software); }

    PracticeQuizWithoutQuestionsViewsTest()
    {
        practiceContent.course = kPracticeCourse;
        // The key 14 is the station id that openTheTest() passes to the router; the two must stay
        // equal. The station's single material becomes material0 on its page.
        practiceContent.stationData.insert(14,
                                           {14,
                                            QStringLiteral("Станция 3"),
                                            QStringLiteral("Сбор жалоб и анамнеза"),
                                            {},
                                            {{QStringLiteral("Официальный тест"), PracticeStationMaterialType::test,
                                              PracticeMaterialSource::official, std::nullopt}}});
        courses.current.add(kPracticeCourse);
    }

    // The station page, then a click on its test.
    [[nodiscard]] bool openTheTest()
    {
        // Held in a member so that the task object outlives this call; a later call starts its new
        // task before the old object is released.
        station = std::make_unique<QCoro::Task<>>(practice.openStation(14));
        // The steps run in order and stop at the first that fails: the click needs the material on
        // screen, and the text appears after the click.
        return settled([&] { return find(QStringLiteral("material0")); })
            && testing_support::clickCentre(window, find(QStringLiteral("material0")))
            && settled([&] { return find(QStringLiteral("withoutQuestionsText")); });
    }

    std::unique_ptr<QCoro::Task<>> station;
};

// A click on the test opens the quiz page, which says the test has no questions yet, never shows an earlier
// quiz's results instead, and leaves by each way back without touching that quiz.
TEST_F(PracticeQuizWithoutQuestionsViewsTest, TheTestOpensAPageThatSaysItHasNoQuestionsAndLeadsBack)
{
    PracticeQuizStateRepository &quiz = assembly.practiceQuizStateRepository();
    // Two earlier states, no quiz and a scored one, are each tried with three ways back, which
    // makes six openings.
    const PracticeQuizState earlier[] = {PracticeQuizIdleState{}, scoredQuiz(PracticeQuizTypeStation{1}, 1, 0, 1)};
    // A failed assertion inside these lambdas leaves just the lambda; the wait for the station
    // route after leave() is what then stops the test.
    const std::pair<const char *, std::function<void()>> waysBack[] = {
        {"Назад",
         [&] { ASSERT_TRUE(testing_support::clickCentre(window, find(QStringLiteral("leaveWithoutQuestions")))); }},
        {"the bar's back arrow",
         [&] { ASSERT_TRUE(testing_support::clickCentre(window, find(QStringLiteral("backButton")))); }},
        {"Escape", [&] { QTest::keyClick(&window, Qt::Key_Escape); }},
    };
    ASSERT_TRUE(open());
    for (const PracticeQuizState &before : earlier) {
        // Set once for all three ways back, so a change made by one of them would show in the
        // comparison after it.
        quiz.setState(before);
        for (const auto &[way, leave] : waysBack) {
            SCOPED_TRACE(way);
            ASSERT_TRUE(openTheTest());
            EXPECT_EQ(routeNames(), (QStringList{"/", "/practice/station", "/practice/quiz"}));
            EXPECT_EQ(find(QStringLiteral("withoutQuestionsText"))->property("text").toString(),
                      QStringLiteral("В этом тесте пока нет вопросов"));
            EXPECT_EQ(find(QStringLiteral("numbersRow")), nullptr);
            EXPECT_EQ(find(QStringLiteral("closeButton")), nullptr) << "no quiz to confirm leaving";

            leave();
            ASSERT_TRUE(settled([&] { return routeNames() == QStringList{"/", "/practice/station"}; }));
            EXPECT_EQ(quiz.getCurrentState(), before);
            // Leaving the quiz page ends on the station page; one more step back gives the next
            // opening its start at the home route.
            router.back();
            ASSERT_TRUE(settled([&] { return routeNames() == QStringList{"/"}; }));
        }
    }
}

TEST_F(PracticeQuizWithoutQuestionsViewsTest, Screenshots)
{
    for (const ViewLayout &layout : kViewLayouts) {
        ASSERT_TRUE(open(layout.size, layout.dark)) << layout.name;
        ASSERT_TRUE(openTheTest()) << layout.name;
        EXPECT_EQ(testing_support::cutTexts(view.get()), QString()) << layout.name;
        shoot(QStringLiteral("practice_quiz_without_questions"), layout.size, layout.dark);
        // Two steps back, from the quiz page to the station and from there home, awaited before
        // the next layout is opened.
        router.back();
        router.back();
        ASSERT_TRUE(settled([&] { return routeNames() == QStringList{"/"}; })) << layout.name;
    }
}

} // namespace
