#pragma once

#include "common/reactive/stream.h"
#include "common/reactive/subscription.h"
#include "common/state/state_holder.h"

#include <QCoroTask>
#include <QtQmlIntegration>
#include <functional>
#include <optional>

namespace tavrimo {

class SyncStateRepository;
class UserSettingsRepository;

struct SyncProgressSettingsState {
    static constexpr const char *kind = "settings";
    bool isSyncProgressEnabled = false;
    bool isSyncInProgress = false;
    // Absent when no sync has completed.
    std::optional<QString> lastSyncDate;
    bool operator==(const SyncProgressSettingsState &) const = default;
};

// The user's choice to synchronise progress, whether a sync runs and when the last one completed.
class SyncProgressSettingsCubit : public TAVRIMO_STATE_HOLDER(StateHolder<SyncProgressSettingsState>) {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by the sync settings page's assembly")
    Q_PROPERTY(bool syncEnabled READ syncEnabled NOTIFY stateChanged)
    Q_PROPERTY(bool syncInProgress READ syncInProgress NOTIFY stateChanged)
    Q_PROPERTY(QString statusText READ statusText NOTIFY stateChanged)
    Q_PROPERTY(bool canSyncNow READ canSyncNow NOTIFY stateChanged)
public:
    // One sync run; it does nothing unless a user is logged in and the device is online.
    using RunSync = std::function<QCoro::Task<>()>;

    // Reads the stored choice and date at once, then follows the in-progress flag (which replays).
    SyncProgressSettingsCubit(UserSettingsRepository &settings, SyncStateRepository &syncState, RunSync runSync,
                              Stream<bool> syncInProgressFlag, QObject *parent = nullptr);

    bool syncEnabled() const { return state().isSyncProgressEnabled; }
    bool syncInProgress() const { return state().isSyncInProgress; }
    QString statusText() const;
    bool canSyncNow() const { return syncEnabled() && !syncInProgress(); }

    QCoro::Task<> setSyncProgressEnabled(bool enabled);
    Q_INVOKABLE void onSwitchFlipped(bool enabled);
    Q_INVOKABLE void syncProgressNow();

    void close() override;

private:
    std::optional<QString> readLastSyncDate() const;

    UserSettingsRepository &m_settings;
    SyncStateRepository &m_syncState;
    RunSync m_runSync;
    Subscription m_subscription;
};

} // namespace tavrimo
