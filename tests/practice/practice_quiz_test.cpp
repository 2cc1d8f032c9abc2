/*
 * Checks the rules of a practice quiz without any screen: what starts one, which questions it
 * takes, when an answer, a move or a finish is accepted, and what is saved and counted. The
 * fixture holds fake content, practice counts, course, storage and router around one real state
 * repository, and its small helpers build a fresh interactor for each call, so whatever lasts
 * between steps lies in those shared members. A test starts a quiz, edits and submits the current
 * question, moves on or finishes, then reads the state back. Answers always go to the current
 * question, so the order of these calls matters.
 */
#include "practice_fakes.h"
#include "practice_fixtures.h"

#include "practice/quiz/answer_practice_question.h"
#include "practice/quiz/practice_quiz_interactors.h"
#include "practice/quiz/practice_quiz_state_repository_impl.h"
#include "practice/quiz/start_practice_quiz_interactor.h"
#include "quiz/fakes/fake_content.h"
#include "support/await.h"

#include <gtest/gtest.h>

namespace practice_quiz_test {

using namespace practice_testing;
using testing_support::await;

const CourseId kCourse{QStringLiteral("cardiology")};

// The ids run from first to first + count - 1: numbered(1000, 5) gives 1000 to 1004, and a count
// of 0 gives an empty list.
QList<PracticeQuizQuestionPtr> numbered(int first, int count)
{
    QList<PracticeQuizQuestionPtr> questions;
    for (int id = first; id < first + count; ++id)
        questions.append(singleChoice(id));
    return questions;
}

// A set, so that comparisons do not depend on the order of the questions. Duplicates would
// collapse into one id, so a size taken from it counts distinct questions.
QSet<int> idsOf(const QList<PracticeQuizQuestionPtr> &questions)
{
    QSet<int> ids;
    for (const PracticeQuizQuestionPtr &question : questions)
        ids.insert(question->id);
    return ids;
}

class PracticeQuizTest : public ::testing::Test {
protected:
    PracticeQuizTest()
    {
        content.course = kCourse;
        // Station 1 has one question of each kind, so a run through it meets every kind of answer.
        // Station 2 is the short one, with single choices alone. The tests rely on these ids and
        // on the counts of four and two.
        content.stations = {{1, {singleChoice(11), multiChoice(12), ordering(13), matchPairs(14)}},
                            {2, {singleChoice(21), singleChoice(22)}}};
        // Without a course here a start would stay waiting for one, as the double tap test shows.
        course.current.add(kCourse);
    }

