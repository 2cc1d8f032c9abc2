#include "practice_quiz_view_fixture.h"

#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

using namespace tavrimo;
using namespace practice_testing;
using namespace testing_support;

const QSize kSizes[] = {{800, 600}, {1440, 900}};

// The screen driven by keys alone, as a person does who never touches the mouse.
class PracticeQuizKeyboardTest : public PracticeQuizViewsTest {
protected:
    QQuickWindow &window() { return *shown.window; }

    // Where the keyboard is, as a person sees it: "page" for the page in view as a whole (no control shows a
    // ring), the name of the control that has it ("answer1", "number6", "closeButton"…), "off screen" for a
    // control on a page beside the one in view, "" for anything else.
    QString keyboardPlace(QQuickItem *screen)
    {
        QQuickItem *focused = window().activeFocusItem();
        QQuickItem *inView = currentPage(screen);
        QQuickItem *pager = shownItem(screen, QStringLiteral("pager"));
        if (focused && pager && pager->isAncestorOf(focused)) {
            if (!inView || !inView->isAncestorOf(focused))
                return QStringLiteral("off screen");
            if (!focusOutline(window()))
                return QStringLiteral("page");
        }
        for (QQuickItem *item = focused; item; item = item->parentItem()) {
            if (!item->objectName().isEmpty())
                return item->objectName();
        }
        return {};
    }

    // Every question's progress as it stands: a change of answer makes a new one.
    QList<std::shared_ptr<const PracticeQuestionProgress>> progresses() const
    {
        QList<std::shared_ptr<const PracticeQuestionProgress>> out;
        for (const PracticeQuizQuestionPtr &question : running().content->questions)
            out << running().session->progressFor(question->id);
        return out;
    }

    // The places of the questions whose answer differs from `before`.
    QList<int> changedSince(const QList<std::shared_ptr<const PracticeQuestionProgress>> &before) const
    {
        const QList<std::shared_ptr<const PracticeQuestionProgress>> now = progresses();
        QList<int> out;
        for (int i = 0; i < now.size(); ++i) {
            if (now[i] != before[i])
                out << i;
        }
        return out;
    }

    // What keeps the screen from showing question `index` as current: the session, the page in view, its
    // question line and the numbers' dot must all agree.
    QString showsOtherThan(QQuickItem *screen, int index)
    {
        if (running().session->currentIndex() != index)
            return QStringLiteral("the current question is %1").arg(running().session->currentIndex() + 1);
        QQuickItem *line = shownItem(currentPage(screen), QStringLiteral("questionLine"));
        const QString prefix = QStringLiteral("%1. ").arg(index + 1);
        if (!line || !line->property("text").toString().startsWith(prefix))
            return QStringLiteral("the page in view shows \"%1\"").arg(line ? line->property("text").toString() : "");
        for (int number = 1; number <= running().content->questions.size(); ++number) {
            QQuickItem *cell = shownItem(screen, QStringLiteral("number%1").arg(number));
            if (cell && cell->property("current").toBool() != (number == index + 1))
                return QStringLiteral("the dot under the number %1 is wrong").arg(number);
        }
        return {};
    }

    // Where the keyboard is with its ring: none for the page as a whole; for a control, a ring whose middle lies in
    // the window and inside every view that clips it, as a person sees it.
    ::testing::AssertionResult ringAsPlaced(QQuickItem *screen)
    {
        const QString place = keyboardPlace(screen);
        if (place == QStringLiteral("page"))
            return ::testing::AssertionSuccess();
        if (place.isEmpty() || place == QStringLiteral("off screen"))
            return ::testing::AssertionFailure() << "the keyboard is " << (place.isEmpty() ? "nowhere" : "off screen");
        const QQuickItem *ring = focusOutline(window());
        if (!ring)
            return ::testing::AssertionFailure() << place.toStdString() << " shows no ring";
        const QPointF middle = ring->mapToScene(QPointF(ring->width() / 2, ring->height() / 2));
        for (const QQuickItem *around = ring->parentItem(); around; around = around->parentItem()) {
            if ((around->clip() || !around->parentItem())
                && !around->mapRectToScene(QRectF(0, 0, around->width(), around->height())).contains(middle))
                return ::testing::AssertionFailure() << place.toStdString() << "'s ring is out of sight";
        }
        return ::testing::AssertionSuccess();
    }
};

