#pragma once

#include "quiz/domain/quiz_engine_services.h"
#include "quiz/domain/quiz_state.h"

#include <QCoroTask>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace tavrimo {

class QuizRouter;
class ShowTooltipInteractor;
class StartTimerInteractor;

// The one way to start a quiz of any type: asks what the type needs, chooses the questions of the
// current course, opens the quiz page and starts the type's timers and hint.
class StartQuizUseCase : public std::enable_shared_from_this<StartQuizUseCase> {
public:
    StartQuizUseCase(QuizEngineServices services, std::shared_ptr<StartTimerInteractor> startTimer,
                     std::shared_ptr<ShowTooltipInteractor> tooltips, std::shared_ptr<QuizRouter> router);

    // Completes when the quiz runs or the start was given up (the user saw why, or dismissed a sheet).
    QCoro::Task<> call(QuizType type);

private:
    struct Selection {
        QList<Question> questions;
        bool shuffle = false;
        std::optional<std::chrono::milliseconds> sprintTime;
    };

    QCoro::Task<std::optional<Selection>> choose(QuizType type, CourseId courseId);
    QCoro::Task<std::optional<Selection>> chooseFavorites(QuizTypeFavorites type, CourseId courseId);
    QCoro::Task<std::optional<Selection>> chooseFromCompletedPacks(CourseId courseId);
    // The pack's questions in pack order that pass the test; none when the pack cannot be loaded.
    template <typename Test>
    QCoro::Task<QList<Question>> packQuestions(QuestionsPackId packId, Test test);
    QCoro::Task<QSet<QuestionId>> mistakesOf(CourseId courseId);
    QCoro::Task<QSet<QuestionId>> favoritesOf(CourseId courseId);
    QCoro::Task<QList<Question>> allQuestions();
    QCoro::Task<> runFinalSteps(QuizType type, QuizStateInProgress started, Selection selection);

    QuizEngineServices m_services;
    std::shared_ptr<StartTimerInteractor> m_startTimer;
    std::shared_ptr<ShowTooltipInteractor> m_tooltips;
    std::shared_ptr<QuizRouter> m_router;
};

// Makes a use case for one start; it lives as long as that start runs.
using StartQuizUseCaseFactory = std::function<std::shared_ptr<StartQuizUseCase>()>;

} // namespace tavrimo
