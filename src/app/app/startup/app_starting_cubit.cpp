#include "app/startup/app_starting_cubit.h"

#include "app/lifecycle/deep_link_handler.h"
#include "app/routing/core_router.h"
#include "app/startup/splash_manager.h"
#include "common/async/abandoned_wait.h"
#include "common/async/run_detached.h"
#include "common/logging/log_categories.h"
#include "common/reactive/first_value.h"
#include "common/time/timer_source.h"
#include "crash_reporting/crash_reporter.h"
#include "data/db/sqlite/database_error.h"
#include "domain/repositories/courses_repository.h"
#include "domain/repositories/user_data/course_user_data_repository.h"

#include <stdexcept>
#include <utility>

namespace tavrimo {

namespace {

void report(CrashReporter &reporter, const char *what, std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const std::exception &e) {
        qCWarning(lcApp).noquote() << what << e.what();
        reporter.captureException(e);
    } catch (...) {
        qCWarning(lcApp).noquote() << what;
        reporter.captureException(std::runtime_error(what));
    }
}

// The failure when it is a damaged database file: the start cannot go on over it.
std::optional<DatabaseError> damageIn(const std::exception_ptr &failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const DatabaseError &error) {
        if (error.isDamage())
            return error;
    } catch (...) {
    }
    return std::nullopt;
}

} // namespace

AppStartingCubit::AppStartingCubit(Services services, QObject *parent)
    : QObject(parent),
      m_services(std::move(services))
{
}

AppStartingCubit::~AppStartingCubit()
{
    if (m_run)
        m_run->holderGone = true;
}

QCoro::Task<> AppStartingCubit::load()
{
    m_services.deepLinks.disableNavigation();
    if (m_run)
        m_run->holderGone = true;
    m_run = std::make_shared<Run>();
    runDetached(fallBackWhenLate(m_run), QStringLiteral("Start-up time limit"));
    auto choose = chooseFirstScreen(m_run);
    co_await std::move(choose);
}

QCoro::Task<> AppStartingCubit::chooseFirstScreen(std::shared_ptr<Run> run)
{
    // Choosing a screen replaces the start route and so ends this holder: from the first await on,
    // only these copies and the run are used.
    const Services services = m_services;
    std::exception_ptr failure;
    std::optional<CourseId> courseId;
    try {
        // Every first screen reads the database: a file being checked is waited for, the check shown.
        auto opening = services.databaseOpened();
        co_await std::move(opening);
        auto first = firstValue(services.courseUserData.defaultCourseId());
        courseId = co_await std::move(first);
    } catch (const DatabaseError &error) {
        // The first read of the database: one that cannot be read leaves no screen that works, and the
        // course list would only blame the internet. The watched query has reported its failure.
        if (run->mayChoose()) {
            qCWarning(lcApp) << "Start-up failed, the database cannot be read:" << error.what();
            run->frameLetThrough = true;
            services.failStartup(error, true);
        }
        co_return;
    } catch (const AbandonedWait &) {
        // The application is closing: no screen to choose.
        throw;
    } catch (...) {
        failure = std::current_exception();
    }
    if (!failure) {
        // An install the last run did not live to finish leaves its practice file and no course.
        runDetached(services.courses.removeLeftovers(), QStringLiteral("Removing what uninstalled courses left"));
        try {
            if (!run->mayChoose())
                co_return;
            if (!courseId) {
                run->screenChosen = true;
                services.coreRouter.openCoursesPage(true);
            } else {
                services.crashReporter.addBreadcrumb(QStringLiteral("Started with courseId: ") + courseId->id);
                run->screenChosen = true;
                run->cachesToLoad = courseId;
                run->casesToLoad = courseId;
                // The home page is made once the restore has put the quiz over it, if there is one:
                // then after the quiz, never in front of it.
                run->viewsHeld = true;
                services.holdPageViews(true);
                services.coreRouter.openMainPage(*courseId);
                bool quizOnTop = false;
                std::exception_ptr restoreFailure;
                try {
                    auto restore = services.restoreUnfinishedQuiz();
                    quizOnTop = co_await std::move(restore);
                } catch (const AbandonedWait &) {
                    throw;
                } catch (...) {
                    restoreFailure = std::current_exception();
                }
                if (restoreFailure) {
                    // A damaged database fails the start below; anything else leaves the home page.
                    if (damageIn(restoreFailure))
                        std::rethrow_exception(restoreFailure);
                    report(services.crashReporter, "Restoring the unfinished quiz failed:", restoreFailure);
                }
                loadCaches(services, *run);
                // The home page shows without them: its Тесты tab shows its loading state until the
                // questions are cached (its read waits for the load), and the practice tab is not shown
                // first. Questions that cannot be loaded leave it for the course list, as before its frame.
                if (!quizOnTop)
                    runDetached(leaveHomeWhenQuestionsFail(services, *courseId),
                                QStringLiteral("The questions under the home page"));
            }
        } catch (const AbandonedWait &) {
            throw;
        } catch (...) {
            failure = std::current_exception();
        }
    }
    if (failure && !run->holderGone && !run->frameLetThrough) {
        if (const std::optional<DatabaseError> damage = damageIn(failure)) {
            // The course list over a damaged file would fail in turn, blaming the internet.
            qCWarning(lcApp) << "Start-up failed, the database is damaged:" << damage->what();
            run->frameLetThrough = true;
            services.failStartup(*damage, false);
            co_return;
        }
    }
    // The home page may be chosen already: without its questions it is replaced all the same.
    if (failure && !run->holderGone && !run->frameLetThrough) {
        report(services.crashReporter, "Start-up failed, opening the course list:", failure);
        run->screenChosen = true;
        services.coreRouter.openCoursesPage(true);
    }
    letFrameThrough(services, *run);
}