// From a control of the question in view, the arrows turn the questions as the numbers do, the question turned to
// takes the keyboard as a whole, and no key answers a question that is not in view.
TEST_F(PracticeQuizKeyboardTest, KeysFromInsideThePagerTurnAndAnswerOnlyTheQuestionInView)
{
    struct Step {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int current;
        const char *keyboard;
        QList<int> changed;
    };
    const Step steps[] = {
        {Qt::Key_Right, {}, 1, "page", {}},
        {Qt::Key_Right, {}, 2, "page", {}},
        // The question turned to is not answered by a stray key.
        {Qt::Key_Space, {}, 2, "page", {}},
        {Qt::Key_Return, {}, 2, "page", {}},
        {Qt::Key_Tab, {}, 2, "answer0", {}},
        {Qt::Key_Tab, {}, 2, "answer1", {}},
        {Qt::Key_Space, {}, 2, "answer1", {2}},
        {Qt::Key_Left, {}, 1, "page", {}},
        {Qt::Key_Tab, {}, 1, "answer0", {}},
        {Qt::Key_Return, {}, 1, "answer0", {1}},
        {Qt::Key_PageDown, {}, 2, "page", {}},
        // Before the page come the numbers.
        {Qt::Key_Tab, Qt::ShiftModifier, 2, "number6", {}},
        {Qt::Key_Left, {}, 1, "page", {}},
        {Qt::Key_PageUp, {}, 0, "page", {}},
        {Qt::Key_Left, {}, 0, "page", {}},
        {Qt::Key_Tab, {}, 0, "answer0", {}},
    };
    for (const QSize size : kSizes) {
        SCOPED_TRACE(std::to_string(size.width()));
        startQuiz(
            {singleChoice(1), multiChoice(2), singleChoice(3), singleChoice(4), singleChoice(5), singleChoice(6)});
        QQuickItem *screen = showScreen(size);
        ASSERT_TRUE(screen);
        // As a person's Tab leaves it: on an answer of the first question.
        ASSERT_TRUE(tabTo(window(), onPage(screen, QStringLiteral("answer0"))));
        for (const Step &step : steps) {
            SCOPED_TRACE(QKeySequence(step.key | step.modifiers).toString().toStdString());
            const auto before = progresses();
            QTest::keyClick(&window(), step.key, step.modifiers);
            ASSERT_TRUE(settle(window()));
            EXPECT_EQ(showsOtherThan(screen, step.current).toStdString(), "");
            EXPECT_EQ(keyboardPlace(screen).toStdString(), step.keyboard);
            EXPECT_TRUE(ringAsPlaced(screen));
            if (keyboardPlace(screen) != QStringLiteral("page"))
                EXPECT_TRUE(showsFocusOutlineClearly(window()));
            EXPECT_EQ(changedSince(before), step.changed);
        }
    }
}

// Tab visits only what is on screen, each stop with its ring: the cross, the numbers and the question in view,
// whatever its kind, never a page beside it.
TEST_F(PracticeQuizKeyboardTest, TabVisitsOnlyWhatIsOnScreenEachStopWithItsRing)
{
    const QList<PracticeQuizQuestionPtr> questions{singleChoice(1), ordering(2), matchPairs(3), multiChoice(4)};
    for (const QSize size : kSizes) {
        startQuiz(questions);
        QQuickItem *screen = showScreen(size);
        ASSERT_TRUE(screen);
        for (int index = 0; index < questions.size(); ++index) {
            SCOPED_TRACE(std::to_string(size.width()) + " question " + std::to_string(index + 1));
            ASSERT_TRUE(tabTo(window(), shownItem(screen, QStringLiteral("number%1").arg(index + 1))));
            QTest::keyClick(&window(), Qt::Key_Space);
            ASSERT_TRUE(settle(window()));
            ASSERT_EQ(showsOtherThan(screen, index).toStdString(), "");
            // Once round, from the cross back to it.
            ASSERT_TRUE(tabTo(window(), shownItem(screen, QStringLiteral("closeButton"))));
            QStringList stops;
            do {
                QTest::keyClick(&window(), Qt::Key_Tab);
                ASSERT_TRUE(settle(window()));
                const QString place = keyboardPlace(screen);
                stops << place;
                EXPECT_TRUE(ringAsPlaced(screen)) << "stop " << stops.size() << ": " << place.toStdString();
            } while (stops.size() < 40 && keyboardPlace(screen) != QStringLiteral("closeButton"));
            EXPECT_EQ(stops.last(), QStringLiteral("closeButton")) << stops.join(u' ').toStdString();
            // The numbers, then the question in view.
            EXPECT_EQ(stops.mid(0, questions.size()), (QStringList{"number1", "number2", "number3", "number4"}))
                << stops.join(u' ').toStdString();
        }
    }
}

