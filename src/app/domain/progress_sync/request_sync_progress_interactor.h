#pragma once

#include "domain/progress_sync/login_state.h"
#include "domain/progress_sync/progress_sync_scheduler.h"
#include "domain/progress_sync/sync_reason.h"
#include "domain/progress_sync/sync_trigger.h"
#include "domain/repositories/user_settings_repository.h"

namespace tavrimo {

// Hands a sync request on to the scheduler, only for a logged-in user who has switched
// synchronisation on; some reasons start a sync at once, the others are debounced.
class RequestSyncProgressInteractor {
public:
    RequestSyncProgressInteractor(LoginState &login, UserSettingsRepository &settings,
                                  ProgressSyncScheduler &scheduler);

    void run(SyncReason reason);
    // Every progress change requests a debounced sync until the subscription ends.
    [[nodiscard]] Subscription listenProgressChanges(SyncTrigger &trigger);

private:
    LoginState &m_login;
    UserSettingsRepository &m_settings;
    ProgressSyncScheduler &m_scheduler;
};

} // namespace tavrimo
