#include "app/startup/app_features.h"

#include "app/progress/progress_cleanup_assembly.h"
#include "app/progress/progress_sync_assembly.h"
#include "app/routing/app_router.h"
#include "app/services/app_services.h"
#include "components/rich_text/zoom_image_opener.h"
#include "data/account/auth_repository_impl.h"
#include "device_id/fallback_device_id_plugin.h"
#include "domain/progress_sync/remove_course_progress_use_case.h"

namespace tavrimo {

namespace {

QuizEngineAssembly::Dependencies quizEngineOver(AppServices &services, CrashReporter &crashReporter)
{
    return {services.cacheFolder(),
            services.courseUserDataRepository(),
            services.questionsRepository(),
            services.favoritesRepository(),
            services.mistakesRepository(),
            services.frequenciesRepository(),
            services.packsProgressRepository(),
            services.timerSource(),
            crashReporter,
            services.trustedRoots()};
}

} // namespace

AppFeatures::AppFeatures(Dependencies d)
    : m_router(d.router),
      m_quizRouter(d.quizRouter),
      m_routes(d.routes),
      m_quiz(quizEngineOver(d.services, d.crashReporter)),
      m_practice({d.services.cacheFolder(), d.services.practiceDataRepository(),
                  d.services.practiceQuestionFrequenciesRepository(), d.services.courseUserDataRepository(), d.router}),
      m_sync({d.services.progressSync(), d.services.progressCleanup(), d.services.userSettingsRepository(),
              d.services.syncStateRepository(), d.router, d.coreRouter}),
      m_account({d.services.authRepository(), d.services.serverApi(), d.crashReporter,
                 d.services.progressSync().requests(), d.services.streakCacheBox(), d.services.streakBox(),
                 d.services.examAttemptsBox(), d.services.courseUserDataRepository(), d.services.deviceIdPlugin(),
                 d.services.deviceIdProvider(),
                 [&cleanup = d.services.progressCleanup(), &coreRouter = d.coreRouter,
                  &auth = d.services.authRepository()] { return cleanup.createLogoutInteractor(coreRouter, auth); }}),
      m_courses({d.router, d.coreRouter, d.services.sectionsStorage(), d.services.coursesRepository(),
                 d.services.courseUserDataRepository()}),
      m_training({d.router,
                  {d.services.questionsRepository(), d.services.favoritesRepository(), d.services.mistakesRepository(),
                   d.services.packsProgressRepository(), d.services.coursesRepository(), d.services.timerSource()},
                  m_quiz.startQuiz(d.quizRouter),
                  zoomImageOpener(*d.router.navigator(), d.routes)}),
      m_profile({d.router, d.coreRouter, m_account.profileAccount(), d.services.coursesRepository(),
                 d.services.userSettingsRepository(), d.services.questionsRepository(),
                 d.services.packsProgressRepository(), d.services.velmoraDatabase(), d.services.config().faqAddress,
                 d.services.config().communityAddress, [this] { return m_sync.createRemoveCourseProgress(); }}),
      m_home({d.services.coursesRepository(), d.deepLinks, d.crashReporter, m_quiz.startQuiz(d.quizRouter),
              m_sync.syncOffer(),
              [this](const CourseId &courseId, QObject *owner) { return m_training.testsTab(courseId, owner); },
              [this](const CourseId &courseId, QObject *owner) { return m_profile.profileTab(courseId, owner); }})
{
}

std::function<QCoro::Task<>()> AppFeatures::restoreUnfinishedQuiz()
{
    return [this, restoreQuiz = m_quiz.restoreUnfinishedQuiz(m_quizRouter)]() -> QCoro::Task<> {
        RestoreUnfinishedPracticeQuizInteractor restorer = m_practice.createRestoreUnfinishedPracticeQuizInteractor();
        auto restoringPractice = restorer.run();
        if (co_await std::move(restoringPractice))
            co_return;
        auto restoring = restoreQuiz();
        co_await std::move(restoring);
    };
}

void AppFeatures::registerRoutes(PageFactoryRegistry &pages)
{
    m_courses.registerRoutes(pages);
    m_home.registerRoutes(pages);
    m_training.registerRoutes(pages);
    m_profile.registerRoutes(pages);
    m_sync.registerRoutes(pages);
    m_quiz.registerRoutes(pages, *m_router.navigator(), m_routes, m_quizRouter);
    m_practice.registerRoutes(pages);
}

} // namespace tavrimo
