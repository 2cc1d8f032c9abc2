/*
 * Carries out the screen's navigation on the app router, waiting for a page to end where the
 * caller needs its answer.
 */
#include "exam_statistics/assembly/exam_statistics_router_impl.h"

#include "app/routing/app_router.h"
#include "common/async/run_detached.h"
#include "exam_statistics/assembly/exam_statistics_routes.h"

namespace tavrimo {

namespace {

// Turns a push into a task without a result, as the value the page closes with isn't needed.
QCoro::Task<> pushAndForget(AppRouter &router, QString name)
{
    auto showing = router.push(std::move(name));
    co_await std::move(showing);
}

} // namespace

ExamStatisticsRouterImpl::ExamStatisticsRouterImpl(AppRouter &router, OpenPage openLogin)
    : m_router(router),
      m_openLogin(std::move(openLogin))
{
}

void ExamStatisticsRouterImpl::closePage()
{
    m_router.back();
}

QCoro::Task<> ExamStatisticsRouterImpl::openLoginPage()
{
    auto login = m_openLogin({});
    co_await std::move(login);
}

QCoro::Task<bool> ExamStatisticsRouterImpl::clearExamStatisticsDialog()
{
    auto asking = m_router.push(exam_statistics_routes::clearDialog);
    const QVariant answer = co_await std::move(asking);
    // Only a real bool true counts as consent; an empty QVariant or the text "true" fails the type
    // check and reads as no.
    co_return answer.metaType() == QMetaType::fromType<bool>() && answer.toBool();
}

void ExamStatisticsRouterImpl::failedSyncExamAttemptDialog()
{
    // Detached, so the caller goes on loading while the dialog is open.
    runDetached(pushAndForget(m_router, exam_statistics_routes::failedSyncAttemptDialog),
                QStringLiteral("exam attempts dialog"));
}

} // namespace tavrimo
