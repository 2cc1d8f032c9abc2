/*
 * Settles who owns the local progress before an exchange. A matching or empty owner passes at
 * once; otherwise the rows are wiped or marked dirty, and only then does takeOver reset the sync
 * state and record the new owner. The owner is written last, so an exception on the way keeps the
 * new user from being recorded too early.
 */
#include "domain/progress_sync/progress_owner_guard.h"

namespace tavrimo {

QCoro::Task<bool> ProgressOwnerGuard::mayExchange(QString userId)
{
    Services &s = m_services;
    SyncStateRepository &state = s.wipe.syncState;
    const QString owner = state.progressOwner();
    if (owner == userId)
        co_return true;
    if (owner.isEmpty()) {
        // Progress made before any login is the first account's to take.
        auto claiming = state.setProgressOwner(userId);
        co_await std::move(claiming);
        co_return true;
    }

    auto probing = s.probe.hasAnyProgress();
    // Stands when the probe finds no progress: the user is not asked, and the wipe still runs.
    std::optional<ForeignProgressChoice> choice = ForeignProgressChoice::discard;
    if (co_await std::move(probing)) {
        auto asking = s.ask();
        choice = co_await std::move(asking);
    }
    // Nothing has been changed up to here, so the next call meets the same owner and asks again.
    if (!choice)
        co_return false;
    if (*choice == ForeignProgressChoice::discard) {
        auto wiping = s.wipe.run();
        co_await std::move(wiping);
    } else {
        for (const auto &channel : s.wipe.channels) {
            auto marking = channel->markAllDirty();
            co_await std::move(marking);
        }
    }
    auto taking = takeOver(std::move(userId));
    co_await std::move(taking);
    co_return true;
}

QCoro::Task<> ProgressOwnerGuard::takeOver(QString userId)
{
    // The previous account's server time and epoch would hide this account's older rows.
    SyncStateRepository &state = m_services.wipe.syncState;
    auto forgetting = state.clear();
    co_await std::move(forgetting);
    auto claiming = state.setProgressOwner(std::move(userId));
    co_await std::move(claiming);
}

} // namespace tavrimo
