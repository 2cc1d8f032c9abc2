#pragma once

#include "domain/network_availability.h"
#include "domain/progress_sync/full_resync_user_progress_interactor.h"
#include "domain/progress_sync/login_state.h"
#include "domain/progress_sync/progress_clock.h"
#include "domain/progress_sync/progress_ownership.h"
#include "domain/progress_sync/progress_sync_channel.h"
#include "domain/progress_sync/progress_sync_coordinator.h"

namespace tavrimo {

// One exchange of the local progress with the server: the dirty rows of the eight channels go
// out, the reply is applied in one transaction, the server time and epoch are stored. At most
// one runs at a time. A server under another epoch replaces the local progress by its own, except
// on a device that never synced (a first login, or the user chose to upload): nothing there came
// from the server, so it takes the server's epoch and sends its rows again under it. An exchange that fails ends the
// run without a word and changes nothing: every dirty row stays dirty and the sync state is unchanged. A failure of
// the local progress, or of the replacing exchange under another epoch, raises its error.
class SyncUserProgressInteractor {
public:
    struct Services {
        ProgressSyncChannels channels;
        ProgressSyncCoordinator &coordinator;
        SyncStateRepository &syncState;
        UserProgressGateway &gateway;
        LoginState &login;
        ProgressOwnership &ownership;
        NetworkAvailability &network;
        ProgressDeltaApplier &applier;
        ProgressReplaceQueue &queue;
        ProgressClock &clock;
    };

    explicit SyncUserProgressInteractor(Services services);

    QCoro::Task<> run();
    // Waits for a running sync to end, then runs one of its own. True when that exchange
    // completed; false when it could not start (logged out, offline, the progress of another
    // account not yet settled) or failed.
    QCoro::Task<bool> runToCompletion();

private:
    // False when nothing was exchanged.
    QCoro::Task<bool> exchange();
    QCoro::Task<bool> send(bool mayAdoptEpoch);
    QCoro::Task<qint64> takeCutOff();

    Services m_services;
    FullResyncUserProgressInteractor m_fullResync;
};

} // namespace tavrimo
