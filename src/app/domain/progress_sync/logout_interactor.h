#pragma once

#include "domain/account/account_logout.h"
#include "domain/progress_sync/sync_user_progress_interactor.h"
#include "domain/repositories/user_settings_repository.h"

#include <functional>

namespace tavrimo {

// Ends the login. With synchronisation on, the last changes are sent first (after any sync that
// runs) and the local progress and sync state are emptied only once nothing unsent is left, or
// the user agreed to discard it. The login ends before the tables are emptied, so no sync can
// bring the progress back, and a reply still in flight is dropped.
class LogoutInteractor {
public:
    // Asks whether to log out anyway and discard the unsent changes; true to go on.
    using ConfirmDiscard = std::function<QCoro::Task<bool>()>;

    struct Services {
        UserSettingsRepository &settings;
        ProgressSyncChannels channels;
        SyncStateRepository &syncState;
        SyncUserProgressInteractor &sync;
        ProgressReplaceQueue &queue;
        AccountLogout &account;
    };

    explicit LogoutInteractor(Services services) : m_services(std::move(services)) {}

    // False when the user chose to stay logged in. skipSync (account removal) sends nothing and
    // asks nothing.
    QCoro::Task<bool> run(ConfirmDiscard confirmDiscard, bool skipSync = false);

private:
    QCoro::Task<bool> hasUnsentChanges();
    QCoro::Task<> clearProgress();

    Services m_services;
};

} // namespace tavrimo
