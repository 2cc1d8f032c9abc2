#pragma once

#include "account/assembly/account_assembly.h"
#include "account/assembly/auth_assembly.h"
#include "app/startup/feature_openers.h"
#include "app/sync/sync_assembly.h"
#include "courses/assembly/catalogue/courses_assembly.h"
#include "courses/assembly/home/home_assembly.h"
#include "courses/assembly/profile/profile_assembly.h"
#include "courses/assembly/training/training_assembly.h"
#include "exam_statistics/assembly/exam_statistics_assembly.h"
#include "multicases/assembly/multi_cases_assembly.h"
#include "notifications/assembly/notifications_assembly.h"
#include "onboarding/assembly/on_boarding_assembly.h"
#include "practice/assembly/practice_assembly.h"
#include "quiz/assembly/quiz_engine_assembly.h"
#include "streak/assembly/streak_assembly.h"
#include "tooltips/assembly/tooltips_assembly.h"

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
        // The streak's navigation, made before the features: the quiz router and the deep links use it too.
        StreakRouterImpl &streakRouter;
        // The quiz engine navigates the application's navigator through it.
        std::shared_ptr<QuizRouter> quizRouter;
        // The routes of the application's navigator.
        QuizRouterImpl::RouteFactory routes;
        // The pages a feature opens from another's table.
        const FeatureOpeners &openers;
    };

    explicit AppFeatures(Dependencies dependencies);

    // The pages of the features' route tables (appRouteTables).
    void registerRoutes(PageFactoryRegistry &pages);

    QuizEngineAssembly &quizEngine() { return m_quiz; }
    AccountAssembly &account() { return m_account; }
    PracticeAssembly &practice() { return m_practice; }

    // Reopens the quiz that was running when the application stopped: a practice quiz, else an
    // ordinary one. Reports its own failures; true once a quiz is open again.
    std::function<QCoro::Task<bool>()> restoreUnfinishedQuiz();

private:
    AppRouter &m_router;
    std::shared_ptr<QuizRouter> m_quizRouter;
    QuizRouterImpl::RouteFactory m_routes;
    TooltipsAssembly m_tooltips;
    QuizEngineAssembly m_quiz;
    PracticeAssembly m_practice;
    SyncAssembly m_sync;
    AccountAssembly m_account;
    AuthAssembly m_accountScreens;
    ExamStatisticsAssembly m_examStatistics;
    NotificationsAssembly m_notifications;
    OnBoardingAssembly m_onBoarding;
    CoursesAssembly m_courses;
    TrainingAssembly m_training;
    ProfileAssembly m_profile;
    HomeAssembly m_home;
    StreakAssembly m_streak;
    SystemRandomSource m_random;
    MultiCasesAssembly m_multiCases;
};

} // namespace tavrimo
