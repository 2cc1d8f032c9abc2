#pragma once

#include "common/reactive/subscription.h"
#include "data/db/schema/atomic_operation.h"
#include "data/progress_sync/apply_progress_delta_interactor.h"
#include "data/progress_sync/progress_tables_probe.h"
#include "data/progress_sync/user_progress_gateway_impl.h"
#include "domain/progress_sync/progress_owner_guard.h"
#include "domain/progress_sync/progress_replace_queue.h"
#include "domain/progress_sync/progress_sync_coordinator.h"
#include "domain/progress_sync/progress_sync_scheduler.h"
#include "domain/progress_sync/request_sync_progress_interactor.h"
#include "domain/progress_sync/show_sync_offer_interactor.h"
#include "domain/progress_sync/sync_user_progress_interactor.h"

namespace tavrimo {

// The progress synchronisation's long-lived services: one coordinator, one replace queue, one
// scheduler over one sync run, and the listening of the sync trigger that feeds the scheduler.
class ProgressSyncAssembly {
public:
    struct Dependencies {
        VelmoraDatabase &database;
        ServerApi &api;
        SyncStateRepository &syncState;
        UserSettingsRepository &settings;
        NetworkAvailability &network;
        SyncTrigger &trigger;
        TimerSource &timers;
        ProgressClock &progressClock;
        CrashReporter &crashReporter;
        LoginState &login;
    };

    explicit ProgressSyncAssembly(Dependencies dependencies);

    ProgressSyncCoordinator &coordinator() { return m_coordinator; }
    ProgressSyncScheduler &scheduler() { return m_scheduler; }
    ProgressReplaceQueue &replaceQueue() { return m_queue; }
    SyncUserProgressInteractor &syncRun() { return m_sync; }
    RequestSyncProgressInteractor &requests() { return m_requests; }
    UserProgressGateway &gateway() { return m_gateway; }
    ProgressDeltaApplier &applier() { return m_applier; }
    ProgressClock &progressClock() { return m_clock; }
    LoginState &login() { return m_login; }
    // Run by the home page each time it becomes ready.
    ShowSyncOfferInteractor &syncOffer() { return m_syncOffer; }
    // Until the view sets it, the progress of another account is never exchanged.
    void setForeignProgressQuestion(ProgressOwnerGuard::AskUser ask) { m_askForeign = std::move(ask); }

private:
    QCoro::Task<std::optional<ForeignProgressChoice>> askForeign();

    LoginState &m_login;
    ProgressClock &m_clock;
    ProgressOwnerGuard::AskUser m_askForeign;
    DriftAtomicOperation m_atomic;
    ApplyProgressDeltaInteractor m_applier;
    UserProgressGatewayImpl m_gateway;
    DropProgressSyncCoordinator m_coordinator;
    ProgressReplaceQueue m_queue;
    ProgressTablesProbe m_probe;
    ProgressOwnerGuard m_owner;
    SyncUserProgressInteractor m_sync;
    DebouncedProgressSyncScheduler m_scheduler;
    RequestSyncProgressInteractor m_requests;
    ShowSyncOfferInteractor m_syncOffer;
    Subscription m_progressChanges;
};

} // namespace tavrimo
