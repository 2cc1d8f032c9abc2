/*
 * Ends a quiz in the middle by a kill, a signal or a refused database write, then starts the app
 * again over the same folder and compares what came back with what was answered. In the kill and
 * signal tests a driver process plays a plan of 'r' and 'w' letters and prints each answer, and
 * that output is the reference for the restored state. A first session chooses the course and has
 * to be closed before the driver or the next session takes over the folder.
 */
#include "e2e_fixture.h"

#include "app/services/app_services.h"
#include "app/startup/app_starting_cubit.h"
#include "app/startup/my_app.h"
#include "common/reactive/first_value.h"
#include "components/navigation/navigator.h"
#include "data/db/schema/velmora_database.h"
#include "domain/repositories/questions_repository.h"
#include "domain/repositories/user_data/course_user_data_repository.h"
#include "domain/repositories/user_data/frequencies_repository.h"
#include "domain/repositories/user_data/mistakes_repository.h"
#include "quiz/assembly/quiz_engine_assembly.h"
#include "quiz/screens/quiz/questions_pager_cubit.h"
#include "quiz/screens/results/quiz_results_cubit.h"
#include "support/await.h"

namespace e2e {
namespace {

using namespace tavrimo;

// One answer as the driver printed it: bare numbers without the course, which a test adds where it
// needs a full QuestionId.
struct Answered {
    int questionId = 0;
    int answerId = 0;
};

// What the driver said it answered, in order.
QList<Answered> answeredIn(const QByteArray &output)
{
    QList<Answered> answered;
    for (const QByteArray &line : output.split('\n')) {
        const QList<QByteArray> words = line.split(' ');
        // Takes lines such as "answered 17 3", meaning question 17 and answer 3, and skips the
        // driver's other output. The tests compare the list's size with the plan's, so an answer
        // that wasn't printed stops them early.
        if (words.size() == 3 && words[0] == "answered")
            answered.append({words[1].toInt(), words[2].toInt()});
    }
    return answered;
}

class InterruptedQuizTest : public EndToEndTest {
protected:
    static CourseId runningCourse(AppSession &session)
    {
        const std::optional<CourseId> current =
            testing_support::await(firstValue(session.services().courseUserDataRepository().defaultCourseId()));
        // Throws because ASSERT_* can't be used in a function that returns a value; GoogleTest
        // reports the exception as a failure of the test.
        if (!current)
            throw std::runtime_error("no current course");
        return *current;
    }

    // Route names from the bottom of the stack to the top, so the page in front comes last.
    static QStringList stackOf(AppSession &session)
    {
        QStringList names;
        for (const Route *route : session.navigator().stack())
            names.append(route->name());
        return names;
    }

    // From now on the database refuses every answer's count, as a full disk refuses a write.
    static void refuseProgressWrites(AppSession &session)
    {
        testing_support::await(session.services().velmoraDatabase().doInBackground([](SqlExecutor &e) {
            // A count is written either as a new row or as a change to an existing one, so each
            // statement gets its own trigger. arg() fills both places of %1, giving "refuse_INSERT
            // BEFORE INSERT". RAISE(ABORT) makes the statement fail with that message and undoes
            // its changes. The triggers are part of the database's schema, so they are still there
            // after a restart.
            for (const char *change : {"INSERT", "UPDATE"})
                e.execute(QStringLiteral("CREATE TRIGGER refuse_%1 BEFORE %1 ON questions_frequencies_table "
                                         "BEGIN SELECT RAISE(ABORT, 'database or disk is full'); END")
                              .arg(QLatin1String(change)),
                          {});
        }));
    }

