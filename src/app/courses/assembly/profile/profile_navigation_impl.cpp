/*
 * Connects the profile screens to the rest of the app. App-wide pages go through the core router,
 * account pages through the openers in m_services, and the support pages through the link opener.
 * Changes to the appearance, the course or its progress run as use cases that the returned task
 * waits for.
 */
#include "courses/assembly/profile/profile_navigation_impl.h"

#include "app/routing/app_router.h"
#include "app/routing/core_router.h"
#include "app/usecases/change_appearance_use_case.h"
#include "app/usecases/course_update_offer.h"
#include "app/usecases/remove_course_use_case.h"
#include "components/rich_text/rich_text_formatter.h"
#include "domain/progress_sync/remove_course_progress_use_case.h"

namespace tavrimo {

ProfileNavigationImpl::ProfileNavigationImpl(AppRouter &router, CoreRouter &coreRouter, Services services)
    : m_router(router),
      m_coreRouter(coreRouter),
      m_services(std::move(services))
{
}

void ProfileNavigationImpl::openCoursesPage(bool replaceStack)
{
    m_coreRouter.openCoursesPage(replaceStack);
}

void ProfileNavigationImpl::openSyncProgressSettingsPage()
{
    m_coreRouter.openSyncProgressSettingsPage();
}

void ProfileNavigationImpl::openNotificationsPage()
{
    m_coreRouter.openNotificationsPage();
}

void ProfileNavigationImpl::openRegistration()
{
    // The opener's result is not awaited, so the caller is not told when the page is done.
    m_services.openRegistration({});
}

void ProfileNavigationImpl::openLogin()
{
    m_services.openLogin({});
}

void ProfileNavigationImpl::openEditProfile()
{
    m_services.openEditProfile({});
}

bool ProfileNavigationImpl::openFaq()
{
    // The result of openLink is passed back, leaving it to the caller to react when the link does
    // not open.
    return RichTextFormatter::openLink(m_services.faqAddress);
}

bool ProfileNavigationImpl::openCommunity()
{
    return RichTextFormatter::openLink(m_services.communityAddress);
}

void ProfileNavigationImpl::showNeedUpdateAppDialog()
{
    m_coreRouter.showNeedUpdateAppDialog();
}

QCoro::Task<> ProfileNavigationImpl::changeAppearance(AppAppearance current)
{
    // A local of the coroutine, so the use case outlives the await below.
    ChangeAppearanceUseCase useCase(m_coreRouter, m_services.settings);
    auto changing = useCase.run(current);
    co_await std::move(changing);
}

QCoro::Task<> ProfileNavigationImpl::removeCourse(CourseId courseId)
{
    RemoveCourseUseCase useCase(m_coreRouter, m_services.courses);
    auto removing = useCase.call(courseId);
    co_await std::move(removing);
}

QCoro::Task<> ProfileNavigationImpl::removeCourseProgress(CourseId courseId)
{
    // Each request gets its own removal from the factory, and this pointer keeps it alive until
    // its run has finished.
    const std::unique_ptr<RemoveCourseProgressUseCase> removal = m_services.createRemoveCourseProgress();
    auto removing = removal->run(std::move(courseId));
    co_await std::move(removing);
}

QCoro::Task<> ProfileNavigationImpl::offerCourseUpdate(CourseCheckUpdateResult result)
{
    // The namespace is needed: a bare name would find this method instead of the free function and
    // not compile. The free function's task is returned directly, without a coroutine here.
    return tavrimo::offerCourseUpdate(m_coreRouter, std::move(result));
}

} // namespace tavrimo
