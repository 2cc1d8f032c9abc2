#pragma once

#include "quiz/domain/quiz_state.h"

#include <QCoroTask>
#include <chrono>
#include <memory>

namespace tavrimo {

class CaptureQuestionStatisticInteractor;
class CrashReporter;
class FinishQuizInteractor;
class QuizRouter;
class QuizStateRepository;
class StartTimerInteractor;
class TimerSource;

// At start-up: the quiz that was running when the application stopped runs again on its page.
// A saved quiz that cannot run again itself is set aside, reported, and the user told once; start-up
// goes on without it. Any other failure leaves the saved quiz where it is for the next start.
// Once its page shows the questions, answers saved before their mistakes and frequencies were
// written are written, into a progress store checked sound before the page opens; a quiz saved after
// the answer that ended it then finishes as if that answer had just been given.
class RestoreUnfinishedQuizInteractor : public std::enable_shared_from_this<RestoreUnfinishedQuizInteractor> {
public:
    // The writes wait this long at most for the page to show the questions.
    static constexpr std::chrono::seconds kQuizShownWaitLimit{2};

    RestoreUnfinishedQuizInteractor(QuizStateRepository &quizState, std::shared_ptr<StartTimerInteractor> startTimer,
                                    std::shared_ptr<CaptureQuestionStatisticInteractor> capture,
                                    std::shared_ptr<FinishQuizInteractor> finish, std::shared_ptr<QuizRouter> router,
                                    TimerSource &timers, CrashReporter &crashReporter);

    // Completes once the quiz page is open; the writes and the finish run on after it. True once the
    // saved quiz is open again, false when there was none or it could not run again. Fails with the
    // cause when the restore failed for another reason (a damaged database, say).
    QCoro::Task<bool> call();

private:
    static QCoro::Task<> settle(std::shared_ptr<RestoreUnfinishedQuizInteractor> self);
    QCoro::Task<> ensureProgressTakesUnwrittenAnswers();
    QCoro::Task<> quizShown();
    QCoro::Task<> writeUnwrittenAnswers(QuizState restored);
    QCoro::Task<> finishIfAlreadyOver();

    QuizStateRepository &m_quizState;
    std::shared_ptr<StartTimerInteractor> m_startTimer;
    std::shared_ptr<CaptureQuestionStatisticInteractor> m_capture;
    std::shared_ptr<FinishQuizInteractor> m_finish;
    std::shared_ptr<QuizRouter> m_router;
    TimerSource &m_timers;
    CrashReporter &m_crashReporter;
};

} // namespace tavrimo