    // Runs the driver until it is in the middle of the plan's last answer, then kills it; returns its output.
    QByteArray killMidAnswer(int blockIndex, const QString &plan)
    {
        // The block index counts from 0 here, unlike trainBlock, which takes the number of the
        // block's first question.
        return runUntilKilled(QStringLiteral(E2E_QUIZ_DRIVER), {QString::number(blockIndex), plan}, "mid-answer");
    }
};

TEST_F(InterruptedQuizTest, AQuizKilledMidAnswerComesBackAtTheSameQuestionWithItsAnswers)
{
    {
        AppSession first(options());
        first.start();
        pickCourse(first, QStringLiteral("Высшее медицинское образование"), QStringLiteral("Кардиология"));
        EXPECT_TRUE(first.qmlWarnings().isEmpty()) << first.qmlWarnings().join(u'\n').toStdString();
    }

    const QString plan = QStringLiteral("rwrrw");
    const QList<Answered> answered = answeredIn(killMidAnswer(0, plan));
    // Asserted because the loop below looks up the plan and the answers by the same position.
    ASSERT_EQ(answered.size(), plan.size());

    // A restart over the same folder, whose lock the killed copy left behind.
    AppSession restarted(options());
    restarted.start();
    QuestionsPagerCubit &pager = waitForQuizPager(restarted);
    EXPECT_EQ(stackOf(restarted), (QStringList{QStringLiteral("/home"), QStringLiteral("/quiz")}));

    // The blocks' read joins the course's load, which the start-up began once the quiz was restored.
    const QList<RangeQuestionsPackPtr> blocks =
        testing_support::await(restarted.services().questionsRepository().loadRangeQuestionPacks());
    int courseLoads = 0;
    // The load is over before this subscription, and no event loop runs before the check, so the
    // count of 1 relies on the stream handing a late subscriber the event it has already sent.
    const Subscription loads = restarted.services().questionsRepository().cacheLoadedEvents().subscribe(
        [&courseLoads](const CourseId &) { ++courseLoads; });
    EXPECT_EQ(courseLoads, 1);
    const QuizStateInProgress quiz = runningQuiz(restarted);
    EXPECT_EQ(quiz.quizType, QuizType(QuizTypeTraining{blocks.at(0)->id()}));
    ASSERT_EQ(quiz.examQuestions.size(), 100);
    // With the plan "rwrrw", positions 0 to 4 have to carry the driver's answers, right or wrong
    // as their letters say, and positions 5 to 99 have to be unanswered.
    for (qsizetype position = 0; position < quiz.examQuestions.size(); ++position) {
        const ExamQuestion &question = quiz.examQuestions.at(position);
        if (position < answered.size()) {
            EXPECT_EQ(question.question.id().id, answered.at(position).questionId);
            EXPECT_EQ(question.answerId, answered.at(position).answerId) << position;
            EXPECT_EQ(question.isCorrect(), plan.at(position) == u'r') << position;
        } else {
            EXPECT_FALSE(question.isAnswered()) << position;
        }
    }
    // The quiz reopens on the question answered last, index 4 here, and not on the first
    // unanswered one.
    EXPECT_EQ(quiz.currentQuestionId.id, answered.last().questionId);
    EXPECT_EQ(pager.currentIndex(), answered.size() - 1);
    EXPECT_TRUE(pager.state().questions.at(pager.currentIndex()).isAnswered());
    EXPECT_TRUE(restarted.qmlWarnings().isEmpty()) << restarted.qmlWarnings().join(u'\n').toStdString();
    EXPECT_TRUE(restarted.crashReporter().captured.isEmpty())
        << restarted.crashReporter().captured.first().message.toStdString();
}

// A logout or shutdown (SIGTERM), Ctrl+C in the terminal (SIGINT) or a closed terminal (SIGHUP).
class QuizEndedBySignalTest : public InterruptedQuizTest, public ::testing::WithParamInterface<int> {};

// Gives each case a readable suffix instead of an index. The default stands for SIGHUP, the one
// value left of the three in the suite.
std::string signalName(const ::testing::TestParamInfo<int> &info)
{
    switch (info.param) {
    case SIGTERM:
        return "SIGTERM";
    case SIGINT:
        return "SIGINT";
    default:
        return "SIGHUP";
    }
}

INSTANTIATE_TEST_SUITE_P(Signals, QuizEndedBySignalTest, ::testing::Values(SIGTERM, SIGINT, SIGHUP), signalName);

// Each ends the program as closing its window does: it quits with 0, its lock is free, and the quiz
// comes back with every answer.
TEST_P(QuizEndedBySignalTest, AQuizEndedByTheSystemQuitsCleanlyAndKeepsItsAnswers)
{
    {
        AppSession first(options());
        first.start();
        pickCourse(first, QStringLiteral("Высшее медицинское образование"), QStringLiteral("Кардиология"));
    }

    // Starts with a wrong answer, so the restored answer ids are compared for both a wrong and a
    // right choice.
    const QString plan = QStringLiteral("wr");
    const QList<Answered> answered = answeredIn(
        runUntilSignalled(QStringLiteral(E2E_QUIZ_DRIVER), {QStringLiteral("0"), plan}, "mid-answer", GetParam()));
    ASSERT_EQ(answered.size(), plan.size());

    AppSession restarted(options()); // claims the folder's lock
    restarted.start();
    waitForQuizPager(restarted);
    const QuizStateInProgress quiz = runningQuiz(restarted);
    for (qsizetype position = 0; position < answered.size(); ++position) {
        EXPECT_EQ(quiz.examQuestions.at(position).question.id().id, answered.at(position).questionId);
        EXPECT_EQ(quiz.examQuestions.at(position).answerId, answered.at(position).answerId) << position;
    }
    EXPECT_TRUE(restarted.crashReporter().captured.isEmpty())
        << restarted.crashReporter().captured.first().message.toStdString();
}

TEST_F(InterruptedQuizTest, AQuizKilledRightAfterItsLastAnswerShowsItsResultsOnRestart)
{
    // Declared outside the block because the ids expected after the restart are built with it,
    // when the first session is already gone.
    CourseId course;
    {
        AppSession first(options());
        first.start();
        pickCourse(first, QStringLiteral("Высшее медицинское образование"), QStringLiteral("Кардиология"));
        course = runningCourse(first);
    }

    // The second block, 20 questions: every one answered, two of them wrongly.
    const QString plan = QStringLiteral("rrwrrrrrrwrrrrrrrrrr");
    const QList<Answered> answered = answeredIn(killMidAnswer(1, plan));
    ASSERT_EQ(answered.size(), plan.size());

    AppSession restarted(options());
    restarted.start();
    auto &results = restarted.holderOn<QuizResultsCubit>(restarted.waitForPage(QStringLiteral("QuizResultsPage")));
    waitUntil([&] { return results.kind() == QLatin1String("data"); }, QStringLiteral("the results"));
    const QVariantMap chart = results.chart();
    EXPECT_EQ(chart.value(QStringLiteral("completedCount")).toInt(), 18);
    EXPECT_EQ(chart.value(QStringLiteral("totalCount")).toInt(), 20);

    const QuizState state = restarted.app().quizEngine().quizStateRepository().currentState();
    // Asserted first because std::get throws if the variant holds another state.
    ASSERT_TRUE(std::holds_alternative<QuizStateFinished>(state));
    EXPECT_EQ(std::get<QuizStateFinished>(state).wrongQuestionIds,
              (QSet<QuestionId>{{answered.at(2).questionId, course}, {answered.at(9).questionId, course}}));
    // Every answer the user gave is in the progress, the last one too.
    EXPECT_EQ(testing_support::await(firstValue(restarted.services().mistakesRepository().mistakes(course))),
              (QSet<QuestionId>{{answered.at(2).questionId, course}, {answered.at(9).questionId, course}}));
    // The whole hash is compared, so an answer missing from the progress, or one counted a second
    // time by the restart, would fail the test.
    QHash<QuestionId, int> onceEach;
    for (const Answered &answer : answered)
        onceEach.insert({answer.questionId, course}, 1);
    EXPECT_EQ(
        testing_support::await(firstValue(restarted.services().frequenciesRepository().getQuestionFrequencies(course))),
        onceEach);
    EXPECT_TRUE(restarted.qmlWarnings().isEmpty()) << restarted.qmlWarnings().join(u'\n').toStdString();
    EXPECT_TRUE(restarted.crashReporter().captured.isEmpty())
        << restarted.crashReporter().captured.first().message.toStdString();
}

TEST_F(InterruptedQuizTest, AnswersStillRefusedAfterARestartAreToldOverTheRestoredQuizAtOnce)
{
    {
        AppSession first(options());
        first.start();
        pickCourse(first, QStringLiteral("Высшее медицинское образование"), QStringLiteral("Кардиология"));
        // Has to come before the training starts, so that the very first answer is already
        // refused.
        refuseProgressWrites(first);
        trainBlock(first, 1);
        QuestionsPagerCubit &pager = waitForQuizPager(first);
        const QuizStateInProgress quiz = runningQuiz(first);
        answerQuestionInView(pager, answerOf(quiz, quiz.currentQuestionId, true));
        first.waitForPage(QStringLiteral("QuizMessageDialog"));
        // The refused answer isn't dropped: the quiz state keeps it as unwritten, and this is what
        // the next start tries to write again.
        ASSERT_EQ(runningQuiz(first).unwrittenAnswers.size(), 1);
    }

    // The next start tries the answer again and is refused again: its message comes with the restored
    // quiz, not after the start-up's time limit behind the launch view.
    AppSession restarted(options());
    restarted.start();
    // Half the limit leaves a clear margin: a launch view that gives way only because its time ran
    // out would miss this deadline.
    waitUntil([&] { return !restarted.isShowingLaunchView(); }, QStringLiteral("the launch view to give way"),
              AppStartingCubit::kFirstScreenTimeLimit / 2);
    restarted.waitForPage(QStringLiteral("QuizMessageDialog"));
    // The dialog is a route of its own on top of the quiz, so closing it has to leave "/home" and
    // "/quiz" as they were.
    EXPECT_EQ(stackOf(restarted), (QStringList{"/home", "/quiz", "/progress_not_saved_dialog"}));
    settleForPicture(restarted);
    restarted.shoot(QStringLiteral("restored_quiz_progress_not_saved"));

    restarted.click(QStringLiteral("Понятно"));
    QuestionsPagerCubit &pager = waitForQuizPager(restarted);
    EXPECT_EQ(stackOf(restarted), (QStringList{"/home", "/quiz"}));
    // The refused answer was given to the block's first question, so the restored quiz still
    // stands at index 0.
    EXPECT_EQ(pager.currentIndex(), 0);
    EXPECT_EQ(runningQuiz(restarted).unwrittenAnswers.size(), 1) << "kept for the next try";
    EXPECT_TRUE(restarted.qmlWarnings().isEmpty()) << restarted.qmlWarnings().join(u'\n').toStdString();
    // Asserts exactly one report: the refusal has to be captured once, and a start that ran past
    // its limit would add another.
    ASSERT_EQ(restarted.crashReporter().captured.size(), 1) << "the refused write only, no late start";
}

} // namespace
} // namespace e2e
