/*
 * Runs the background work of the application frame at start and at each return to the foreground:
 * course update, account check, progress sync and streak. At start the work is launched detached;
 * on resuming it first waits for the input lull. Both paths go through checkAuthState, which keeps
 * checks from overlapping and reuses a recent good result, and they sync only when the user is
 * logged in with internet. Since tasks can outlast this object, they test a QPointer or work on a
 * copy of the services after suspending.
 */
#include "app/lifecycle/app_cubit.h"

#include "app/lifecycle/deep_link_handler.h"
#include "common/async/run_detached.h"
#include "common/logging/log_categories.h"
#include "common/reactive/first_value.h"
#include "common/time/timer_source.h"
#include "domain/device/device_push_token_info_storage.h"
#include "domain/repositories/user_data/course_user_data_repository.h"
#include "engine/lifecycle.h"

#include <QPointer>

namespace tavrimo {

AppCubit::AppCubit(Services services, engine::Lifecycle &lifecycle, QObject *parent)
    : QObject(parent),
      m_services(services)
{
    m_lifecycleConnection =
        connect(&lifecycle, &engine::Lifecycle::stateChanged, this, [this](engine::Lifecycle::State state) {
            if (state == engine::Lifecycle::State::resumed && !m_closed)
                runDetached(resumeAfterInput(), QStringLiteral("Returning to the foreground"));
        });
}

AppCubit::~AppCubit()
{
    close();
}

void AppCubit::close()
{
    // The destructor calls this too, so a second call must do nothing. Tasks still waiting in
    // resumeAfterInput or runUpdateLater see the flag and stop.
    if (m_closed)
        return;
    m_closed = true;
    disconnect(m_lifecycleConnection);
    m_subscriptions.clear();
    m_services.deepLinks.dispose();
}

QCoro::Task<> AppCubit::onAppStartup()
{
    // Detached, so neither the update's delay nor the account check holds up the steps below.
    runDetached(runUpdateLater(), QStringLiteral("Course auto-update at start"));
    m_subscriptions.push_back(m_services.listenAuthState.run());
    runDetached(syncAfterStartCheck(), QStringLiteral("Sync at start"));
    m_services.deepLinks.init();
    // No push channel answers on this platform: device reports say so until a token is saved.
    auto notAllowed = m_services.pushTokens.save({std::nullopt, DevicePushTokenProvider::notAllowed});
    co_await std::move(notAllowed);
}

QCoro::Task<> AppCubit::resumeAfterInput()
{
    QPointer<AppCubit> alive(this);
    auto lull = m_services.inputLull.wait();
    co_await std::move(lull);
    // The object may have been destroyed or closed during the wait, so `alive` is tested before
    // any member is read.
    if (!alive || m_closed)
        co_return;
    auto resumed = onResumed();
    co_await std::move(resumed);
}

QCoro::Task<> AppCubit::onResumed()
{
    runDetached(runUpdate(), QStringLiteral("Course auto-update on resume"));
    QPointer<AppCubit> alive(this);
    // The struct holds references, so this copy in the coroutine's frame stays usable after the
    // cubit is gone. The services themselves must outlive the task.
    const Services services = m_services;
    auto check = checkAuthState();
    const AuthState state = co_await std::move(check);
    // Being offline ends the task here just as being logged out does: the steps below run only
    // when both conditions hold. They run in turn, so the pending finish is sent after the sync
    // and the streak reload have ended.
    if (!alive || !state.loggedInOnline())
        co_return;
    auto sync = services.requestSync.run(SyncReason::appResumed);
    co_await std::move(sync);
    auto streak = services.streak.getStreak();
    co_await std::move(streak);
    auto pending = services.streak.runPendingFinish();
    co_await std::move(pending);
}

QCoro::Task<> AppCubit::syncAfterStartCheck()
{
    const Services services = m_services;
    auto check = checkAuthState();
    const AuthState state = co_await std::move(check);
    if (!state.loggedInOnline())
        co_return;
    auto sync = services.requestSync.run(SyncReason::appStart);
    co_await std::move(sync);
    auto pending = services.streak.runPendingFinish();
    co_await std::move(pending);
}

QCoro::Task<> AppCubit::runUpdateLater()
{
    QPointer<AppCubit> alive(this);
    auto delay = m_services.timers.sleep(kUpdateDelay);
    co_await std::move(delay);
    if (!alive || m_closed)
        co_return;
    auto update = runUpdate();
    co_await std::move(update);
}

QCoro::Task<> AppCubit::runUpdate()
{
    const Services services = m_services;
    auto first = firstValue(services.courseUserData.defaultCourseId());
    const std::optional<CourseId> courseId = co_await std::move(first);
    // With no default course there is nothing to update. The update is detached, so a caller
    // awaiting runUpdate waits only for the course id.
    if (courseId)
        runDetached(services.autoUpdate.run(*courseId), QStringLiteral("Course auto-update"));
}

QCoro::Task<AuthState> AppCubit::checkAuthState()
{
    const auto now = m_services.timers.elapsed();
    // While a check runs, a second caller gets the current state at once and does not wait for the
    // result. After a good check at 100 s, a call at 699 s reuses it, but one at 700 s checks
    // again, as 600 is not less than 600.
    if (m_checkRunning || (m_lastSuccessfulCheck && now - *m_lastSuccessfulCheck < kAuthCheckReuse)) {
        AuthState current = m_services.auth.currentAuthState();
        co_return current;
    }
    QPointer<AppCubit> alive(this);
    TimerSource &timers = m_services.timers;
    m_checkRunning = true;
    AuthState result;
    try {
        auto check = m_services.auth.checkAuthState();
        result = co_await std::move(check);
    } catch (...) {
        // A failed check must not keep every later one away.
        if (alive)
            m_checkRunning = false;
        throw;
    }
    qCDebug(lcApp) << "Auth state checked";
    if (alive) {
        // Only an online login starts the reuse period; after any other result the next call
        // checks again.
        if (result.loggedInOnline())
            m_lastSuccessfulCheck = timers.elapsed();
        m_checkRunning = false;
    }
    co_return result;
}

} // namespace tavrimo

#include "moc_app_cubit.cpp"
