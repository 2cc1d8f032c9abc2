/*
 * Builds the quiz's use cases, interactors and result screens and hands each the services and
 * collaborators it needs. Every create call makes new objects, down through the whole chain below
 * the one asked for, and none are cached here; separate instances meet only through the services
 * and collaborators they were given. Starting needs the timer, the timer needs the finish, and the
 * finish needs a start again, so that last link is a factory called later.
 */
#include "quiz/assembly/quiz_assembly.h"

#include "domain/user_progress/change_question_favorite_use_case.h"
#include "quiz/domain/answer_question_use_case.h"
#include "quiz/domain/capture_question_statistic_interactor.h"
#include "quiz/domain/close_quiz_use_case.h"
#include "quiz/domain/finish_exam_use_case.h"
#include "quiz/domain/finish_quiz_interactor.h"
#include "quiz/domain/get_quiz_end_interactor.h"
#include "quiz/domain/get_quiz_progress_interactor.h"
#include "quiz/domain/go_to_actual_question_use_case.h"
#include "quiz/domain/restore_unfinished_quiz_interactor.h"
#include "quiz/domain/select_current_question_interactor.h"
#include "quiz/domain/start_quiz_use_case.h"
#include "quiz/domain/start_timer_interactor.h"
#include "quiz/screens/results/detailed_results_cubit.h"
#include "quiz/screens/results/quiz_results_cubit.h"

namespace tavrimo {

// Both are kept by value, which lets createFinishQuizInteractor copy them into a factory that does
// not depend on this object.
QuizAssembly::QuizAssembly(QuizEngineServices services, Collaborators collaborators)
    : m_services(services),
      m_collaborators(std::move(collaborators))
{
}

std::shared_ptr<StartQuizUseCase> QuizAssembly::createStartQuizUseCase() const
{
    // One call makes four objects: the start, its timer, the timer's finish and the finish's
    // statistic capture. The chain ends there because the finish holds only a factory for the next
    // start.
    return std::make_shared<StartQuizUseCase>(m_services, createStartTimerInteractor(), m_collaborators.tooltips,
                                              m_collaborators.router);
}

std::shared_ptr<StartTimerInteractor> QuizAssembly::createStartTimerInteractor() const
{
    return std::make_shared<StartTimerInteractor>(m_services.quizState, createFinishQuizInteractor());
}

std::shared_ptr<FinishQuizInteractor> QuizAssembly::createFinishQuizInteractor() const
{
    // The finish starts a correction work and the start reaches a finish through the countdown, so
    // the finish builds its start only when it needs one.
    auto startQuiz = [services = m_services, collaborators = m_collaborators] {
        // Captures copies and not `this`, so it still works after this assembly is gone. The
        // assembly made here lives only for the call. Creating the start directly, outside a
        // lambda, would recurse without end through timer and finish.
        return QuizAssembly(services, collaborators).createStartQuizUseCase();
    };
    return std::make_shared<FinishQuizInteractor>(m_services, m_collaborators.submitExamAttempt,
                                                  createCaptureQuestionStatisticInteractor(), std::move(startQuiz),
                                                  m_collaborators.router);
}

std::shared_ptr<CaptureQuestionStatisticInteractor> QuizAssembly::createCaptureQuestionStatisticInteractor() const
{
    return std::make_shared<CaptureQuestionStatisticInteractor>(m_services);
}

std::shared_ptr<AnswerQuestionUseCase> QuizAssembly::createAnswerQuestionUseCase() const
{
    // The capture passed here and the one inside the finish are two instances, so anything one of
    // them kept in its own fields would be unseen by the other.
    return std::make_shared<AnswerQuestionUseCase>(m_services, createCaptureQuestionStatisticInteractor(),
                                                   createFinishQuizInteractor(), m_collaborators.router);
}

std::shared_ptr<GoToActualQuestionUseCase> QuizAssembly::createGoToActualQuestionUseCase() const
{
    // No finish is passed directly; it comes in through the timer, which is built with its own.
    return std::make_shared<GoToActualQuestionUseCase>(m_services.quizState, createSelectCurrentQuestionInteractor(),
                                                       createStartTimerInteractor());
}

std::shared_ptr<SelectCurrentQuestionInteractor> QuizAssembly::createSelectCurrentQuestionInteractor() const
{
    return std::make_shared<SelectCurrentQuestionInteractor>(m_services.quizState);
}

std::shared_ptr<FinishExamUseCase> QuizAssembly::createFinishExamUseCase() const
{
    return std::make_shared<FinishExamUseCase>(m_services.quizState, createFinishQuizInteractor(),
                                               m_collaborators.router);
}

std::shared_ptr<CloseQuizUseCase> QuizAssembly::createCloseQuizUseCase() const
{
    return std::make_shared<CloseQuizUseCase>(m_collaborators.router, m_services.quizState);
}

std::shared_ptr<RestoreUnfinishedQuizInteractor> QuizAssembly::createRestoreUnfinishedQuizInteractor() const
{
    // The timer carries a finish of its own beside the one passed here, so this call makes two
    // finishes and three captures in all.
    return std::make_shared<RestoreUnfinishedQuizInteractor>(
        m_services.quizState, createStartTimerInteractor(), createCaptureQuestionStatisticInteractor(),
        createFinishQuizInteractor(), m_collaborators.router, m_services.timers, m_services.crashReporter);
}

std::shared_ptr<GetQuizProgressInteractor> QuizAssembly::createGetQuizProgressInteractor() const
{
    return std::make_shared<GetQuizProgressInteractor>(m_services.quizState);
}

std::shared_ptr<GetQuizEndInteractor> QuizAssembly::createGetQuizEndInteractor() const
{
    return std::make_shared<GetQuizEndInteractor>(m_services.quizState);
}

QuizResultsCubit *QuizAssembly::createQuizResultsCubit(std::shared_ptr<QuizResultsRouter> router, QObject *parent) const
{
    // Handed out as a raw pointer, unlike the shared use cases: `parent` is there to own it, and
    // with a null parent that is left to the caller.
    return new QuizResultsCubit(m_services.courseUserData, m_services.packsProgress, createGetQuizEndInteractor(),
                                std::move(router), parent);
}

DetailedResultsCubit *QuizAssembly::createDetailedResultsCubit(std::shared_ptr<QuizResultsRouter> router,
                                                               QObject *parent) const
{
    // The start can be built at once here, since nothing in the start chain creates this cubit.
    // The favorite use case works on the same favorites service that the cubit receives, so both
    // deal with one set of data.
    return new DetailedResultsCubit({m_services.courseUserData, m_services.favorites, createGetQuizEndInteractor(),
                                     createStartQuizUseCase(),
                                     std::make_shared<ChangeQuestionFavoriteUseCase>(m_services.favorites),
                                     m_collaborators.tooltips, std::move(router)},
                                    parent);
}

} // namespace tavrimo
