#include "quiz/domain/restore_unfinished_quiz_interactor.h"

#include "crash_reporting/crash_reporter.h"
#include "quiz/domain/quiz_router.h"
#include "quiz/domain/quiz_state_repository.h"
#include "quiz/domain/start_timer_interactor.h"
#include "quiz/quiz_log.h"

#include <optional>
#include <stdexcept>

namespace tavrimo {

RestoreUnfinishedQuizInteractor::RestoreUnfinishedQuizInteractor(QuizStateRepository &quizState,
                                                                 std::shared_ptr<StartTimerInteractor> startTimer,
                                                                 std::shared_ptr<QuizRouter> router,
                                                                 CrashReporter &crashReporter)
    : m_quizState(quizState),
      m_startTimer(std::move(startTimer)),
      m_router(std::move(router)),
      m_crashReporter(crashReporter)
{
}

QCoro::Task<> RestoreUnfinishedQuizInteractor::call()
{
    const auto self = shared_from_this();
    std::optional<std::runtime_error> failure;
    try {
        auto checking = m_quizState.isHaveCurrentQuiz();
        const bool found = co_await std::move(checking);
        if (!found) {
            qCDebug(lcQuiz) << "no current quiz";
            co_return;
        }
        auto restoring = m_quizState.restoreCurrentState(*m_startTimer);
        co_await std::move(restoring);
        auto opening = m_router->openQuiz();
        co_await std::move(opening);
    } catch (const std::exception &error) {
        failure.emplace(error.what());
    } catch (...) {
        failure.emplace("unknown error");
    }
    if (failure) {
        // Idle stops the timers of a half-restored quiz and removes what is left of the file.
        m_quizState.saveState(QuizStateIdle{});
        qCWarning(lcQuiz).noquote() << "error while restoring quiz:" << failure->what();
        m_crashReporter.captureException(*failure, {{QStringLiteral("context"), QStringLiteral("restoring the quiz")}});
    }
}

} // namespace tavrimo
