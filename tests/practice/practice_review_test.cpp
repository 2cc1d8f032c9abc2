/*
 * Checks the review of a finished practice quiz, first as plain card data and then as the QML
 * page. The card test passes a question, its number and its progress to practiceReviewCard and
 * compares the returned lines as short strings. The page tests store a completed quiz, build a
 * cubit with a real start interactor over fake content, and show the page on it; the correction
 * work started there is read back from the same state repository. The page tests share the
 * fixture's questions list, which some replace before they show the page.
 */
#include "completed_practice_quiz.h"
#include "practice/quiz/practice_quiz_interactors.h"
#include "practice/quiz/practice_quiz_state_repository_impl.h"
#include "practice/quiz/start_practice_quiz_interactor.h"
#include "practice/screens/review/practice_detailed_results_cubit.h"
#include "practice_fakes.h"
#include "quiz/fakes/fake_content.h"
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

// A card's lines as "text:state" ("left>right:state" for pairs), a "+" marking a tinted one.
QStringList linesOf(const QVariantList &lines)
{
    QStringList out;
    for (const QVariant &entry : lines) {
        const QVariantMap line = entry.toMap();
        const QString text = line.contains(QStringLiteral("text"))
            ? line[QStringLiteral("text")].toString()
            : line[QStringLiteral("left")].toString() + u'>' + line[QStringLiteral("right")].toString();
        out << text + u':' + line[QStringLiteral("state")].toString()
                + (line[QStringLiteral("filled")].toBool() ? QStringLiteral("+") : QString());
    }
    return out;
}

