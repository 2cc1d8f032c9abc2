/*
 * Drives the match-pairs question in a shown window by mouse and keyboard, and checks both the
 * stored progress and what is drawn. A quiz is started with question id 1, the screen is shown,
 * cards are found by object name, and input is followed by a wait until the progress holds the
 * expected pairs. Waiting matters because a pair reaches the progress only after its card has
 * travelled to the left item's row. The last test measures row heights and cut texts over window
 * sizes and themes.
 */
#include "practice_quiz_view_fixture.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

using namespace tavrimo;
using namespace practice_testing;
using namespace testing_support;

using Pairs = QList<std::pair<int, std::optional<int>>>;

// Left items 1 … n ("Симптом"), right items 11 … 10 + n ("Диагноз") shown in reverse, each left item's
// partner the right one of its number.
std::shared_ptr<const MatchPairsPracticeQuizQuestion> pairsQuestion(int id, int count, const QString &tail = {})
{
    QList<PracticeQuizAnswer> left;
    QList<PracticeQuizAnswer> right;
    QList<PracticeMatchPair> correct;
    for (int i = 1; i <= count; ++i) {
        // Left texts grow with the number while right texts shrink: a long enough tail adds 30,
        // 60, 90, 120 characters on the left and 50, 40, 30, 20 on the right.
        left.append({i, QStringLiteral("Симптом %1 ").arg(i) + tail.left(30 * i)});
        // Prepending gives the reversed display order: three pairs show as 13, 12, 11. From i = 7
        // the length would be negative, and left() then returns the whole tail.
        right.prepend({10 + i, QStringLiteral("Диагноз %1 ").arg(i) + tail.left(60 - 10 * i)});
        correct.append({i, 10 + i});
    }
    // A given tail also serves as the question's text, so one long string tests the title and the
    // cards together.
    return std::make_shared<MatchPairsPracticeQuizQuestion>(id, tail.isEmpty() ? QStringLiteral("Сопоставьте") : tail,
                                                            left, right, correct);
}

class MatchPairsQuestionViewTest : public PracticeQuizViewsTest {
protected:
    Pairs pairs() const
    {
        // Reads question 1 and nothing else; the cast gives null, and the dereference fails, if
        // that question is of another kind. Entries follow the left items, so pairs()[0] belongs
        // to left item 1.
        return std::dynamic_pointer_cast<const MatchPairsQuestionProgress>(progressOf(1))->selectedRightByLeftId;
    }
    QQuickItem *card(const QString &name) { return onPage(shown.window->contentItem(), name); }
    QQuickItem *left(int id) { return card(QStringLiteral("left-%1").arg(id)); }
    QQuickItem *right(int id) { return card(QStringLiteral("right-%1").arg(id)); }
    QQuickItem *board() { return card(QStringLiteral("board")); }
    // Found without waiting for the window to be still, which a travel is not.
    QQuickItem *travellingCard() { return anyItem(board(), QStringLiteral("travellingCard")); }
    // Whether the right card stands level with the left item, in its row.
    bool inRowOf(int rightId, int leftId)
    {
        // Both tops are mapped to scene coordinates, which makes them comparable whatever their
        // parents are. Less than one pixel apart counts as level.
        QQuickItem *r = right(rightId);
        QQuickItem *l = left(leftId);
        return r && l && qAbs(r->mapToScene({0, 0}).y() - l->mapToScene({0, 0}).y()) < 1;
    }
};

