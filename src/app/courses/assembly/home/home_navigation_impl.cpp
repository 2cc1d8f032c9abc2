/*
 * Starts quizzes and opens the exam statistics from plain, non-waiting calls. Both wrap their work
 * in a coroutine and hand it to runDetached with a label naming it.
 */
#include "courses/assembly/home/home_navigation_impl.h"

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

HomeNavigationImpl::HomeNavigationImpl(StartQuizUseCaseFactory startQuiz, OpenPage openExamStatistics)
    : m_startQuiz(std::move(startQuiz)),
      m_openExamStatistics(std::move(openExamStatistics))
{
}

void HomeNavigationImpl::startQuiz(QuizType type)
{
    runDetached(startWith(m_startQuiz(), std::move(type)), QStringLiteral("Starting a quiz"));
}

void HomeNavigationImpl::openExamStatisticsPage(const CourseId &courseId)
{
    // The lambda captures nothing on purpose: it is a temporary, and its captures would be gone
    // when the coroutine resumes. Parameters are copied into the coroutine's frame and last until
    // it ends.
    runDetached(
        [](OpenPage open, CourseId course) -> QCoro::Task<> {
            auto opening = open(QVariant::fromValue(course));
            co_await std::move(opening);
        }(m_openExamStatistics, courseId),
        QStringLiteral("Opening the exam statistics"));
}

} // namespace tavrimo