// Each row passes its question as number 3, so every expected title starts with it. Lists are
// compared in order, so the order of the lines is checked too.
TEST(PracticeReviewCardsTest, TheRightAnswerAndWhatTheUserAnswered)
{
    struct Case {
        const char *name;
        PracticeQuizQuestionPtr question;
        // Null for a question without progress, which counts as not answered rightly: the user's
        // part is shown, but without lines.
        PracticeQuestionProgressPtr progress;
        QString title;
        QStringList right;
        bool showsUser;
        // Empty both when the answer was right and needs no repeating, and when nothing was
        // answered; showsUser tells the two apart.
        QStringList user;
    };
    // The right order is numbered from 1; the lines of the user's order carry no numbers, only the
    // state of their slot.
    const QStringList orderRight{QStringLiteral("1. Ответ 1:right"), QStringLiteral("2. Ответ 2:right"),
                                 QStringLiteral("3. Ответ 3:right")};
    // An ordering is judged slot by slot: 1, nothing, 2 against the order 1, 2, 3 gives right, not
    // chosen and wrong, since answer 2 belongs to the second slot. Multi choice lines follow the
    // question's answers and not the order of choosing, so 4 and 1 come out as 1 and 4. An id
    // without an answer, such as 9, is shown as the id. A gap is named when something else was
    // placed or paired; otherwise the user's lines stay empty. A choice not submitted is wrong
    // even if it names the right answer.
    const Case cases[] = {
        {"single choice answered rightly",
         singleChoice(5, 2),
         chosen(2, true),
         QStringLiteral("3. Один ответ"),
         {QStringLiteral("Ответ 2:right")},
         false,
         {}},
        {"single choice answered wrongly",
         singleChoice(5, 2),
         chosen(3, false),
         QStringLiteral("3. Один ответ"),
         {QStringLiteral("Ответ 2:right")},
         true,
         {QStringLiteral("Ответ 3:wrong+")}},
        {"single choice chosen but never submitted",
         singleChoice(5, 2),
         chosen(2, false, false),
         QStringLiteral("3. Один ответ"),
         {QStringLiteral("Ответ 2:right")},
         true,
         {QStringLiteral("Ответ 2:wrong+")}},
        {"single choice without progress",
         singleChoice(5, 2),
         nullptr,
         QStringLiteral("3. Один ответ"),
         {QStringLiteral("Ответ 2:right")},
         true,
         {}},
        {"multi choice, one right and one wrong chosen",
         multiChoice(5, {3, 1}),
         chosenMany({4, 1}, false),
         QStringLiteral("3. Несколько ответов (выберите 2)"),
         {QStringLiteral("Ответ 1:right"), QStringLiteral("Ответ 3:right")},
         true,
         {QStringLiteral("Ответ 1:right+"), QStringLiteral("Ответ 4:wrong+")}},
        {"ordering with the middle slot empty",
         ordering(5, {1, 2, 3}),
         placed({1, std::nullopt, 2}, false),
         QStringLiteral("3. Порядок"),
         orderRight,
         true,
         {QStringLiteral("Ответ 1:right+"), QStringLiteral("Ответ не выбран:wrong+"),
          QStringLiteral("Ответ 2:wrong+")}},
        {"ordering with no slot filled",
         ordering(5, {1, 2, 3}),
         placed({std::nullopt, std::nullopt, std::nullopt}, false),
         QStringLiteral("3. Порядок"),
         orderRight,
         true,
         {}},
        {"ordering naming an answer that is gone",
         ordering(5, {1, 9}),
         placed({9, 1}, false),
         QStringLiteral("3. Порядок"),
         {QStringLiteral("1. Ответ 1:right"), QStringLiteral("2. 9:right")},
         true,
         {QStringLiteral("9:wrong+"), QStringLiteral("Ответ 1:wrong+")}},
        {"match pairs, two of three paired",
         matchPairs(5, 3),
         paired({{1, 1}, {2, 3}, {3, std::nullopt}}, false),
         QStringLiteral("3. Пары"),
         {QStringLiteral("Ответ 1>Ответ 1:right"), QStringLiteral("Ответ 2>Ответ 2:right"),
          QStringLiteral("Ответ 3>Ответ 3:right")},
         true,
         {QStringLiteral("Ответ 1>Ответ 1:right+"), QStringLiteral("Ответ 2>Ответ 3:wrong+"),
          QStringLiteral("Ответ 3>Ответ не выбран:wrong+")}},
        {"match pairs left unpaired",
         matchPairs(5, 2),
         paired({{1, std::nullopt}, {2, std::nullopt}}, false),
         QStringLiteral("3. Пары"),
         {QStringLiteral("Ответ 1>Ответ 1:right"), QStringLiteral("Ответ 2>Ответ 2:right")},
         true,
         {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QVariantMap card = practiceReviewCard({3, c.question, c.progress});
        EXPECT_EQ(card[QStringLiteral("title")].toString(), c.title);
        EXPECT_EQ(linesOf(card[QStringLiteral("rightLines")].toList()), c.right);
        EXPECT_EQ(card[QStringLiteral("showsUserAnswer")].toBool(), c.showsUser);
        EXPECT_EQ(linesOf(card[QStringLiteral("userLines")].toList()), c.user);
    }
}

// Puts a real interactor and state repository between the page and the fakes, so pressing the
// correction work button leaves a running quiz that the tests can look into.
class PracticeReviewViewTest : public tavrimo::testing::QmlFixture {
protected:
    PracticeReviewViewTest()
    {
        content.course = kPracticeCourse;
        // The initialiser of questions has run by now, as members are built before this body. The
        // list is copied: a test that replaces questions later leaves the content's five as they
        // were.
        content.stations = {{1, questions}};
        course.current.add(kPracticeCourse);
    }

    QQuickItem *showReview(const PracticeQuizCompletedState &quiz, QSize size = {800, 600}, bool dark = false)
    {
        // Page first, then its cubit: the page points to the cubit that is replaced below.
        shown.root.reset();
        state.setState(quiz);
        // Shared, because the use case below stores a function that calls it after this method has
        // returned.
        auto start = std::make_shared<StartPracticeQuizInteractor>(StartPracticeQuizInteractor::Dependencies{
            .content = content,
            .shuffler = PracticeQuizQuestionShuffler(),
            .state = state,
            .rareQuestions = GetRarePracticeQuestionsInteractor(frequencies, content),
            .courseUserData = course,
            .registry = PracticeQuestionTypeDomainRegistry::standard()});
        cubit = std::make_unique<PracticeDetailedResultsCubit>(PracticeDetailedResultsCubit::Services{
            practiceQuizEnd(state),
            OpenPracticeQuizUseCase([start](PracticeQuizType type) { return start->run(std::move(type)); }, router),
            router});
        QQuickItem *view = shown.show(engine, *themeAccessor(), "PracticeDetailedResultsPage",
                                      {{"cubit", QVariant::fromValue(cubit.get())}}, size, dark);
        EXPECT_TRUE(settle(*shown.window, [&] { return cubit->kind() == QStringLiteral("data"); }));
        return view;
    }

    // Questions 2 and 4 of five answered wrongly.
    // The questions of the even places answered wrongly: two mistakes of five.
    PracticeQuizCompletedState evenOnesMissed() const
    {
        PracticeProgressEntries entries;
        // Goes by the parity of the id over the questions as they are at the call: five give the
        // mistakes 2 and 4, sixty give thirty, the last being 60.
        for (const PracticeQuizQuestionPtr &question : questions)
            entries.append({question->id, chosen(question->id % 2 == 0 ? 2 : 1, question->id % 2 != 0)});
        return completedQuiz(PracticeQuizTypeStation{1}, questions, entries);
    }

    QList<int> shownCardNumbers(QQuickItem *page)
    {
        QList<int> numbers;
        // Looks for the numbers 1 to 5 by name, so the result is ascending by itself; it tells
        // which cards are shown, not in what order, and knows nothing of cards beyond the fifth.
        for (int number = 1; number <= 5; ++number) {
            if (shownItem(page, QStringLiteral("reviewCard%1").arg(number)))
                numbers.append(number);
        }
        return numbers;
    }

    QList<PracticeQuizQuestionPtr> questions{singleChoice(1), singleChoice(2), singleChoice(3), singleChoice(4),
                                             singleChoice(5)};
    FakePracticeContent content;
    FakePracticeFrequencies frequencies;
    quiz_testing::FakeCourseUserDataRepository course;
    MemoryQuizStorage storage;
    PracticeQuizStateRepositoryImpl state{storage};
    RecordingPracticeRouter router;
    std::unique_ptr<PracticeDetailedResultsCubit> cubit;
    ShownView shown;
};

// The ids of the mistakes are followed from the cards shown to the type and the size of the quiz
// that the button starts.
TEST_F(PracticeReviewViewTest, TheMistakesTabStartsTheCorrectionWorkOverThem)
{
    QQuickItem *view = showReview(evenOnesMissed());
    ASSERT_TRUE(view);
    QQuickWindow &window = *shown.window;
    // The cards keep the numbers of the whole quiz: 2 and 4, not 1 and 2.
    EXPECT_EQ(shownCardNumbers(shownItem(view, QStringLiteral("mistakesPage"))), (QList<int>{2, 4}));
    ASSERT_TRUE(clickCentre(window, shownItemBy(view, QStringLiteral("Все вопросы"))));
    ASSERT_TRUE(settle(window, [&] { return shownItem(view, QStringLiteral("allQuestionsPage")); }));
    EXPECT_EQ(shownCardNumbers(shownItem(view, QStringLiteral("allQuestionsPage"))), (QList<int>{1, 2, 3, 4, 5}));

    ASSERT_TRUE(clickCentre(window, shownItemBy(view, QStringLiteral("Ошибки"))));
    ASSERT_TRUE(clickCentre(window, shownItem(view, QStringLiteral("correctionWorkButton"))));
    ASSERT_TRUE(settle(window, [&] { return router.quizOpenings == 1; }));
    const PracticeQuizState current = state.getCurrentState();
    const auto *running = std::get_if<PracticeQuizInProgressState>(&current);
    ASSERT_TRUE(running);
    EXPECT_EQ(running->content->type, PracticeQuizType(PracticeQuizTypeCorrectionWork{{2, 4}}));
    EXPECT_EQ(running->content->questions.size(), 2);
}

// With no mistakes the button is gone, so the cubit is called directly: it throws, and the
// completed quiz stays in place of a started one.
TEST_F(PracticeReviewViewTest, AQuizWithoutMistakesOffersNoCorrectionWork)
{
    PracticeProgressEntries entries;
    for (int id = 1; id <= 5; ++id)
        entries.append({id, chosen(1, true)});
    QQuickItem *view = showReview(completedQuiz(PracticeQuizTypeStation{1}, questions, entries));
    ASSERT_TRUE(view);
    EXPECT_EQ(shownItem(view, QStringLiteral("emptyText"))->property("text").toString(), QStringLiteral("Ошибок нет"));
    EXPECT_FALSE(shownItem(view, QStringLiteral("correctionWorkButton")));
    EXPECT_THROW(await(cubit->onStartCorrectionWork()), std::logic_error);
    EXPECT_TRUE(std::holds_alternative<PracticeQuizCompletedState>(state.getCurrentState()));
}

TEST_F(PracticeReviewViewTest, TheKeyboardSwitchesTabsAndStartsTheCorrectionWork)
{
    QQuickItem *view = showReview(evenOnesMissed());
    ASSERT_TRUE(view);
    QQuickWindow &window = *shown.window;
    view->forceActiveFocus();
    QTest::keyClick(&window, Qt::Key_Right);
    ASSERT_TRUE(settle(window, [&] { return shownItem(view, QStringLiteral("allQuestionsPage")); }));
    QTest::keyClick(&window, Qt::Key_Left);
    QQuickItem *button = nullptr;
    // The poll stores what it looks for, so the button that ended the wait is the one tabbed to
    // below.
    ASSERT_TRUE(settle(window, [&] { return (button = shownItem(view, QStringLiteral("correctionWorkButton"))); }));
    ASSERT_TRUE(tabTo(window, button));
    QTest::keyClick(&window, Qt::Key_Return);
    ASSERT_TRUE(settle(window, [&] { return router.quizOpenings == 1; }));
}

// The review is read to its end by keys: its list is a Tab stop with its outline, and the arrows, the page keys,
// Home and End scroll the tab shown, from the list or from any control of the page, down to the last mistake's
// answer, which the list's end lifts above the button floating over it; in a long review End reaches that answer
// far below the cards the list has made, taller than those.
TEST_F(PracticeReviewViewTest, TheReviewIsReadToItsEndByKeys)
{
    QList<PracticeQuizAnswer> answers;
    for (int id = 1; id <= 3; ++id)
        answers.append({id, QStringLiteral("Вариант %1: ").arg(id) + kLongText});
    // keyboard names the item that has the focus while the keys are pressed: a tab of the page or
    // the list itself.
    struct Case {
        const char *name;
        int questions;
        const char *keyboard;
    };
    const Case cases[] = {
        {"the tab", 5, "tab0"}, {"the list", 5, "questionsList"}, {"a long review from the list", 60, "questionsList"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The last five long: the cards the list makes first, at its start, tell it little of its length.
        questions.clear();
        for (int id = 1; id <= c.questions; ++id)
            questions.append(id > c.questions - 5
                                 ? std::make_shared<SingleChoicePracticeQuizQuestion>(id, kLongText, answers, 1)
                                 : singleChoice(id));
        // Whole division drops the odd one: 5 gives 4 and 60 gives 60, the highest even id, which
        // is the last one missed.
        const int lastMistake = c.questions / 2 * 2;
        QQuickItem *view = showReview(evenOnesMissed());
        ASSERT_TRUE(view);
        QQuickWindow &window = *shown.window;
        QQuickItem *page = shownItem(view, QStringLiteral("mistakesPage"));
        QQuickItem *list = shownItem(page, QStringLiteral("questionsList"));
        ASSERT_TRUE(list);
        // The last mistake's answer, whole and not under the button that floats over the list's foot.
        const auto lastAnswerInSight = [&] {
            // Null until the list has made the card, which a long list does as it is scrolled
            // there; the check then says no.
            QQuickItem *card = shownItem(list, QStringLiteral("reviewCard%1").arg(lastMistake));
            QQuickItem *heading = card ? shownItemBy(card, QStringLiteral("Вы ответили")) : nullptr;
            // answers[1] is the answer with id 2, which evenOnesMissed chooses for the even ids.
            QQuickItem *answer = card ? shownItemBy(card, answers[1].text) : nullptr;
            QQuickItem *button = shownItem(page, QStringLiteral("correctionWorkButton"));
            return heading && answer && button && wholeInSight(heading) && wholeInSight(answer)
                && answer->mapToScene({0, answer->height()}).y() <= button->mapToScene({0, 0}).y();
        };
        // Without this the later check would prove nothing, since an answer already in sight needs
        // no scrolling.
        ASSERT_FALSE(lastAnswerInSight()) << "the mistakes fit the window";

        ASSERT_TRUE(tabTo(window, shownItem(view, QString::fromLatin1(c.keyboard))));
        if (focusIsIn(window, list)) {
            EXPECT_EQ(window.activeFocusItem(), list);
            EXPECT_TRUE(showsFocusOutlineClearly(window));
        }
        const auto shownFrom = [&] { return list->property("contentY").toReal(); };
        // Where the list shows its last card with the gap under it.
        const auto end = [&] {
            // A list view may move its origin and correct its estimated height as it makes cards,
            // so this is worked out anew at each call. With origin 0, content 2000, margin 80 and
            // height 500 the end is at 1580.
            return list->property("originY").toReal() + list->property("contentHeight").toReal()
                + list->property("bottomMargin").toReal() - list->height();
        };
        const qreal top = shownFrom();
        // An arrow key scrolls 48, and a page key the list's height less those 48: a list 500 high
        // moves by 452 and keeps a strip of the last view.
        const qreal step = 48;
        const qreal pageStep = list->height() - step;
        QTest::keyClick(&window, Qt::Key_Down);
        EXPECT_NEAR(shownFrom(), top + step, 0.5);
        QTest::keyClick(&window, Qt::Key_PageDown);
        // In the short review a page may be more than what is left, and the scrolling then stops
        // at the end.
        EXPECT_NEAR(shownFrom(), std::min(end(), top + step + pageStep), 0.5);
        QTest::keyClick(&window, Qt::Key_Home);
        EXPECT_NEAR(shownFrom(), top, 0.5);
        QTest::keyClick(&window, Qt::Key_End);
        // End may land on an estimate; the list is given time to make the last cards before its
        // place is compared with the end.
        ASSERT_TRUE(settle(window));
        EXPECT_NEAR(shownFrom(), end(), 0.5);
        EXPECT_TRUE(lastAnswerInSight());
        EXPECT_TRUE(focusIsIn(window, shownItem(view, QString::fromLatin1(c.keyboard))))
            << "the keys moved the keyboard";
        shown.shoot(QStringLiteral("practice_review_by_keys"), {800, 600}, false);
    }
}

TEST_F(PracticeReviewViewTest, LongAnswersOfEveryKindAreShownWhole)
{
    const QString longText = QStringLiteral(
        "Пациент шестидесяти семи лет с внезапной давящей болью за грудиной, иррадиирующей в левую руку и нижнюю "
        "челюсть, не купирующейся приёмом нитроглицерина");
    QList<PracticeQuizAnswer> answers;
    for (int id = 1; id <= 4; ++id)
        answers.append({id, QStringLiteral("Вариант %1: ").arg(id) + longText});
    // One question of each kind, answered wrongly further down, so that all four belong to the
    // mistakes tab, the one the page opens on.
    questions = {std::make_shared<SingleChoicePracticeQuizQuestion>(1, longText, answers, 2),
                 std::make_shared<MultiChoicePracticeQuizQuestion>(2, longText, answers, QList<int>{1, 3}),
                 std::make_shared<OrderingPracticeQuizQuestion>(3, longText, answers, QList<int>{4, 3, 2, 1}),
                 std::make_shared<MatchPairsPracticeQuizQuestion>(4, longText, answers.mid(0, 2), answers,
                                                                  QList<PracticeMatchPair>{{1, 3}, {2, 4}})};
    // The ordering has an empty slot, and of the two pairs 1 with 3 is right while 2 with 1 is
    // wrong, its partner being 4. Right, wrong and not chosen lines therefore stand on the cards
    // together.
    const PracticeQuizCompletedState quiz = completedQuiz(PracticeQuizTypeStation{1}, questions,
                                                          {{1, chosen(1, false)},
                                                           {2, chosenMany({1, 2}, false)},
                                                           {3, placed({4, std::nullopt, 2, 1}, false)},
                                                           {4, paired({{1, 3}, {2, 1}}, false)}});
    for (const QSize size : {QSize(800, 600), QSize(1440, 900)}) {
        for (const bool dark : {false, true}) {
            QQuickItem *view = showReview(quiz, size, dark);
            ASSERT_TRUE(view);
            EXPECT_EQ(cutTexts(view), QString());
            shown.shoot(QStringLiteral("practice_review"), size, dark);
        }
    }
}

} // namespace
