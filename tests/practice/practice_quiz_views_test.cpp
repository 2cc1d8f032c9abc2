/*
 * Drives the practice quiz screen with mouse and keyboard input and checks the result in the quiz
 * state, in the recording router and in the items on screen. A test puts a quiz into the state
 * with startQuiz before the screen is made, since the cubit and page are built over that state.
 * Input takes effect later than the call that sends it, so checks wait through settle. Items found
 * with onPage belong to the pager's current page and must be looked up again after moving to
 * another question. Answer rows are named from 0, question numbers from 1.
 */
#include "practice_quiz_view_fixture.h"
#include "support/await.h"
#include "support/screenshot.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

using namespace tavrimo;
using namespace practice_testing;
using namespace testing_support;

// A question whose text and answers are long enough to wrap, for checking that the layout does not
// cut them.
std::shared_ptr<const SingleChoicePracticeQuizQuestion> longSingleChoice(int id)
{
    QList<PracticeQuizAnswer> list;
    // The cut of the long text grows with the answer, 120 characters for the first and up to 210
    // for the fourth, so the rows differ in height within one question.
    for (int answer = 1; answer <= 4; ++answer)
        list.append({answer, QStringLiteral("Вариант %1: ").arg(answer) + kLongText.left(90 + 30 * answer)});
    return std::make_shared<SingleChoicePracticeQuizQuestion>(id, kLongText, list, 2);
}

TEST_F(PracticeQuizViewsTest, AChoiceQuizIsAnsweredWithTheMouseToItsEnd)
{
    // The right answers are given by id, and ids start at 1 while rows start at 0: id 1 is the row
    // answer0, and ids 1 and 2 are answer0 and answer1.
    startQuiz({singleChoice(1, 1), multiChoice(2, {1, 2})});
    QQuickItem *screen = showScreen();
    ASSERT_TRUE(screen);
    QQuickWindow &window = *shown.window;

    QQuickItem *answer = onPage(screen, QStringLiteral("answerButton"));
    ASSERT_TRUE(answer);
    EXPECT_FALSE(answer->isEnabled()) << "nothing is chosen yet";

    // A wrong choice on purpose: the third row, while the right one is the first. The judged rows
    // below must then show both the mistake and the correction.
    ASSERT_TRUE(clickCentre(window, onPage(screen, QStringLiteral("answer2"))));
    ASSERT_TRUE(settle(window, [&] { return answer->isEnabled(); }));
    // A double click submits once and does not move on with the second click, which lands on "Далее".
    ASSERT_TRUE(doubleClickCentre(window, answer));
    // Waits without a condition, so that a move caused by the second click would have happened by
    // the time the index is checked.
    ASSERT_TRUE(settle(window));
    EXPECT_TRUE(progressOf(1)->isSubmitted);
    EXPECT_EQ(running().session->currentIndex(), 0);
    // Row 2 was chosen and is wrong, row 0 is the right answer that was missed.
    EXPECT_EQ(page->pages()->rows()[0]["properties"].toMap()["answers"].toList()[2].toMap()["state"], "failed");
    EXPECT_EQ(page->pages()->rows()[0]["properties"].toMap()["answers"].toList()[0].toMap()["state"], "corrected");

    ASSERT_TRUE(clickCentre(window, onPage(screen, QStringLiteral("nextButton"))));
    ASSERT_TRUE(settle(window, [&] { return running().session->currentIndex() == 1; }));
    // The hint's number follows from the two right ids given to multiChoice above.
    EXPECT_TRUE(onPage(screen, QStringLiteral("questionLine"))
                    ->property("text")
                    .toString()
                    .endsWith(QStringLiteral("(выберите 2)")));

    // The second question has its own page and its own button; the pointer found earlier still
    // belongs to the first page.
    QQuickItem *multiAnswer = onPage(screen, QStringLiteral("answerButton"));
    ASSERT_TRUE(clickCentre(window, onPage(screen, QStringLiteral("answer0"))));
    ASSERT_TRUE(settle(window, [&] { return multiAnswer->isEnabled(); }));
    // A second click on a chosen row takes it back. With no choice left the button must be
    // disabled again, so both rows are chosen anew before submitting.
    ASSERT_TRUE(clickCentre(window, onPage(screen, QStringLiteral("answer0"))));
    ASSERT_TRUE(settle(window, [&] { return !multiAnswer->isEnabled(); })) << "the last choice was taken back";
    ASSERT_TRUE(clickCentre(window, onPage(screen, QStringLiteral("answer0"))));
    ASSERT_TRUE(clickCentre(window, onPage(screen, QStringLiteral("answer1"))));
    ASSERT_TRUE(clickCentre(window, multiAnswer));
    QQuickItem *finish = onPage(screen, QStringLiteral("nextButton"));
    ASSERT_TRUE(settle(window, [&] { return finish->isEnabled(); }));
    EXPECT_EQ(finish->property("title").toString(), QStringLiteral("Завершить"));
    // The verdict is optional until the question is judged; value_or(false) makes a missing
    // verdict fail the check as well.
    EXPECT_TRUE(std::dynamic_pointer_cast<const MultiChoiceQuestionProgress>(progressOf(2))->isCorrect.value_or(false));

    // A row of a judged question no longer changes the answer.
    ASSERT_TRUE(clickCentre(window, onPage(screen, QStringLiteral("answer3"))));
    // Rows 0 and 1 were submitted; had the click on row 3 been accepted, the count would be 3.
    EXPECT_EQ(std::dynamic_pointer_cast<const MultiChoiceQuestionProgress>(progressOf(2))->selectedAnswerIds.size(), 2);

    ASSERT_TRUE(clickCentre(window, finish));
    ASSERT_TRUE(settle(window, [&] { return router.resultsOpenings == 1; }));
    EXPECT_TRUE(std::holds_alternative<PracticeQuizCompletedState>(state.getCurrentState()));
    EXPECT_TRUE(router.finishQuestions.isEmpty()) << "all were answered: no question";
}

