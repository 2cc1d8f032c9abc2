#include "domain/progress_sync/show_sync_offer_interactor.h"

namespace tavrimo {

ShowSyncOfferInteractor::ShowSyncOfferInteractor(LoginState &login, UserSettingsRepository &settings,
                                                 LocalProgressProbe &probe, RequestSyncProgressInteractor &requests)
    : m_login(login),
      m_settings(settings),
      m_probe(probe),
      m_requests(requests)
{
}

QCoro::Task<> ShowSyncOfferInteractor::run(AskUser askUser)
{
    if (m_settings.isProgressSyncEnabled() || m_settings.isSyncOfferDialogShown())
        co_return;
    auto probing = m_probe.hasAnyProgress();
    const bool hasProgress = co_await std::move(probing);

    if (!hasProgress) {
        auto settling = m_settings.setSyncOfferDialogShown();
        co_await std::move(settling);
        auto switching = switchOn();
        co_await std::move(switching);
        co_return;
    }

    // Only the user can say whether this progress goes to their account: ask again next time.
    if (!m_login.isLoggedIn())
        co_return;
    auto asking = askUser();
    const std::optional<bool> answer = co_await std::move(asking);
    auto settling = m_settings.setSyncOfferDialogShown();
    co_await std::move(settling);
    if (answer == true) {
        auto switching = switchOn();
        co_await std::move(switching);
    }
}

QCoro::Task<> ShowSyncOfferInteractor::switchOn()
{
    auto storing = m_settings.setProgressSyncEnabled(true);
    co_await std::move(storing);
    // Does nothing while logged out: the first sync then comes with the login.
    m_requests.run(SyncReason::userRequested);
}

} // namespace tavrimo
