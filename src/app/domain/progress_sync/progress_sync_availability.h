#pragma once

#include "domain/progress_sync/login_state.h"
#include "domain/repositories/user_settings_repository.h"

namespace tavrimo {

// Progress goes through the server only while synchronisation is on and someone is logged in;
// otherwise every bulk change is made on this device alone.
inline bool isProgressSyncAvailable(const UserSettingsRepository &settings, const LoginState &login)
{
    return settings.isProgressSyncEnabled() && login.isLoggedIn();
}

} // namespace tavrimo