// Joins the question load started with the frame. A damaged file ends the start through that load itself.
QCoro::Task<> AppStartingCubit::leaveHomeWhenQuestionsFail(Services services, CourseId courseId)
{
    std::exception_ptr failure;
    try {
        auto questions = services.courses.ensureQuestionCache(courseId);
        co_await std::move(questions);
    } catch (const AbandonedWait &) {
        throw;
    } catch (...) {
        failure = std::current_exception();
    }
    if (!failure || damageIn(failure))
        co_return;
    report(services.crashReporter, "Loading the questions failed, opening the course list:", failure);
    services.coreRouter.openCoursesPage(true);
}

QCoro::Task<> AppStartingCubit::fallBackWhenLate(std::shared_ptr<Run> run)
{
    const Services services = m_services;
    try {
        auto opening = services.databaseOpened();
        co_await std::move(opening);
    } catch (const DatabaseError &) {
        // The start ends with the start-up error instead.
        co_return;
    }
    auto limit = services.timers.sleep(kFirstScreenTimeLimit);
    co_await std::move(limit);
    if (run->frameLetThrough)
        co_return;
    if (run->mayChoose()) {
        report(services.crashReporter, "Start-up took too long, opening the course list:",
               std::make_exception_ptr(std::runtime_error("the first screen was not chosen in time")));
        run->screenChosen = true;
        services.coreRouter.openCoursesPage(true);
    }
    letFrameThrough(services, *run);
}

QCoro::Task<> AppStartingCubit::loadCasesLater(Services services, CourseId courseId)
{
    auto pause = services.timers.sleep(kCasesReadDelay);
    co_await std::move(pause);
    auto loading = services.courses.preloadCases(courseId);
    co_await std::move(loading);
}

QCoro::Task<> AppStartingCubit::checkDatabaseLater(Services services)
{
    auto pause = services.timers.sleep(kDatabaseCheckDelay);
    co_await std::move(pause);
    auto checking = services.databaseSound();
    co_await std::move(checking);
}

// The caches load once the restore has read what it needs (a restored quiz's page reads between the question
// load's steps, and a practice quiz waits for the practice cache itself), or with a frame let through without it.
void AppStartingCubit::loadCaches(const Services &services, Run &run)
{
    if (const std::optional<CourseId> course = std::exchange(run.cachesToLoad, std::nullopt)) {
        runDetached(failStartupOnDamage(services, services.courses.ensureQuestionCache(*course)),
                    QStringLiteral("Loading the questions"));
        runDetached(failStartupOnDamage(services, services.courses.preloadPracticeCache(*course)),
                    QStringLiteral("Loading the practice"));
    }
}

// A load no screen waits for may be the first to find the file damaged: the user learns it at once,
// not only the log.
QCoro::Task<> AppStartingCubit::failStartupOnDamage(Services services, QCoro::Task<> load)
{
    std::exception_ptr failure;
    try {
        co_await std::move(load);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!failure)
        co_return;
    if (const std::optional<DatabaseError> damage = damageIn(failure)) {
        qCWarning(lcApp) << "The database is damaged:" << damage->what();
        services.failStartup(*damage, false);
        co_return;
    }
    std::rethrow_exception(failure);
}

void AppStartingCubit::letFrameThrough(const Services &services, Run &run)
{
    loadCaches(services, run);
    run.frameLetThrough = true;
    if (run.viewsHeld) {
        run.viewsHeld = false;
        services.holdPageViews(false);
    }
    SplashManager::removeSplash();
    if (const std::optional<CourseId> course = std::exchange(run.casesToLoad, std::nullopt))
        runDetached(failStartupOnDamage(services, loadCasesLater(services, *course)),
                    QStringLiteral("Loading the clinical cases"));
    if (std::exchange(run.databaseToCheck, false))
        runDetached(failStartupOnDamage(services, checkDatabaseLater(services)),
                    QStringLiteral("Checking the database"));
}

} // namespace tavrimo

#include "moc_app_starting_cubit.cpp"
