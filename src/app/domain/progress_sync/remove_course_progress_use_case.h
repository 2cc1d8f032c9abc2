#pragma once

#include "domain/progress_sync/local_course_progress_removal.h"
#include "domain/progress_sync/progress_snapshot_replacement.h"
#include "domain/progress_sync/sync_user_progress_interactor.h"
#include "domain/repositories/user_settings_repository.h"

#include <functional>
#include <optional>
#include <stdexcept>

namespace tavrimo {

// The sync that must precede a removal through the server did not complete (offline, logged
// out, server failure): nothing was removed and the unsent changes are kept.
class ProgressNotSyncedError : public std::runtime_error {
public:
    ProgressNotSyncedError() : std::runtime_error("the progress could not be synchronised before the removal") {}
};

// Removes the kinds of a course's progress the user ticks in the remove-progress dialog. With
// synchronisation on for a logged-in user, a regular sync first sends every unsent change, then
// the server clears the progress and its snapshot replaces the local progress; otherwise the rows
// are removed locally.
class RemoveCourseProgressUseCase {
public:
    // Shows the remove-progress dialog; no answer when it was cancelled.
    using AskWhatToRemove = std::function<QCoro::Task<std::optional<RemoveCourseProgressParams>>()>;

    struct Services {
        AskWhatToRemove ask;
        UserSettingsRepository &settings;
        const LoginState &login;
        SyncUserProgressInteractor &sync;
        UserProgressGateway &gateway;
        ProgressSnapshotReplacement replacement;
        LocalCourseProgressRemoval &local;
    };

    explicit RemoveCourseProgressUseCase(Services services) : m_services(std::move(services)) {}

    // Raises ProgressNotSyncedError when the sync before a server removal fails, and the
    // server's and the database's errors unchanged; nothing is removed then.
    QCoro::Task<> run(CourseId courseId);

private:
    QCoro::Task<> removeThroughServer(RemoveCourseProgressParams params);

    Services m_services;
};

} // namespace tavrimo