    StartPracticeQuizInteractor start()
    {
        return StartPracticeQuizInteractor({.content = content,
                                            .shuffler = PracticeQuizQuestionShuffler(),
                                            .state = state,
                                            .rareQuestions = GetRarePracticeQuestionsInteractor(frequencies, content),
                                            .courseUserData = course,
                                            .registry = PracticeQuestionTypeDomainRegistry::standard()});
    }
    bool started(PracticeQuizType type)
    {
        // Kept in a local so that the interactor outlives the coroutine that run() started on it.
        StartPracticeQuizInteractor interactor = start();
        return await(interactor.run(std::move(type)));
    }
    void edit(const PracticeQuestionAction &action)
    {
        DispatchPracticeQuestionActionInteractor(state, PracticeQuestionTypeDomainRegistry::standard()).run(action);
    }
    // Submits whatever has been entered for the current question. A question with nothing entered
    // is refused and stays unsubmitted, which some tests use on purpose.
    void submit()
    {
        AskPracticeQuestionInteractor ask(state, PracticeQuestionTypeDomainRegistry::standard(),
                                          PracticeQuizActionsProvider(frequencies));
        await(ask.run());
    }
    void next() { DispatchPracticeQuizActionInteractor(state).run(NextQuestionAction{}); }
    // Asks the router to confirm when questions are left unanswered, so the outcome then depends
    // on router.confirmFinish. The result is dropped: tests read the state and the router instead.
    void finish()
    {
        FinishPracticeQuizUseCase finishing(state, router);
        await(finishing.call());
    }
    // A snapshot by value: call it again after each action. It throws std::bad_variant_access when
    // no quiz is running, so a completed quiz must be read through getCurrentState().
    PracticeQuizInProgressState running() const
    {
        return std::get<PracticeQuizInProgressState>(state.getCurrentState());
    }
    PracticeQuizQuestionPtr current() const { return running().session->currentQuestion(*running().content); }
    // Enters and submits an answer but stays on the same question; moving on is a separate next().
    void answerCurrent(bool rightly)
    {
        if (rightly) {
            for (const PracticeQuestionAction &action : rightAnswer(*current()))
                edit(action);
        } else {
            answerWrongly();
        }
        submit();
    }
    // Every kind of the fixture answered wrongly: answer 3 is never right in a choice, the order
    // reversed, each left item paired with the next right item.
    void answerWrongly()
    {
        const PracticeQuizQuestionPtr question = current();
        if (const auto *pairs = dynamic_cast<const MatchPairsPracticeQuizQuestion *>(question.get())) {
            // Turns right ids 1, 2, 3 into 2, 3, 1, so no left item gets its own partner. This
            // holds only while the right ids stay within 1 to 3.
            for (const PracticeMatchPair &pair : pairs->correctRightByLeftId)
                edit(MatchPairsPairSelectedAction{pair.leftId, pair.rightId % 3 + 1});
        } else if (dynamic_cast<const OrderingPracticeQuizQuestion *>(question.get())) {
            // Wrong only while the right order is a different one: a question built with the order
            // 4, 3, 2, 1, as in the shuffling test below, would be answered rightly by these taps.
            for (const int id : {4, 3, 2, 1})
                edit(OrderingTapAnswerAction{id});
        } else {
            edit(ChoiceAnswerAction{3});
        }
    }
    // The count is kept by question id and course together. A question missing from the hash reads
    // as 0, the same as never practised.
    int practised(int questionId) const
    {
        return frequencies.counts.value()->value(PracticeQuestionId{questionId, kCourse});
    }

