/*
 * Filters sync requests and chooses between a debounced and an immediate start. Login and setting
 * are read at each call, so a subscription may outlast a logout: its events are then ignored.
 */
#include "domain/progress_sync/request_sync_progress_interactor.h"

namespace tavrimo {

RequestSyncProgressInteractor::RequestSyncProgressInteractor(LoginState &login, UserSettingsRepository &settings,
                                                             ProgressSyncScheduler &scheduler)
    : m_login(login),
      m_settings(settings),
      m_scheduler(scheduler)
{
}

void RequestSyncProgressInteractor::run(SyncReason reason)
{
    if (!m_login.isLoggedIn() || !m_settings.isProgressSyncEnabled())
        return;
    // There is no default case, so a reason without a case here would start nothing.
    switch (reason) {
    case SyncReason::appResumed:
    case SyncReason::userAction:
        m_scheduler.notifyProgressChanged();
        return;
    case SyncReason::appStart:
    case SyncReason::login:
    case SyncReason::userRequested:
        m_scheduler.requestImmediateSync();
        return;
    }
}

Subscription RequestSyncProgressInteractor::listenProgressChanges(SyncTrigger &trigger)
{
    // The callback holds `this`, so the interactor must outlive the subscription.
    return trigger.events().subscribe([this](std::monostate) { run(SyncReason::userAction); });
}

} // namespace tavrimo
