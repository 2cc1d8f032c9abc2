#pragma once

#include "app/account/account_assembly.h"
#include "app/account/auth_assembly.h"
#include "app/courses/courses_assembly.h"
#include "app/home/home_assembly.h"
#include "app/profile/profile_assembly.h"
#include "app/quiz/quiz_engine_assembly.h"
#include "app/sync/sync_assembly.h"
#include "app/training/training_assembly.h"

#include <memory>

namespace tavrimo {

class AppServices;
class CrashReporter;
class DeepLinkHandler;

// The features, each handed the few services it uses by the one place that sees them all. A new
// feature is a member here, built over what it needs, and one line of registerRoutes.
class AppFeatures {
public:
    struct Dependencies {
        AppServices &services;
        CrashReporter &crashReporter;
        AppRouter &router;
        CoreRouter &coreRouter;
        DeepLinkHandler &deepLinks;
        // The quiz engine navigates the application's navigator through it.
        std::shared_ptr<QuizRouter> quizRouter;
        // The routes of the application's navigator.
        QuizRouterImpl::RouteFactory routes;
    };

    explicit AppFeatures(Dependencies dependencies);

    void registerRoutes(PageFactoryRegistry &pages);

    QuizEngineAssembly &quizEngine() { return m_quiz; }
    AccountAssembly &account() { return m_account; }
    AuthAssembly &accountScreens() { return m_accountScreens; }

private:
    AppRouter &m_router;
    std::shared_ptr<QuizRouter> m_quizRouter;
    QuizRouterImpl::RouteFactory m_routes;
    QuizEngineAssembly m_quiz;
    SyncAssembly m_sync;
    AccountAssembly m_account;
    AuthAssembly m_accountScreens;
    CoursesAssembly m_courses;
    TrainingAssembly m_training;
    ProfileAssembly m_profile;
    HomeAssembly m_home;
};

} // namespace tavrimo
