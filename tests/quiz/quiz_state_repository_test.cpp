/*
 * Checks how a running quiz is timed, saved and restored after a restart or a kill. The engine
 * fixture runs on a test clock, so advance makes countdowns and time counts tick without waiting.
 * A restart is played by a second fixture that receives the saved quiz, either as a copy of the
 * first one's file or written straight into its storage, and then calls the restore interactor.
 * What follows is read from the current state, the saved file, the recorded navigation and the
 * lists of progress writes. Answers not yet written travel inside the saved quiz, and a memory of
 * counted answers keeps them from counting twice.
 */
#include "quiz_engine_fixture.h"

#include "quiz/domain/close_quiz_use_case.h"
#include "quiz/domain/finish_exam_use_case.h"
#include "quiz/domain/restore_unfinished_quiz_interactor.h"
#include "quiz/domain/select_current_question_interactor.h"

#include "support/await.h"
#include <QFile>

#include <gtest/gtest.h>

using namespace quiz_testing;
using namespace std::chrono_literals;

namespace {

// A file that cannot be opened reads as an empty array, the same as an empty file.
QByteArray readWhole(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Throws when the quiz is not running or has no countdown, so a use of it also checks both. A
// saved QuizStateInProgress converts to the argument type by itself.
int secondsLeft(const QuizState &state)
{
    return std::get<QuizTimerHasTimer>(std::get<QuizStateInProgress>(state).quizTimer).seconds;
}

// The course's first questions, given these answers in order (none for a question not answered).
QList<ExamQuestion> firstQuestionsAnswered(const QuizEngineFixture &fixture, const QList<std::optional<int>> &answers)
{
    QList<ExamQuestion> questions;
    // The number of answers sets the number of questions: {1, 2, none} gives the first three, with
    // ids 1 to 3. There must not be more answers than the course has questions.
    for (qsizetype i = 0; i < answers.size(); ++i)
        questions.append({fixture.courseQuestions.at(i), answers.at(i)});
    return questions;
}

class QuizStateRepositoryTest : public ::testing::Test {
protected:
    // A hundred questions are enough for the exams, which take 80.
    QuizEngineFixture f{100};

    // Restores within this same fixture, for tests that put the saved quiz into its own storage.
    void restore() { testing_support::await(f.assembly.createRestoreUnfinishedQuizInteractor()->call()); }
};

TEST_F(QuizStateRepositoryTest, ACountdownSavesItsTimeThenCountsDownAndEndsOnce)
{
    f.start(QuizTypeRare{}); // no elapsed-time count to publish states of its own
    // States without a countdown are skipped, so the list starts with the first value that the
    // countdown itself publishes.
    QList<int> published;
    Subscription listening = f.quizState.state().subscribe([&](const QuizState &state) {
        if (const auto *running = std::get_if<QuizStateInProgress>(&state))
            if (const auto *timer = std::get_if<QuizTimerHasTimer>(&running->quizTimer))
                published.append(timer->seconds);
    });
    int timeOvers = 0;
    f.quizState.startTimer(30s, [&] { ++timeOvers; });
    EXPECT_EQ(secondsLeft(testing_support::await(f.storage.getCurrentQuizState()).value()), 30) << "saved at once";

    f.advance(29s);
    // The start publishes 30 and each second one less, so after 29 seconds there are 30 values,
    // from 30 down to 1. The next second publishes 0 and calls back.
    EXPECT_EQ(published.first(), 30);
    EXPECT_EQ(published.last(), 1);
    EXPECT_EQ(published.size(), 30);
    EXPECT_EQ(timeOvers, 0);
    f.advance(1s);
    EXPECT_EQ(timeOvers, 1);
    EXPECT_EQ(published.last(), 0);
    // Time going on past the end must neither call back again nor leave a timer pending.
    f.advance(10s);
    EXPECT_EQ(timeOvers, 1);
    EXPECT_EQ(f.timers.pendingTimers(), 0u);
}

TEST_F(QuizStateRepositoryTest, TicksArePublishedButNotWritten)
{
    // The sprint asks the router for its length, so the answer must be set before the start.
    f.router->sprintTime = 600s;
    f.start(QuizTypeSprint{});
    f.advance(5s);
    EXPECT_EQ(secondsLeft(f.current()), 595);
    EXPECT_EQ(f.running().quizDuration, QuizDuration(5s));
    // After 5 seconds the published state says 595 left and 5 spent, while the file still holds
    // the 600 and 0 of the start. Ticks since the last save are lost when the application is
    // killed.
    const auto saved = testing_support::await(f.storage.getCurrentQuizState());
    EXPECT_EQ(secondsLeft(*saved), 600);
    EXPECT_EQ(saved->quizDuration, QuizDuration(0));
}

TEST_F(QuizStateRepositoryTest, TheTimeSpentCountsUpToTheEndOfTheCountdownWhicheverTimerComesFirst)
{
    // A new quiz starts the count first; a restored one starts the countdown first.
    for (const bool countdownFirst : {false, true}) {
        SCOPED_TRACE(countdownFirst ? "countdown first" : "count first");
        // Each order gets a fresh fixture, so that timers of the first round cannot influence the
        // second.
        QuizEngineFixture quiz{100};
        quiz.start(QuizTypeRare{}); // no timers of its own
        // Stays empty if the countdown never ends, which fails the comparison below instead of
        // passing unnoticed.
        std::optional<QuizDuration> spentAtTheEnd;
        const auto startCountdown = [&] {
            // The time spent is read inside the callback, because that is the moment at which a
            // quiz ends. Both timers are due at the tenth second; if the countdown called back
            // before the count had moved on, this would read 9 s.
            quiz.quizState.startTimer(10s, [&] { spentAtTheEnd = quiz.running().quizDuration; });
        };
        if (countdownFirst)
            startCountdown();
        quiz.quizState.startExamDurationMeasuring();
        if (!countdownFirst)
            startCountdown();
        quiz.advance(10s);
        EXPECT_EQ(spentAtTheEnd, QuizDuration(10s));
    }
}

TEST_F(QuizStateRepositoryTest, SavingANonRunningStateStopsBothTimersAndRemovesTheFile)
{
    // A sprint runs both timers, the countdown and the count of time spent, so one quiz covers
    // stopping them both.
    f.router->sprintTime = 60s;
    f.start(QuizTypeSprint{});
    ASSERT_TRUE(f.savedFileExists());
    f.quizState.saveState(QuizStateIdle{});
    EXPECT_FALSE(f.savedFileExists());
    EXPECT_EQ(f.timers.pendingTimers(), 0u);
    // Saving the idle state again finds no file to remove and must be harmless.
    f.quizState.saveState(QuizStateIdle{});
    EXPECT_FALSE(f.savedFileExists());
}

TEST_F(QuizStateRepositoryTest, ARestartGoesOnAtTheSameQuestionWithTheSavedTime)
{
    f.start(QuizTypeExam{});
    f.answerCurrent(true);
    f.advance(100s); // published only
    const QuestionId currentBefore = f.running().examQuestions.at(4).question.id();
    // Selecting a question is what writes the state. Without it the file would still lack the last
    // 100 seconds, and the restored exam would not show 3600 - 100 = 3500 left.
    f.assembly.createSelectCurrentQuestionInteractor()->call(currentBefore); // saves 3500 s left

    QuizEngineFixture restarted(100);
    // Only the file passes from one fixture to the other, as in a real restart. QFile::copy does
    // not overwrite, so this relies on the new fixture having no saved quiz yet.
    QFile::copy(f.storage.filePath(), restarted.storage.filePath());
    testing_support::await(restarted.assembly.createRestoreUnfinishedQuizInteractor()->call());

    EXPECT_EQ(restarted.router->calls, QStringList{QStringLiteral("openQuiz")});
    const QuizStateInProgress state = restarted.running();
    EXPECT_EQ(state.currentQuestionId, currentBefore);
    EXPECT_EQ(secondsLeft(state), 3500);
    EXPECT_EQ(state.examQuestions.size(), 80);
    // Uses up the rest of the restored countdown. The exam then ends by itself, and all 80
    // questions count although most have no answer.
    restarted.advance(3500s);
    EXPECT_EQ(restarted.finished().questionsCount, 80);
}

// Every quiz is saved with a time spent, 0 for one that does not count it; only the kinds that count it tick on
// after a restart, so a restored training lies idle as a new one does.
TEST_F(QuizStateRepositoryTest, ARestoredQuizGoesOnCountingItsTimeOnlyWhenItsKindCountsIt)
{
    const struct {
        const char *what;
        QuizType type;
        QuizDuration saved;
        QuizDuration afterFiveSeconds;
    } cases[] = {
        {"a sprint", QuizTypeSprint{}, 100s, 105s},
        {"a marathon", QuizTypeMarathon{}, 100s, 105s},
        {"a non-stop", QuizTypeNonStop{}, 100s, 105s},
        {"a training", QuizTypeTraining{{1, CourseId{QStringLiteral("therapy")}, false}}, 0s, 0s},
        {"a short exam", QuizTypeShortExam{}, 0s, 0s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QuizEngineFixture restarted(10);
        // The single question is left unanswered, so the restore has no reason to end the quiz and
        // the five seconds measure timing alone.
        restarted.storage.save({restarted.course, c.type, firstQuestionsAnswered(restarted, {std::nullopt}),
                                restarted.qid(1), QuizTimerNoTimer{}, c.saved});
        int published = 0;
        const Subscription listening = restarted.quizState.state().subscribe([&](const QuizState &) { ++published; });

        testing_support::await(restarted.assembly.createRestoreUnfinishedQuizInteractor()->call());
        // Subscribing and restoring may publish states of their own. They are counted before the
        // clock moves, so any later increase comes from ticking.
        const int publishedByTheRestore = published;
        restarted.advance(5s);
        EXPECT_EQ(restarted.running().quizDuration, c.afterFiveSeconds);
        if (c.saved == c.afterFiveSeconds) {
            EXPECT_EQ(published, publishedByTheRestore) << "nothing ticks";
            EXPECT_EQ(restarted.timers.pendingTimers(), 0u);
        }
    }
}

// The whole rule, every kind: a kind that measures elapsed time starts its one-second count again on restore;
// any other keeps the time it was saved with, even under a countdown of its own.
TEST_F(QuizStateRepositoryTest, OfEveryKindOnlyASprintNonStopOrMarathonTicksItsTimeSpentAfterARestore)
{
    const QuestionsPackId pack{1, CourseId{QStringLiteral("therapy")}, false};
    const struct {
        const char *what;
        QuizType type;
        bool counts;
    } cases[] = {
        {"an exam", QuizTypeExam{}, false},
        {"an exam of passed packs", QuizTypeExamForPassedQuestionPacks{}, false},
        {"a mock exam", QuizTypeVelmoraExam{}, false},
        {"a short exam", QuizTypeShortExam{pack}, false},
        {"a training", QuizTypeTraining{pack}, false},
        {"favourites", QuizTypeFavorites{}, false},
        {"favourites in a pack", QuizTypeFavoritesInPack{pack}, false},
        {"mistakes in a pack", QuizTypeMistakesInPack{pack}, false},
        {"favourites and mistakes in a pack", QuizTypeFavoritesAndMistakesInPack{pack}, false},
        {"a correction work", QuizTypeCorrectionWork({}, false), false},
        {"a marathon", QuizTypeMarathon{}, true},
        {"rare questions", QuizTypeRare{}, false},
        {"mistakes", QuizTypeMistakes{}, false},
        {"a non-stop", QuizTypeNonStop{}, true},
        {"a sprint", QuizTypeSprint{}, true},
        {"a streak exam", QuizTypeStreakExam{}, false},
    };
    // Collects the variant index of each row. A kind of quiz added to QuizType but not to this
    // table makes the count at the end fall short.
    QSet<std::size_t> kindsSeen;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        kindsSeen.insert(c.type.index());
        QuizEngineFixture restarted(10);
        const QuizDuration saved = c.counts ? 100s : 0s;
        restarted.storage.save({restarted.course, c.type, firstQuestionsAnswered(restarted, {std::nullopt}),
                                restarted.qid(1), QuizTimerNoTimer{}, saved});
        // The times spent the published states move through; a countdown's own ticks repeat the last one.
        QList<QuizDuration> timesSpent{saved};
        // Records a time only when it differs from the last one, so repeated states do not matter.
        // A time that goes missing is noted as -1 s and shows up as an unexpected entry.
        const Subscription listening = restarted.quizState.state().subscribe([&](const QuizState &state) {
            const auto *running = std::get_if<QuizStateInProgress>(&state);
            if (running && running->quizDuration != timesSpent.last())
                timesSpent.append(running->quizDuration.value_or(QuizDuration(-1s)));
        });

        ASSERT_TRUE(testing_support::await(restarted.assembly.createRestoreUnfinishedQuizInteractor()->call()));
        restarted.advance(5s);
        // A kind that counts must pass through every second, 100 to 105, with no step doubled or
        // skipped; the others must stay at their single saved value of 0.
        const QList<QuizDuration> ticking{saved, saved + 1s, saved + 2s, saved + 3s, saved + 4s, saved + 5s};
        EXPECT_EQ(timesSpent, c.counts ? ticking : QList<QuizDuration>{saved});
        EXPECT_EQ(restarted.running().quizDuration, timesSpent.last());
    }
    EXPECT_EQ(kindsSeen.size(), std::variant_size_v<QuizType>) << "every kind of quiz is in the table";
}

// The saved quiz itself is sound: the caller learns why the page did not open, and the next start tries again.
TEST_F(QuizStateRepositoryTest, AQuizWhosePageCannotOpenStopsItsTimersAndStaysSaved)
{
    f.router->quizPageFails = true;
    // Saved with a countdown and a time spent, so that the restore has both timers to stop when
    // the page fails to open.
    f.storage.save({f.course, QuizTypeSprint{}, firstQuestionsAnswered(f, {std::nullopt}), f.qid(1),
                    QuizTimerHasTimer{500}, QuizDuration(100s)});

    EXPECT_ANY_THROW(restore());
    // Saving the idle state in the usual way removes the file. Here the state goes idle while the
    // file has to stay, or the next start would have nothing to try again.
    EXPECT_TRUE(std::holds_alternative<QuizStateIdle>(f.current()));
    EXPECT_EQ(f.timers.pendingTimers(), 0u);
    EXPECT_TRUE(f.savedFileExists());
    EXPECT_TRUE(f.crashReporter.captured.isEmpty()) << "the caller reports it";
}

TEST_F(QuizStateRepositoryTest, AMockExamSavedBeforeItsCountdownRestoresWithTheFullTime)
{
    // The saved state has no countdown yet, as if the application stopped between creating the
    // exam and starting its timer. The restore has to supply the full 3600 seconds instead of
    // leaving the exam without a limit.
    f.quizState.saveState(QuizStateInProgress{
        f.course, QuizTypeVelmoraExam{}, {{f.courseQuestions.at(0), std::nullopt}}, f.qid(1), QuizTimerNoTimer{}, 0ms});
    restore();
    EXPECT_EQ(secondsLeft(f.current()), 3600);
}

TEST_F(QuizStateRepositoryTest, ASavedQuizThatCannotRunIsDroppedAndNothingOpens)
{
    f.start(QuizTypeNonStop{});
    f.router->calls.clear();
    // The course shrinks to 5 questions, so the saved quiz below, which refers to question 51, can
    // no longer be built.
    f.questions.setCourse(f.course, makeQuestions(f.course, 5));
    f.quizState.saveState(QuizStateIdle{}); // as after a restart
    // Written after the idle state was saved, because that step removes the file.
    f.storage.save(QuizStateInProgress{
        f.course, QuizTypeNonStop{}, {{f.courseQuestions.at(50), std::nullopt}}, f.qid(51), QuizTimerNoTimer{}, 0ms});

    restore();
    EXPECT_EQ(f.router->calls, QStringList{"showQuizNotRestoredDialog"}) << "told, and no quiz page opens";
    EXPECT_TRUE(std::holds_alternative<QuizStateIdle>(f.current()));
    EXPECT_FALSE(f.savedFileExists());
    EXPECT_EQ(f.crashReporter.captured.size(), 1u) << "the dropped quiz is reported";
    // The second restore finds no file. The dialog and the report must therefore both stay at one.
    restore(); // nothing left to trip over
    EXPECT_EQ(f.router->calls, QStringList{"showQuizNotRestoredDialog"});
    EXPECT_EQ(f.crashReporter.captured.size(), 1u);
}

TEST_F(QuizStateRepositoryTest, AQuizSavedAfterItsEndingAnswerFinishesOnRestore)
{
    const std::optional<int> none;
    struct Case {
        const char *what;
        QuizType type;
        QList<std::optional<int>> answers; // 1 is right, 2 wrong
        std::optional<QString> reason; // none: the quiz goes on
    };
    const QList<Case> cases{
        {"a training with every answer", QuizTypeTraining{{1, f.course, false}}, {1, 2, 1}, "userEnd"},
        {"a non-stop with every answer", QuizTypeNonStop{}, {2, 1, 1}, "userEnd"},
        {"a marathon with a wrong answer", QuizTypeMarathon{}, {1, 2, none}, "wrongAnswer"},
        {"a training with one left", QuizTypeTraining{{1, f.course, false}}, {1, none, 2}, std::nullopt},
        {"an exam with every answer", QuizTypeExam{}, {1, 1, 2}, "userEnd"},
        {"a mock exam, finished by hand only", QuizTypeVelmoraExam{}, {1, 1, 1}, std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QuizEngineFixture restarted(10);
        const QList<ExamQuestion> questions = firstQuestionsAnswered(restarted, c.answers);
        // The exams are saved with time left on the countdown, so an ending on restore comes from
        // the answers and not from the clock.
        restarted.storage.save({restarted.course, c.type, questions, restarted.qid(1),
                                isExamType(c.type) ? QuizTimer(QuizTimerHasTimer{600}) : QuizTimerNoTimer{},
                                std::nullopt});

        testing_support::await(restarted.assembly.createRestoreUnfinishedQuizInteractor()->call());
        EXPECT_EQ(restarted.router->calls, QStringList{QStringLiteral("openQuiz")}) << "the page shows first";
        // The ending follows only after the page has opened, so the clock has to move on before it
        // can be seen.
        restarted.advance(700ms);

        // The mock exam has all its answers and still goes on, because only the user's own finish
        // ends it.
        if (!c.reason) {
            EXPECT_TRUE(std::holds_alternative<QuizStateInProgress>(restarted.current()));
            continue;
        }
        // A quiz that ends early counts only what was answered: the marathon with {1, 2, none}
        // reports 2 questions, the fully answered quizzes report 3.
        EXPECT_EQ(restarted.finished().questionsCount, c.answers.count(none) == 0 ? 3 : 2);
        // The first call, opening the page, was checked above. After it the dialog must come
        // before the results.
        EXPECT_EQ(restarted.router->calls.mid(1),
                  (QStringList{"showEndQuizDialog QuizStateFinishedReason." + *c.reason, "showQuizResults"}));
        EXPECT_FALSE(restarted.savedFileExists());
    }
}

TEST_F(QuizStateRepositoryTest, AnswersSavedBeforeTheirWriteEndedAreWrittenOnRestore)
{
    struct Case {
        const char *what;
        QList<std::optional<int>> answers; // 1 is right, 2 wrong
        qsizetype unwritten; // the position of the answer whose write had not ended
        bool ends;
    };
    const QList<Case> cases{
        {"the wrong answer of a training that goes on", {1, 2, std::nullopt}, 1, false},
        {"the last answer of a training", {1, 2, 1}, 2, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QuizEngineFixture restarted(10);
        const QList<ExamQuestion> questions = firstQuestionsAnswered(restarted, c.answers);
        const ExamQuestion unwritten = questions.at(c.unwritten);
        // The last field lists the answers whose write had not ended. The same answer also stands
        // among the questions, so the restore shows it as given and still knows that it has to be
        // written.
        restarted.storage.save({restarted.course,
                                QuizTypeTraining{{1, restarted.course, false}},
                                questions,
                                restarted.qid(1),
                                QuizTimerNoTimer{},
                                std::nullopt,
                                {unwritten}});

        testing_support::await(restarted.assembly.createRestoreUnfinishedQuizInteractor()->call());
        const QuestionId id = unwritten.question.id();
        EXPECT_EQ(restarted.frequencies.incremented, QList<QList<QuestionId>>{{id}});
        // Each written answer hands over one list of mistakes, even when there is none: a right
        // answer adds an empty list and a wrong one adds its own id.
        EXPECT_EQ(restarted.mistakes.added,
                  QList<QList<QuestionId>>{unwritten.isCorrect() ? QList<QuestionId>{} : QList<QuestionId>{id}});
        restarted.advance(700ms);
        if (c.ends) {
            EXPECT_EQ(restarted.finished().questionsCount, 3);
            EXPECT_FALSE(restarted.savedFileExists());
        } else {
            // The answer must also be gone from the file, since the next start would read the list
            // from there.
            EXPECT_TRUE(testing_support::await(restarted.storage.getCurrentQuizState())->unwrittenAnswers.isEmpty())
                << "written once, not again on the next start";
        }
    }
}

// Nothing goes into a damaged progress store: a quiz with answers to write fails its restore before its page
// opens, and its saved file keeps them for a start over a mended store. One with none to write opens as usual.
TEST_F(QuizStateRepositoryTest, AnswersLeftUnwrittenAreNeverWrittenIntoADamagedStore)
{
    struct Case {
        const char *what;
        bool unwritten;
    };
    const QList<Case> cases{{"answers left unwritten", true}, {"every answer written", false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QuizEngineFixture restarted(10);
        const QList<ExamQuestion> questions = firstQuestionsAnswered(restarted, {2, 1, std::nullopt});
        restarted.storage.save({restarted.course, QuizTypeTraining{{1, restarted.course, false}}, questions,
                                restarted.qid(3), QuizTimerNoTimer{}, std::nullopt,
                                c.unwritten ? questions.mid(0, 2) : QList<ExamQuestion>{}});
        // The raw bytes are kept, so any rewrite of the file that changes its content is noticed,
        // not just a change in the answers.
        const QByteArray saved = readWhole(restarted.storage.filePath());
        // Set before the restore, so the damage is there when the restore looks for answers
        // already counted.
        restarted.countedAnswers.damage =
            std::make_exception_ptr(DatabaseError(QStringLiteral("damaged"), 11, DatabaseError::Cause::damage));

        if (!c.unwritten) {
            EXPECT_TRUE(testing_support::await(restarted.assembly.createRestoreUnfinishedQuizInteractor()->call()));
            EXPECT_EQ(restarted.router->calls, QStringList{QStringLiteral("openQuiz")});
            continue;
        }
        EXPECT_THROW(testing_support::await(restarted.assembly.createRestoreUnfinishedQuizInteractor()->call()),
                     DatabaseError);
        EXPECT_TRUE(restarted.router->calls.isEmpty()) << "no quiz page opens";
        EXPECT_TRUE(std::holds_alternative<QuizStateIdle>(restarted.current()));
        // Writes of a restored quiz may wait for the page for up to this limit. Going past it
        // shows that no postponed write is left behind by the failed restore.
        restarted.advance(RestoreUnfinishedQuizInteractor::kQuizShownWaitLimit);
        EXPECT_TRUE(restarted.frequencies.incremented.isEmpty());
        EXPECT_TRUE(restarted.mistakes.added.isEmpty());
        EXPECT_EQ(readWhole(restarted.storage.filePath()), saved) << "the saved quiz changed";
        EXPECT_TRUE(restarted.crashReporter.captured.isEmpty()) << "the caller reports it";
    }
}

TEST_F(QuizStateRepositoryTest, UnwrittenAnswersWaitUntilTheRestoredQuestionsAreShown)
{
    // The three ways in which the wait for the page can end. ClosedThenShown closes the quiz while
    // the answer is still waiting, and only then reports the questions as shown.
    enum class Then { Shown, NeverShown, ClosedThenShown };
    struct Case {
        const char *what;
        Then then; // a page that never shows them has the answer written at the time limit
    };
    const QList<Case> cases{{"the page shows the questions", Then::Shown},
                            {"the page never shows them", Then::NeverShown},
                            {"the quiz is closed before they are shown", Then::ClosedThenShown}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QuizEngineFixture restarted(10);
        const QList<ExamQuestion> questions = firstQuestionsAnswered(restarted, {2, std::nullopt});
        restarted.storage.save({restarted.course,
                                QuizTypeTraining{{1, restarted.course, false}},
                                questions,
                                restarted.qid(2),
                                QuizTimerNoTimer{},
                                std::nullopt,
                                {questions.at(0)}});
        // Makes the router hold back its word that the questions are on screen until showQuiz is
        // called. The restore itself must still return without waiting for it.
        restarted.router->quizShownLater = true;

        testing_support::await(restarted.assembly.createRestoreUnfinishedQuizInteractor()->call());
        // One millisecond short of the limit, the last moment at which nothing may have been
        // written yet.
        restarted.advance(RestoreUnfinishedQuizInteractor::kQuizShownWaitLimit - 1ms);
        EXPECT_TRUE(restarted.frequencies.incremented.isEmpty()) << "written before the questions were shown";
        EXPECT_EQ(testing_support::await(restarted.storage.getCurrentQuizState())->unwrittenAnswers.size(), 1)
            << "kept in the saved quiz until written";

        if (c.then == Then::ClosedThenShown) {
            testing_support::await(restarted.assembly.createCloseQuizUseCase()->call());
            ASSERT_TRUE(std::holds_alternative<QuizStateIdle>(restarted.current()));
        }
        // The missing millisecond reaches the limit, and the answer is written without the page.
        if (c.then == Then::NeverShown)
            restarted.advance(1ms);
        else
            restarted.router->showQuiz();
        // The same result is expected in all three cases: the answer is written exactly once, and
        // closing the quiz does not lose it.
        EXPECT_EQ(restarted.frequencies.incremented, QList<QList<QuestionId>>{{questions.at(0).question.id()}});
        EXPECT_EQ(restarted.mistakes.added, QList<QList<QuestionId>>{{questions.at(0).question.id()}});
    }
}

// The start after a kill that left `left` saved; the progress, and what it remembers of the answers
// it counted, outlived the kill.
std::unique_ptr<QuizEngineFixture> restartAfterKill(QuizEngineFixture &killed, const QuizStateInProgress &left)
{
    // Overwrites the killed fixture's file with the state that the kill is meant to have left.
    killed.storage.save(left);
    auto restarted = std::make_unique<QuizEngineFixture>(int(killed.courseQuestions.size()));
    // Favourites and the memory of counted answers are carried over, as they outlive the kill. The
    // recorded writes are not, so the lists of the new fixture show only what was written after
    // the restart.
    restarted->favorites.favoriteIds.add(*killed.favorites.favoriteIds.value());
    restarted->countedAnswers.counted = killed.countedAnswers.counted;
    QFile::copy(killed.storage.filePath(), restarted->storage.filePath());
    testing_support::await(restarted->assembly.createRestoreUnfinishedQuizInteractor()->call());
    return restarted;
}

TEST(QuizKilledAfterAWrite, AnAnswerAlreadyWrittenIsNotCountedAgainOnRestore)
{
    struct Case {
        const char *what;
        QuizType type;
        int answer; // 1 is right, 2 wrong
    };
    const QList<Case> cases{
        {"a wrong answer", QuizTypeNonStop{}, 2},
        {"a right answer to a favourite", QuizTypeFavorites{2, false}, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QuizEngineFixture killed(10);
        // A favourites quiz draws on these, so they must be there before the start; the other case
        // does not depend on them.
        killed.favorites.favoriteIds.add({killed.qid(1), killed.qid(2)});
        killed.start(c.type);
        const int id = killed.running().examQuestions.at(0).question.id().id;
        killed.answer(id, c.answer);
        // Makes sure that the write took place before the kill. Otherwise a missing second write
        // would prove nothing.
        ASSERT_EQ(killed.frequencies.incremented.size(), 1);
        // The kill came after the write, before the save that drops the answer from the unwritten ones.
        const QuizStateInProgress left = killed.running();
        // Puts the already written answer back on the unwritten list, so only the memory of
        // counted answers can tell the restore to skip it.
        const auto restarted = restartAfterKill(killed, left.withUnwrittenAnswer(left.examQuestions.at(0)));

        EXPECT_TRUE(restarted->frequencies.incremented.isEmpty());
        EXPECT_TRUE(restarted->mistakes.added.isEmpty());
        EXPECT_TRUE(restarted->favorites.markedLearned.isEmpty());
        EXPECT_TRUE(restarted->running().unwrittenAnswers.isEmpty()) << "nothing is left to write";
    }
}

TEST(QuizKilledAfterAWrite, AMockExamFinishedAgainAfterARestartIsCountedOnce)
{
    QuizEngineFixture killed(100);
    killed.start(QuizTypeVelmoraExam{});
    killed.answer(killed.running().examQuestions.at(0).question.id().id, 2);
    // Taken before the finish, this copy plays the file that the kill leaves behind: the exam
    // still running, although its answers are already counted.
    const QuizStateInProgress beforeFinish = killed.running();
    testing_support::await(killed.assembly.createFinishExamUseCase()->call());
    ASSERT_EQ(killed.frequencies.incremented.size(), 1);

    // The kill came after the exam's capture, before the finished exam replaced the saved one.
    const auto restarted = restartAfterKill(killed, beforeFinish);
    // Finishing again must give the complete result of 80 questions but write nothing, as the
    // restarted fixture remembers the answers counted the first time.
    testing_support::await(restarted->assembly.createFinishExamUseCase()->call());
    EXPECT_EQ(restarted->finished().questionsCount, 80);
    EXPECT_TRUE(restarted->frequencies.incremented.isEmpty());
    EXPECT_TRUE(restarted->mistakes.added.isEmpty());
}

TEST_F(QuizStateRepositoryTest, AGivenAnswerIsSavedAsUnwrittenUntilItsWriteEnds)
{
    f.start(QuizTypeNonStop{});
    const int first = std::get<QuizStateInProgress>(f.current()).examQuestions.at(0).question.id().id;
    QList<qsizetype> unwrittenWhenSaved;
    Subscription listening = f.quizState.state().subscribe([&](const QuizState &state) {
        if (const auto *running = std::get_if<QuizStateInProgress>(&state))
            unwrittenWhenSaved.append(running->unwrittenAnswers.size());
    });
    // Drops whatever was published up to now, so the list holds only the states caused by the
    // answer.
    unwrittenWhenSaved.clear();
    f.answer(first, 1);
    // The answer must be in the file before its write starts. If the application dies in between,
    // the restore finds it on the list and writes it then.
    EXPECT_EQ(unwrittenWhenSaved, (QList<qsizetype>{1, 0})) << "saved with the answer unwritten, then without it";
    EXPECT_TRUE(testing_support::await(f.storage.getCurrentQuizState())->unwrittenAnswers.isEmpty());
}

TEST_F(QuizStateRepositoryTest, ARestoreReadsTheSavedQuizOnceAndReusesTheCachedCourse)
{
    f.start(QuizTypeNonStop{});
    f.quizState.saveState(f.running()); // as the application left it
    QuizEngineFixture restarted(100);
    QFile::copy(f.storage.filePath(), restarted.storage.filePath());
    // Reads by id now wait until they are released, which makes each of them countable.
    restarted.questions.hold.byIds = true;

    // The task is kept and not awaited yet: it runs up to its first held read, and awaiting it
    // here would wait for a release that comes only below.
    auto restoring = restarted.assembly.createRestoreUnfinishedQuizInteractor()->call();
    // The number of held reads is asked for again on every pass, so a read that starts after an
    // earlier release is released too instead of blocking the restore. The check for exactly one
    // read comes afterwards.
    for (int read = 0; read < restarted.questions.heldReads(); ++read)
        restarted.questions.release(read);
    testing_support::await(std::move(restoring));
    EXPECT_EQ(restarted.questions.heldReads(), 1);
    EXPECT_TRUE(restarted.questions.loadedCourses.isEmpty()) << "the start-up loaded it already";
    EXPECT_EQ(restarted.router->calls, QStringList{QStringLiteral("openQuiz")});
}

} // namespace
