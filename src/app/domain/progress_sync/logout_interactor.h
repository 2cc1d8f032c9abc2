#pragma once

#include "common/time/timer_source.h"
#include "domain/account/account_logout.h"
#include "domain/progress_sync/local_progress_wipe.h"
#include "domain/progress_sync/sync_user_progress_interactor.h"
#include "domain/repositories/user_settings_repository.h"

#include <chrono>

#include <functional>
#include <optional>

namespace tavrimo {

// Ends the login. With synchronisation on, the last changes are sent first (after any sync that
// runs, waiting at most kLastSyncLimit) and the local progress and sync state are emptied only once
// nothing unsent is left, or the user agreed to discard it. The login ends before the tables are emptied, so no sync
// can bring the progress back, and a reply still in flight is dropped.
class LogoutInteractor {
public:
    // Asks whether to log out anyway and discard the unsent changes; true to go on, false or no
    // answer to stay logged in.
    using ConfirmDiscard = std::function<QCoro::Task<std::optional<bool>>()>;

    // A slow server does not hold the logout longer: what is still unsent then is asked about.
    static constexpr std::chrono::seconds kLastSyncLimit{10};

    struct Services {
        UserSettingsRepository &settings;
        LocalProgressWipe wipe;
        SyncUserProgressInteractor &sync;
        LoginState &login;
        AccountLogout &account;
        ConfirmDiscard confirmDiscard;
        TimerSource &timers;
    };

    explicit LogoutInteractor(Services services) : m_services(std::move(services)) {}

    // True when this call ended the login. False when the user chose to stay logged in, when
    // another logout is already running, and when the login ended elsewhere while the user was
    // being asked (the answer is then dropped). skipSync (account removal) sends and asks nothing.
    QCoro::Task<bool> run(bool skipSync = false);

private:
    QCoro::Task<bool> mayEnd();
    QCoro::Task<bool> hasUnsentChanges();

    Services m_services;
    bool m_running = false;
};

} // namespace tavrimo
