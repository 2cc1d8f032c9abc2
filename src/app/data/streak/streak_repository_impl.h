#pragma once

#include "common/reactive/value_subject.h"
#include "data/streak/pending_streak_finish.h"
#include "data/streak/streak_day_cache.h"
#include "domain/streak/streak_repository.h"
#include "domain/streak/streak_session.h"

namespace tavrimo {

class LoginState;
class ServerApi;

// The one source of the streak: loads it from the server, keeps today's copy, and reports
// finished days. A day the server did not get (offline, a server fault) is saved with its user
// and reported again later, only for that user; a saved report ends with the server's answer or
// once its day is older than yesterday, so it can never block the streak exam for good.
class StreakRepositoryImpl final : public StreakRepository, public StreakSession {
public:
    struct Dependencies {
        ServerApi &api;
        LoginState &login;
        StreakDayCache &cache;
        PendingStreakFinishStore &pending;
        StreakDayCache::Today today;
    };

    explicit StreakRepositoryImpl(Dependencies dependencies);

    Stream<StreakUpdate> streak() const override { return m_streak.stream(); }
    QCoro::Task<std::optional<Streak>> getCachedStreak() override;

    // The server's streak when logged in (cached and published), else the zero streak; when the
    // server cannot be asked, today's cached streak.
    QCoro::Task<std::optional<Streak>> getStreak();
    QCoro::Task<> loadStreak() override;
    void clearCachedStreak() override;

    // Fails when the server did not answer; the day is then saved for a later report unless the
    // server refused it for good.
    QCoro::Task<FinishStreakDay> finishStreakDay(QString clientAttemptId, QString localDate);
    // Sends the saved report of the logged-in user, if any; never fails.
    QCoro::Task<> runPendingFinish();
    // Whether a saved report of the logged-in user still waits for the server; a stale one is dropped.
    QCoro::Task<bool> hasPendingFinish();

private:
    QCoro::Task<bool> dropStalePending();
    // The server answered for this day and user: a saved report of it is done with.
    QCoro::Task<> forgetReportOf(PendingStreakRequest report);

    Dependencies m_dependencies;
    ValueSubject<StreakUpdate> m_streak{StreakUpdate::success(std::nullopt)};
};

} // namespace tavrimo