// In a long test Tab walks the numbers past the row's visible end and back, each with its ring in sight; Return
// there selects the number the ring is on, and the arrows turn the question from a number as from anywhere, the row
// following the question instead of running back to its start.
TEST_F(PracticeQuizKeyboardTest, TabWalksTheNumbersOfALongTestInSightAndTheArrowsTurnFromThem)
{
    QList<PracticeQuizQuestionPtr> questions;
    for (int id = 1; id <= 100; ++id)
        questions << singleChoice(id);
    struct Step {
        Qt::Key key;
        int current;
        const char *keyboard;
    };
    const Step steps[] = {
        {Qt::Key_Return, 29, "number30"},
        {Qt::Key_Right, 30, "page"},
        {Qt::Key_Right, 31, "page"},
        {Qt::Key_Left, 30, "page"},
    };
    for (const QSize size : kSizes) {
        SCOPED_TRACE(std::to_string(size.width()));
        startQuiz(questions);
        QQuickItem *screen = showScreen(size);
        ASSERT_TRUE(screen);
        ASSERT_TRUE(tabTo(window(), shownItem(screen, QStringLiteral("closeButton"))));
        const auto tabBy = [&](int from, int to) {
            const int step = to > from ? 1 : -1;
            for (int number = from; number != to + step; number += step) {
                QTest::keyClick(&window(), Qt::Key_Tab, step > 0 ? Qt::NoModifier : Qt::ShiftModifier);
                ASSERT_TRUE(settle(window()));
                ASSERT_EQ(keyboardPlace(screen), QStringLiteral("number%1").arg(number));
                ASSERT_TRUE(ringAsPlaced(screen));
            }
        };
        // The row makes numbers as it scrolls, and makes again those it dropped: they come in their places.
        ASSERT_NO_FATAL_FAILURE(tabBy(1, 40));
        shown.shoot(QStringLiteral("practice_numbers_by_tab"), size, false);
        ASSERT_NO_FATAL_FAILURE(tabBy(39, 1));
        ASSERT_NO_FATAL_FAILURE(tabBy(2, 30));
        for (const Step &step : steps) {
            SCOPED_TRACE(QKeySequence(step.key).toString().toStdString());
            QTest::keyClick(&window(), step.key);
            ASSERT_TRUE(settle(window()));
            EXPECT_EQ(showsOtherThan(screen, step.current).toStdString(), "");
            EXPECT_EQ(keyboardPlace(screen).toStdString(), step.keyboard);
            EXPECT_TRUE(ringAsPlaced(screen));
            QQuickItem *currentNumber = shownItem(screen, QStringLiteral("number%1").arg(step.current + 1));
            EXPECT_TRUE(currentNumber && wholeInSight(currentNumber)) << "the current number is out of sight";
        }
    }
}