TEST_F(PracticeQuizViewsTest, TheKeyboardAloneChoosesSubmitsAndMovesBetweenQuestions)
{
    startQuiz({singleChoice(1, 1), singleChoice(2, 1)});
    QQuickItem *screen = showScreen();
    ASSERT_TRUE(screen);
    QQuickWindow &window = *shown.window;

    ASSERT_TRUE(tabTo(window, onPage(screen, QStringLiteral("answer0"))));
    QTest::keyClick(&window, Qt::Key_Space);
    QQuickItem *answer = onPage(screen, QStringLiteral("answerButton"));
    ASSERT_TRUE(settle(window, [&] { return answer->isEnabled(); }));
    ASSERT_TRUE(tabTo(window, answer));
    QTest::keyClick(&window, Qt::Key_Return);
    ASSERT_TRUE(settle(window, [&] { return progressOf(1)->isSubmitted; }));
    EXPECT_TRUE(progressOf(1)->isCorrect.value_or(false));

    // "Далее" has taken the keyboard from "Ответить": Return goes on.
    QQuickItem *next = onPage(screen, QStringLiteral("nextButton"));
    // The focus moves after the submission is stored. A Return sent before that could still reach
    // the old button and leave the quiz on the first question.
    ASSERT_TRUE(settle(window, [&] { return focusIsIn(window, next); }));
    QTest::keyClick(&window, Qt::Key_Return);
    ASSERT_TRUE(settle(window, [&] { return running().session->currentIndex() == 1; }));
    QQuickItem *pager = shownItem(screen, QStringLiteral("pager"));
    // The session index changes before the pager has followed it, so the view is awaited too
    // before the arrow keys are tried.
    ASSERT_TRUE(settle(window, [&] { return pager->property("currentIndex").toInt() == 1; }));

    // The arrows move between questions when no row has the keys.
    screen->forceActiveFocus();
    QTest::keyClick(&window, Qt::Key_Left);
    ASSERT_TRUE(settle(window, [&] { return running().session->currentIndex() == 0; }));
    QTest::keyClick(&window, Qt::Key_Right);
    ASSERT_TRUE(settle(window, [&] { return running().session->currentIndex() == 1; }));
}

