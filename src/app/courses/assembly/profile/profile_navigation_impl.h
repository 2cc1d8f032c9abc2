#pragma once

#include "app/routing/page_opener.h"
#include "courses/screens/profile/profile_ports.h"

#include <functional>
#include <memory>

namespace tavrimo {

class AppRouter;
class CoreRouter;
class CoursesRepository;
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
        // The account's pages.
        OpenPage openRegistration;
        OpenPage openLogin;
        OpenPage openEditProfile;
    };

    ProfileNavigationImpl(AppRouter &router, CoreRouter &coreRouter, Services services);

    void openCoursesPage(bool replaceStack) override;
    void openSyncProgressSettingsPage() override;
    void openNotificationsPage() override;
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

} // namespace tavrimo
