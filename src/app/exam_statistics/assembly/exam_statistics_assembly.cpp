/*
 * Registers the exam statistics page and its two dialogs with the page factories. One repository
 * and one router serve the whole assembly, while each opening of the page gets a new cubit that
 * holds references to them and to the dialog flag. The registered factory captures this object, so
 * the assembly has to stay in place and outlive both the factory and the cubits it makes.
 */
#include "exam_statistics/assembly/exam_statistics_assembly.h"

#include "app/routing/page_factory_registry.h"
#include "app/routing/shared_pages.h"
#include "exam_statistics/assembly/exam_statistics_routes.h"
#include "exam_statistics/screens/exam_statistics_cubit.h"

namespace tavrimo {

namespace {

// Joins the fixed resource folder and a bare file name, so "ExamStatisticsPage.qml" ends up as
// ".../screens/ExamStatisticsPage.qml".
QUrl examStatisticsView(const char *file)
{
    return QUrl(QStringLiteral("qrc:/Tavrimo/ExamStatistics/screens/") + QLatin1StringView(file));
}

} // namespace

// The repository and the router are built from m_dependencies, not from the moved-from parameter;
// this relies on m_dependencies being declared before them.
ExamStatisticsAssembly::ExamStatisticsAssembly(Dependencies dependencies)
    : m_dependencies(std::move(dependencies)),
      m_repository(m_dependencies.api),
      m_router(m_dependencies.router, m_dependencies.openLogin)
{
}

void ExamStatisticsAssembly::registerRoutes(PageFactoryRegistry &pages)
{
    pages.registerPage(exam_statistics_routes::examStatistics, [this](const QVariant &argument, Route &route) {
        // The route is the cubit's QObject parent and deletes it. An argument that can't be read
        // as a CourseId gives a default-constructed one.
        auto *cubit = new ExamStatisticsCubit({.repository = m_repository,
                                               .login = m_dependencies.login,
                                               .courseId = argument.value<CourseId>(),
                                               .router = m_router,
                                               .syncPending = m_dependencies.syncPendingAttempts,
                                               .hasPendingRequest = m_dependencies.hasPendingAttempts,
                                               .timers = m_dependencies.timers,
                                               .failedSyncDialogShown = m_failedSyncDialogShown},
                                              &route);
        return Page{examStatisticsView("ExamStatisticsPage.qml"),
                    {{QStringLiteral("cubit"), QVariant::fromValue<QObject *>(cubit)}}};
    });
    registerRouterDialog(pages, exam_statistics_routes::clearDialog,
                         examStatisticsView("ClearExamStatisticsDialog.qml"), m_dependencies.router);
    registerRouterDialog(pages, exam_statistics_routes::failedSyncAttemptDialog,
                         examStatisticsView("FailedSyncExamAttemptDialog.qml"), m_dependencies.router);
}

} // namespace tavrimo
