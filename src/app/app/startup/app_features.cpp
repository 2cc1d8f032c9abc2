/*
 * Builds the features one after another from the services, routers and openers in Dependencies,
 * then lets them put their pages into a registry. Where one feature needs another, the constructor
 * either takes a ready part of an earlier member, as notifications takes the account's push
 * tokens, or passes a callback over this that looks the member up when called. Those callbacks fix
 * the object's address: it must not move, and it must outlive whoever holds one. Construction
 * reads boxes and a folder that AppServices::init() sets, so it comes after init().
 */
#include "app/startup/app_features.h"

#include "account/data/auth_repository_impl.h"
#include "app/progress/progress_cleanup_assembly.h"
#include "app/progress/progress_sync_assembly.h"
#include "app/routing/app_router.h"
#include "app/routing/zoom_image_opener.h"
#include "app/services/app_services.h"
#include "app/usecases/course_update_offer.h"
#include "device_id/fallback_device_id_plugin.h"
#include "domain/progress_sync/remove_course_progress_use_case.h"
#include "multicases/data/multi_cases_progress_repositories.h"
#include "streak/assembly/streak_router_impl.h"

namespace tavrimo {

namespace {

// Gathers what the quiz engine works over. The repositories and the timer source are lazy, so this
// call creates those not read before, while cacheFolder() throws std::logic_error if init() has
// not set it. The crash reporter comes as its own argument because AppServices has no accessor for
// it.
QuizEngineAssembly::Dependencies quizEngineOver(AppServices &services, CrashReporter &crashReporter,
                                                std::shared_ptr<ShowTooltipInteractor> tooltips,
                                                std::function<QCoro::Task<>(ExamAttempt)> submitExamAttempt)
{
    // Designated initializers have to keep the declaration order of the fields, and they are
    // evaluated in that order too: a new source goes where its field stands in the struct.
    return {.cacheFolder = services.cacheFolder(),
            .sources = {.courseUserData = services.courseUserDataRepository(),
                        .questions = services.questionsRepository(),
                        .favorites = services.favoritesRepository(),
                        .mistakes = services.mistakesRepository(),
                        .frequencies = services.frequenciesRepository(),
                        .countedAnswers = services.countedAnswersRepository(),
                        .packsProgress = services.packsProgressRepository(),
                        .timers = services.timerSource(),
                        .crashReporter = crashReporter},
            .tooltips = std::move(tooltips),
            .submitExamAttempt = std::move(submitExamAttempt)};
}

// The sync's logout over the account, made anew for each use.
AccountProfileState::CreateLogout logoutOver(AppFeatures::Dependencies &d)
{
    // The captures bind to the services and the router themselves, not to d, which is the
    // constructor's parameter and is gone by the time a logout is made. Reading them here also
    // creates the clean-up and the login now, instead of at the first logout.
    return [&cleanup = d.services.progressCleanup(), &coreRouter = d.coreRouter, &auth = d.services.authRepository()] {
        return cleanup.createLogoutInteractor(coreRouter, auth);
    };
}

} // namespace

// Members are made in the order the header declares them, whatever the order of this list. So
// m_account has to stay declared before m_notifications, m_profile and m_streak, which take parts
// of it, and m_random before m_multiCases. The callbacks of m_home go the other way: they reach
// m_streak and m_multiCases, which do not exist yet, so no tab or streak button may be asked for
// until construction is over. The quiz router and the route factory are copied out of d, not
// moved, because later initializers read them again.
AppFeatures::AppFeatures(Dependencies d)
    : m_router(d.router),
      m_quizRouter(d.quizRouter),
      m_routes(d.routes),
      // The account is made after the quiz engine; a finished exam reaches it only once both exist.
      m_tooltips({.router = d.router, .tooltipsBox = d.services.tooltipsBox()}),
      m_quiz(
          quizEngineOver(d.services, d.crashReporter, m_tooltips.showTooltip(),
                         [this](ExamAttempt attempt) { return m_account.examAttempts().submit(std::move(attempt)); })),
      m_practice({.cacheFolder = d.services.cacheFolder(),
                  .content = d.services.practiceDataRepository(),
                  .frequencies = d.services.practiceQuestionFrequenciesRepository(),
                  .stationProgress = d.services.practiceStationProgressRepository(),
                  .courseUserData = d.services.courseUserDataRepository(),
                  .router = d.router,
                  .web = d.services.webService(),
                  .fileRevealer = d.services.fileRevealer(),
                  .externalLinkOpener = d.services.externalLinkOpener(),
                  .articlesHost = d.services.config().articlesHost,
                  .webEngineCanStart = d.services.config().webEngineCanStart,
                  .quizDialogs = {.confirmExit = d.openers.quizExitConfirmation,
                                  .confirmFinish = d.openers.finishExamConfirmation}}),
      m_sync({.sync = d.services.progressSync(),
              .cleanup = d.services.progressCleanup(),
              .settings = d.services.userSettingsRepository(),
              .syncState = d.services.syncStateRepository(),
              .router = d.router,
              .coreRouter = d.coreRouter}),
      m_account({.auth = d.services.authRepository(),
                 .api = d.services.serverApi(),
                 .crashReporter = d.crashReporter,
                 .syncRequests = d.services.progressSync().requests(),
                 .streakCacheBox = d.services.streakCacheBox(),
                 .streakBox = d.services.streakBox(),
                 .examAttemptsBox = d.services.examAttemptsBox(),
                 .courseUserData = d.services.courseUserDataRepository(),
                 .deviceIdPlugin = d.services.deviceIdPlugin(),
                 .deviceIds = d.services.deviceIdProvider(),
                 .createLogout = logoutOver(d)}),
      m_accountScreens({.account = d.services.authRepository(),
                        .router = d.router,
                        .timers = d.services.timerSource(),
                        .documentsSite = d.services.config().documentsSite,
                        .logoutWithoutSync = logoutWithoutSync(logoutOver(d))}),
      m_examStatistics({.router = d.router,
                        .api = d.services.serverApi(),
                        .login = d.services.authRepository(),
                        .timers = d.services.timerSource(),
                        .syncPendingAttempts = [this] { return m_account.examAttempts().run(); },
                        .hasPendingAttempts = [this] { return m_account.examQueue().hasPendingRequest(); },
                        .openLogin = d.openers.login}),
      m_notifications(
          {.router = d.router,
           .api = d.services.serverApi(),
           .network = d.services.networkAvailability(),
           .pushNotifications = d.services.pushNotificationsPlugin(),
           .pushTokens = m_account.pushTokens(),
           .sharedDialogs = {.noInternet = d.openers.entranceBlockedDialog, .pushOffer = d.openers.pushOfferDialog}}),
      m_onBoarding(d.router, d.openers.registration),
      m_courses({.router = d.router,
                 .coreRouter = d.coreRouter,
                 .sections = d.services.sectionsStorage(),
                 .courses = d.services.coursesRepository(),
                 .courseUserData = d.services.courseUserDataRepository()}),
      m_training({.router = d.router,
                  .services = {.questions = d.services.questionsRepository(),
                               .favorites = d.services.favoritesRepository(),
                               .mistakes = d.services.mistakesRepository(),
                               .packsProgress = d.services.packsProgressRepository(),
                               .courses = d.services.coursesRepository(),
                               .timers = d.services.timerSource()},
                  .startQuiz = m_quiz.startQuiz(d.quizRouter),
                  .openImage = zoomImageOpener(*d.router.navigator(), d.routes),
                  .tooltips = m_tooltips.showTooltip()}),
      m_profile({.router = d.router,
                 .coreRouter = d.coreRouter,
                 .account = m_account.profileAccount(),
                 .courses = d.services.coursesRepository(),
                 .settings = d.services.userSettingsRepository(),
                 .questions = d.services.questionsRepository(),
                 .packsProgress = d.services.packsProgressRepository(),
                 .database = d.services.velmoraDatabase(),
                 .faqAddress = d.services.config().faqAddress,
                 .communityAddress = d.services.config().communityAddress,
                 .createRemoveCourseProgress = [this] { return m_sync.createRemoveCourseProgress(); },
                 .openRegistration = d.openers.registration,
                 .openLogin = d.openers.login,
                 .openEditProfile = d.openers.editProfile}),
      m_home({.router = d.router,
              .courses = d.services.coursesRepository(),
              .deepLinks = d.deepLinks,
              .crashReporter = d.crashReporter,
              .startQuiz = m_quiz.startQuiz(d.quizRouter),
              .syncOffer = m_sync.syncOffer(),
              .tooltips = m_tooltips.showTooltip(),
              .testsTab = [this](const CourseId &courseId,
                                 QObject *owner) { return m_training.testsTab(courseId, owner); },
              .practiceTab = [this](const CourseId &courseId,
                                    QObject *owner) { return m_practice.practiceTab(courseId, owner); },
              .casesTab = [this](const CourseId &courseId,
                                 QObject *owner) { return m_multiCases.casesTab(courseId, owner); },
              .profileTab = [this](const CourseId &courseId,
                                   QObject *owner) { return m_profile.profileTab(courseId, owner); },
              .streakButton = [this](Route &route) { return m_streak.streakButton(route); },
              .openExamStatistics = d.openers.examStatistics}),
      m_streak({.router = d.router,
                .streakRouter = d.streakRouter,
                .repository = m_account.streak(),
                .reports = m_account.streak(),
                .calendar = m_account.streak(),
                .streakBox = d.services.streakBox(),
                .network = d.services.networkAvailability(),
                .timers = d.services.timerSource(),
                .startStreakExam = streakExamStarter(m_quiz.startQuiz(d.quizRouter))}),
      m_multiCases({.router = d.router,
                    .offerCourseUpdate =
                        [&coreRouter = d.coreRouter](CourseCheckUpdateResult result) {
                            // The router was captured by reference to the object itself, so this
                            // still works after d has gone. The result arrived by value and is
                            // passed on by move.
                            return offerCourseUpdate(coreRouter, std::move(result));
                        },
                    .content = d.services.multiCasesRepository(),
                    .search = d.services.searchMultiCasesService(),
                    .coursesRepository = d.services.coursesRepository(),
                    .progress = d.services.multiCasesUserProgressRepository(),
                    .favorites = d.services.multiCasesFavoritesRepository(),
                    .courses = d.services.courseUserDataRepository(),
                    .random = m_random})
{
}

// Returns a function instead of starting the restore, so the caller picks the moment. The ordinary
// quiz's restorer is made now and kept inside it; the practice one is made afresh on each run.
std::function<QCoro::Task<bool>()> AppFeatures::restoreUnfinishedQuiz()
{
    // The captures of a coroutine lambda stay in the function object and are not copied into the
    // coroutine's frame. The returned function must therefore be kept alive until its task has
    // finished, not just until the call returns: this and restoreQuiz are read again after the
    // first await.
    return [this, restoreQuiz = m_quiz.restoreUnfinishedQuiz(m_quizRouter)]() -> QCoro::Task<bool> {
        // A named local keeps the interactor in the coroutine's frame while its task is awaited; a
        // temporary would be destroyed at the end of the statement that starts the task.
        RestoreUnfinishedPracticeQuizInteractor restorer = m_practice.createRestoreUnfinishedPracticeQuizInteractor();
        auto restoringPractice = restorer.run();
        // Practice goes first and a true ends the run, so one run never reopens both quizzes. An
        // exception from this await leaves the function as well, before the ordinary quiz is
        // tried.
        if (co_await std::move(restoringPractice))
            co_return true;
        // Reached only when practice answered false. This answer becomes the whole result: false
        // and then true gives true, false twice gives false, meaning no quiz was reopened.
        auto restoring = restoreQuiz();
        co_return co_await std::move(restoring);
    };
}

// A feature left out here is still built, but the registry gets no pages from it.
void AppFeatures::registerRoutes(PageFactoryRegistry &pages)
{
    // The account's pages come from m_accountScreens; m_account itself registers none here.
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
    // The engine was built without a router, so it gets the navigator, the route factory and the
    // quiz router here. The navigator is dereferenced, as it already was for the training's image
    // opener, so the router must have one before this object is made.
    m_quiz.registerRoutes(pages, *m_router.navigator(), m_routes, m_quizRouter);
    m_streak.registerRoutes(pages);
    m_multiCases.registerRoutes(pages);
    m_practice.registerRoutes(pages);
}

} // namespace tavrimo
