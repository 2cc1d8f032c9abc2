/*
 * Starts the work that belongs to a logged-in user and stops it at logout, driven by one
 * subscription to the account state. A login confirmed online starts the work, a logged-out state
 * clears it, and other states change nothing. Work that goes on is kept by name in a map, and
 * taking an entry out cancels it.
 */
#include "account/data/auth_state_listener.h"

#include "account/data/auth_repository_impl.h"
#include "common/async/run_detached.h"
#include "common/logging/log_categories.h"
#include "crash_reporting/crash_reporter.h"
#include "domain/progress_sync/request_sync_progress_interactor.h"
#include "streak/domain/streak_session.h"

namespace tavrimo {

namespace {

const QString kDeviceInfoChild = QStringLiteral("sync_device_info");

} // namespace

AuthStateListener::AuthStateListener(Dependencies dependencies) : m_dependencies(std::move(dependencies)) {}

Subscription AuthStateListener::run()
{
    if (m_stateListener.isActive())
        return {};
    m_stateListener = m_dependencies.auth.authState().subscribe([this](const AccountState &state) { onState(state); });
    // The returned subscription uses this object when it ends, so the listener has to outlive it.
    return Subscription([this] {
        m_stateListener.cancel();
        stopChildren();
    });
}

void AuthStateListener::onState(const AccountState &state)
{
    if (state.isLoggedInOnline()) {
        m_dependencies.crashReporter.setUserId(QString::number(state.user->userId));
        m_dependencies.syncRequests.run(SyncReason::login);
        runDetached(m_dependencies.streak.loadStreak(), QStringLiteral("loading the streak after login"));
        saveChild(kDeviceInfoChild, m_dependencies.reportDeviceInfo([](const std::exception &error) {
            qCDebug(lcAccount) << "Device sync failed:" << error.what();
        }));
    } else if (state.status == AuthStatus::notLoggedIn) {
        m_dependencies.crashReporter.clearUser();
        m_dependencies.streak.clearCachedStreak();
        stopChildren();
    }
}

void AuthStateListener::saveChild(const QString &name, Subscription child)
{
    m_children.erase(name); // cancels the one it replaces
    // emplace does not overwrite an entry, so without the erase above the new child would be
    // dropped.
    m_children.emplace(name, std::move(child));
}

void AuthStateListener::stopChildren()
{
    m_children.clear();
}

} // namespace tavrimo
