#include "practice_quiz_view_fixture.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

using namespace tavrimo;
using namespace practice_testing;
using namespace testing_support;

using Slots = QList<std::optional<int>>;

class OrderingQuestionViewTest : public PracticeQuizViewsTest {
protected:
    std::shared_ptr<const OrderingQuestionProgress> ordering(int questionId = 1) const
    {
        return std::dynamic_pointer_cast<const OrderingQuestionProgress>(progressOf(questionId));
    }

    Slots placed() const { return ordering()->slotAnswerIds; }

    QQuickItem *slot(int index) { return onPage(shown.window->contentItem(), QStringLiteral("slot_%1").arg(index)); }
    QQuickItem *bankAnswer(int index)
    {
        return onPage(shown.window->contentItem(), QStringLiteral("bankAnswer%1").arg(index));
    }
    QQuickItem *dragged() { return anyItem(shown.window->contentItem(), QStringLiteral("draggedAnswer")); }
};

std::shared_ptr<const OrderingPracticeQuizQuestion> longOrdering(int id, int answersCount,
                                                                 const QString &question = kLongText)
{
    QList<PracticeQuizAnswer> list;
    QList<int> correct;
    for (int answer = 1; answer <= answersCount; ++answer) {
        list.append({answer, QStringLiteral("Этап %1: ").arg(answer) + kLongText.left(40 + 25 * answer)});
        correct.append(answer);
    }
    return std::make_shared<OrderingPracticeQuizQuestion>(id, question, list, correct);
}

TEST_F(OrderingQuestionViewTest, TheMouseDropsClicksAndReordersAnswersIntoTheRightOrder)
{
    startQuiz({practice_testing::ordering(1, {1, 2, 3, 4})});
    ASSERT_TRUE(showScreen({1440, 900}));
    QQuickWindow &window = *shown.window;
    const std::optional<int> none;

    // "Ответ 3" held and dropped on the second slot goes there, not into the first free one.
    ASSERT_TRUE(drag(bankAnswer(2), slot(1), [&] { return dragged()->isVisible(); }));
    ASSERT_TRUE(settle(window, [&] { return placed() == Slots{none, 3, none, none}; }));
    EXPECT_FALSE(dragged()->isVisible());

    // A filled slot refuses an answer and does not light up under it; the answer stays in the bank.
    QQuickItem *filledTile = shownItem(slot(1), QStringLiteral("slotTile"));
    bool litWhileOver = true;
    ASSERT_TRUE(drag(
        bankAnswer(0), slot(1), [&] { return dragged()->isVisible(); }, {-1, -1},
        [&] { litWhileOver = filledTile->property("hovered").toBool(); }));
    ASSERT_TRUE(settle(window));
    EXPECT_FALSE(litWhileOver);
    EXPECT_EQ(placed(), (Slots{none, 3, none, none}));
    EXPECT_FALSE(dragged()->isVisible());

    // A click places into the first free slot.
    ASSERT_TRUE(clickCentre(window, bankAnswer(0)));
    ASSERT_TRUE(settle(window, [&] { return placed() == Slots{1, 3, none, none}; }));
    ASSERT_TRUE(clickCentre(window, bankAnswer(0)));
    ASSERT_TRUE(clickCentre(window, bankAnswer(0)));
    ASSERT_TRUE(settle(window, [&] { return placed() == Slots{1, 3, 2, 4}; }));
    EXPECT_FALSE(shownItem(window.contentItem(), QStringLiteral("bankAnswer0"))) << "the bank is empty";

    // The second slot dragged by its handle past the middle of the third swaps them.
    QQuickItem *handle = shownItem(slot(1), QStringLiteral("dragHandle"));
    ASSERT_TRUE(handle);
    const QPointF grip = handle->mapToItem(slot(1), QPointF(handle->width() / 2, handle->height() / 2));
    ASSERT_TRUE(drag(
        slot(1), slot(2), [] { return true; }, grip));
    ASSERT_TRUE(settle(window, [&] { return placed() == Slots{1, 2, 3, 4}; }));

    ASSERT_TRUE(clickCentre(window, onPage(window.contentItem(), QStringLiteral("answerButton"))));
    ASSERT_TRUE(settle(window, [&] { return ordering()->isSubmitted; }));
    EXPECT_TRUE(ordering()->isCorrect.value_or(false));
    EXPECT_FALSE(shownItem(window.contentItem(), QStringLiteral("correctOrderHeading")))
        << "a right answer shows no correct order";
    EXPECT_FALSE(shownItem(slot(0), QStringLiteral("dragHandle"))) << "a judged slot cannot be moved";
}

