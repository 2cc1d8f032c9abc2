#pragma once

#include "common/random_source.h"
#include "domain/entities/exam_attempt.h"
#include "quiz/assembly/quiz_assembly.h"
#include "quiz/data/background_quiz_state_storage.h"
#include "quiz/data/disk_current_quiz_state_storage.h"
#include "quiz/data/quiz_state_repository_impl.h"
#include "quiz/domain/quiz_engine_services.h"
#include "quiz/domain/quiz_progress_writes.h"
#include "quiz/domain/start_quiz_use_case.h"
#include "quiz/router/quiz_router_impl.h"
#include "quiz/screens/dialogs/quiz_pages.h"

#include <QCoroTask>
#include <functional>
#include <memory>

namespace tavrimo {

class PageFactoryRegistry;

// The quiz engine's long-lived services: the one current quiz, mirrored to "current_exam.bin" in
// the cache folder by a worker thread, its random source, and what it hands hints and finished exams to;
// and the quiz's pages.
class QuizEngineAssembly {
public:
    struct Dependencies {
        QString cacheFolder;
        QuizEngineSources sources;
        // The one-time hints of the quizzes.
        std::shared_ptr<ShowTooltipInteractor> tooltips;
        // Queues a finished exam for the exam statistics.
        std::function<QCoro::Task<>(ExamAttempt)> submitExamAttempt;
    };

    explicit QuizEngineAssembly(Dependencies dependencies);
    ~QuizEngineAssembly();

    QuizStateRepository &quizStateRepository() { return m_quizState; }
    QuizSheetServices sheetServices() const;
    QuizEngineServices engineServices();
    // The use cases over the quiz router of one navigator.
    QuizAssembly createQuizAssembly(std::shared_ptr<QuizRouter> router);
    // Reopens the quiz that was running when the application stopped; reports its own failures. True
    // once it is open again.
    std::function<QCoro::Task<bool>()> restoreUnfinishedQuiz(std::shared_ptr<QuizRouter> router);
    // A new start for each quiz, over the quiz router.
    StartQuizUseCaseFactory startQuiz(std::shared_ptr<QuizRouter> router);
    // The quiz screen, its sheets and dialogs and the results, on the navigator whose routes
    // `routes` makes, the use cases over `router`.
    void registerRoutes(PageFactoryRegistry &pages, Navigator &navigator, QuizRouterImpl::RouteFactory routes,
                        std::shared_ptr<QuizRouter> router);

private:
    Dependencies m_dependencies;
    DiskCurrentQuizStateStorage m_storage;
    // After the file it writes to: its end waits for the last write.
    BackgroundQuizStateStorage m_background{m_storage};
    QuizStateRepositoryImpl m_quizState;
    SystemRandomSource m_random;
    QuizProgressWrites m_progressWrites;
    std::shared_ptr<ShowTooltipInteractor> m_tooltips;
    std::shared_ptr<SubmitFinishedExamAttemptInteractor> m_examAttempts;
};

} // namespace tavrimo