TEST_F(MatchPairsQuestionViewTest, TheMousePairsTheCardTravelsAndTheWrongPairsAreShown)
{
    startQuiz({pairsQuestion(1, 3)});
    ASSERT_TRUE(showScreen({1440, 900}));
    QQuickWindow &window = *shown.window;
    const std::optional<int> none;
    QQuickItem *answer = card(QStringLiteral("answerButton"));
    ASSERT_TRUE(inRowOf(13, 1)) << "the right column starts in its display order";

    // "Симптом 1" with "Диагноз 1" from the third row: the card travels up, and during the travel no
    // card takes a click.
    QQuickItem *travelling = travellingCard();
    // Looked up before the first click, like the answer button and the travelling card: a search
    // that waits for a still window would outlast the travel.
    QQuickItem *second = left(2);
    ASSERT_TRUE(clickCentre(window, left(1)));
    ASSERT_TRUE(clickCentre(window, right(11)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return travelling->isVisible(); }, kSettleTimeoutMs));
    EXPECT_FALSE(answer->isEnabled());
    EXPECT_EQ(pairs(), (Pairs{{1, none}, {2, none}, {3, none}})) << "the pair is sent once the card arrived";
    // Sent to the position found beforehand, while the card is still moving. Had left 2 taken it,
    // its border would differ from that of left 3 in the check below.
    QTest::mouseClick(&window, Qt::LeftButton, {}, second->mapToScene({second->width() / 2, 10}).toPoint());
    ASSERT_TRUE(settle(window, [&] { return pairs() == Pairs{{1, 11}, {2, none}, {3, none}}; }));
    EXPECT_FALSE(travelling->isVisible());
    // Cards 11 and 13 have traded the first and third rows.
    EXPECT_TRUE(inRowOf(11, 1));
    EXPECT_TRUE(inRowOf(13, 3)) << "the displaced card took the travelling card's row";
    EXPECT_EQ(left(2)->property("borderColor"), left(3)->property("borderColor")) << "the click was ignored";

    // A paired left card clicked with nothing chosen loses its pair and stays chosen for a new one.
    ASSERT_TRUE(clickCentre(window, left(1)));
    // The stored pair is cleared, yet left 1 stays chosen, so the single click on right 12 below
    // is enough to pair them.
    ASSERT_TRUE(settle(window, [&] { return pairs()[0].second == none; }));
    ASSERT_TRUE(clickCentre(window, right(12)));
    ASSERT_TRUE(settle(window, [&] { return pairs()[0].second == 12 && inRowOf(12, 1); }));

    // A right card paired elsewhere goes to the newly chosen left item; its former row loses the arrow.
    ASSERT_TRUE(clickCentre(window, left(2)));
    ASSERT_TRUE(clickCentre(window, right(12)));
    // A right card belongs to one left item at a time: giving 12 to left 2 empties left 1 in the
    // same step.
    ASSERT_TRUE(settle(window, [&] { return pairs() == Pairs{{1, none}, {2, 12}, {3, none}}; }));
    // Rows count from 0, so row0 is that of left 1. The arrow remains in the item tree and is
    // merely transparent.
    EXPECT_EQ(shownItem(card(QStringLiteral("row0")), QStringLiteral("arrow"))->opacity(), 0);

    // A paired right card clicked with nothing chosen loses its pair, and nothing stays chosen.
    ASSERT_TRUE(clickCentre(window, right(12)));
    ASSERT_TRUE(settle(window, [&] { return pairs()[1].second == none; }));

    // Here the right card is clicked first, the reverse of the order used above. Pair 1 is right;
    // 13 and 12 are crossed, so pairs 2 and 3 are wrong.
    for (const auto &[l, r] : {std::pair{1, 11}, std::pair{2, 13}, std::pair{3, 12}}) {
        ASSERT_TRUE(clickCentre(window, right(r)));
        ASSERT_TRUE(clickCentre(window, left(l)));
        ASSERT_TRUE(settle(window, [&] { return pairs()[l - 1].second == r; }));
    }
    ASSERT_TRUE(settle(window, [&] { return answer->isEnabled(); }));
    ASSERT_TRUE(clickCentre(window, answer));
    ASSERT_TRUE(settle(window, [&] { return progressOf(1)->isSubmitted; }));
    // value_or(true) makes a missing verdict fail as well, not just a verdict of right.
    EXPECT_FALSE(progressOf(1)->isCorrect.value_or(true));

    const QColor red(0xF8, 0x7A, 0x71);
    const QColor green(0x52, 0xD3, 0x99);
    EXPECT_EQ(left(1)->property("borderColor").value<QColor>(), green);
    EXPECT_EQ(left(2)->property("borderColor").value<QColor>(), red);
    EXPECT_EQ(right(13)->property("borderColor").value<QColor>(), red);
    ASSERT_TRUE(shownItem(window.contentItem(), QStringLiteral("correctPairsHeading")));
    // The lines count from 0: two wrong pairs give correctPair0 and correctPair1, and no
    // correctPair2.
    EXPECT_TRUE(shownItem(window.contentItem(), QStringLiteral("correctPair1")));
    EXPECT_FALSE(shownItem(window.contentItem(), QStringLiteral("correctPair2"))) << "two pairs were wrong";

    // A judged question takes no clicks.
    ASSERT_TRUE(clickCentre(window, left(1)));
    // Settling first gives an unwanted change time to reach the progress before it is read.
    ASSERT_TRUE(settle(window));
    EXPECT_EQ(pairs()[0].second, 11);
}