// The keyboard's outline on a question number is drawn whole, not cut by the row of numbers.
TEST_F(PracticeQuizViewsTest, AQuestionNumbersOutlineIsDrawnWhole)
{
    // With three questions, number2 has a neighbour on both sides, where an outline could be cut
    // or covered. One quiz serves all four passes, since showing a screen does not end it.
    startQuiz({singleChoice(1, 1), singleChoice(2, 1), singleChoice(3, 1)});
    for (const QSize size : {QSize(800, 600), QSize(1440, 900)}) {
        for (const bool dark : {false, true}) {
            SCOPED_TRACE(std::to_string(size.width()) + (dark ? " dark" : " light"));
            QQuickItem *screen = showScreen(size, dark);
            ASSERT_TRUE(screen);
            QQuickWindow &window = *shown.window;
            ASSERT_TRUE(tabTo(window, shownItem(screen, QStringLiteral("number2"))));
            ASSERT_TRUE(settle(window));
            EXPECT_TRUE(showsFocusOutlineClearly(window));
            saveScreenshot(window.grabWindow(),
                           QStringLiteral("practice_number_focus_%1x%2_%3")
                               .arg(size.width())
                               .arg(size.height())
                               .arg(dark ? "dark" : "light"));
        }
    }
}

// Declined: the quiz stays in progress, nothing closes and the saved copy remains. Confirmed: the
// state turns idle, the router closes once and the saved copy is gone.
TEST_F(PracticeQuizViewsTest, LeavingAsksAndOnlyAYesEndsTheQuiz)
{
    struct Case {
        const char *name;
        bool confirm;
    };
    for (const Case &c : {Case{"declined", false}, Case{"confirmed", true}}) {
        SCOPED_TRACE(c.name);
        // Started anew for each case, because a confirmed exit leaves no running quiz. The router
        // is replaced as well, so its counters start from zero and the expected counts hold per
        // case.
        startQuiz({singleChoice(1), singleChoice(2)});
        router = {};
        router.confirmExit = c.confirm;
        QQuickItem *screen = showScreen();
        ASSERT_TRUE(screen);
        ASSERT_TRUE(clickCentre(*shown.window, shownItem(screen, QStringLiteral("closeButton"))));
        ASSERT_TRUE(settle(*shown.window, [&] { return router.exitQuestions == 1; }));
        // The question being asked does not mean its reply has been handled; this second wait lets
        // the exit finish, or shows that none follows.
        ASSERT_TRUE(settle(*shown.window));
        EXPECT_EQ(std::holds_alternative<PracticeQuizIdleState>(state.getCurrentState()), c.confirm);
        EXPECT_EQ(router.closings, c.confirm ? 1 : 0);
        EXPECT_EQ(storage.saved.has_value(), !c.confirm) << "a confirmed exit deletes the saved quiz";
    }
}

TEST_F(PracticeQuizViewsTest, ARestoredQuizOpensOnItsCurrentQuestion)
{
    QList<PracticeQuizQuestionPtr> questions;
    for (int id = 1; id <= 30; ++id)
        questions.append(singleChoice(id));
    startQuiz(questions);
    // The index is moved before the screen exists, so the view has to open on it rather than be
    // turned to it. Index 20 is the 21st question, hence number21 below.
    state.updateSession([](const PracticeQuizContentPtr &, const PracticeQuizSessionPtr &session) {
        return std::optional(session->withCurrentIndex(20));
    });
    QQuickItem *screen = showScreen();
    ASSERT_TRUE(screen);
    QQuickItem *pager = shownItem(screen, QStringLiteral("pager"));
    ASSERT_TRUE(settle(*shown.window, [&] { return pager->property("currentIndex").toInt() == 20; }));
    QQuickItem *cell = shownItem(screen, QStringLiteral("number21"));
    ASSERT_TRUE(cell);
    // Measured in scene coordinates: showScreen's default width is 800, so the centre lies at 400,
    // with 2 pixels left for rounding.
    const qreal middle = cell->mapToScene(QPointF(cell->width() / 2, 0)).x();
    EXPECT_NEAR(middle, 400, 2) << "the current number is centred";
}

