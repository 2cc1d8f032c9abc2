/*
 * Turns a check result into a question and, on a yes, into the updating page, with the three flags
 * passed on unchanged. The interactor must outlive the dialog, because m_router is read again
 * after it.
 */
#include "app/usecases/course_update_interactor.h"

#include "app/routing/core_router.h"
#include "common/async/run_detached.h"

namespace tavrimo {

QCoro::Task<> CourseUpdateInteractor::run(CourseCheckUpdateResult result)
{
    // One flag is enough to ask; with all three false no dialog appears.
    if (!result.testsHaveUpdate && !result.multiCasesHaveUpdate && !result.practiceHasUpdate)
        co_return;
    auto asking = m_router.showConfirmCourseUpdateDialog();
    const bool confirmed = co_await std::move(asking);
    if (!confirmed)
        co_return;
    runDetached(m_router.openCourseUpdatingPage(result.course, result.testsHaveUpdate, result.multiCasesHaveUpdate,
                                                result.practiceHasUpdate),
                QStringLiteral("Course updating page"));
}

} // namespace tavrimo
