/*
 * Keeps the state of the sync settings and starts sync runs, either after the switch is turned on
 * or on request. Starting a run does not touch the state directly: progress comes back through the
 * in-progress flag, whose handler also reads the last sync date again. The switch value changes
 * only after it has been stored.
 */
#include "courses/screens/profile/sync_progress_settings_cubit.h"

#include "common/async/run_detached.h"
#include "courses/screens/profile/profile_labels.h"
#include "domain/progress_sync/sync_state_repository.h"
#include "domain/repositories/user_settings_repository.h"

#include <QPointer>

namespace tavrimo {

SyncProgressSettingsCubit::SyncProgressSettingsCubit(UserSettingsRepository &settings, SyncStateRepository &syncState,
                                                     RunSync runSync, Stream<bool> syncInProgressFlag, QObject *parent)
    : StateHolder(SyncProgressSettingsState{}, parent),
      m_settings(settings),
      m_syncState(syncState),
      m_runSync(std::move(runSync))
{
    // Emitted before subscribing, because the handler below copies state() and changes two fields,
    // so the stored choice must already be there when the flag replays.
    emitState({m_settings.isProgressSyncEnabled(), false, readLastSyncDate()});
    // A run started anywhere shows here; its start and its end both refresh the date.
    m_subscription = syncInProgressFlag.subscribe([this](const bool &inProgress) {
        SyncProgressSettingsState next = state();
        next.isSyncInProgress = inProgress;
        next.lastSyncDate = readLastSyncDate();
        emitState(std::move(next));
    });
}

std::optional<QString> SyncProgressSettingsCubit::readLastSyncDate() const
{
    return profile_labels::lastSyncText(m_syncState.getLastSyncAtMs());
}

QString SyncProgressSettingsCubit::statusText() const
{
    // A running sync takes precedence over the date of the previous one.
    if (state().isSyncInProgress)
        return QStringLiteral("Идет синхронизация");
    if (state().lastSyncDate)
        return QStringLiteral("Последняя синхронизация: ") + *state().lastSyncDate;
    return QStringLiteral("Синхронизация ещё не выполнялась");
}

QCoro::Task<> SyncProgressSettingsCubit::setSyncProgressEnabled(bool enabled)
{
    // This object may be destroyed while the choice is being stored, so self is checked after the
    // wait. The copy of the sync function lives in the coroutine, so turning the switch on still
    // starts a run when the object is gone.
    QPointer<SyncProgressSettingsCubit> self(this);
    const RunSync runSync = m_runSync;
    auto storing = m_settings.setProgressSyncEnabled(enabled);
    co_await std::move(storing);
    if (self) {
        // The state is read after the wait, which keeps a flag or date change that came in
        // meanwhile.
        SyncProgressSettingsState next = self->state();
        next.isSyncProgressEnabled = enabled;
        self->emitState(std::move(next));
    }
    if (!enabled)
        co_return;
    auto syncing = runSync();
    co_await std::move(syncing);
}

// A value equal to the current choice is ignored too, so it causes neither a write nor a sync.
void SyncProgressSettingsCubit::onSwitchFlipped(bool enabled)
{
    // The switch holds still while a sync runs.
    if (syncInProgress() || enabled == syncEnabled())
        return;
    runDetached(setSyncProgressEnabled(enabled), QStringLiteral("progress sync switch"));
}

void SyncProgressSettingsCubit::syncProgressNow()
{
    if (canSyncNow())
        runDetached(m_runSync(), QStringLiteral("progress sync on request"));
}

void SyncProgressSettingsCubit::close()
{
    m_subscription.cancel();
    StateHolder::close();
}

} // namespace tavrimo

#include "moc_sync_progress_settings_cubit.cpp"
