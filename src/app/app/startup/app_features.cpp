#include "app/startup/app_features.h"

#include "app/progress/progress_cleanup_assembly.h"
#include "app/progress/progress_sync_assembly.h"
#include "app/routing/app_router.h"
#include "app/services/app_services.h"
#include "streak/assembly/streak_router_impl.h"
#include "app/usecases/course_update_offer.h"
#include "components/rich_text/zoom_image_opener.h"
#include "account/data/auth_repository_impl.h"
#include "multicases/data/multi_cases_progress_repositories.h"
#include "device_id/fallback_device_id_plugin.h"
#include "domain/progress_sync/remove_course_progress_use_case.h"

namespace tavrimo {

namespace {

QuizEngineAssembly::Dependencies quizEngineOver(AppServices &services, CrashReporter &crashReporter,
                                                std::shared_ptr<ShowTooltipInteractor> tooltips,
                                                std::function<QCoro::Task<>(ExamAttempt)> submitExamAttempt)
{
    return {services.cacheFolder(),
            {services.courseUserDataRepository(), services.questionsRepository(), services.favoritesRepository(),
             services.mistakesRepository(), services.frequenciesRepository(), services.countedAnswersRepository(),
             services.packsProgressRepository(), services.timerSource(), crashReporter},
            std::move(tooltips),
            std::move(submitExamAttempt)};
}

// The sync's logout over the account, made anew for each use.
AccountProfileState::CreateLogout logoutOver(AppFeatures::Dependencies &d)
{
    return [&cleanup = d.services.progressCleanup(), &coreRouter = d.coreRouter, &auth = d.services.authRepository()] {
        return cleanup.createLogoutInteractor(coreRouter, auth);
    };
}

} // namespace

AppFeatures::AppFeatures(Dependencies d)
    : m_router(d.router),
      m_quizRouter(d.quizRouter),
      m_routes(d.routes),
      // The account is made after the quiz engine; a finished exam reaches it only once both exist.
      m_tooltips({d.router, d.services.tooltipsBox()}),
      m_quiz(
          quizEngineOver(d.services, d.crashReporter, m_tooltips.showTooltip(),
                         [this](ExamAttempt attempt) { return m_account.examAttempts().submit(std::move(attempt)); })),
      m_practice({d.services.cacheFolder(), d.services.practiceDataRepository(),
                  d.services.practiceQuestionFrequenciesRepository(), d.services.practiceStationProgressRepository(),
                  d.services.courseUserDataRepository(), d.router, d.services.webService(), d.services.fileRevealer(),
                  d.services.externalLinkOpener(), d.services.config().articlesHost,
                  d.services.config().webEngineCanStart}),
      m_sync({d.services.progressSync(), d.services.progressCleanup(), d.services.userSettingsRepository(),
              d.services.syncStateRepository(), d.router, d.coreRouter}),
      m_account({d.services.authRepository(), d.services.serverApi(), d.crashReporter,
                 d.services.progressSync().requests(), d.services.streakCacheBox(), d.services.streakBox(),
                 d.services.examAttemptsBox(), d.services.courseUserDataRepository(), d.services.deviceIdPlugin(),
                 d.services.deviceIdProvider(), logoutOver(d)}),
      m_accountScreens({d.services.authRepository(), d.router, d.services.timerSource(),
                        d.services.config().documentsSite, logoutWithoutSync(logoutOver(d))}),
      m_examStatistics({d.router, d.services.serverApi(), d.services.authRepository(), d.services.timerSource(),
                        [this] { return m_account.examAttempts().run(); },
                        [this] { return m_account.examQueue().hasPendingRequest(); }}),
      m_notifications({d.router, d.services.serverApi(), d.services.networkAvailability(),
                       d.services.pushNotificationsPlugin(), m_account.pushTokens()}),
      m_onBoarding(d.router),
      m_courses({d.router, d.coreRouter, d.services.sectionsStorage(), d.services.coursesRepository(),
                 d.services.courseUserDataRepository()}),
      m_training({d.router,
                  {d.services.questionsRepository(), d.services.favoritesRepository(), d.services.mistakesRepository(),
                   d.services.packsProgressRepository(), d.services.coursesRepository(), d.services.timerSource()},
                  m_quiz.startQuiz(d.quizRouter),
                  zoomImageOpener(*d.router.navigator(), d.routes),
                  m_tooltips.showTooltip()}),
      m_profile({d.router, d.coreRouter, m_account.profileAccount(), d.services.coursesRepository(),
                 d.services.userSettingsRepository(), d.services.questionsRepository(),
                 d.services.packsProgressRepository(), d.services.velmoraDatabase(), d.services.config().faqAddress,
                 d.services.config().communityAddress, [this] { return m_sync.createRemoveCourseProgress(); }}),
      m_home({d.router, d.services.coursesRepository(), d.deepLinks, d.crashReporter, m_quiz.startQuiz(d.quizRouter),
              m_sync.syncOffer(), m_tooltips.showTooltip(),
              [this](const CourseId &courseId, QObject *owner) { return m_training.testsTab(courseId, owner); },
              [this](const CourseId &courseId, QObject *owner) { return m_practice.practiceTab(courseId, owner); },
              [this](const CourseId &courseId, QObject *owner) { return m_multiCases.casesTab(courseId, owner); },
              [this](const CourseId &courseId, QObject *owner) { return m_profile.profileTab(courseId, owner); },
              d.streakRouter, m_account.streak(), d.services.networkAvailability()}),
      m_streak({d.router, d.streakRouter, m_account.streak(), m_account.streak(), m_account.streak(),
                d.services.streakBox(), d.services.networkAvailability(), d.services.timerSource(),
                streakExamStarter(m_quiz.startQuiz(d.quizRouter))}),
      m_multiCases({d.router,
                    [&coreRouter = d.coreRouter](CourseCheckUpdateResult result) {
                        return offerCourseUpdate(coreRouter, std::move(result));
                    },
                    d.services.multiCasesRepository(), d.services.searchMultiCasesService(),
                    d.services.coursesRepository(), d.services.multiCasesUserProgressRepository(),
                    d.services.multiCasesFavoritesRepository(), d.services.courseUserDataRepository(), m_random})
{
}

std::function<QCoro::Task<bool>()> AppFeatures::restoreUnfinishedQuiz()
{
    return [this, restoreQuiz = m_quiz.restoreUnfinishedQuiz(m_quizRouter)]() -> QCoro::Task<bool> {
        RestoreUnfinishedPracticeQuizInteractor restorer = m_practice.createRestoreUnfinishedPracticeQuizInteractor();
        auto restoringPractice = restorer.run();
        if (co_await std::move(restoringPractice))
            co_return true;
        auto restoring = restoreQuiz();
        co_return co_await std::move(restoring);
    };
}

void AppFeatures::registerRoutes(PageFactoryRegistry &pages)
{
    m_accountScreens.registerRoutes(pages);
    m_courses.registerRoutes(pages);
    m_home.registerRoutes(pages);
    m_training.registerRoutes(pages);
    m_profile.registerRoutes(pages);
    m_sync.registerRoutes(pages);
    m_examStatistics.registerRoutes(pages);
    m_tooltips.registerRoutes(pages);
    m_notifications.registerRoutes(pages);
    m_onBoarding.registerRoutes(pages);
    m_quiz.registerRoutes(pages, *m_router.navigator(), m_routes, m_quizRouter);
    m_streak.registerRoutes(pages);
    m_multiCases.registerRoutes(pages);
    m_practice.registerRoutes(pages);
}

} // namespace tavrimo
