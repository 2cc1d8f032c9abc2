#include "exam_statistics/assembly/exam_statistics_assembly.h"

#include "app/routing/page_factory_registry.h"
#include "app/routing/shared_pages.h"
#include "exam_statistics/screens/exam_statistics_cubit.h"

namespace tavrimo {

namespace {

QUrl examStatisticsView(const char *file)
{
    return QUrl(QStringLiteral("qrc:/Tavrimo/ExamStatistics/screens/") + QLatin1StringView(file));
}

} // namespace

ExamStatisticsAssembly::ExamStatisticsAssembly(Dependencies dependencies)
    : m_dependencies(std::move(dependencies)),
      m_repository(m_dependencies.api),
      m_router(m_dependencies.router)
{
}

void ExamStatisticsAssembly::registerRoutes(PageFactoryRegistry &pages)
{
    pages.registerPage(QStringLiteral("/exam_statistics"), [this](const QVariant &argument, Route &route) {
        auto *cubit = new ExamStatisticsCubit({m_repository, m_dependencies.login, argument.value<CourseId>(), m_router,
                                               m_dependencies.syncPendingAttempts, m_dependencies.hasPendingAttempts,
                                               m_dependencies.timers, m_failedSyncDialogShown},
                                              &route);
        return Page{examStatisticsView("ExamStatisticsPage.qml"),
                    {{QStringLiteral("cubit"), QVariant::fromValue<QObject *>(cubit)}}};
    });
    registerRouterDialog(pages, QStringLiteral("/clear_exam_statistics_dialog"),
                         examStatisticsView("ClearExamStatisticsDialog.qml"), m_dependencies.router);
    registerRouterDialog(pages, QStringLiteral("/failed_sync_exam_attempt_dialog"),
                         examStatisticsView("FailedSyncExamAttemptDialog.qml"), m_dependencies.router);
}

} // namespace tavrimo
