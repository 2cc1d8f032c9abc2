#include "quiz/domain/restore_unfinished_quiz_interactor.h"

#include "common/async/abandoned_wait.h"
#include "common/async/run_detached.h"
#include "common/logging/log_categories.h"
#include "common/time/with_time_limit.h"
#include "crash_reporting/crash_reporter.h"
#include "quiz/domain/capture_question_statistic_interactor.h"
#include "quiz/domain/current_quiz_state_storage.h"
#include "quiz/domain/finish_quiz_interactor.h"
#include "quiz/domain/quiz_router.h"
#include "quiz/domain/quiz_state_repository.h"
#include "quiz/domain/start_timer_interactor.h"

#include <optional>
#include <stdexcept>

namespace tavrimo {

RestoreUnfinishedQuizInteractor::RestoreUnfinishedQuizInteractor(
    QuizStateRepository &quizState, std::shared_ptr<StartTimerInteractor> startTimer,
    std::shared_ptr<CaptureQuestionStatisticInteractor> capture, std::shared_ptr<FinishQuizInteractor> finish,
    std::shared_ptr<QuizRouter> router, TimerSource &timers, CrashReporter &crashReporter)
    : m_quizState(quizState),
      m_startTimer(std::move(startTimer)),
      m_capture(std::move(capture)),
      m_finish(std::move(finish)),
      m_router(std::move(router)),
      m_timers(timers),
      m_crashReporter(crashReporter)
{
}

QCoro::Task<bool> RestoreUnfinishedQuizInteractor::call()
{
    const auto self = shared_from_this();
    std::optional<SavedQuizError> unusable;
    try {
        auto restoring = m_quizState.restoreCurrentState(*m_startTimer);
        const bool found = co_await std::move(restoring);
        if (!found) {
            qCDebug(lcQuiz) << "no current quiz";
            co_return false;
        }
        auto checking = ensureProgressTakesUnwrittenAnswers();
        co_await std::move(checking);
        auto opening = m_router->openQuiz();
        co_await std::move(opening);
    } catch (const AbandonedWait &) {
        // Closed while restoring: the saved quiz stays for the next start.
        throw;
    } catch (const SavedQuizError &error) {
        // The saved quiz has been set aside already.
        unusable.emplace(error);
    } catch (...) {
        // The saved quiz may be sound: the next start tries it again.
        m_quizState.dropRestored();
        throw;
    }
    if (unusable) {
        qCWarning(lcQuiz).noquote() << "error while restoring quiz:" << unusable->what();
        m_crashReporter.captureException(*unusable,
                                         {{QStringLiteral("context"), QStringLiteral("restoring the quiz")}});
        runDetached(m_router->showQuizNotRestoredDialog(), QStringLiteral("telling the quiz was not restored"));
        co_return false;
    }
    // Detached: the start-up shows its first frame once the quiz page is open. Writes the disk still
    // refuses would otherwise hold it behind the launch view, with their message waiting under it.
    runDetached(settle(self), QStringLiteral("settling the restored quiz"));
    co_return true;
}

QCoro::Task<> RestoreUnfinishedQuizInteractor::settle(std::shared_ptr<RestoreUnfinishedQuizInteractor> self)
{
    // Taken now: a quiz closed before its questions were shown still has its answers written.
    const QuizState restored = self->m_quizState.currentState();
    auto showing = self->quizShown();
    co_await std::move(showing);
    auto writing = self->writeUnwrittenAnswers(restored);
    co_await std::move(writing);
    auto finishing = self->finishIfAlreadyOver();
    co_await std::move(finishing);
}

// The writes' commit would hold the page's own first reads behind it. Until they are written, the
// answers stay in the saved quiz, which a kill leaves as it is.
QCoro::Task<> RestoreUnfinishedQuizInteractor::quizShown()
{
    try {
        auto showing = withTimeLimit(m_router->quizShown(), m_timers, kQuizShownWaitLimit);
        co_await std::move(showing);
    } catch (const TimeLimitExceeded &) {
        qCDebug(lcQuiz) << "the restored quiz was not shown in time; writing its answers all the same";
    }
}

// The answers are written once the page shows; a damaged progress store fails the restore now, before
// the page opens, so that nothing is written into it and the saved quiz keeps them for a mended file.
QCoro::Task<> RestoreUnfinishedQuizInteractor::ensureProgressTakesUnwrittenAnswers()
{
    const QuizState restored = m_quizState.currentState();
    const auto *running = std::get_if<QuizStateInProgress>(&restored);
    if (!running || running->unwrittenAnswers.isEmpty())
        co_return;
    auto checking = m_capture->ensureProgressSound();
    co_await std::move(checking);
}

QCoro::Task<> RestoreUnfinishedQuizInteractor::writeUnwrittenAnswers(QuizState restored)
{
    const auto *running = std::get_if<QuizStateInProgress>(&restored);
    if (!running || running->unwrittenAnswers.isEmpty())
        co_return;
    auto writing = m_capture->writeUnwrittenAnswers(*running, running->unwrittenAnswers, *m_router);
    co_await std::move(writing);
}

QCoro::Task<> RestoreUnfinishedQuizInteractor::finishIfAlreadyOver()
{
    const QuizState current = m_quizState.currentState();
    const auto *running = std::get_if<QuizStateInProgress>(&current);
    if (!running)
        co_return;
    const auto reason = finishReasonOf(running->quizType, running->examQuestions);
    if (!reason)
        co_return;
    auto finishing = m_finish->callAfterAnswerShown(*running, *reason);
    co_await std::move(finishing);
}

} // namespace tavrimo
