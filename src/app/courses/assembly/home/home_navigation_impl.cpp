#include "courses/assembly/home/home_navigation_impl.h"

#include "app/routing/app_router.h"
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

HomeNavigationImpl::HomeNavigationImpl(StartQuizUseCaseFactory startQuiz, AppRouter &router)
    : m_router(router),
      m_startQuiz(std::move(startQuiz))
{
}

void HomeNavigationImpl::startQuiz(QuizType type)
{
    runDetached(startWith(m_startQuiz(), std::move(type)), QStringLiteral("Starting a quiz"));
}

void HomeNavigationImpl::openExamStatisticsPage(const CourseId &courseId)
{
    runDetached(
        [](AppRouter &router, CourseId course) -> QCoro::Task<> {
            auto opening = router.push(QStringLiteral("/exam_statistics"), QVariant::fromValue(course));
            co_await std::move(opening);
        }(m_router, courseId),
        QStringLiteral("Opening the exam statistics"));
}

} // namespace tavrimo