// A drag begun on a bank answer stays the answer's, where the pager would turn the question (the hand swerving
// sideways first) and where the docked bank's own list would scroll (the hand going straight up out of it).
TEST_F(OrderingQuestionViewTest, ADragBegunOnAnAnswerMovesTheAnswer)
{
    struct Case {
        const char *name;
        QSize size;
        PracticeQuizQuestionPtr question;
        QPoint swerve;
        // A free slot in sight, above a docked bank.
        int slot;
    };
    const Case cases[] = {
        {"swerving sideways over the pager", {1440, 900}, practice_testing::ordering(1), {-240, 0}, 1},
        {"up out of the docked bank's list", {800, 600}, longOrdering(1, 6), {}, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        startQuiz({c.question, practice_testing::ordering(2)});
        QQuickItem *screen = showScreen(c.size);
        ASSERT_TRUE(screen);
        EXPECT_TRUE(drag(
            bankAnswer(1), slot(c.slot), [&] { return dragged()->isVisible(); }, {-1, -1}, {}, c.swerve));
        ASSERT_TRUE(settle(*shown.window, [&] { return !dragged()->isVisible(); }));
        Slots expected(placed().size(), std::nullopt);
        expected[c.slot] = 2;
        EXPECT_EQ(placed(), expected);
        EXPECT_EQ(running().session->currentIndex(), 0) << "the pager turned the question";
    }
}

// A drag begun on an answer, in the bank or placed and taken by its slot's handle, is the answer's from the press on:
// the hand going the way the pager turns or a list scrolls moves neither while the answer follows it to its place.
TEST_F(OrderingQuestionViewTest, NoListAroundAnAnswerTakesItsDrag)
{
    const std::optional<int> none;
    struct Case {
        const char *name;
        QSize size;
        PracticeQuizQuestionPtr question;
        // The slot a placed answer is taken by, else -1 for the second answer in the bank.
        int fromSlot;
        int toSlot;
        QPoint swerve;
        // The list the hand's way would otherwise scroll: the pager sideways, any other up and down.
        const char *list;
        Slots expected;
    };
    const PracticeQuizQuestionPtr four = practice_testing::ordering(1);
    // Six long answers: the bank docked, the placed slots scrolling.
    const PracticeQuizQuestionPtr six = longOrdering(1, 6);
    const Case cases[] = {
        {"a bank answer swerving sideways", {1440, 900}, four, -1, 1, {-300, 40}, "pager", {none, 2, none, none}},
        {"a docked answer going up", {800, 600}, six, -1, 0, {8, -120}, "bankList", {2, none, none, none, none, none}},
        {"a slot swerving sideways", {1440, 900}, four, 1, 2, {-300, 30}, "pager", {1, 3, 2, 4}},
        {"a slot going up its page", {800, 600}, six, 3, 0, {6, -90}, "orderingContent", {1, 4, 2, 3, 5, 6}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        startQuiz({c.question, practice_testing::ordering(2)});
        QQuickItem *screen = showScreen(c.size);
        ASSERT_TRUE(screen);
        QQuickWindow &window = *shown.window;
        const bool bySlot = c.fromSlot >= 0;
        for (int answer = 1; bySlot && bankAnswer(0); ++answer) {
            ASSERT_TRUE(clickCentre(window, bankAnswer(0)));
            ASSERT_TRUE(settle(window, [&] { return placed().value(answer - 1) == answer; }));
        }
        QQuickItem *from = bySlot ? slot(c.fromSlot) : bankAnswer(1);
        const QString name = QString::fromLatin1(c.list);
        const bool sideways = name == QStringLiteral("pager");
        QQuickItem *list = sideways ? shownItem(screen, name) : onPage(screen, name);
        ASSERT_TRUE(from && list);
        ASSERT_TRUE(wheelIntoView(window, from));
        ASSERT_TRUE(settle(window));
        const char *along = sideways ? "contentX" : "contentY";
        ASSERT_TRUE(list->property("interactive").toBool());
        ASSERT_GT(list->property(sideways ? "contentWidth" : "contentHeight").toReal(),
                  sideways ? list->width() : list->height())
            << "the list has room to scroll";
        const qreal before = list->property(along).toReal();

        QPointF grip{-1, -1};
        std::function<bool()> lifted = [&] { return dragged()->isVisible(); };
        if (bySlot) {
            QQuickItem *handle = shownItem(from, QStringLiteral("dragHandle"));
            QQuickItem *tile = shownItem(from, QStringLiteral("slotTile"));
            ASSERT_TRUE(handle && tile);
            grip = handle->mapToItem(from, QPointF(handle->width() / 2, handle->height() / 2));
            lifted = [tile] { return tile->opacity() < 1; }; // its place shown faded while it is carried
        }
        qreal during = before;
        EXPECT_TRUE(drag(
            from, slot(c.toSlot), lifted, grip, [&] { during = list->property(along).toReal(); }, c.swerve));
        EXPECT_TRUE(settle(window, [&] { return placed() == c.expected; }))
            << "placed: " << ::testing::PrintToString(placed());
        EXPECT_EQ(during, before) << "the " << c.list << " moved under the drag";
        EXPECT_EQ(list->property(along).toReal(), before);
        EXPECT_EQ(running().session->currentIndex(), 0) << "the pager turned the question";
    }
}

// Each placement slides the next answer under the pointer: the second click of a double click places nothing, in the
// bank below the slots as in the docked one.
TEST_F(OrderingQuestionViewTest, ADoubleClickOnTheBankPlacesOneAnswer)
{
    const std::optional<int> none;
    for (const QSize size : {QSize(1440, 900), QSize(800, 600)}) {
        SCOPED_TRACE(size.width());
        startQuiz({longOrdering(1, size.width() < 1000 ? 6 : 3)});
        ASSERT_TRUE(showScreen(size));
        ASSERT_TRUE(doubleClickCentre(*shown.window, bankAnswer(0)));
        ASSERT_TRUE(settle(*shown.window));
        EXPECT_EQ(placed().value(0), 1);
        EXPECT_EQ(placed().value(1), none) << "the second click placed the next answer";
        ASSERT_TRUE(clickCentre(*shown.window, bankAnswer(0)));
        EXPECT_TRUE(settle(*shown.window, [&] { return placed().value(1) == 2; })) << "a later click places again";
    }
}

// On a desktop a press let go where it began places the answer however long the button was down, a hand's small
// wobble included: only a move past the drag threshold lifts it, in the bank below the slots as in the docked one.
TEST_F(OrderingQuestionViewTest, AHeldClickPlacesTheAnswerHoweverLongTheButtonWasDown)
{
    const struct {
        const char *name;
        int holdMs;
        QPoint wobble;
    } clicks[] = {
        {"brisk", 80, {}},
        {"a little longer", 170, {}},
        {"slow, the hand wobbling", 600, {2, -1}},
        {"hesitant", kSlowClickHoldMs, {}},
    };
    for (const QSize size : {QSize(1440, 900), QSize(800, 600)}) {
        SCOPED_TRACE(size.width());
        // Six long answers dock the bank at the smallest window.
        startQuiz({size.width() < 1000 ? longOrdering(1, 6) : practice_testing::ordering(1)});
        ASSERT_TRUE(showScreen(size));
        QQuickWindow &window = *shown.window;
        int answer = 0;
        for (const auto &click : clicks) {
            SCOPED_TRACE(click.name);
            QQuickItem *tile = bankAnswer(0);
            ASSERT_TRUE(tile);
            bool liftedWhileHeld = true;
            ASSERT_TRUE(heldClickCentre(window, tile, click.holdMs, [&] {
                if (!click.wobble.isNull())
                    QTest::mouseMove(&window, tile->mapToScene(tile->boundingRect().center()).toPoint() + click.wobble);
                liftedWhileHeld = dragged()->isVisible();
            }));
            ++answer;
            EXPECT_FALSE(liftedWhileHeld);
            EXPECT_TRUE(settle(window, [&] { return placed().value(answer - 1) == answer; }))
                << "the click placed nothing";
        }
    }
}

// At the smallest window the docked bank covers free slots: an answer let go over the bank stays in it.
TEST_F(OrderingQuestionViewTest, AnAnswerDroppedOverTheDockedBankStaysInIt)
{
    startQuiz({longOrdering(1, 6)});
    QQuickItem *screen = showScreen({800, 600});
    ASSERT_TRUE(screen);
    QQuickItem *docked = onPage(screen, QStringLiteral("dockedBank"));
    ASSERT_TRUE(docked);
    const QPointF dropAt = docked->mapToScene(QPointF(docked->width() / 2, docked->height() / 2));
    const auto slotUnder = [&] {
        for (int index = 0; index < 6; ++index) {
            const QQuickItem *under = slot(index);
            if (under && under->mapRectToScene(QRectF(0, 0, under->width(), under->height())).contains(dropAt))
                return index;
        }
        return -1;
    };
    ASSERT_GE(slotUnder(), 0) << "no free slot lies under the docked bank";
    ASSERT_TRUE(drag(bankAnswer(1), docked, [&] { return dragged()->isVisible(); }));
    ASSERT_TRUE(settle(*shown.window, [&] { return !dragged()->isVisible(); }));
    EXPECT_EQ(placed(), Slots(6, std::nullopt));
    EXPECT_TRUE(bankAnswer(5)) << "all six answers are still in the bank";
}

TEST_F(OrderingQuestionViewTest, TheKeyboardPlacesMovesAndSubmitsAWrongOrder)
{
    // Three slots for four answers: one stays in the bank.
    startQuiz({practice_testing::ordering(1, {1, 2, 3})});
    ASSERT_TRUE(showScreen());
    QQuickWindow &window = *shown.window;
    const std::optional<int> none;

    ASSERT_TRUE(tabTo(window, bankAnswer(0)));
    for (const Slots &expected : {Slots{1, none, none}, Slots{1, 2, none}, Slots{1, 2, 3}}) {
        QTest::keyClick(&window, Qt::Key_Return);
        ASSERT_TRUE(settle(window, [&] { return placed() == expected; }));
        ASSERT_TRUE(settle(window, [&] { return focusIsIn(window, bankAnswer(0)); }))
            << "the keyboard stays in the bank";
    }
    // The bank's last answer finds no free slot.
    QTest::keyClick(&window, Qt::Key_Space);
    ASSERT_TRUE(settle(window));
    EXPECT_EQ(placed(), (Slots{1, 2, 3}));

    // The first slot taken up, moved down twice and put down; Escape there only puts it down.
    ASSERT_TRUE(tabTo(window, slot(0)));
    QTest::keyClick(&window, Qt::Key_Space);
    QTest::keyClick(&window, Qt::Key_Down);
    ASSERT_TRUE(settle(window, [&] { return placed() == Slots{2, 1, 3}; }));
    QTest::keyClick(&window, Qt::Key_Down);
    ASSERT_TRUE(settle(window, [&] { return placed() == Slots{2, 3, 1}; }));
    EXPECT_TRUE(focusIsIn(window, slot(2))) << "the keyboard moves with the slot";
    QTest::keyClick(&window, Qt::Key_Escape);
    QTest::keyClick(&window, Qt::Key_Up);
    ASSERT_TRUE(settle(window));
    EXPECT_EQ(placed(), (Slots{2, 3, 1})) << "a slot put down no longer moves";
    EXPECT_EQ(router.exitQuestions, 0);

    QQuickItem *answer = onPage(window.contentItem(), QStringLiteral("answerButton"));
    ASSERT_TRUE(tabTo(window, answer));
    QTest::keyClick(&window, Qt::Key_Return);
    ASSERT_TRUE(settle(window, [&] { return ordering()->isSubmitted; }));
    EXPECT_EQ(ordering()->slotResults, (QList<std::optional<bool>>{false, false, false}));

    QQuickItem *heading = shownItem(window.contentItem(), QStringLiteral("correctOrderHeading"));
    ASSERT_TRUE(heading);
    EXPECT_EQ(heading->property("text").toString(), QStringLiteral("Правильный ответ:"));
    QStringList lines;
    for (int i = 0; i < 3; ++i) {
        QQuickItem *line = shownItem(window.contentItem(), QStringLiteral("correctOrder%1").arg(i));
        ASSERT_TRUE(line);
        lines << shownItemWhere(line, [](const QQuickItem *item) { return item->inherits("QQuickText"); })
                     ->property("text")
                     .toString();
    }
    EXPECT_EQ(lines, (QStringList{"1. Ответ 1", "2. Ответ 2", "3. Ответ 3"}));
    EXPECT_EQ(shownItem(slot(0), QStringLiteral("slotTile"))->property("result"), QStringLiteral("wrong"));

    // After judging, the answer left in the bank still takes a click, and nothing changes.
    ASSERT_TRUE(clickCentre(window, bankAnswer(0)));
    ASSERT_TRUE(settle(window));
    EXPECT_EQ(placed(), (Slots{2, 3, 1}));
}

// Whether the control `item` is whole in sight and, unless it is in the bank docked over the page's foot, not under
// that bank.
bool clearOfTheDock(QQuickItem *item, QQuickItem *dock)
{
    const bool inDock = dock && dock->isAncestorOf(item);
    return item && wholeInSight(item)
        && (inDock || !dock || !dock->isVisible()
            || item->mapToScene({0, item->height()}).y() <= dock->mapToScene({0, 0}).y());
}

// A long question with its bank docked: every stop of the keyboard comes into sight above the bank, round the page by
// Tab and back, and "Ответить", which takes the keyboard once the last answer is placed by Return, shows whole.
TEST_F(OrderingQuestionViewTest, WhatHasTheKeyboardShowsAboveTheDockedBank)
{
    for (const QSize size : {QSize(800, 600), QSize(1440, 900)}) {
        for (const bool dark : {false, true}) {
            SCOPED_TRACE(std::to_string(size.width()) + (dark ? " dark" : " light"));
            const int answers = size.width() < 1000 ? 6 : 9;
            startQuiz({longOrdering(1, answers)});
            QQuickItem *screen = showScreen(size, dark);
            ASSERT_TRUE(screen);
            QQuickWindow &window = *shown.window;
            QQuickItem *dock = onPage(screen, QStringLiteral("dockedBank"));
            ASSERT_TRUE(dock) << "the bank is not docked";

            // Placed by Return, the keyboard staying in the bank; the last placement hands it to "Ответить".
            ASSERT_TRUE(tabTo(window, bankAnswer(0)));
            for (int placed = 1; placed <= answers; ++placed) {
                QTest::keyClick(&window, Qt::Key_Return);
                ASSERT_TRUE(settle(window, [&] { return ordering()->slotAnswerIds.value(placed - 1).has_value(); }));
                ASSERT_TRUE(settle(window));
                QQuickItem *control = window.activeFocusItem()->parentItem();
                EXPECT_TRUE(clearOfTheDock(control, dock))
                    << control->objectName().toStdString() << " out of sight after placing " << placed;
                if (placed != answers - 1)
                    continue;
                // With one answer left, round the page and back: the slots, now stops, come out from under the bank.
                for (const Qt::KeyboardModifiers way :
                     {Qt::KeyboardModifiers(), Qt::KeyboardModifiers(Qt::ShiftModifier)}) {
                    for (int stop = 0; stop < answers + 6; ++stop) {
                        QTest::keyClick(&window, Qt::Key_Tab, way);
                        ASSERT_TRUE(settle(window));
                        QQuickItem *stopped = window.activeFocusItem()->parentItem();
                        if (currentPage(screen)->isAncestorOf(stopped))
                            EXPECT_TRUE(clearOfTheDock(stopped, dock))
                                << "stop " << stop << ": " << stopped->objectName().toStdString() << " out of sight";
                    }
                    shown.shoot(QStringLiteral("practice_ordering_by_tab_%1").arg(way ? "back" : "on"), size, dark);
                }
                ASSERT_TRUE(tabTo(window, bankAnswer(0)));
            }
            QQuickItem *answerButton = onPage(screen, QStringLiteral("answerButton"));
            ASSERT_TRUE(focusIsIn(window, answerButton));
            EXPECT_TRUE(wholeInSight(answerButton));
            shown.shoot(QStringLiteral("practice_ordering_placed_by_keys"), size, dark);
        }
    }
}

// A short question with long answers whose bank scrolls, docked: the sizes and the answers a person met it with.
struct ScrollingBank {
    QSize size;
    int answers;
};
const ScrollingBank scrollingBanks[] = {{{800, 600}, 5}, {{1440, 900}, 9}};

// Back from the question's number into the docked bank, its list scrolling: the outline of each answer the keyboard
// reaches shows on all four sides, whole inside the list that clips it.
TEST_F(OrderingQuestionViewTest, TheFocusedAnswerOfAScrollingBankShowsItsWholeOutline)
{
    for (const ScrollingBank &bank : scrollingBanks) {
        for (const bool dark : {false, true}) {
            SCOPED_TRACE(std::to_string(bank.size.width()) + (dark ? " dark" : " light"));
            startQuiz({longOrdering(1, bank.answers, QStringLiteral("Вопрос 1006"))});
            QQuickItem *screen = showScreen(bank.size, dark);
            ASSERT_TRUE(screen);
            QQuickWindow &window = *shown.window;
            QQuickItem *dock = onPage(screen, QStringLiteral("dockedBank"));
            ASSERT_TRUE(dock && dock->property("scrolls").toBool()) << "the bank is not docked, or does not scroll";
            // Round the window's start, past the close button, to the bank's last answer.
            ASSERT_TRUE(tabTo(window, shownItem(screen, QStringLiteral("number1"))));
            for (int stop = 0; stop < 3 && !focusIsIn(window, dock); ++stop)
                QTest::keyClick(&window, Qt::Key_Backtab);
            for (int answer = bank.answers - 1; answer >= 0; --answer) {
                if (answer < bank.answers - 1)
                    QTest::keyClick(&window, Qt::Key_Backtab);
                ASSERT_TRUE(settle(window));
                ASSERT_TRUE(focusIsIn(window, bankAnswer(answer))) << answer;
                const QQuickItem *outline = focusOutline(window);
                EXPECT_TRUE(outline && wholeInSight(outline)) << "the outline of answer " << answer << " is cut";
                // The last answer's foot lies under the panel's fading edge, where the bank's end is laid out.
                if (answer < bank.answers - 1)
                    EXPECT_TRUE(showsFocusOutlineClearly(window)) << "answer " << answer;
                if (answer == bank.answers / 2)
                    shown.shoot(QStringLiteral("practice_ordering_bank_focused"), bank.size, dark);
            }
        }
    }
}

// Answers placed from the docked bank, by Return or by a click: the bank never grows over what the person just did.
// It stays within the height it had, and the slot just filled shows above it, with the question after the first.
TEST_F(OrderingQuestionViewTest, AnAnswerPlacedFromTheDockedBankShowsInItsSlotAboveIt)
{
    for (const ScrollingBank &bank : scrollingBanks) {
        for (const bool byKeys : {true, false}) {
            for (const bool dark : {false, true}) {
                SCOPED_TRACE(std::to_string(bank.size.width()) + (byKeys ? " keys" : " mouse")
                             + (dark ? " dark" : " light"));
                startQuiz({longOrdering(1, bank.answers, QStringLiteral("Вопрос 1006"))});
                QQuickItem *screen = showScreen(bank.size, dark);
                ASSERT_TRUE(screen);
                QQuickWindow &window = *shown.window;
                QQuickItem *dock = onPage(screen, QStringLiteral("dockedBank"));
                ASSERT_TRUE(dock) << "the bank is not docked";
                // The third answer first, as the tester did; then the first one left, each time.
                const int first = 2;
                if (byKeys)
                    ASSERT_TRUE(tabTo(window, bankAnswer(first)));
                qreal tallest = dock->height();
                for (int count = 1; count < bank.answers && dock->isVisible(); ++count) {
                    const Slots before = placed();
                    if (byKeys)
                        QTest::keyClick(&window, Qt::Key_Return);
                    else
                        ASSERT_TRUE(clickCentre(window, bankAnswer(count == 1 ? first : 0)));
                    ASSERT_TRUE(settle(window, [&] { return placed() != before; }));
                    ASSERT_TRUE(settle(window));
                    const int filled = int(before.indexOf(std::nullopt));
                    ASSERT_TRUE(placed().value(filled).has_value());
                    EXPECT_LE(dock->height(), tallest) << "the bank grew after placing " << count;
                    tallest = dock->height();
                    EXPECT_TRUE(clearOfTheDock(shownItem(slot(filled), QStringLiteral("slotTile")), dock))
                        << "slot " << filled << " is out of sight after placing " << count;
                    if (count > 1)
                        continue;
                    EXPECT_TRUE(clearOfTheDock(onPage(screen, QStringLiteral("questionLine")), dock))
                        << "the question is out of sight";
                    shown.shoot(QStringLiteral("practice_ordering_first_placed_by_%1").arg(byKeys ? "keys" : "mouse"),
                                bank.size, dark);
                }
            }
        }
    }
}

TEST_F(OrderingQuestionViewTest, TheBankIsDockedWhenTheQuestionDoesNotFitAndLongTextsAreShownWhole)
{
    struct Case {
        const char *name;
        QSize size;
        int answers;
        bool docked;
    };
    const QList<Case> cases{
        {"six long answers on a small window", {800, 600}, 6, true},
        {"two long answers on a large window", {1440, 900}, 2, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        for (const bool dark : {false, true}) {
            startQuiz({longOrdering(1, c.answers)});
            QQuickItem *screen = showScreen(c.size, dark);
            ASSERT_TRUE(screen);
            QQuickItem *docked = onPage(screen, QStringLiteral("dockedBank"));
            QQuickItem *inlined = onPage(screen, QStringLiteral("inlineBank"));
            EXPECT_EQ(docked != nullptr, c.docked);
            EXPECT_EQ(inlined != nullptr, !c.docked);
            if (docked && c.answers >= 5)
                EXPECT_EQ(docked->height(), 330) << "five answers or more scroll in the docked bank";
            EXPECT_EQ(cutTexts(screen), QString());
            shown.shoot(QStringLiteral("practice_ordering_%1").arg(c.answers), c.size, dark);
        }
    }
    // With every answer placed, the bank is gone.
    for (int i = 0; i < 2; ++i)
        ASSERT_TRUE(clickCentre(*shown.window, bankAnswer(0)));
    ASSERT_TRUE(settle(*shown.window, [&] { return !bankAnswer(0); }));
    EXPECT_FALSE(onPage(shown.window->contentItem(), QStringLiteral("inlineBank")));
    EXPECT_EQ(cutTexts(shown.window->contentItem()), QString());
    shown.shoot(QStringLiteral("practice_ordering_placed"), {1440, 900}, true);
}

} // namespace
