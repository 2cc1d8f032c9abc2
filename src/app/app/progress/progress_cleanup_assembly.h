#pragma once

#include "data/repositories/local_course_progress_cleanup_interactor.h"
#include "data/repositories/local_course_progress_removal_impl.h"
#include "data/repositories/stored_course_progress_keys.h"
#include "domain/progress_sync/cleanup_user_data_interactor.h"
#include "domain/progress_sync/logout_interactor.h"
#include "domain/progress_sync/remove_course_progress_use_case.h"
#include "domain/progress_sync/sync_course_progress_cleanup_interactor.h"

#include <memory>

namespace tavrimo {

class CoreRouter;
class PracticeFileStorageImpl;
class ProgressSyncAssembly;

// The bulk changes of progress: the clean-up after a course update, the removal the user asks
// for and logout, each locally or through the server.
class ProgressCleanupAssembly {
public:
    struct Dependencies {
        VelmoraDatabase &database;
        const PracticeFileStorageImpl &practiceFiles;
        ProgressSyncAssembly &sync;
        SyncStateRepository &syncState;
        UserSettingsRepository &settings;
        TimerSource &timers;
    };

    explicit ProgressCleanupAssembly(Dependencies dependencies);

    CleanupUserDataInteractor &cleanupUserData() { return m_cleanupUserData; }
    // Asks through the router's remove-progress dialog.
    std::unique_ptr<RemoveCourseProgressUseCase> createRemoveCourseProgressUseCase(CoreRouter &router);
    // Asks through the router's discard question; the account feature ends the login. Keep one
    // for the whole application, so that a second sign-out while one runs is dropped.
    std::unique_ptr<LogoutInteractor> createLogoutInteractor(CoreRouter &router, AccountLogout &account);

private:
    ProgressSnapshotReplacement snapshotReplacement();

    VelmoraDatabase &m_database;
    ProgressSyncAssembly &m_sync;
    SyncStateRepository &m_syncState;
    UserSettingsRepository &m_settings;
    TimerSource &m_timers;
    StoredCourseProgressKeys m_keys;
    ComputeProgressIdsToRemoveInteractor m_compute;
    LocalCourseProgressCleanupInteractor m_local;
    SyncCourseProgressCleanupInteractor m_synced;
    CleanupUserDataInteractor m_cleanupUserData;
    LocalCourseProgressRemovalImpl m_localRemoval;
};

} // namespace tavrimo
