#pragma once

#include "domain/progress_sync/login_state.h"
#include "domain/progress_sync/request_sync_progress_interactor.h"
#include "domain/providers/local_progress_probe.h"

#include <functional>
#include <optional>

namespace tavrimo {

// Settles once whether progress is synchronised: an installation without progress switches it on
// by itself; one that holds progress asks a logged-in user. Catches nothing.
class ShowSyncOfferInteractor {
public:
    // Shows the offer; true switches synchronisation on, false or no answer declines.
    using AskUser = std::function<QCoro::Task<std::optional<bool>>()>;

    ShowSyncOfferInteractor(LoginState &login, UserSettingsRepository &settings, LocalProgressProbe &probe,
                            RequestSyncProgressInteractor &requests);

    QCoro::Task<> run(AskUser askUser);

private:
    QCoro::Task<> switchOn();

    LoginState &m_login;
    UserSettingsRepository &m_settings;
    LocalProgressProbe &m_probe;
    RequestSyncProgressInteractor &m_requests;
};

} // namespace tavrimo