// The screen is made before it is laid out: a pager without width would make every question's page, as
// each fills nothing. It makes none until it has a width, then those in sight.
TEST_F(PracticeQuizViewsTest, APagerNotYetLaidOutMakesNoPages)
{
    QList<PracticeQuizQuestionPtr> questions;
    for (int id = 1; id <= 30; ++id)
        questions.append(singleChoice(id));
    startQuiz(questions);
    // Created by hand instead of through showScreen, which would give the screen a size before its
    // pages could be counted. The cubit and page are fixture members and outlive this local
    // screen.
    QQmlComponent component(&engine);
    component.setData("import Tavrimo\nPracticeQuizScreen {}", QUrl(QStringLiteral("qrc:/Tavrimo/tests/View.qml")));
    std::unique_ptr<QObject> screen(component.createWithInitialProperties(screenProperties()));
    auto *item = qobject_cast<QQuickItem *>(screen.get());
    ASSERT_TRUE(item) << component.errorString().toStdString();
    QQuickItem *pager = anyItem(item, QStringLiteral("pager"));
    ASSERT_TRUE(pager);
    const auto madePages = [pager] {
        return pager->property("contentItem").value<QQuickItem *>()->childItems().size();
    };
    // Must be read before setSize: this is the state without a width that the test is about.
    EXPECT_EQ(madePages(), 0);
    item->setSize({800, 600});
    QCoreApplication::processEvents();
    // An upper bound rather than an exact number: a few pages around the current one are fine, all
    // 30 are not.
    EXPECT_LE(madePages(), 3);
}

// Every frame draws the whole window again, which a machine without a GPU pays for: once the question shows and
// nothing moves, the window must not keep drawing.
TEST_F(PracticeQuizViewsTest, OnceItsQuestionShowsTheScreenDrawsNoMoreFrames)
{
    startQuiz({singleChoice(1), singleChoice(2), singleChoice(3)});
    QQuickItem *screen = showScreen({1440, 900});
    // Waiting for the pager to come to rest first keeps the frames of the opening out of the
    // count, which starts with the connection below.
    ASSERT_TRUE(currentPage(screen));
    int frames = 0;
    QObject::connect(shown.window.get(), &QQuickWindow::frameSwapped, shown.window.get(), [&frames] { ++frames; });
    // The wait ends early at the first frame and then fails; success takes the full 300 ms without
    // one.
    EXPECT_FALSE(QTest::qWaitFor([&] { return frames > 0; }, 300)) << "the window went on drawing";
}

TEST_F(PracticeQuizViewsTest, LongTextsAreShownWhole)
{
    startQuiz({longSingleChoice(1), multiChoice(2)});
    for (const QSize size : {QSize(800, 600), QSize(1440, 900)}) {
        for (const bool dark : {false, true}) {
            QQuickItem *screen = showScreen(size, dark);
            ASSERT_TRUE(screen);
            EXPECT_EQ(cutTexts(screen), QString());
            shown.shoot(QStringLiteral("practice_choice"), size, dark);
        }
    }
    // The loop's last screen is still shown, 1440 by 900 and dark, which is why the final
    // screenshot is labelled so. Its pointer is out of scope, so the search starts from the
    // window's content item.
    ASSERT_TRUE(clickCentre(*shown.window, onPage(shown.window->contentItem(), QStringLiteral("answer0"))));
    ASSERT_TRUE(clickCentre(*shown.window, onPage(shown.window->contentItem(), QStringLiteral("answerButton"))));
    ASSERT_TRUE(settle(*shown.window));
    shown.shoot(QStringLiteral("practice_choice_judged"), {1440, 900}, true);
}

} // namespace
