/*
 * Turns the tab's navigation requests into pushes on the router, each run detached so that the tab
 * does not wait for the opened page.
 */
#include "courses/assembly/training/training_navigation_impl.h"

#include "app/routing/app_router.h"
#include "common/async/run_detached.h"
#include "courses/assembly/training/training_routes.h"
#include "courses/screens/packs/learn_questions_input.h"

namespace tavrimo {

namespace {

// The pages opened from the tab give no result.
QCoro::Task<> pushPage(AppRouter &router, QString name, QVariant arguments)
{
    // Name and arguments are taken by value, so they stay in the coroutine frame while the push is
    // pending; the router is a reference and must outlive it.
    auto pushing = router.push(std::move(name), std::move(arguments));
    co_await std::move(pushing);
}

} // namespace

TrainingNavigationImpl::TrainingNavigationImpl(AppRouter &router) : m_router(router) {}

void TrainingNavigationImpl::openSearch(CourseId courseId)
{
    runDetached(pushPage(m_router, training_routes::searchQuestions, QVariant::fromValue(courseId)),
                QStringLiteral("open question search"));
}

void TrainingNavigationImpl::openLearnQuestions(CourseId courseId, QuestionsPackId packId)
{
    // Course and pack travel as one LearnQuestionsInput, the exact type the page's factory insists
    // on.
    runDetached(pushPage(m_router, training_routes::learnQuestions,
                         QVariant::fromValue(LearnQuestionsInput{std::move(courseId), std::move(packId)})),
                QStringLiteral("open questions pack"));
}

} // namespace tavrimo