TEST_F(MatchPairsQuestionViewTest, TheKeyboardAlonePairsAndSubmits)
{
    startQuiz({pairsQuestion(1, 2)});
    ASSERT_TRUE(showScreen());
    QQuickWindow &window = *shown.window;

    // Space chooses the left card and Return the right one, so both keys are shown to work like a
    // click. These partners are the right ones, hence no list of correct pairs at the end.
    for (const auto &[l, r] : {std::pair{1, 11}, std::pair{2, 12}}) {
        ASSERT_TRUE(tabTo(window, left(l)));
        QTest::keyClick(&window, Qt::Key_Space);
        ASSERT_TRUE(tabTo(window, right(r)));
        QTest::keyClick(&window, Qt::Key_Return);
        ASSERT_TRUE(settle(window, [&] { return pairs()[l - 1].second == r; }));
    }
    QQuickItem *answer = card(QStringLiteral("answerButton"));
    ASSERT_TRUE(tabTo(window, answer));
    QTest::keyClick(&window, Qt::Key_Return);
    ASSERT_TRUE(settle(window, [&] { return progressOf(1)->isSubmitted; }));
    EXPECT_TRUE(progressOf(1)->isCorrect.value_or(false));
    EXPECT_FALSE(shownItem(window.contentItem(), QStringLiteral("correctPairsHeading")));
}

TEST_F(MatchPairsQuestionViewTest, RowsAreAsHighAsTheirLongestTextInEverySizeAndTheme)
{
    startQuiz({pairsQuestion(1, 4, kLongText)});
    // The same question is shown again for each size and theme; nothing is paired yet, so the rows
    // hold the display order.
    for (const QSize size : {QSize(800, 600), QSize(1440, 900)}) {
        for (const bool dark : {false, true}) {
            QQuickItem *screen = showScreen(size, dark);
            ASSERT_TRUE(screen);
            EXPECT_EQ(cutTexts(screen), QString());
            for (int row = 0; row < 4; ++row) {
                QQuickItem *line = card(QStringLiteral("row%1").arg(row));
                ASSERT_TRUE(line);
                for (QQuickItem *text : line->findChildren<QQuickItem *>()) {
                    // The text item's class has no public Qt header, so it is recognised by its
                    // class name.
                    if (!text->inherits("QQuickText") || !text->isVisible())
                        continue;
                    // The text's natural height plus 24 must fit the row, with half a pixel for
                    // rounding: a text 76 high needs a row of at least 99.5.
                    EXPECT_LE(text->property("implicitHeight").toReal() + 24, line->height() + 0.5)
                        << text->property("text").toString().toStdString();
                }
            }
            shown.shoot(QStringLiteral("practice_match_pairs"), size, dark);
        }
    }
    // Paired and judged, with the right pairs of the wrong ones below.
    QQuickWindow &window = *shown.window;
    // Pairs 1 and 2 are crossed and 3 and 4 are right, so the judged page also lays out correct
    // pairs for the text check.
    for (const auto &[l, r] : {std::pair{1, 12}, std::pair{2, 11}, std::pair{3, 13}, std::pair{4, 14}}) {
        ASSERT_TRUE(clickCentre(window, left(l)));
        ASSERT_TRUE(clickCentre(window, right(r)));
        ASSERT_TRUE(settle(window, [&] { return pairs()[l - 1].second == r; }));
    }
    ASSERT_TRUE(clickCentre(window, card(QStringLiteral("answerButton"))));
    ASSERT_TRUE(settle(window, [&] { return progressOf(1)->isSubmitted; }));
    EXPECT_EQ(cutTexts(window.contentItem()), QString());
    shown.shoot(QStringLiteral("practice_match_pairs_judged"), {1440, 900}, true);
}

} // namespace
