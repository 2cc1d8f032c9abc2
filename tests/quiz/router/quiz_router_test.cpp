/*
 * Checks QuizRouterImpl against a Navigator: a test seeds a stack of routes, calls a router
 * method, then compares the route names left, the arguments pushed or the answer of the returned
 * task. Routes come from a factory callback handed to the router, so bare pages stand in for the
 * screens. Where a method waits for the user, its task is started first, the top route is then
 * closed with a result, and only after that is the answer read. Streak calls end in a recording
 * double, and the choice of end dialog is also covered by a table that needs no navigator.
 */
#include "common/async/abandoned_wait.h"
#include "components/navigation/navigator.h"
#include "quiz/domain/ports/streak_quiz_router.h"
#include "quiz/router/end_quiz_dialog_type.h"
#include "quiz/router/quiz_router_impl.h"
#include "support/await.h"

#include <QCoreApplication>
#include <QSet>
#include <gtest/gtest.h>

namespace quiz_navigation_testing {
namespace {

using namespace tavrimo;
using testing_support::await;

// Logs calls in order and finishes both tasks without suspending, so awaiting a router method that
// forwards here needs no route to be closed.
class RecordingStreakRouter final : public StreakQuizRouter {
public:
    QStringList calls;
    // Read when askForStreakCorrectionWork() runs, so a test has to set it before making that
    // call.
    bool agree = false;

    QCoro::Task<> showStreakQuizResult() override
    {
        calls << QStringLiteral("showStreakQuizResult");
        co_return;
    }
    QCoro::Task<bool> askForStreakCorrectionWork() override
    {
        calls << QStringLiteral("askForStreakCorrectionWork");
        co_return agree;
    }
};

// A navigator whose routes are bare pages, dialogs and sheets of the asked names; the last
// arguments each name was pushed with are kept.
class QuizRouterTest : public ::testing::Test {
protected:
    // Serves both open() and the router under test, so seeded and router-pushed routes get their
    // kind by the same rule.
    std::unique_ptr<Route> makeRoute(const RouteSettings &settings)
    {
        // A name found in neither set becomes a Dialog, so a new page or sheet must be listed here
        // or it is silently built as the wrong kind.
        static const QSet<QString> sheets{
            QStringLiteral("/choice_sprint_time"), QStringLiteral("/choice_questions_count/mistakes"),
            QStringLiteral("/choice_questions_count/favorites"), QStringLiteral("/choice_questions_count/short_exam")};
        static const QSet<QString> pages{QStringLiteral("/"), QStringLiteral("/home"), QStringLiteral("/quiz"),
                                         QStringLiteral("/quiz_results"), QStringLiteral("/detailed_quiz_results")};
        // Keyed by name: a second route of the same name overwrites the first one's arguments, and
        // routes made by open() store an empty QVariant.
        arguments[settings.name] = settings.arguments;
        const Route::Kind kind = sheets.contains(settings.name) ? Route::Kind::Sheet
            : pages.contains(settings.name)                     ? Route::Kind::Push
                                                                : Route::Kind::Dialog;
        return std::make_unique<Route>(kind, settings, [](Route &) { return Page{}; });
    }

    // Pushes straight onto the navigator, bypassing the router; the last name given ends up on
    // top.
    void open(std::initializer_list<const char *> names)
    {
        for (const char *name : names)
            navigator.push(makeRoute({QString::fromLatin1(name), {}}));
    }

    // Lists from the bottom of the stack to the top, so names().last() is the route the user would
    // see.
    QStringList names() const
    {
        QStringList out;
        for (const Route *route : navigator.stack())
            out << route->name();
        return out;
    }

    // Closes the top route the way its buttons or the barrier would, and lets the answer arrive.
    void close(const QVariant &result = {})
    {
        // The default empty QVariant stands for a dismissal without an answer, which is distinct
        // from closing with false or 0.
        navigator.pop(result);
        QCoreApplication::processEvents();
    }

