/*
 * Runs a logout in order: last sync, check for unsent rows, question to the user, end of the
 * login, wipe. A refusal stops it before anything is ended or emptied.
 */
#include "domain/progress_sync/logout_interactor.h"

#include "common/logging/log_categories.h"
#include "common/time/with_time_limit.h"

namespace tavrimo {

QCoro::Task<bool> LogoutInteractor::run(bool skipSync)
{
    if (m_running)
        co_return false;
    m_running = true;
    // Resets the flag on each way out, exceptions included; otherwise one failed logout would
    // block all later ones.
    struct Release {
        bool &running;
        ~Release() { running = false; }
    } release{m_running};

    Services &s = m_services;
    // Read once before the first await, so a later change of the setting does not affect the wipe.
    // skipSync leaves the wipe in place.
    const bool synced = s.settings.isProgressSyncEnabled();
    if (synced && !skipSync) {
        auto checking = mayEnd();
        if (!co_await std::move(checking))
            co_return false;
    }
    auto loggingOut = s.account.logout();
    co_await std::move(loggingOut);
    if (synced) {
        auto clearing = s.wipe.run();
        co_await std::move(clearing);
    }
    co_return true;
}

QCoro::Task<bool> LogoutInteractor::mayEnd()
{
    Services &s = m_services;
    // Only the time limit is caught; another exception ends the logout with the user still logged
    // in.
    try {
        auto syncing = withTimeLimit(s.sync.runToCompletion(), s.timers, kLastSyncLimit);
        co_await std::move(syncing);
    } catch (const TimeLimitExceeded &) {
        // The exchange goes on; what it has not sent yet counts as unsent.
        qCWarning(lcSync) << "The last sync before logout did not finish in time";
    }
    auto checking = hasUnsentChanges();
    if (!co_await std::move(checking))
        co_return true;
    auto asking = s.confirmDiscard();
    const std::optional<bool> answer = co_await std::move(asking);
    // The login may have ended while the question was open; then there is nothing left to end.
    co_return answer.value_or(false) && s.login.isLoggedIn();
}

QCoro::Task<bool> LogoutInteractor::hasUnsentChanges()
{
    // Asks each channel what it would send and stops at the first non-empty part.
    for (const auto &channel : m_services.wipe.channels) {
        auto reading = channel->buildRequestPart();
        const ProgressDeltas dirty = co_await std::move(reading);
        if (!dirty.empty())
            co_return true;
    }
    co_return false;
}

} // namespace tavrimo
