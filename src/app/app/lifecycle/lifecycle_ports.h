#pragma once

#include "common/reactive/subscription.h"
#include "domain/entities/course_id.h"
#include "domain/progress_sync/sync_reason.h"

#include <QCoroTask>

namespace tavrimo {

// What the account service reports about the user.
struct AuthState {
    bool loggedIn = false;
    bool hasInternet = false;

    bool operator==(const AuthState &) const = default;
    bool loggedInOnline() const { return loggedIn && hasInternet; }
};

// The login check the application frame runs at start-up and on resuming.
class AuthStateCheck {
public:
    virtual ~AuthStateCheck() = default;

    // Never fails: every error becomes a state.
    virtual QCoro::Task<AuthState> checkAuthState() = 0;
    virtual AuthState currentAuthState() const = 0;
};

// Follows the account's changes for as long as the returned subscription lives.
class ListenAuthStateInteractor {
public:
    virtual ~ListenAuthStateInteractor() = default;
    virtual Subscription run() = 0;
};

// Looks for a newer version of the course (at most once an hour).
class AutoUpdateInteractor {
public:
    virtual ~AutoUpdateInteractor() = default;
    virtual QCoro::Task<> run(CourseId courseId) = 0;
};

// Progress sync requests as the application frame makes them (at start and on resuming).
class ProgressSyncRequests {
public:
    virtual ~ProgressSyncRequests() = default;
    virtual QCoro::Task<> run(SyncReason reason) = 0;
};

// The streak work the frame repeats when the user comes back.
class StreakRefresh {
public:
    virtual ~StreakRefresh() = default;
    // Reloads today's streak from the server.
    virtual QCoro::Task<> getStreak() = 0;
    // Sends a streak finish that failed to reach the server before.
    virtual QCoro::Task<> runPendingFinish() = 0;
};

// Waits until the user's latest input has been answered on screen: work that can wait goes after the
// frame of a tap, not in front of it.
class InputLull {
public:
    virtual ~InputLull() = default;
    // Never fails.
    virtual QCoro::Task<> wait() = 0;
};

} // namespace tavrimo
