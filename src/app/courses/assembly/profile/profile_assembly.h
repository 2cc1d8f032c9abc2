#pragma once

#include "components/navigation/route.h"
#include "courses/assembly/profile/profile_navigation_impl.h"

namespace tavrimo {

class PacksProgressRepository;
class PageFactoryRegistry;
class QuestionsRepository;
class VelmoraDatabase;

// The profile tab of a course and its dialogs.
class ProfileAssembly {
public:
    struct Dependencies {
        AppRouter &router;
        CoreRouter &coreRouter;
        ProfileAccount &account;
        CoursesRepository &courses;
        UserSettingsRepository &settings;
        QuestionsRepository &questions;
        PacksProgressRepository &packsProgress;
        // The count of solved cases is read from it.
        VelmoraDatabase &database;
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

    explicit ProfileAssembly(Dependencies dependencies);

    // The removal, progress removal and appearance dialogs.
    void registerRoutes(PageFactoryRegistry &pages);
    // The profile tab of the course's home page; its state holders are children of `parent`.
    Page profileTab(const CourseId &courseId, QObject *parent);

private:
    Dependencies m_dependencies;
    ProfileNavigationImpl m_navigation;
};

// The profile's three dialogs, answering through the router.
void registerProfileDialogs(PageFactoryRegistry &pages, AppRouter &router);

} // namespace tavrimo
