/*
 * Joins the server's streak replies, the day cache, the calendar caches and the one saved finish
 * report. A loaded streak goes through the mapper into the day cache and out on m_streak; when
 * loading fails, the cache answers instead. A finished day is saved first, then sent, and
 * forgotten once the server has answered or finally refused it. runPendingFinish() sends a report
 * left over from earlier, after dropStalePending() has removed one that is too old.
 */
#include "streak/data/streak_repository_impl.h"

#include "common/async/abandoned_wait.h"
#include "common/async/run_detached.h"
#include "common/logging/log_categories.h"
#include "data/api/server_api.h"
#include "data/api/server_api_errors.h"
#include "domain/progress_sync/login_state.h"
#include "streak/data/streak_mapper.h"

namespace tavrimo {

namespace {

const QString kLocalDateFormat = QStringLiteral("yyyy-MM-dd");

// The server refused the report for good: sending it again would change nothing.
bool isFinalStreakRefusal(const ServerApiCommonError &error)
{
    // 404 is final, so the report is dropped. 408 (timeout) and 429 (too many requests) may
    // succeed later, as may 503, which lies outside the range.
    return error.returnCode >= 400 && error.returnCode < 500 && error.returnCode != 408 && error.returnCode != 429;
}

} // namespace

// The loaders hold a reference to the api and a copy of the today function. That function is
// called when a reply is mapped, not when the repository is built.
StreakRepositoryImpl::StreakRepositoryImpl(Dependencies dependencies)
    : m_dependencies(std::move(dependencies)),
      m_months([&api = m_dependencies.api](MonthKey key) { return api.getMonthStreak(key.first, key.second); },
               [](MonthReply reply) { return CalendarMonthState{streak_mapper::calendarFromProto(reply)}; }),
      m_firstCompleted([&api = m_dependencies.api] { return api.getFirstCompletedMonth(); },
                       [today = m_dependencies.today](FirstCompletedReply reply) {
                           return streak_mapper::mapFirstCompletedMonth(reply, today());
                       })
{
}

QCoro::Task<std::optional<Streak>> StreakRepositoryImpl::getCachedStreak()
{
    return m_dependencies.cache.getStreak();
}

QCoro::Task<std::optional<Streak>> StreakRepositoryImpl::getStreak()
{
    // Without a login there is no request: the zero streak is returned, and neither the cache nor
    // m_streak is touched.
    if (!m_dependencies.login.isLoggedIn())
        co_return Streak{};
    try {
        auto request = m_dependencies.api.getStreak();
        const proto::api::GetStreakStatusEventOut reply = co_await std::move(request);
        const Streak streak = streak_mapper::fromProto(reply);
        m_dependencies.cache.saveStreak(streak);
        m_streak.add(StreakUpdate::success(streak));
        co_return streak;
    } catch (const std::exception &error) {
        qCDebug(lcStreak) << "Error while loading the streak:" << error.what();
    }
    // Placed after the handler because C++ does not allow co_await inside a catch block.
    auto cached = m_dependencies.cache.getStreak();
    co_return co_await std::move(cached);
}

// For callers that need no result: a loaded streak reaches listeners through m_streak, and even a
// failing cache read is only logged.
QCoro::Task<> StreakRepositoryImpl::loadStreak()
{
    try {
        auto load = getStreak();
        co_await std::move(load);
    } catch (const std::exception &error) {
        qCDebug(lcStreak) << "Error while reading the cached streak:" << error.what();
    }
}

void StreakRepositoryImpl::clearCachedStreak()
{
    m_dependencies.cache.clearStreak();
    // Listeners get a success without a value, which tells them that the streak is gone, not that
    // loading failed.
    m_streak.add(StreakUpdate::success(std::nullopt));
    m_months.clear();
    m_firstCompleted.invalidate();
}

QCoro::Task<CalendarMonthState> StreakRepositoryImpl::getMonthStreak(int year, int month)
{
    // Answered without the month cache, so an empty month of a signed-out user is not kept for a
    // later login.
    if (!isLoggedIn())
        co_return CalendarMonthState::empty(QDate(year, month, 1));
    auto reading = m_months.get(MonthKey(year, month));
    co_return co_await std::move(reading);
}

QCoro::Task<QDate> StreakRepositoryImpl::getFirstCompletedMonth()
{
    return m_firstCompleted.get();
}

QCoro::Task<> StreakRepositoryImpl::refreshCalendar(StreakRepositoryImpl *repository, QString localDate)
{
    try {
        QDate day = QDate::fromString(localDate, Qt::ISODate);
        if (!day.isValid())
            day = repository->m_dependencies.today();
        // Both cached values are dropped before they are asked for again; otherwise the requests
        // below could return the old state without the new day.
        repository->m_months.invalidate(MonthKey(day.year(), day.month()));
        repository->m_firstCompleted.invalidate();
        // Both asked at once.
        auto month = repository->getMonthStreak(day.year(), day.month());
        auto first = repository->getFirstCompletedMonth();
        co_await std::move(month);
        co_await std::move(first);
    } catch (const std::exception &error) {
        qCDebug(lcStreak) << "Error refreshing streak calendar cache:" << error.what();
    }
}

bool StreakRepositoryImpl::isLoggedIn() const
{
    return m_dependencies.login.isLoggedIn();
}

// False means that nobody is signed in and nothing was kept, as a report needs an owner. True
// means that saving has started, not that it has finished.
bool StreakRepositoryImpl::keepUnsentFinish(QString clientAttemptId, QString localDate)
{
    const QString userId = m_dependencies.login.userId();
    if (userId.isEmpty())
        return false;
    runDetached(m_dependencies.pending.save({localDate, clientAttemptId, userId}),
                QStringLiteral("saving an unanswered streak day"));
    return true;
}

QCoro::Task<FinishStreakDay> StreakRepositoryImpl::finishStreakDay(QString clientAttemptId, QString localDate)
{
    // The user is read once, before any wait, so the report keeps its owner even if the login
    // changes while the server answers.
    const PendingStreakRequest report{localDate, clientAttemptId, m_dependencies.login.userId()};
    // Carries the error out of the catch blocks, because the report must still be saved or cleared
    // with co_await before it is thrown on.
    std::exception_ptr failure;
    bool keepForLater = true;
    try {
        // Saved before it is sent: a process that ends while the server has not answered still
        // reports the day on its next start.
        if (!report.userId.isEmpty()) {
            auto saving = m_dependencies.pending.save(report);
            co_await std::move(saving);
        }
        auto request = m_dependencies.api.finishStreakDay(clientAttemptId, localDate);
        const proto::api::FinishStreakDayEventOut reply = co_await std::move(request);
        const FinishStreakDay finished = streak_mapper::mapFinishStreakDay(reply);
        // The reply tells the streak as of the day it answers; a replayed earlier day is not today's.
        const bool answersToday = localDate == m_dependencies.today().toString(kLocalDateFormat);
        // For a report of 2026-03-04 sent on 2026-03-05 this is skipped, so the older state does
        // not overwrite today's streak; loadStreak() below fetches the current one instead.
        if (answersToday) {
            m_dependencies.cache.saveStreak(finished.streak);
            m_streak.add(StreakUpdate::success(finished.streak));
        }
        if (finished.result == FinishStreakDayResult::added || finished.result == FinishStreakDayResult::alreadyExist)
            runDetached(refreshCalendar(this, localDate), QStringLiteral("refreshing the streak calendar"));
        // Any reply that could be mapped settles the report, whatever its result, so it is not
        // sent again.
        auto answered = forgetReportOf(report);
        co_await std::move(answered);
        if (!answersToday) {
            auto reloading = loadStreak();
            co_await std::move(reloading);
        }
        co_return finished;
    } catch (const ServerApiCommonError &error) {
        failure = std::current_exception();
        keepForLater = !isFinalStreakRefusal(error);
    } catch (const AbandonedWait &) {
        // The request's source went away, perhaps with this repository: the saved report stays as it is.
        throw;
    } catch (...) {
        failure = std::current_exception();
    }

    // Saving again covers the case where the first save was what failed. A final refusal clears
    // the report instead, and a signed-out user has none to keep.
    auto saving =
        keepForLater && !report.userId.isEmpty() ? m_dependencies.pending.save(report) : forgetReportOf(report);
    co_await std::move(saving);
    // The caller still sees the original error, even when the day is kept for later.
    std::rethrow_exception(failure);
}

QCoro::Task<> StreakRepositoryImpl::forgetReportOf(PendingStreakRequest report)
{
    const std::optional<PendingStreakRequest> saved = m_dependencies.pending.get();
    // The attempt id is not compared: an answer for the same day and user settles the report under
    // any attempt. A report of another day or user, saved in the meantime, stays.
    if (saved && saved->localDate == report.localDate && saved->userId == report.userId) {
        auto clearing = m_dependencies.pending.clear();
        co_await std::move(clearing);
    }
}

QCoro::Task<> StreakRepositoryImpl::runPendingFinish()
{
    try {
        auto stale = dropStalePending();
        if (co_await std::move(stale))
            co_return;
        const std::optional<PendingStreakRequest> report = m_dependencies.pending.get();
        // Another user's report is left stored; it waits for that user or until it is too old.
        if (!report || report->userId != m_dependencies.login.userId())
            co_return;
        // Sent with the saved attempt id, not a new one, so the server sees the same attempt
        // again. finishStreakDay() itself clears the report or keeps it.
        auto finishing = finishStreakDay(report->clientAttemptId, report->localDate);
        co_await std::move(finishing);
    } catch (const std::exception &error) {
        qCDebug(lcStreak) << "Saved streak day not sent:" << error.what();
    }
}

// Not a pure query: a stale report is deleted on the way and counts as none.
QCoro::Task<bool> StreakRepositoryImpl::hasPendingFinish()
{
    auto stale = dropStalePending();
    if (co_await std::move(stale))
        co_return false;
    const std::optional<PendingStreakRequest> report = m_dependencies.pending.get();
    co_return report && report->userId == m_dependencies.login.userId();
}

QCoro::Task<bool> StreakRepositoryImpl::dropStalePending()
{
    const std::optional<PendingStreakRequest> report = m_dependencies.pending.get();
    if (!report)
        co_return false;
    const QDate day = QDate::fromString(report->localDate, kLocalDateFormat);
    // Today and yesterday still count: on 2026-03-05 a report of 2026-03-04 stays and one of
    // 2026-03-03 is removed. A date that cannot be read is treated as too old. True tells the
    // callers that the report was just dropped.
    if (day.isValid() && day >= m_dependencies.today().addDays(-1))
        co_return false;
    auto clearing = m_dependencies.pending.clear();
    co_await std::move(clearing);
    co_return true;
}

} // namespace tavrimo
