#include "app/home/home_navigation_impl.h"

#include "common/async/run_detached.h"

namespace tavrimo {

namespace {

// The use case lives as long as its start.
QCoro::Task<> startWith(std::shared_ptr<StartQuizUseCase> useCase, QuizType type)
{
    auto starting = useCase->call(std::move(type));
    co_await std::move(starting);
}

} // namespace

HomeNavigationImpl::HomeNavigationImpl(StartQuizUseCaseFactory startQuiz) : m_startQuiz(std::move(startQuiz)) {}

void HomeNavigationImpl::startQuiz(QuizType type)
{
    runDetached(startWith(m_startQuiz(), std::move(type)), QStringLiteral("Starting a quiz"));
}

} // namespace tavrimo
