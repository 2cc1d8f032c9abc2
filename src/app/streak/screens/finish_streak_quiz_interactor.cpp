/*
 * Reports a finished day and always comes back with a streak to show. run() starts the report on
 * its own and races it against a timer; both put their result into one shared subject, and the
 * first value decides the outcome. Without an answer, run() finds out whether the report is kept
 * for later and builds a guess from the cached streak. The report may outlast run(), so it shares
 * ownership of the subject and takes its texts by value.
 */
#include "streak/screens/finish_streak_quiz_interactor.h"

#include "common/async/run_detached.h"
#include "common/reactive/first_value.h"
#include "common/reactive/value_subject.h"
#include "common/time/timer_source.h"
#include "streak/data/streak_day_cache.h"
#include "streak/domain/streak_day_reports.h"
#include "streak/domain/streak_repository.h"

#include <QUuid>
#include <algorithm>
#include <memory>
#include <variant>

namespace tavrimo {

namespace {

struct BudgetSpent {
    bool operator==(const BudgetSpent &) const = default;
};
struct ReportFailed {
    bool operator==(const ReportFailed &) const = default;
};
using Reply = std::variant<BudgetSpent, ReportFailed, FinishStreakDay>;

// Runs on after the budget is spent: the repository still stores and publishes a late answer.
QCoro::Task<> sendReport(StreakDayReports &reports, QString attemptId, QString localDate,
                         std::shared_ptr<ValueSubject<Reply>> replies)
{
    try {
        auto sending = reports.finishStreakDay(attemptId, localDate);
        FinishStreakDay day = co_await std::move(sending);
        // After the budget is spent nobody waits for this value, but the shared pointer keeps the
        // subject alive for it.
        replies->add(std::move(day));
    } catch (...) {
        // A failure becomes a value too, so run() can stop waiting before the budget ends.
        replies->add(ReportFailed{});
    }
}

} // namespace

FinishStreakQuizInteractor::FinishStreakQuizInteractor(Dependencies dependencies)
    : m_dependencies(std::move(dependencies))
{
}

QCoro::Task<StreakDayOutcome> FinishStreakQuizInteractor::run()
{
    // Taken once: an exam begun before midnight and finished after it reports the new day.
    const QDate today = m_dependencies.today();
    const QString localDate = streakDateText(today);
    const QString attemptId = m_dependencies.newAttemptId();
    StreakDayReports &reports = m_dependencies.reports;

    auto replies = std::make_shared<ValueSubject<Reply>>();
    // Not awaited, so a slow server cannot hold up run(). The reports object is passed by
    // reference and must outlive the sending.
    runDetached(sendReport(reports, attemptId, localDate, replies), QStringLiteral("reporting a streak day"));
    const Subscription budget =
        m_dependencies.timers.schedule(kAnswerBudget, [replies] { replies->add(BudgetSpent{}); });
    auto waiting = firstValue(replies->stream());
    const Reply reply = co_await std::move(waiting);

    if (const auto *day = std::get_if<FinishStreakDay>(&reply))
        co_return StreakDayOutcome{*day, StreakReportDelivery::answered};

    bool saved = false;
    if (std::holds_alternative<BudgetSpent>(reply)) {
        // The report is still under way and has not failed, so it is saved here, under the same
        // attempt id as the one sent.
        saved = reports.keepUnsentFinish(attemptId, localDate);
    } else {
        // The repository has saved a report that failed unless the server refused it for good.
        auto pending = reports.hasPendingFinish();
        saved = co_await std::move(pending);
    }
    // Uses the date taken at the start, so the guess marks the reported day even if midnight
    // passes during the wait.
    auto guessing = offlineResult(today);
    FinishStreakDay guess = co_await std::move(guessing);
    co_return StreakDayOutcome{std::move(guess),
                               saved ? StreakReportDelivery::savedForLater : StreakReportDelivery::lost};
}

QCoro::Task<FinishStreakDay> FinishStreakQuizInteractor::offlineResult(QDate today)
{
    Streak base;
    try {
        auto cached = m_dependencies.repository.getCachedStreak();
        const std::optional<Streak> stored = co_await std::move(cached);
        if (stored)
            base = *stored;
    } catch (...) {
        // An unreadable cache counts as none.
    }
    // Only the counts and the week are carried over; the other fields keep their defaults. A
    // cached streak of 4 with a best of 10 gives 5 and 10, and no cache gives 1 and 1.
    Streak streak;
    streak.currentStreak = base.currentStreak + 1;
    streak.bestStreak = std::max(base.bestStreak, streak.currentStreak);
    streak.weekDayStatuses = base.weekDayStatuses;
    // Monday is 0 and Sunday 6. The size check covers a cached week with fewer than seven days.
    const int todayIndex = today.dayOfWeek() - 1;
    if (todayIndex < streak.weekDayStatuses.size())
        streak.weekDayStatuses[todayIndex] = DayStatus::completed;
    // The error result tells this guess apart from a day the server has added.
    co_return FinishStreakDay{FinishStreakDayResult::error, streak, std::nullopt};
}

QString newStreakAttemptId()
{
    // The default text form has braces around it, which would make it 38 characters.
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

} // namespace tavrimo
