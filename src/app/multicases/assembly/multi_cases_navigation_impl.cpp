/*
 * Translates the case screens' wishes into router calls with a route name and an argument wrapped
 * in a QVariant. The argument's type must match what the route's factory in MultiCasesAssembly
 * unpacks. Openings run detached, so the caller goes on at once; the leave question and the course
 * update offer return tasks to wait for.
 */
#include "multicases/assembly/multi_cases_navigation_impl.h"

#include "app/routing/app_router.h"
#include "common/async/run_detached.h"
#include "multicases/assembly/multi_cases_route_names.h"

namespace tavrimo {

namespace {

// The case pages give no result.
QCoro::Task<> follow(QCoro::Task<QVariant> navigation)
{
    // Dropping the result turns the task into the kind without a value, while an exception still
    // travels on to runDetached.
    co_await std::move(navigation);
}

} // namespace

void MultiCasesNavigationImpl::openLearn(const MultiCaseInfo &multiCase)
{
    // Replaces the page on top instead of covering it, so going back from the case does not return
    // to the mode choice it was opened from.
    runDetached(follow(m_router.replaceCurrent(multi_cases_routes::learn, QVariant::fromValue(multiCase))),
                QStringLiteral("open a case to view"));
}

void MultiCasesNavigationImpl::openExam(const MultiCaseInfo &multiCase)
{
    runDetached(follow(m_router.replaceCurrent(multi_cases_routes::exam, QVariant::fromValue(multiCase))),
                QStringLiteral("open a case exam"));
}

void MultiCasesNavigationImpl::openResults(const MultiCaseId &id)
{
    // Pushed on top, so the exam page stays underneath for backToAnswers to return to.
    runDetached(follow(m_router.push(multi_cases_routes::results, QVariant::fromValue(id))),
                QStringLiteral("open case exam results"));
}

void MultiCasesNavigationImpl::backToAnswers()
{
    m_router.back();
}

void MultiCasesNavigationImpl::closeExam()
{
    // Named, because the results page may lie above the exam and a plain back would close that one
    // instead.
    m_router.popNamed(multi_cases_routes::exam);
}

void MultiCasesNavigationImpl::openExplanation(const QString &explanation)
{
    runDetached(follow(m_router.push(multi_cases_routes::explanation, explanation)),
                QStringLiteral("open a case explanation"));
}

void MultiCasesNavigationImpl::openImage(const QUrl &source, const QString &heroTag)
{
    // The image route reads the list by position, so source and tag must keep this order.
    runDetached(follow(m_router.push(multi_cases_routes::image, QVariantList{source, heroTag})),
                QStringLiteral("open a case image"));
}

QCoro::Task<bool> MultiCasesNavigationImpl::confirmLeavingExam()
{
    auto asking = m_router.push(multi_cases_routes::leaveExam);
    const QVariant answer = co_await std::move(asking);
    // An invalid result converts to false, so a dialog closed without an answer counts as staying
    // in the exam.
    co_return answer.toBool();
}

void MultiCasesNavigationImpl::back()
{
    m_router.back();
}

void MultiCasesNavigationImpl::openTopic(const MultiCasesTopicId &topicId)
{
    runDetached(follow(m_router.push(multi_cases_routes::list, QVariant::fromValue(topicId))),
                QStringLiteral("open a case topic"));
}

void MultiCasesNavigationImpl::openSelectMode(const MultiCaseInfo &multiCase)
{
    runDetached(follow(m_router.push(multi_cases_routes::selectMode, QVariant::fromValue(multiCase))),
                QStringLiteral("open a case's mode choice"));
}

void MultiCasesNavigationImpl::openSearch()
{
    runDetached(follow(m_router.push(multi_cases_routes::search)), QStringLiteral("open the case search"));
}

QCoro::Task<> MultiCasesNavigationImpl::offerCourseUpdate(CourseCheckUpdateResult result)
{
    // The task is handed on, so the caller waits for the answer itself. An empty function would
    // throw std::bad_function_call here.
    return m_offerCourseUpdate(std::move(result));
}

} // namespace tavrimo
