/*
 * Turns one set of engine services and one set of screen collaborators into the quiz's use cases
 * and results cubits. Both sets are taken by value at construction and read by const create
 * methods, so one assembly can serve many pages and can itself be copied into page factories. Use
 * cases come back in shared pointers, while cubits come back as raw pointers and take a QObject
 * parent.
 */
#pragma once

#include "quiz/domain/quiz_engine_services.h"

#include <QObject>
#include <functional>
#include <memory>

namespace tavrimo {

// Forward declarations are enough because the header only names these types inside pointers. Code
// that calls a method on a created object must include that type's own header.
class AnswerQuestionUseCase;
class CaptureQuestionStatisticInteractor;
class CloseQuizUseCase;
class DetailedResultsCubit;
class FinishExamUseCase;
class FinishQuizInteractor;
class GetQuizEndInteractor;
class GetQuizProgressInteractor;
class GoToActualQuestionUseCase;
class QuizResultsCubit;
class QuizResultsRouter;
class QuizRouter;
class RestoreUnfinishedQuizInteractor;
class SelectCurrentQuestionInteractor;
class ShowTooltipInteractor;
class StartQuizUseCase;
class StartTimerInteractor;
class SubmitFinishedExamAttemptInteractor;

// Builds the quiz use cases over the long-lived services; every call builds new objects. The
// router, the hint interactor and the exam-attempt hand-over come from the screen that asks.
class QuizAssembly {
public:
    // Shared ownership keeps the router, the hints and the exam hand-over alive for as long as
    // some copy of the assembly holds them.
    struct Collaborators {
        std::shared_ptr<QuizRouter> router;
        std::shared_ptr<ShowTooltipInteractor> tooltips;
        std::shared_ptr<SubmitFinishedExamAttemptInteractor> submitExamAttempt;
    };

    QuizAssembly(QuizEngineServices services, Collaborators collaborators);

    std::shared_ptr<StartQuizUseCase> createStartQuizUseCase() const;
    std::shared_ptr<StartTimerInteractor> createStartTimerInteractor() const;
    std::shared_ptr<FinishQuizInteractor> createFinishQuizInteractor() const;
    std::shared_ptr<CaptureQuestionStatisticInteractor> createCaptureQuestionStatisticInteractor() const;
    std::shared_ptr<AnswerQuestionUseCase> createAnswerQuestionUseCase() const;
    std::shared_ptr<GoToActualQuestionUseCase> createGoToActualQuestionUseCase() const;
    std::shared_ptr<SelectCurrentQuestionInteractor> createSelectCurrentQuestionInteractor() const;
    std::shared_ptr<FinishExamUseCase> createFinishExamUseCase() const;
    std::shared_ptr<CloseQuizUseCase> createCloseQuizUseCase() const;
    std::shared_ptr<RestoreUnfinishedQuizInteractor> createRestoreUnfinishedQuizInteractor() const;
    std::shared_ptr<GetQuizProgressInteractor> createGetQuizProgressInteractor() const;
    std::shared_ptr<GetQuizEndInteractor> createGetQuizEndInteractor() const;

    // The state holders of the results pages, children of their route.
    QuizResultsCubit *createQuizResultsCubit(std::shared_ptr<QuizResultsRouter> router, QObject *parent) const;
    // Ownership follows the usual QObject rule: deleting the parent deletes the cubit, so callers
    // must not delete it after that.
    DetailedResultsCubit *createDetailedResultsCubit(std::shared_ptr<QuizResultsRouter> router, QObject *parent) const;

private:
    QuizEngineServices m_services;
    Collaborators m_collaborators;
};

} // namespace tavrimo