    Navigator navigator;
    QHash<QString, QVariant> arguments;
    // Shared with the router, so a test can change the answer and read the calls after the router
    // is built.
    std::shared_ptr<RecordingStreakRouter> streak = std::make_shared<RecordingStreakRouter>();
    // Declared last because its initializer uses navigator and streak, and the callback writes to
    // arguments through this; members are built in order and destroyed in reverse, so the router
    // goes first.
    QuizRouterImpl router{navigator, [this](const RouteSettings &settings) { return makeRoute(settings); }, streak};
};

// A dialog whose navigator goes away is never answered: its waiter ends as abandoned instead of carrying on
// as if the user had closed it, into screens that went away with the navigator.
TEST(QuizRouterWithoutNavigator, ADialogDestroyedWithItsNavigatorAbandonsItsWait)
{
    // Held by pointer so it can be destroyed while the router and the pending task still exist;
    // the router was given a reference to it and must not be called after the reset.
    auto navigator = std::make_unique<Navigator>();
    QuizRouterImpl router{*navigator,
                          [](const RouteSettings &settings) {
                              return std::make_unique<Route>(Route::Kind::Dialog, settings,
                                                             [](Route &) { return Page{}; });
                          },
                          std::make_shared<RecordingStreakRouter>()};
    auto showing = router.showProgressNotSavedDialog(ProgressNotSavedCause::diskFull);
    navigator.reset();
    EXPECT_THROW(await(std::move(showing)), AbandonedWait);
}

TEST_F(QuizRouterTest, OpenQuizPushesTheQuizPage)
{
    open({"/", "/home"});
    await(router.openQuiz());
    EXPECT_EQ(names(), (QStringList{"/", "/home", "/quiz"}));
}

TEST_F(QuizRouterTest, OpenQuizClosesDetailedResultsAndReplacesTheQuizPage)
{
    open({"/", "/home", "/quiz", "/detailed_quiz_results", "/confirm_quiz_exit"});
    // Old and new page share the name "/quiz", so only the pointer can tell a replacement from a
    // page left in place. It is compared and never dereferenced, as its route has left the stack
    // by then.
    const Route *oldQuiz = navigator.stack()[2];
    await(router.openQuiz());
    EXPECT_EQ(names(), (QStringList{"/", "/home", "/quiz"}));
    EXPECT_NE(navigator.stack()[2], oldQuiz);
}

TEST_F(QuizRouterTest, OpenQuizOverAnOpenQuizReplacesIt)
{
    open({"/", "/home", "/quiz", "/end_quiz_dialog"});
    await(router.openQuiz());
    EXPECT_EQ(names(), (QStringList{"/", "/home", "/quiz"}));
}

TEST_F(QuizRouterTest, CloseQuizGoesBackOneRoute)
{
    open({"/", "/home", "/quiz"});
    await(router.closeQuiz());
    EXPECT_EQ(names(), (QStringList{"/", "/home"}));
}

TEST_F(QuizRouterTest, ResultsReplaceTheQuizPageAndWhatIsAboveIt)
{
    open({"/", "/home", "/quiz", "/finish_exam_confirmation"});
    await(router.showQuizResults());
    EXPECT_EQ(names(), (QStringList{"/", "/home", "/quiz_results"}));
}

TEST_F(QuizRouterTest, EndDialogClosesWhatIsAboveTheQuizAndWaitsForItsClose)
{
    open({"/", "/quiz", "/confirm_quiz_exit"});
    // Not awaited yet, since the task cannot finish until close() runs; the dialog is already on
    // the stack when the call returns.
    auto showing = router.showEndQuizDialog(QuizTypeSprint{}, QuizStateFinishedReason::timeIsOver);
    EXPECT_EQ(names(), (QStringList{"/", "/quiz", "/end_quiz_dialog"}));
    // The dialog type travels as a plain int in the route arguments, hence the cast on the
    // expected side.
    EXPECT_EQ(arguments.value(QStringLiteral("/end_quiz_dialog")).toInt(),
              static_cast<int>(EndQuizDialogType::sprintTimeOver));
    EXPECT_FALSE(showing.isReady());
    close();
    EXPECT_TRUE(showing.isReady());
}

TEST_F(QuizRouterTest, NoEndDialogLeavesTheStackAlone)
{
    open({"/", "/quiz"});
    // This type and reason map to no dialog, so the task completes by itself and can be awaited
    // without a close().
    await(router.showEndQuizDialog(QuizTypeVelmoraExam{}, QuizStateFinishedReason::timeIsOver));
    EXPECT_EQ(names(), (QStringList{"/", "/quiz"}));
}

// One row of the table: a quiz type and an end reason, with the dialog expected for them. The name
// becomes part of the test name, so it must be unique and hold only letters, digits or
// underscores.
struct EndDialogCase {
    const char *name;
    QuizType type;
    QuizStateFinishedReason reason;
    // Empty means the quiz ends without a dialog.
    std::optional<EndQuizDialogType> dialog;
};

class EndDialogTable : public ::testing::TestWithParam<EndDialogCase> {};

TEST_P(EndDialogTable, ChoosesTheDialog)
{
    EXPECT_EQ(endQuizDialogFor(GetParam().type, GetParam().reason), GetParam().dialog);
}

using Reason = QuizStateFinishedReason;
using Dialog = EndQuizDialogType;
// The same reason gives different results by type: timeIsOver picks separate dialogs for sprint,
// marathon and exam, examTimeOver again for the passed packs exam, and none for
// QuizTypeVelmoraExam. With userEnd, only the non-stop row expects a dialog.
INSTANTIATE_TEST_SUITE_P(
    , EndDialogTable,
    ::testing::Values(
        EndDialogCase{"sprintTimeOver", QuizTypeSprint{}, Reason::timeIsOver, Dialog::sprintTimeOver},
        EndDialogCase{"sprintAllAnswered", QuizTypeSprint{}, Reason::userEnd, std::nullopt},
        EndDialogCase{"nonStopEnd", QuizTypeNonStop{}, Reason::userEnd, Dialog::nonStopAllQuestionsPassed},
        EndDialogCase{"marathonTime", QuizTypeMarathon{}, Reason::timeIsOver, Dialog::marathonTimeOver},
        EndDialogCase{"marathonWrong", QuizTypeMarathon{}, Reason::wrongAnswer, Dialog::marathonIncorrectAnswer},
        EndDialogCase{"marathonUserEnd", QuizTypeMarathon{}, Reason::userEnd, std::nullopt},
        EndDialogCase{"examTime", QuizTypeExam{}, Reason::timeIsOver, Dialog::examTimeOver},
        EndDialogCase{"passedPacksExamTime", QuizTypeExamForPassedQuestionPacks{}, Reason::timeIsOver,
                      Dialog::examTimeOver},
        EndDialogCase{"examUserEnd", QuizTypeExam{}, Reason::userEnd, std::nullopt},
        EndDialogCase{"mockExamTime", QuizTypeVelmoraExam{}, Reason::timeIsOver, std::nullopt},
        EndDialogCase{"mistakesWrong", QuizTypeMistakes{}, Reason::wrongAnswer, std::nullopt}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(EndQuizDialogTypeText, NamesTheValue)
{
    EXPECT_EQ(toString(EndQuizDialogType::nonStopAllQuestionsPassed),
              QStringLiteral("EndQuizDialogType.nonStopAllQuestionsPassed"));
}

TEST_F(QuizRouterTest, ConfirmationsAnswerTheButtonAndFalseWhenDismissed)
{
    open({"/", "/quiz"});
    auto exitYes = router.confirmQuizExit();
    close(true);
    EXPECT_TRUE(await(std::move(exitYes)));
    // Closing with no value must read as false, so a dismissed dialog never counts as consent.
    auto exitDismissed = router.confirmQuizExit();
    close();
    EXPECT_FALSE(await(std::move(exitDismissed)));

    auto finish = router.confirmQuizFinish(3, 10);
    EXPECT_EQ(arguments.value(QStringLiteral("/finish_exam_confirmation")).toMap(),
              (QVariantMap{{"answeredCount", 3}, {"questionsCount", 10}}));
    close(false);
    EXPECT_FALSE(await(std::move(finish)));
    EXPECT_EQ(names(), (QStringList{"/", "/quiz"}));
}

TEST_F(QuizRouterTest, SheetsAnswerTheirValueOrNone)
{
    open({"/", "/home"});
    auto mistakes = router.choiceMistakesCount();
    EXPECT_EQ(names().last(), QStringLiteral("/choice_questions_count/mistakes"));
    close(12);
    EXPECT_EQ(await(std::move(mistakes)), 12);

    auto favorites = router.choiceFavoritesCount();
    EXPECT_EQ(names().last(), QStringLiteral("/choice_questions_count/favorites"));
    close();
    // A dismissal gives an empty optional rather than 0, keeping "no choice" apart from a number.
    EXPECT_EQ(await(std::move(favorites)), std::nullopt);

    auto shortExam = router.choiceShortExamCount(QuestionsPackId{7});
    // The pack id is passed as the whole argument, not as an entry in a map.
    EXPECT_EQ(arguments.value(QStringLiteral("/choice_questions_count/short_exam")).value<QuestionsPackId>(),
              QuestionsPackId{7});
    close(30);
    EXPECT_EQ(await(std::move(shortExam)), 30);

    auto sprint = router.choiceSprintTime();
    EXPECT_EQ(names().last(), QStringLiteral("/choice_sprint_time"));
    // The sheet answers with a qint64 count of milliseconds, which the router turns into a
    // duration: 61'000 comes back as 61 seconds.
    close(QVariant::fromValue(qint64(61'000)));
    EXPECT_EQ(await(std::move(sprint)), std::chrono::milliseconds(61'000));
    EXPECT_EQ(names(), (QStringList{"/", "/home"}));
}

TEST_F(QuizRouterTest, ExamTypeDialogAnswersTheBoxesOrNone)
{
    open({"/", "/home"});
    auto chosen = router.selectExamForPassedQuestionPacksParams();
    close(QVariantMap{{"byRanges", false}, {"bySections", true}});
    // The two flags differ on purpose: byRanges false and bySections true would fail to match if
    // the router swapped them.
    EXPECT_EQ(await(std::move(chosen)), (ExamForPassedQuestionPacksParams{false, true}));
    auto dismissed = router.selectExamForPassedQuestionPacksParams();
    close();
    // Dismissal is an empty optional, not a set of params with both boxes off.
    EXPECT_EQ(await(std::move(dismissed)), std::nullopt);
}

TEST_F(QuizRouterTest, InformationDialogsCompleteWhenClosed)
{
    open({"/", "/home"});
    // Holds callables rather than tasks, so each dialog is pushed only when its turn comes and the
    // previous one is already closed.
    const std::vector<std::pair<QString, std::function<QCoro::Task<>()>>> dialogs{
        {QStringLiteral("/empty_mistakes_dialog"), [this] { return router.showEmptyMistakesDialog(); }},
        {QStringLiteral("/insufficient_questions_dialog"), [this] { return router.showInsufficientQuestionsDialog(); }},
        {QStringLiteral("/empty_completed_packs_dialog"), [this] { return router.showEmptyCompletedPacksDialog(); }},
        {QStringLiteral("/progress_not_saved_dialog"),
         [this] { return router.showProgressNotSavedDialog(ProgressNotSavedCause::other); }},
        {QStringLiteral("/quiz_not_restored_dialog"), [this] { return router.showQuizNotRestoredDialog(); }},
    };
    for (const auto &[name, show] : dialogs) {
        auto showing = show();
        EXPECT_EQ(names().last(), name);
        EXPECT_FALSE(showing.isReady()) << name.toStdString();
        close();
        EXPECT_TRUE(showing.isReady()) << name.toStdString();
    }
}

TEST_F(QuizRouterTest, StreakEndClosesWhatIsAboveTheQuizAndHandsOver)
{
    open({"/", "/quiz", "/confirm_quiz_exit"});
    await(router.showStreakQuizResult());
    EXPECT_EQ(names(), (QStringList{"/", "/quiz"}));
    // The default is false, so a true answer shows that the router passes on the streak router's
    // reply.
    streak->agree = true;
    EXPECT_TRUE(await(router.askForStreakCorrectionWork()));
    EXPECT_EQ(streak->calls, (QStringList{"showStreakQuizResult", "askForStreakCorrectionWork"}));
}

} // namespace
} // namespace quiz_navigation_testing