// From "Далее" the keys read the whole question page, as the wheel does, without turning the question: End or Down
// bring up the right answer shown below the button after a wrong answer (above a bank docked over the page's foot),
// Home or Up the start of a long question.
TEST_F(PracticeQuizKeyboardTest, TheQuestionPageIsReadByKeysFromItsButton)
{
    struct Case {
        const char *name;
        PracticeQuizQuestionPtr question;
        // The controls of the question pressed in turn to answer it.
        QStringList presses;
        Qt::Key key;
        // What the keys are to bring into sight.
        QStringList sought;
    };
    const QStringList placeAll(4, QStringLiteral("bankAnswer0"));
    const QStringList crossedPairs{"left-1", "right-2", "left-2", "right-1", "left-3", "right-3"};
    const QStringList rightOrder{"correctOrderHeading", "correctOrder3"};
    const QStringList rightPairs{"correctPairsHeading", "correctPair1"};
    QList<PracticeQuizAnswer> longAnswers;
    for (int id = 1; id <= 5; ++id)
        longAnswers.append({id, QStringLiteral("Вариант %1: ").arg(id) + kLongText});
    const auto longChoice = std::make_shared<SingleChoicePracticeQuizQuestion>(1, kLongText, longAnswers, 1);
    const Case cases[] = {
        {"ordering, End", ordering(1, {4, 3, 2, 1}), placeAll, Qt::Key_End, rightOrder},
        {"ordering, Down", ordering(1, {4, 3, 2, 1}), placeAll, Qt::Key_Down, rightOrder},
        // The answer left stays in the bank docked over the page's foot.
        {"ordering with an answer left, End",
         ordering(1, {3, 2, 1}),
         placeAll.mid(0, 3),
         Qt::Key_End,
         {"correctOrderHeading", "correctOrder2"}},
        {"match pairs, End", matchPairs(1, 3), crossedPairs, Qt::Key_End, rightPairs},
        {"match pairs, Down", matchPairs(1, 3), crossedPairs, Qt::Key_Down, rightPairs},
        {"long single choice, Home", longChoice, {"answer1"}, Qt::Key_Home, {"questionLine"}},
        {"long single choice, Up", longChoice, {"answer1"}, Qt::Key_Up, {"questionLine"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        startQuiz({c.question, singleChoice(2)});
        QQuickItem *screen = showScreen({800, 600});
        ASSERT_TRUE(screen);
        for (const QString &name : c.presses) {
            ASSERT_TRUE(tabTo(window(), onPage(screen, name))) << name.toStdString();
            QTest::keyClick(&window(), Qt::Key_Space);
            ASSERT_TRUE(settle(window()));
        }
        ASSERT_TRUE(tabTo(window(), onPage(screen, QStringLiteral("answerButton"))));
        QTest::keyClick(&window(), Qt::Key_Return);
        ASSERT_TRUE(settle(window(), [&] { return keyboardPlace(screen) == QStringLiteral("nextButton"); }));
        const auto soughtInSight = [&] {
            // Not under the bank docked over the page's foot either.
            QQuickItem *dock = onPage(screen, QStringLiteral("dockedBank"));
            return std::all_of(c.sought.begin(), c.sought.end(), [&](const QString &name) {
                QQuickItem *item = onPage(screen, name);
                return item && wholeInSight(item)
                    && (!dock || item->mapToScene({0, item->height()}).y() <= dock->mapToScene({0, 0}).y());
            });
        };
        ASSERT_FALSE(soughtInSight()) << "the page fits the window";

        for (int press = 0; press < 20 && !soughtInSight(); ++press) {
            QTest::keyClick(&window(), c.key);
            ASSERT_TRUE(settle(window()));
            ASSERT_EQ(showsOtherThan(screen, 0).toStdString(), "");
            ASSERT_EQ(keyboardPlace(screen).toStdString(), "nextButton");
        }
        EXPECT_TRUE(soughtInSight());
        shown.shoot(QStringLiteral("practice_page_by_keys_%1").arg(&c - cases), {800, 600}, false);
    }
}

// After "Далее" no control of the new question has the keyboard, so no stray key answers it; the next Tab reaches
// its first answer, and Shift+Tab goes back to the numbers.
TEST_F(PracticeQuizKeyboardTest, AfterMovingOnTheNextTabReachesTheNewQuestionsFirstAnswer)
{
    struct Case {
        const char *name;
        PracticeQuizQuestionPtr next;
        const char *firstAnswer;
    };
    const Case cases[] = {
        {"single choice", singleChoice(2), "answer0"},
        {"multi choice", multiChoice(2), "answer0"},
        {"ordering", ordering(2), "bankAnswer0"},
        {"match pairs", matchPairs(2), "left-1"},
    };
    for (const QSize size : kSizes) {
        for (const Case &c : cases) {
            SCOPED_TRACE(std::to_string(size.width()) + " " + c.name);
            startQuiz({singleChoice(1), c.next, singleChoice(3)});
            QQuickItem *screen = showScreen(size);
            ASSERT_TRUE(screen);
            ASSERT_TRUE(tabTo(window(), onPage(screen, QStringLiteral("answer0"))));
            QTest::keyClick(&window(), Qt::Key_Space);
            ASSERT_TRUE(tabTo(window(), onPage(screen, QStringLiteral("answerButton"))));
            QTest::keyClick(&window(), Qt::Key_Return);
            ASSERT_TRUE(settle(window(), [&] { return keyboardPlace(screen) == QStringLiteral("nextButton"); }));

            QTest::keyClick(&window(), Qt::Key_Return);
            ASSERT_TRUE(settle(window()));
            EXPECT_EQ(showsOtherThan(screen, 1).toStdString(), "");
            EXPECT_EQ(keyboardPlace(screen).toStdString(), "page");
            const auto before = progresses();
            QTest::keyClick(&window(), Qt::Key_Space);
            ASSERT_TRUE(settle(window()));
            EXPECT_EQ(changedSince(before), QList<int>()) << "a stray Space answered the new question";

            QTest::keyClick(&window(), Qt::Key_Tab);
            ASSERT_TRUE(settle(window()));
            EXPECT_EQ(keyboardPlace(screen).toStdString(), c.firstAnswer);
            EXPECT_TRUE(ringAsPlaced(screen));
            QTest::keyClick(&window(), Qt::Key_Tab, Qt::ShiftModifier);
            ASSERT_TRUE(settle(window()));
            EXPECT_EQ(keyboardPlace(screen).toStdString(), "number3");
            EXPECT_TRUE(ringAsPlaced(screen));
            EXPECT_EQ(showsOtherThan(screen, 1).toStdString(), "");
        }
    }
}

} // namespace
