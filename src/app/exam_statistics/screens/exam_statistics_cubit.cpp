/*
 * Drives the exam statistics screen through loading, info and data states. init() stops at a
 * message for a logged-out user; otherwise it gives the queued exams a short time to go out and
 * then loads the course's history. Clearing the history ends in the same load. The getters work
 * their texts and rows out from the current state on each read, so a new state is all it takes to
 * change the screen. The coroutines may outlast the cubit, which is why they check a QPointer
 * after waiting.
 */
#include "exam_statistics/screens/exam_statistics_cubit.h"

#include "common/async/run_detached.h"
#include "common/logging/log_categories.h"
#include "common/time/with_time_limit.h"
#include "domain/progress_sync/login_state.h"
#include "exam_statistics/data/exam_attempts_repository.h"
#include "exam_statistics/screens/exam_statistics_router.h"
#include "exam_statistics/screens/exam_statistics_texts.h"

#include <QPointer>

namespace tavrimo {

namespace {

using namespace std::chrono_literals;
namespace texts = exam_statistics_texts;

// The first two limits add up: a slow connection can keep the screen loading for about 3 s of
// sending plus 3 s of reading, 6 s in all.
constexpr auto kSyncPendingTimeLimit = 3s;
constexpr auto kLoadTimeLimit = 3s;
constexpr auto kClearTimeLimit = 2s;

QString bandName(texts::ResultBand band)
{
    switch (band) {
    case texts::ResultBand::good:
        return QStringLiteral("good");
    case texts::ResultBand::middling:
        return QStringLiteral("middling");
    case texts::ResultBand::poor:
        // Leaves for the return below, so that every path gives a value without a default case,
        // and the compiler can still warn about a band not handled here.
        break;
    }
    return QStringLiteral("poor");
}

} // namespace

ExamStatisticsCubit::ExamStatisticsCubit(Dependencies dependencies, QObject *parent)
    : StateHolder(ExamStatisticsStateLoading{}, parent),
      m_dependencies(std::move(dependencies))
{
    // The list has a change signal of its own, while the other properties declared here use
    // stateChanged.
    notifyListSeparately(&ExamStatisticsCubit::attempts, &ExamStatisticsCubit::attemptsChanged);
}

// Without showLoading the present state stays up until there is a result.
QCoro::Task<> ExamStatisticsCubit::init(bool showLoading)
{
    if (showLoading)
        emitState(ExamStatisticsStateLoading{});
    // Tested before the sync, so a logged-out user causes no server request and doesn't see the
    // dialog about waiting exams.
    if (!m_dependencies.login.isLoggedIn()) {
        showInfo(ExamStatisticsInfoState::unauthorized);
        co_return;
    }
    // The cubit can be deleted while this coroutine is suspended. The pointer then turns null,
    // whereas `this` would dangle and couldn't be tested.
    QPointer<ExamStatisticsCubit> self(this);
    auto syncing = syncPending();
    co_await std::move(syncing);
    if (!self)
        co_return;
    auto loading = loadStatistics();
    co_await std::move(loading);
}

QCoro::Task<> ExamStatisticsCubit::refresh()
{
    return init(true);
}

QCoro::Task<> ExamStatisticsCubit::syncPending()
{
    QPointer<ExamStatisticsCubit> self(this);
    try {
        auto syncing = withTimeLimit(m_dependencies.syncPending(), m_dependencies.timers, kSyncPendingTimeLimit);
        co_await std::move(syncing);
    } catch (const std::exception &error) {
        // The upload goes on in the background; what it left shows in the dialog below.
        qCDebug(lcStreak) << "Exam attempts not all sent before the statistics:" << error.what();
    }
    // No dialog may open for a screen that is gone or closed, even though the sync itself has
    // ended.
    if (!self || self->isClosed())
        co_return;
    // Refers to the flag in the assembly, so setting it also keeps cubits made later from showing
    // the dialog. It is set before the dialog is requested.
    bool &shown = m_dependencies.failedSyncDialogShown;
    if (!shown && m_dependencies.hasPendingRequest()) {
        shown = true;
        m_dependencies.router.failedSyncExamAttemptDialog();
    }
}

QCoro::Task<> ExamStatisticsCubit::loadStatistics()
{
    QPointer<ExamStatisticsCubit> self(this);
    try {
        auto loading = withTimeLimit(m_dependencies.repository.loadStatistics(m_dependencies.courseId),
                                     m_dependencies.timers, kLoadTimeLimit);
        ExamStatistics statistics = co_await std::move(loading);
        // The reply is dropped when the screen went away during the load.
        if (!self)
            co_return;
        // The list alone decides: a reply with a total of 5 but no attempts still shows the
        // message for an empty history.
        if (statistics.attempts.isEmpty())
            showInfo(ExamStatisticsInfoState::empty);
        else
            emitState(ExamStatisticsStateData{std::make_shared<const ExamStatistics>(std::move(statistics))});
    } catch (const std::exception &error) {
        qCDebug(lcStreak) << "Exam statistics not loaded:" << error.what();
        // The error can arrive after the cubit is gone, so only the local pointer is used here.
        if (self)
            self->showInfo(ExamStatisticsInfoState::loadFailed);
    }
}

void ExamStatisticsCubit::closePage()
{
    m_dependencies.router.closePage();
}

// The login page gives back no result, so the login state is asked once it has closed. After a
// login the whole of init() runs again, which also sends attempts made while logged out before the
// history is read.
QCoro::Task<> ExamStatisticsCubit::onSignInTap()
{
    QPointer<ExamStatisticsCubit> self(this);
    auto login = m_dependencies.router.openLoginPage();
    co_await std::move(login);
    if (!self)
        co_return;
    if (m_dependencies.login.isLoggedIn()) {
        auto loading = init(true);
        co_await std::move(loading);
    } else {
        showInfo(ExamStatisticsInfoState::unauthorized);
    }
}

QCoro::Task<> ExamStatisticsCubit::onDeleteTap()
{
    QPointer<ExamStatisticsCubit> self(this);
    auto asking = m_dependencies.router.clearExamStatisticsDialog();
    const bool confirmed = co_await std::move(asking);
    if (!confirmed || !self)
        co_return;
    // Emitted only after a yes, so a declined dialog leaves the history on screen. It also makes
    // canDelete() false, so further taps do nothing while the clearing runs.
    emitState(ExamStatisticsStateLoading{});
    try {
        auto clearing = withTimeLimit(m_dependencies.repository.clearAttempts(m_dependencies.courseId),
                                      m_dependencies.timers, kClearTimeLimit);
        co_await std::move(clearing);
    } catch (const std::exception &error) {
        qCDebug(lcStreak) << "Exam statistics not cleared:" << error.what();
        // No reload follows a failure; the message stays until its button closes the page.
        if (self)
            self->showInfo(ExamStatisticsInfoState::clearFailed);
        co_return;
    }
    if (!self)
        co_return;
    // The history is read again instead of being assumed empty. Going past init() here means that
    // queued attempts aren't sent as part of the clearing.
    auto loading = loadStatistics();
    co_await std::move(loading);
}

void ExamStatisticsCubit::start()
{
    // init() runs without showLoading because the constructor has already set the loading state.
    runDetached(init(), QStringLiteral("exam statistics"));
}

// The message on screen decides what its single button does; in the loading and data states a tap
// is ignored. The cases must stay in step with the titles in infoButtonText().
void ExamStatisticsCubit::infoButtonTapped()
{
    const auto *info = std::get_if<ExamStatisticsStateInfo>(&state());
    if (!info)
        return;
    switch (info->infoState) {
    case ExamStatisticsInfoState::unauthorized:
        runDetached(onSignInTap(), QStringLiteral("exam statistics login"));
        return;
    case ExamStatisticsInfoState::loadFailed:
        runDetached(refresh(), QStringLiteral("exam statistics refresh"));
        return;
    // Neither message offers a retry, so the button just leaves the page.
    case ExamStatisticsInfoState::empty:
    case ExamStatisticsInfoState::clearFailed:
        closePage();
        return;
    }
}

void ExamStatisticsCubit::deleteTapped()
{
    // Checked again at the tap, since the state may have changed since the view last read the
    // property.
    if (canDelete())
        runDetached(onDeleteTap(), QStringLiteral("exam statistics clearing"));
}

void ExamStatisticsCubit::showInfo(ExamStatisticsInfoState info)
{
    emitState(ExamStatisticsStateInfo{info});
}

// Null unless the data state is shown. The pointer leads into the current state, so use it at once
// and don't keep it across emitState() or a co_await.
const ExamStatistics *ExamStatisticsCubit::statistics() const
{
    const auto *data = std::get_if<ExamStatisticsStateData>(&state());
    return data ? data->examStatistics.get() : nullptr;
}

QString ExamStatisticsCubit::infoText() const
{
    const auto *info = std::get_if<ExamStatisticsStateInfo>(&state());
    if (!info)
        return {};
    // There is no default case, so that the compiler can warn when a new info state has no text;
    // clearFailed takes the return after the switch.
    switch (info->infoState) {
    case ExamStatisticsInfoState::unauthorized:
        return QStringLiteral("Чтобы сохранять и просматривать статистику экзаменов, необходимо авторизоваться");
    case ExamStatisticsInfoState::empty:
        return QStringLiteral("Вы еще не прошли ни одного экзамена");
    case ExamStatisticsInfoState::loadFailed:
        return QStringLiteral("Не удалось загрузить статистику экзаменов. Попробуйте позже");
    case ExamStatisticsInfoState::clearFailed:
        break;
    }
    return QStringLiteral("Не удалось очистить статистику экзаменов. Попробуйте позже");
}

QString ExamStatisticsCubit::infoButtonText() const
{
    const auto *info = std::get_if<ExamStatisticsStateInfo>(&state());
    if (!info)
        return {};
    switch (info->infoState) {
    case ExamStatisticsInfoState::unauthorized:
        return QStringLiteral("Авторизоваться");
    case ExamStatisticsInfoState::empty:
        return QStringLiteral("К экзаменам!");
    case ExamStatisticsInfoState::loadFailed:
        return QStringLiteral("Обновить");
    case ExamStatisticsInfoState::clearFailed:
        break;
    }
    return QStringLiteral("Понятно");
}

bool ExamStatisticsCubit::canDelete() const
{
    const ExamStatistics *shown = statistics();
    return shown && !shown->attempts.isEmpty();
}

// Both numbers are the server's counts, so they need not match the length of the attempts list.
QString ExamStatisticsCubit::successText() const
{
    const ExamStatistics *shown = statistics();
    return shown ? QStringLiteral("%1 / %2").arg(shown->passedCount).arg(shown->totalCount) : QString();
}

QString ExamStatisticsCubit::averageText() const
{
    const ExamStatistics *shown = statistics();
    return shown ? QString::number(shown->averageScorePercent) + u'%' : QString();
}

// An empty result covers both an unspecified trend and a state without data.
QString ExamStatisticsCubit::trend() const
{
    const ExamStatistics *shown = statistics();
    if (!shown)
        return {};
    switch (shown->trend) {
    case AverageScoreTrend::increasing:
        return QStringLiteral("increasing");
    case AverageScoreTrend::littleDecreasing:
        return QStringLiteral("littleDecreasing");
    case AverageScoreTrend::decreasing:
        return QStringLiteral("decreasing");
    case AverageScoreTrend::unspecified:
        break;
    }
    return {};
}

// Formats the server's total, not a sum over the listed attempts.
QString ExamStatisticsCubit::totalTimeText() const
{
    const ExamStatistics *shown = statistics();
    return shown ? texts::hoursMinutes(shown->totalDuration()) : QString();
}

// Builds the rows anew on each read and keeps the order of the statistics; without data the list
// is empty.
QVariantList ExamStatisticsCubit::attempts() const
{
    QVariantList rows;
    const ExamStatistics *shown = statistics();
    if (!shown)
        return rows;
    for (const ExamAttempt &attempt : shown->attempts) {
        // Worked out once for both the text and the band, so the two can't disagree.
        const int percent = texts::attemptPercent(attempt);
        // Values go out as finished texts: 18 correct answers of 20 give "18/20", and a percent of
        // 90 gives "90%".
        rows.append(QVariantMap{
            {QStringLiteral("kind"), texts::examKind(attempt.type)},
            {QStringLiteral("date"), texts::examDate(attempt.passedAt)},
            {QStringLiteral("time"), texts::examDuration(attempt.duration)},
            {QStringLiteral("percent"), QString::number(percent) + u'%'},
            {QStringLiteral("band"), bandName(texts::resultBand(percent))},
            {QStringLiteral("answers"),
             QStringLiteral("%1/%2").arg(attempt.correctAnswers).arg(attempt.totalQuestions)},
        });
    }
    return rows;
}

} // namespace tavrimo

#include "moc_exam_statistics_cubit.cpp"
