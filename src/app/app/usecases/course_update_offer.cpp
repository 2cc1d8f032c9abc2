/*
 * Asks about a found update and starts the updating page on a yes, working only from its
 * parameters.
 */
#include "app/usecases/course_update_offer.h"

#include "app/routing/core_router.h"
#include "common/async/run_detached.h"

namespace tavrimo {

QCoro::Task<> offerCourseUpdate(CoreRouter &router, CourseCheckUpdateResult result)
{
    if (!result.testsHaveUpdate && !result.multiCasesHaveUpdate && !result.practiceHasUpdate)
        co_return;
    auto asking = router.showConfirmCourseUpdateDialog();
    const bool confirmed = co_await std::move(asking);
    if (!confirmed)
        co_return;
    // The page's task runs detached: its failure is reported under this name and does not reach
    // whoever awaits the offer.
    runDetached(router.openCourseUpdatingPage(result.course, result.testsHaveUpdate, result.multiCasesHaveUpdate,
                                              result.practiceHasUpdate),
                QStringLiteral("Course updating page"));
}

} // namespace tavrimo
