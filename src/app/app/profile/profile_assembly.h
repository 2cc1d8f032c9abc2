#pragma once

#include "components/navigation/route.h"
#include "screens/profile/profile_ports.h"

#include <functional>
#include <memory>

namespace tavrimo {

class AppAssembly;
class AppRouter;
class CoreRouter;
class CoursesRepository;
class PageFactoryRegistry;
class RemoveCourseProgressUseCase;
class UserSettingsRepository;

// The profile's navigation over the app router and the course use cases.
class ProfileNavigationImpl final : public ProfileNavigation {
public:
    struct Services {
        CoursesRepository &courses;
        UserSettingsRepository &settings;
        // The support pages, opened in the system's browser.
        QString faqAddress;
        QString communityAddress;
        // A new removal for each request; it asks which progress to remove itself.
        std::function<std::unique_ptr<RemoveCourseProgressUseCase>()> createRemoveCourseProgress;
    };

    ProfileNavigationImpl(AppRouter &router, CoreRouter &coreRouter, Services services);

    void openCoursesPage(bool replaceStack) override;
    void openSyncProgressSettingsPage() override;
    void openRegistration() override;
    void openLogin() override;
    void openEditProfile() override;
    bool openFaq() override;
    bool openCommunity() override;
    void showNeedUpdateAppDialog() override;
    QCoro::Task<> changeAppearance(AppAppearance current) override;
    QCoro::Task<> removeCourse(CourseId courseId) override;
    QCoro::Task<> removeCourseProgress(CourseId courseId) override;
    QCoro::Task<> offerCourseUpdate(CourseCheckUpdateResult result) override;

private:
    AppRouter &m_router;
    CoreRouter &m_coreRouter;
    Services m_services;
};

// Until the account feature exists nobody is logged in.
class NotLoggedInProfileAccount final : public ProfileAccount {
public:
    Stream<ProfileAccountState> state() override;
    QCoro::Task<> logout() override;
};

// The profile tab of the course's home page; its state holders are children of the parent.
Page createProfilePage(const CourseId &courseId, QObject *parent, ProfileNavigation &navigation,
                       ProfileAccount &account, AppAssembly &assembly);

// The profile's three dialogs, answering through the router.
void registerProfileDialogs(PageFactoryRegistry &pages, AppRouter &router);
// The dialogs and the sync settings page.
void registerProfilePages(PageFactoryRegistry &pages, AppRouter &router, AppAssembly &assembly);

} // namespace tavrimo
