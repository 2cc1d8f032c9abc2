/*
 * Carries out the quiz's navigation on the shared navigator: it pushes pages, dialogs and sheets
 * by name and turns the value a route is popped with into a typed answer. Calls that wait go
 * through push(), which suspends until the route's result arrives; a missing or wrongly typed
 * result becomes none or false. Calls that change pages first use popAbove() to bring a known page
 * to the top, since replacing and popping act on the top route.
 */
#include "quiz/router/quiz_router_impl.h"

#include "components/navigation/navigator.h"
#include "components/navigation/route_result.h"
#include "quiz/domain/ports/streak_quiz_router.h"
#include "quiz/router/end_quiz_dialog_type.h"
#include "quiz/router/quiz_route_names.h"

#include <algorithm>

namespace tavrimo {

namespace {

// A page route answers nothing, a dialog or sheet its pop value; a value of the wrong type is none.
std::optional<int> toCount(const QVariant &value)
{
    // The type is checked first because toInt() would turn a missing value into 0, which could not
    // be told from a chosen 0.
    if (value.typeId() != QMetaType::Int)
        return std::nullopt;
    return value.toInt();
}

} // namespace

QuizRouterImpl::QuizRouterImpl(Navigator &navigator, RouteFactory routes, std::shared_ptr<StreakQuizRouter> streak)
    : m_navigator(navigator),
      m_routes(std::move(routes)),
      m_streak(std::move(streak))
{
}

const Route *QuizRouterImpl::lastOpen(QLatin1StringView name) const
{
    // Searched from the back, the top of the stack, so with two routes of one name the upper one
    // is found. The pointer returned does not own the route.
    const std::vector<const Route *> stack = m_navigator.stack();
    const auto found =
        std::find_if(stack.rbegin(), stack.rend(), [name](const Route *route) { return route->name() == name; });
    return found == stack.rend() ? nullptr : *found;
}

bool QuizRouterImpl::popAbove(QLatin1StringView name)
{
    // Without this check popUntil would find no route to stop at and would pop pages unrelated to
    // the quiz.
    if (!isOpen(name))
        return false;
    m_navigator.popUntil([name](const Route &route) { return route.name() == name; });
    return true;
}

// Completes with the route's pop value, once that route has left the stack. The name and arguments
// are taken by value because the coroutine outlives the caller's expression.
QCoro::Task<QVariant> QuizRouterImpl::push(QString name, QVariant arguments)
{
    std::unique_ptr<Route> route = m_routes(RouteSettings{std::move(name), std::move(arguments)});
    // The navigator takes ownership of the route here; only the future is kept to learn its
    // result.
    QFuture<QVariant> popped = m_navigator.push(std::move(route));
    QCoro::Task<QVariant> awaiting = awaitRouteResult(popped);
    QVariant result = co_await std::move(awaiting);
    co_return result;
}

// Narrows the result of push() to a count; a sheet dismissed without a value gives none.
QCoro::Task<std::optional<int>> QuizRouterImpl::pushForCount(QString name, QVariant arguments)
{
    QCoro::Task<QVariant> pushing = push(std::move(name), std::move(arguments));
    const QVariant result = co_await std::move(pushing);
    std::optional<int> count = toCount(result);
    co_return count;
}

QCoro::Task<> QuizRouterImpl::openQuiz()
{
    // Detailed results are removed together with all above them: home, detailed, sheet becomes
    // home, and the quiz is then pushed on top.
    if (popAbove(quiz_routes::detailedResults))
        m_navigator.pop();
    // An open quiz page is replaced by a new one, so home, quiz, dialog ends as home, quiz and two
    // quiz pages never pile up.
    if (popAbove(quiz_routes::quiz)) {
        m_navigator.pushReplacement(m_routes(RouteSettings{quiz_routes::quiz, {}}));
        co_return;
    }
    m_navigator.push(m_routes(RouteSettings{quiz_routes::quiz, {}}));
    co_return;
}

QCoro::Task<> QuizRouterImpl::quizShown()
{
    // With no quiz page open there is nothing to wait for, and the task completes at once.
    const Route *quiz = lastOpen(quiz_routes::quiz);
    if (!quiz)
        co_return;
    auto showing = awaitContentShown(*quiz);
    co_await std::move(showing);
}

QCoro::Task<> QuizRouterImpl::closeQuiz()
{
    m_navigator.pop();
    co_return;
}

QCoro::Task<> QuizRouterImpl::showQuizResults()
{
    // Whatever is open above the quiz page belongs to the finished quiz.
    popAbove(quiz_routes::quiz);
    // The replacement hits the top route, so it has to follow the pop: with a dialog still open,
    // the dialog would be replaced and the quiz page would stay beneath the results.
    m_navigator.pushReplacement(m_routes(RouteSettings{quiz_routes::results, {}}));
    co_return;
}

QCoro::Task<> QuizRouterImpl::showEndQuizDialog(QuizType type, QuizStateFinishedReason reason)
{
    // Decided before the stack is touched, so a finish without a dialog leaves the open routes as
    // they are.
    const std::optional<EndQuizDialogType> dialog = endQuizDialogFor(type, reason);
    if (!dialog)
        co_return;
    popAbove(quiz_routes::quiz);
    // The dialog gets the enum's position as an int, for example 2 for sprintTimeOver.
    QCoro::Task<QVariant> pushing = push(quiz_routes::endQuizDialog, QVariant::fromValue(static_cast<int>(*dialog)));
    co_await std::move(pushing);
}

QCoro::Task<std::optional<std::chrono::milliseconds>> QuizRouterImpl::choiceSprintTime()
{
    QCoro::Task<QVariant> pushing = push(quiz_routes::sprintTime);
    const QVariant result = co_await std::move(pushing);
    std::optional<std::chrono::milliseconds> duration;
    // Only a 64-bit integer counts as a time in milliseconds; a plain int or a dismissed sheet
    // answers none.
    if (result.typeId() == QMetaType::LongLong)
        duration = std::chrono::milliseconds(result.toLongLong());
    co_return duration;
}

QCoro::Task<std::optional<int>> QuizRouterImpl::choiceMistakesCount()
{
    // Not a coroutine itself: it passes on the task of pushForCount, which the caller awaits.
    return pushForCount(quiz_routes::mistakesCount);
}

QCoro::Task<std::optional<int>> QuizRouterImpl::choiceFavoritesCount()
{
    return pushForCount(quiz_routes::favoritesCount);
}

QCoro::Task<std::optional<int>> QuizRouterImpl::choiceShortExamCount(QuestionsPackId packId)
{
    // The pack id travels as the route's argument, so the sheet knows which pack the count is for.
    return pushForCount(quiz_routes::shortExamCount, QVariant::fromValue(packId));
}

QCoro::Task<std::optional<ExamForPassedQuestionPacksParams>> QuizRouterImpl::selectExamForPassedQuestionPacksParams()
{
    QCoro::Task<QVariant> pushing = push(quiz_routes::selectExamParams);
    const QVariant result = co_await std::move(pushing);
    std::optional<ExamForPassedQuestionPacksParams> params;
    // A dismissed sheet answers none, while a map lacking a key reads that choice as false: a map
    // with only byRanges set to true gives true, false.
    if (result.typeId() == QMetaType::QVariantMap) {
        const QVariantMap map = result.toMap();
        params = ExamForPassedQuestionPacksParams{map.value(QStringLiteral("byRanges")).toBool(),
                                                  map.value(QStringLiteral("bySections")).toBool()};
    }
    co_return params;
}

QCoro::Task<> QuizRouterImpl::showEmptyMistakesDialog()
{
    QCoro::Task<QVariant> pushing = push(quiz_routes::emptyMistakesDialog);
    co_await std::move(pushing);
}

QCoro::Task<> QuizRouterImpl::showInsufficientQuestionsDialog()
{
    QCoro::Task<QVariant> pushing = push(quiz_routes::insufficientQuestionsDialog);
    co_await std::move(pushing);
}

QCoro::Task<> QuizRouterImpl::showEmptyCompletedPacksDialog()
{
    QCoro::Task<QVariant> pushing = push(quiz_routes::emptyCompletedPacksDialog);
    co_await std::move(pushing);
}

QCoro::Task<> QuizRouterImpl::showProgressNotSavedDialog(ProgressNotSavedCause cause)
{
    // The cause travels as its integer value, so the dialog depends on the numbering of that enum.
    QCoro::Task<QVariant> pushing = push(quiz_routes::progressNotSavedDialog, QVariant::fromValue(int(cause)));
    co_await std::move(pushing);
}

QCoro::Task<> QuizRouterImpl::showQuizNotRestoredDialog()
{
    QCoro::Task<QVariant> pushing = push(quiz_routes::quizNotRestoredDialog);
    co_await std::move(pushing);
}

QCoro::Task<bool> QuizRouterImpl::confirmQuizExit()
{
    QCoro::Task<QVariant> pushing = push(quiz_routes::confirmExit);
    const QVariant result = co_await std::move(pushing);
    // Leaving needs an explicit true; a dialog dismissed without an answer counts as a refusal.
    const bool confirmed = result.typeId() == QMetaType::Bool && result.toBool();
    co_return confirmed;
}

QCoro::Task<bool> QuizRouterImpl::confirmQuizFinish(int answeredCount, int questionsCount)
{
    // The map's keys are what the confirmation dialog reads its two numbers by, so they must match
    // on both sides.
    const QVariantMap input{{QStringLiteral("answeredCount"), answeredCount},
                            {QStringLiteral("questionsCount"), questionsCount}};
    QCoro::Task<QVariant> pushing = push(quiz_routes::finishExamConfirmation, input);
    const QVariant result = co_await std::move(pushing);
    const bool confirmed = result.typeId() == QMetaType::Bool && result.toBool();
    co_return confirmed;
}

QCoro::Task<> QuizRouterImpl::showStreakQuizResult()
{
    // Closes what is open above the quiz page, so the streak router starts from that page; with no
    // quiz page open the stack stays unchanged.
    popAbove(quiz_routes::quiz);
    QCoro::Task<> showing = m_streak->showStreakQuizResult();
    co_await std::move(showing);
}

QCoro::Task<bool> QuizRouterImpl::askForStreakCorrectionWork()
{
    // The question is passed to the streak router, whose answer is returned unchanged. The pointer
    // is used unchecked, so it must be set at construction.
    QCoro::Task<bool> asking = m_streak->askForStreakCorrectionWork();
    const bool agreed = co_await std::move(asking);
    co_return agreed;
}

} // namespace tavrimo
