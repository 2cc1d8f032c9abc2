/*
 * Owns the chain of objects that removes outdated progress and exposes only its last link, so
 * callers need not know whether the local or the server path does the work.
 */
#pragma once

#include "data/repositories/local_course_progress_cleanup_interactor.h"
#include "data/repositories/stored_course_progress_keys.h"
#include "domain/progress_sync/cleanup_user_data_interactor.h"
#include "domain/progress_sync/sync_course_progress_cleanup_interactor.h"

namespace tavrimo {

class PracticeFileStorageImpl;
class ProgressSyncAssembly;

// The clean-up of progress after a course update, locally or through the server.
class ProgressCleanupAssembly {
public:
    struct Dependencies {
        VelmoraDatabase &database;
        const PracticeFileStorageImpl &practiceFiles;
        ProgressSyncAssembly &sync;
        SyncStateRepository &syncState;
        UserSettingsRepository &settings;
    };

    explicit ProgressCleanupAssembly(Dependencies dependencies);

    CleanupUserDataInteractor &cleanupUserData() { return m_cleanupUserData; }

private:
    // Declaration order is construction order: m_compute takes m_keys, both clean-ups take
    // m_compute, and the last member takes both clean-ups. Moving a line up would hand a
    // constructor a member not yet built.
    StoredCourseProgressKeys m_keys;
    ComputeProgressIdsToRemoveInteractor m_compute;
    LocalCourseProgressCleanupInteractor m_local;
    SyncCourseProgressCleanupInteractor m_synced;
    CleanupUserDataInteractor m_cleanupUserData;
};

} // namespace tavrimo
