/*
 * Builds the profile tab from the page made by the free createProfilePage, moving its view and
 * properties into a HomeTab.
 */
#include "app/home/home_assembly.h"

#include "app/profile/profile_assembly.h"

namespace tavrimo {

// The "Профиль" tab.
HomeTab HomeAssembly::createProfilePage(CourseId courseId, QObject *owner)
{
    // The `tavrimo::` prefix is needed: without it the name would find this member function
    // itself.
    Page page = tavrimo::createProfilePage(courseId, owner, m_dependencies.profileNavigation,
                                           m_dependencies.profileAccount, m_dependencies.app);
    return HomeTab{std::move(page.view), std::move(page.properties)};
}

} // namespace tavrimo