    FakePracticeContent content;
    FakePracticeFrequencies frequencies;
    quiz_testing::FakeCourseUserDataRepository course;
    // Must stay above state, which is built from it: members are initialised in the order they are
    // declared.
    MemoryQuizStorage storage;
    PracticeQuizStateRepositoryImpl state{storage};
    RecordingPracticeRouter router;
};

TEST_F(PracticeQuizTest, AStationQuizRunsFromStartToItsResults)
{
    ASSERT_TRUE(started(PracticeQuizTypeStation{1}));
    EXPECT_EQ(idsOf(running().content->questions), (QSet<int>{11, 12, 13, 14}));
    EXPECT_TRUE(storage.saved) << "a started quiz is saved";
    // Questions 0 and 2 are answered rightly, 1 and 3 wrongly, hence the 2 right out of 4 below.
    // There is no next() after the last one, so that finish() is what ends the quiz.
    for (int i = 0; i < 4; ++i) {
        answerCurrent(i % 2 == 0);
        if (i < 3)
            next();
    }
    finish();
    EXPECT_TRUE(router.finishQuestions.isEmpty()) << "every question was answered: nothing to confirm";
    // Held in a local because std::get_if returns a pointer into it.
    const PracticeQuizState end = state.getCurrentState();
    const auto *completed = std::get_if<PracticeQuizCompletedState>(&end);
    ASSERT_TRUE(completed);
    EXPECT_EQ(completed->session->correctAnswersCount(*completed->content), 2);
    EXPECT_EQ(completed->session->answeredQuestions(*completed->content).size(), 4);
    EXPECT_FALSE(storage.saved) << "a completed quiz is not saved";
    EXPECT_EQ(practised(11), 0) << "a station quiz counts no practice";
}

TEST_F(PracticeQuizTest, NothingStartsWithoutQuestionsAndAPreviousQuizStays)
{
    ASSERT_TRUE(started(PracticeQuizTypeStation{2}));
    const PracticeQuizState before = state.getCurrentState();
    struct Case {
        const char *what;
        PracticeQuizType type;
        std::function<void()> arrange;
    };
    // The course case must stay last: its arrange clears the current course for everything after
    // it. It adds an empty value rather than none, so the start gets an answer and fails instead
    // of waiting.
    const Case cases[] = {
        {"a station without questions", PracticeQuizTypeStation{9}, [] {}},
        {"a correction of nothing", PracticeQuizTypeCorrectionWork{}, [] {}},
        {"a correction of questions no longer there", PracticeQuizTypeCorrectionWork{{77, 78}}, [] {}},
        {"no current course", PracticeQuizTypeAllStations{}, [&] { course.current.add(std::nullopt); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        c.arrange();
        EXPECT_FALSE(started(c.type));
        EXPECT_EQ(state.getCurrentState(), before);
    }
}

TEST_F(PracticeQuizTest, ACorrectionWorkTakesTheFailedQuestionsStillInTheContent)
{
    // 22 and 13 come from different stations, and 99 is in neither, so it is dropped while the
    // others still make a quiz.
    ASSERT_TRUE(started(PracticeQuizTypeCorrectionWork{{22, 13, 99}}));
    EXPECT_EQ(idsOf(running().content->questions), (QSet<int>{13, 22}));
}

TEST_F(PracticeQuizTest, TheQuizHoldsShuffledCopiesWithTheSameRightAnswers)
{
    // The right order differs from the rising order of the ids, so a copy that merely sorted or
    // renumbered its answers would be noticed.
    content.stations = {{1, {ordering(1, {4, 3, 2, 1})}}};
    ASSERT_TRUE(started(PracticeQuizTypeStation{1}));
    const PracticeQuizQuestionPtr copy = running().content->questions.first();
    EXPECT_NE(copy.get(), content.stations.value(1).first().get());
    // The cast to a reference throws if the copy is of another kind, which fails the test.
    EXPECT_EQ(dynamic_cast<const OrderingPracticeQuizQuestion &>(*copy).correctOrderIds, (QList<int>{4, 3, 2, 1}));
    // Held: a loop over the first column of the returned columns would outlive them.
    const auto columns = copy->columns();
    QList<int> shown;
    for (const PracticeQuizAnswer &answer : columns.first())
        shown.append(answer.id);
    // The shuffled order cannot be foretold, so sorting leaves only the check that no answer was
    // lost or doubled.
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(shown, (QList<int>{1, 2, 3, 4}));
}

TEST_F(PracticeQuizTest, AllStationsTakeTheLeastPractisedQuestionsUpToThirty)
{
    struct Case {
        const char *what;
        int neverPractised;
        int practisedOnce;
        int practisedTwice;
        int expectedOnce; // how many of those practised once are taken
    };
    // Thirty places are filled from the lowest count up. With twenty never practised, ten places
    // are left for the fifteen practised once; with forty, none are. In the first row all 18
    // questions fit, so all ten practised once are taken.
    const Case cases[] = {
        {"fewer than thirty in all", 5, 10, 3, 10},
        {"forty never practised", 40, 0, 0, 0},
        {"twenty never practised and fifteen once", 20, 15, 0, 10},
        {"thirty never practised leave the rest", 30, 5, 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The id ranges do not overlap, so an id taken tells which group it came from. Station 1
        // gets no entry in the counts, which is what never practised means here.
        content.stations = {{1, numbered(1000, c.neverPractised)},
                            {2, numbered(2000, c.practisedOnce)},
                            {3, numbered(3000, c.practisedTwice)}};
        QHash<PracticeQuestionId, int> counts;
        for (const PracticeQuizQuestionPtr &question : content.stations.value(2))
            counts.insert(PracticeQuestionId{question->id, kCourse}, 1);
        for (const PracticeQuizQuestionPtr &question : content.stations.value(3))
            counts.insert(PracticeQuestionId{question->id, kCourse}, 2);
        frequencies.counts.add(counts);

        GetRarePracticeQuestionsInteractor rare(frequencies, content);
        const QSet<int> taken = idsOf(await(rare.call(kCourse)));
        const int total = c.neverPractised + c.practisedOnce + c.practisedTwice;
        EXPECT_EQ(taken.size(), std::min(total, 30));
        // Counts the ids that the station and the questions taken have in common.
        const auto takenFrom = [&](int station) {
            return int((idsOf(content.stations.value(station)) & taken).size());
        };
        EXPECT_EQ(takenFrom(1), std::min(c.neverPractised, 30)) << "every never practised question comes first";
        EXPECT_EQ(takenFrom(2), c.expectedOnce);
    }
}

TEST_F(PracticeQuizTest, EverySubmitOfAnAllStationsQuizCountsOnePractice)
{
    ASSERT_TRUE(started(PracticeQuizTypeAllStations{}));
    // The id is read before submitting and moving on, since current() follows the session.
    const int first = current()->id;
    answerCurrent(false);
    EXPECT_EQ(practised(first), 1) << "a wrong answer is a practice too";
    submit();
    EXPECT_EQ(practised(first), 1) << "a second submit counts nothing";
    next();
    const int second = current()->id;
    // Nothing was entered for this question, so the submit is refused.
    submit();
    EXPECT_EQ(practised(second), 0) << "a refused submit counts nothing";
    EXPECT_FALSE(running().session->isSubmitted(second));
}

TEST_F(PracticeQuizTest, MovingOnNeedsASubmittedQuestionAndSelectingNeedsAnotherIndexInside)
{
    ASSERT_TRUE(started(PracticeQuizTypeStation{1}));
    const PracticeQuizState before = state.getCurrentState();
    // Four requests that must all be refused: moving on from an unanswered question, selecting the
    // current index 0, index 4, one past the last of four questions, and a negative index.
    // Comparing the whole state once covers them all.
    next();
    DispatchPracticeQuizActionInteractor(state).run(SelectQuestionAction{0});
    DispatchPracticeQuizActionInteractor(state).run(SelectQuestionAction{4});
    DispatchPracticeQuizActionInteractor(state).run(SelectQuestionAction{-1});
    EXPECT_EQ(state.getCurrentState(), before);
    DispatchPracticeQuizActionInteractor(state).run(SelectQuestionAction{3});
    EXPECT_EQ(running().session->currentIndex(), 3) << "an unanswered question can be selected";
}

TEST_F(PracticeQuizTest, FinishingWithUnansweredQuestionsAsksAndADeclineKeepsTheQuiz)
{
    ASSERT_TRUE(started(PracticeQuizTypeStation{1}));
    // Jumps to the last question, leaving the first three unanswered.
    DispatchPracticeQuizActionInteractor(state).run(SelectQuestionAction{3});
    finish();
    EXPECT_TRUE(router.finishQuestions.isEmpty()) << "the current question is not answered yet";
    answerCurrent(true);
    finish();
    // One question answered out of four. The earlier finish() added no entry, because it stopped
    // before asking.
    EXPECT_EQ(router.finishQuestions, (QList<std::pair<int, int>>{{1, 4}}));
    EXPECT_EQ(running().session->currentIndex(), 3);

    router.confirmFinish = true;
    finish();
    const PracticeQuizState end = state.getCurrentState();
    const auto *completed = std::get_if<PracticeQuizCompletedState>(&end);
    ASSERT_TRUE(completed);
    EXPECT_EQ(completed->session->correctAnswersCount(*completed->content), 1);
}

TEST_F(PracticeQuizTest, NothingChangesAQuizThatIsNotRunning)
{
    // No quiz was started, so each of these three must leave the idle state alone and save
    // nothing.
    edit(ChoiceAnswerAction{1});
    submit();
    next();
    EXPECT_EQ(storage.saves, 0);
    EXPECT_TRUE(std::holds_alternative<PracticeQuizIdleState>(state.getCurrentState()));

    ASSERT_TRUE(started(PracticeQuizTypeStation{2}));
    // Here the last next() completes the quiz, without finish(), since every question has been
    // submitted.
    for (int i = 0; i < 2; ++i) {
        answerCurrent(true);
        next();
    }
    ASSERT_TRUE(std::holds_alternative<PracticeQuizCompletedState>(state.getCurrentState()));
    // The run itself has saved, so the check below compares with this number rather than with 0.
    const int saves = storage.saves;
    DispatchPracticeQuizActionInteractor(state).run(SelectQuestionAction{0});
    edit(ChoiceAnswerAction{2});
    EXPECT_EQ(storage.saves, saves);
    EXPECT_TRUE(std::holds_alternative<PracticeQuizCompletedState>(state.getCurrentState()));
}

TEST_F(PracticeQuizTest, AnIndexOutsideTheQuizAnswersNothingButCanBeLeft)
{
    ASSERT_TRUE(started(PracticeQuizTypeStation{2}));
    const PracticeQuizInProgressState quiz = running();
    // Set directly in the repository, because a select action refuses an index outside the quiz.
    // Index 5 in a quiz of two questions points at nothing.
    state.setState(PracticeQuizInProgressState{
        quiz.content, std::make_shared<const PracticeQuizSessionState>(quiz.session->withCurrentIndex(5))});
    const PracticeQuizState outside = state.getCurrentState();
    // Entered through edit() rather than answerCurrent(), which needs a current question to look
    // at.
    edit(ChoiceAnswerAction{1});
    submit();
    next();
    finish();
    EXPECT_EQ(state.getCurrentState(), outside);
    DispatchPracticeQuizActionInteractor(state).run(SelectQuestionAction{1});
    EXPECT_EQ(running().session->currentIndex(), 1);
}

TEST_F(PracticeQuizTest, ResultsCountOnlyTheQuestionsOfTheQuiz)
{
    const auto question = singleChoice(1);
    auto right = std::make_shared<SingleChoiceQuestionProgress>();
    right->isSubmitted = true;
    right->isCorrect = true;
    const PracticeQuizContent quiz{kCourse, PracticeQuizTypeAllStations{}, {question}};
    // Both ids carry the same right progress, so counting the progress entries would give 2;
    // counting by the quiz's questions gives 1.
    const PracticeQuizSessionState session(0, {{1, right}, {99, right}});
    EXPECT_EQ(session.correctAnswersCount(quiz), 1) << "question 99 is no longer in the quiz";
}

TEST_F(PracticeQuizTest, ADoubleTapStartsOneQuizAndOpensOneScreen)
{
    // The first start waits for the course until the test lets it go.
    struct LateCourse final : CourseUserDataRepository {
        ValueSubject<std::optional<CourseId>> current;
        Stream<std::optional<CourseId>> defaultCourseId() override { return current.stream(); }
        QCoro::Task<> updateDefaultCourseId(CourseId) override { co_return; }
    } slowCourse;
    StartPracticeQuizInteractor interactor({.content = content,
                                            .shuffler = PracticeQuizQuestionShuffler(),
                                            .state = state,
                                            .rareQuestions = GetRarePracticeQuestionsInteractor(frequencies, content),
                                            .courseUserData = slowCourse,
                                            .registry = PracticeQuestionTypeDomainRegistry::standard()});
    // Counts how often the use case really calls the start, which a tap that is ignored must not
    // do.
    int starts = 0;
    OpenPracticeQuizUseCase open(
        [&](PracticeQuizType type) -> QCoro::Task<bool> {
            ++starts;
            auto running = interactor.run(std::move(type));
            co_return co_await std::move(running);
        },
        router);
    // A QCoro task runs at once up to its first real wait, so this tap is already waiting for the
    // course when the second one comes. The course must be added only after the second tap, or the
    // two would not overlap.
    QCoro::Task<bool> firstTap = open.call(PracticeQuizTypeStation{1});
    EXPECT_FALSE(await(open.call(PracticeQuizTypeStation{1}))) << "ignored while the first runs";
    slowCourse.current.add(kCourse);
    EXPECT_TRUE(await(std::move(firstTap)));
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(router.quizOpenings, 1);
    EXPECT_EQ(router.openingsWithoutQuestions, 0);

    // The first opening has ended, so this call is not ignored as a double tap: its false comes
    // from the empty station.
    EXPECT_FALSE(await(open.call(PracticeQuizTypeStation{9}))) << "no questions: no quiz";
    EXPECT_EQ(router.quizOpenings, 1);
    EXPECT_EQ(router.openingsWithoutQuestions, 1) << "the screen still opens and says so";
}

TEST_F(PracticeQuizTest, TheEndOfAQuizIsHeardByWhoeverListensLater)
{
    ASSERT_TRUE(started(PracticeQuizTypeStation{2}));
    for (int i = 0; i < 2; ++i) {
        answerCurrent(true);
        next();
    }
    QList<PracticeQuizCompletedState> ends;
    // Subscribes only after the quiz has completed. The end must arrive during subscribe() itself,
    // as the size is checked right after it with no waiting between.
    const Subscription listening = practiceQuizEnd(state).subscribe([&](const auto &end) { ends.append(end); });
    ASSERT_EQ(ends.size(), 1);
    EXPECT_EQ(PracticeQuizState(ends.first()), state.getCurrentState());
}

} // namespace practice_quiz_test
