#pragma once

#include "common/async_keyed_cache.h"
#include "common/async_value_cache.h"
#include "common/reactive/value_subject.h"
#include "data/proto/api_streak.pb.h"
#include "streak/data/pending_streak_finish.h"
#include "streak/data/streak_day_cache.h"
#include "streak/domain/streak_calendar_source.h"
#include "streak/domain/streak_day_reports.h"
#include "streak/domain/streak_repository.h"
#include "streak/domain/streak_session.h"

namespace tavrimo {

class LoginState;
class ServerApi;

// The one source of the streak: loads it from the server, keeps today's copy, and reports
// finished days. A day is saved with its user before it is sent and kept until the server answers,
// so a day the server did not get (offline, a server fault, the process ended) is reported again
// later, only for that user; a saved report ends with the server's answer or
// once its day is older than yesterday, so it can never block the streak exam for good. Calendar
// months and the first completed day are kept once read, until a finished day changes them or
// the user logs out.
class StreakRepositoryImpl final : public StreakRepository,
                                   public StreakSession,
                                   public StreakCalendarSource,
                                   public StreakDayReports {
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
    // Also forgets the calendar.
    void clearCachedStreak() override;

    QCoro::Task<CalendarMonthState> getMonthStreak(int year, int month) override;
    QCoro::Task<QDate> getFirstCompletedMonth() override;

    bool isLoggedIn() const override;
    // A day the server took refreshes its month and the first completed day, without waiting.
    QCoro::Task<FinishStreakDay> finishStreakDay(QString clientAttemptId, QString localDate) override;
    bool keepUnsentFinish(QString clientAttemptId, QString localDate) override;
    QCoro::Task<> runPendingFinish() override;
    // A stale saved report is dropped.
    QCoro::Task<bool> hasPendingFinish() override;

private:
    using MonthKey = QPair<int, int>; // year, month
    using MonthReply = proto::api::GetMonthStreakStateEventOut;
    using FirstCompletedReply = proto::api::GetFirstCompletedStreakDayEventOut;

    static QCoro::Task<> refreshCalendar(StreakRepositoryImpl *repository, QString localDate);
    QCoro::Task<bool> dropStalePending();
    // The server answered for this day and user: a saved report of it is done with.
    QCoro::Task<> forgetReportOf(PendingStreakRequest report);

    Dependencies m_dependencies;
    ValueSubject<StreakUpdate> m_streak{StreakUpdate::success(std::nullopt)};
    AsyncKeyedCache<MonthKey, MonthReply, CalendarMonthState> m_months;
    AsyncValueCache<FirstCompletedReply, QDate> m_firstCompleted;
};

} // namespace tavrimo
