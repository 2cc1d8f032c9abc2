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

    // One overload per quiz type: a new type does not build until it says how its questions are chosen.
    QCoro::Task<std::optional<Selection>> choose(const QuizType &type, CourseId courseId);
    QCoro::Task<std::optional<Selection>> chooseFor(QuizTypeExam type, CourseId courseId);
    QCoro::Task<std::optional<Selection>> chooseFor(QuizTypeExamForPassedQuestionPacks type, CourseId courseId);
    QCoro::Task<std::optional<Selection>> chooseFor(QuizTypeVelmoraExam type, CourseId courseId);
    QCoro::Task<std::optional<Selection>> chooseFor(QuizTypeShortExam type, CourseId courseId);
    QCoro::Task<std::optional<Selection>> chooseFor(QuizTypeTraining type, CourseId courseId);
    QCoro::Task<std::optional<Selection>> chooseFor(QuizTypeFavorites type, CourseId courseId);
    QCoro::Task<std::optional<Selection>> chooseFor(QuizTypeFavoritesInPack type, CourseId courseId);
    QCoro::Task<std::optional<Selection>> chooseFor(QuizTypeMistakesInPack type, CourseId courseId);
    QCoro::Task<std::optional<Selection>> chooseFor(QuizTypeFavoritesAndMistakesInPack type, CourseId courseId);
    QCoro::Task<std::optional<Selection>> chooseFor(QuizTypeCorrectionWork type, CourseId courseId);
    QCoro::Task<std::optional<Selection>> chooseFor(QuizTypeMarathon type, CourseId courseId);
    QCoro::Task<std::optional<Selection>> chooseFor(QuizTypeRare type, CourseId courseId);
    QCoro::Task<std::optional<Selection>> chooseFor(QuizTypeMistakes type, CourseId courseId);
    QCoro::Task<std::optional<Selection>> chooseFor(QuizTypeNonStop type, CourseId courseId);
    QCoro::Task<std::optional<Selection>> chooseFor(QuizTypeSprint type, CourseId courseId);
    QCoro::Task<std::optional<Selection>> chooseFor(QuizTypeStreakExam type, CourseId courseId);
    // Every question of the course, shuffled.
    QCoro::Task<std::optional<Selection>> allShuffled();
    QCoro::Task<std::optional<Selection>> rareQuestions(CourseId courseId, int count);
    // The exam's random sample of the course.
    QCoro::Task<std::optional<Selection>> examQuestions();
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
