#include "app/home/home_navigation_impl.h"

#include "app/startup/app_assembly.h"
#include "app/startup/quiz_engine_assembly.h"
#include "common/async/run_detached.h"
#include "quiz/domain/start_quiz_use_case.h"

namespace tavrimo {

namespace {

// The use case lives as long as its start.
QCoro::Task<> startWith(std::shared_ptr<StartQuizUseCase> useCase, QuizType type)
{
    auto starting = useCase->call(std::move(type));
    co_await std::move(starting);
}

} // namespace

HomeNavigationImpl::HomeNavigationImpl(AppAssembly &assembly, std::shared_ptr<QuizRouter> quizRouter)
    : m_assembly(assembly),
      m_quizRouter(std::move(quizRouter))
{
}

void HomeNavigationImpl::startQuiz(QuizType type)
{
    const QuizAssembly quiz = m_assembly.quizEngine().createQuizAssembly(m_quizRouter);
    runDetached(startWith(quiz.createStartQuizUseCase(), std::move(type)), QStringLiteral("Starting a quiz"));
}

} // namespace tavrimo
