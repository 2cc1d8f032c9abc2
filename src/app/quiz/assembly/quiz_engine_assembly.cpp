/*
 * Wires the storage, the state repository, the random source and the progress writes into service
 * bundles, and binds them to a router on request. The restore and start functions it returns build
 * a fresh assembly at each call, so they carry only the router and a pointer to this object. That
 * pointer means this object must outlive them. Route registration goes through the sheets and
 * dialogs first, then the results pages, then the quiz screen.
 */
#include "quiz/assembly/quiz_engine_assembly.h"

#include "app/routing/page_factory_registry.h"
#include "app/routing/zoom_image_opener.h"
#include "quiz/assembly/quiz_screen_page.h"
#include "quiz/assembly/result_pages.h"
#include "quiz/domain/ports/submit_finished_exam_attempt_interactor.h"
#include "quiz/domain/restore_unfinished_quiz_interactor.h"
#include "tooltips/domain/show_tooltip_interactor.h"

namespace tavrimo {

namespace {

// Adapts a plain function to the interface the use cases expect; the returned task is the
// function's own. The function must be set, because calling an empty std::function throws
// std::bad_function_call.
class SubmitFinishedExamAttemptThrough final : public SubmitFinishedExamAttemptInteractor {
public:
    explicit SubmitFinishedExamAttemptThrough(std::function<QCoro::Task<>(ExamAttempt)> submit)
        : m_submit(std::move(submit))
    {
    }
    QCoro::Task<> run(ExamAttempt attempt) override { return m_submit(std::move(attempt)); }

private:
    std::function<QCoro::Task<>(ExamAttempt)> m_submit;
};

} // namespace

// Members are built in the order the header declares them, so m_dependencies comes first and the
// rest can read from it. Destruction runs backwards: the repository goes before the background
// writer, and the writer finishes while the disk storage still exists.
QuizEngineAssembly::QuizEngineAssembly(Dependencies dependencies)
    : m_dependencies(std::move(dependencies)),
      m_storage(m_dependencies.cacheFolder, m_dependencies.sources.questions, m_dependencies.sources.courseUserData),
      m_quizState(m_background, m_dependencies.sources.timers),
      m_progressWrites(m_dependencies.sources.crashReporter),
      m_tooltips(m_dependencies.tooltips),
      m_examAttempts(std::make_shared<SubmitFinishedExamAttemptThrough>(m_dependencies.submitExamAttempt))
{
}

QuizEngineAssembly::~QuizEngineAssembly() = default;

QuizSheetServices QuizEngineAssembly::sheetServices() const
{
    const QuizEngineSources &s = m_dependencies.sources;
    return {s.courseUserData, s.questions, s.favorites, s.mistakes};
}

QuizEngineServices QuizEngineAssembly::engineServices()
{
    return QuizEngineServices{m_dependencies.sources, m_quizState, m_random, m_progressWrites};
}

QuizAssembly QuizEngineAssembly::createQuizAssembly(std::shared_ptr<QuizRouter> router)
{
    return QuizAssembly(engineServices(), {std::move(router), m_tooltips, m_examAttempts});
}

std::function<QCoro::Task<bool>()> QuizEngineAssembly::restoreUnfinishedQuiz(std::shared_ptr<QuizRouter> router)
{
    // The interactor keeps itself alive while it runs. Its pictures wait for the trusted roots by
    // themselves (the QML engine's network access), so the quiz does not.
    return [this, router = std::move(router)] {
        // The router is copied rather than moved, so the closure can be called again.
        return createQuizAssembly(router).createRestoreUnfinishedQuizInteractor()->call();
    };
}

StartQuizUseCaseFactory QuizEngineAssembly::startQuiz(std::shared_ptr<QuizRouter> router)
{
    return [this, router = std::move(router)] { return createQuizAssembly(router).createStartQuizUseCase(); };
}

void QuizEngineAssembly::registerRoutes(PageFactoryRegistry &pages, Navigator &navigator,
                                        QuizRouterImpl::RouteFactory routes, std::shared_ptr<QuizRouter> router)
{
    for (const QuizPageFactory &page : quizPages(navigator, sheetServices()))
        pages.registerPage(page.name, page.build);
    QuizAssembly quiz = createQuizAssembly(std::move(router));
    for (const QuizPageFactory &page : quizResultPages(navigator, routes, quiz))
        pages.registerPage(page.name, page.build);
    // The results pages above took their own copy of the assembly and of the route factory, so
    // both can be moved here on their last use.
    const QuizPageFactory quizPage =
        quizScreenPage({std::move(quiz), engineServices(), zoomImageOpener(navigator, std::move(routes))});
    pages.registerPage(quizPage.name, quizPage.build);
}

} // namespace tavrimo
