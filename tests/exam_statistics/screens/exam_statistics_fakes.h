/*
 * Scripted implementations of the repository, router and login that the exam statistics cubit
 * works with, shared by its cubit and view tests. Public members hold both the script, set before
 * a call, and the record of calls, read after it. The repository's answers run over the given
 * timer source, so with a delay they arrive only once that clock has moved.
 */
#pragma once

#include "common/time/timer_source.h"
#include "domain/progress_sync/login_state.h"
#include "exam_statistics/data/exam_attempts_repository.h"
#include "exam_statistics/screens/exam_statistics_router.h"

#include <QStringList>
#include <functional>
#include <optional>
#include <stdexcept>

namespace tavrimo::testing {

// Leaves the server's percent empty, so the shown percent is worked out from the answers unless a
// test sets scorePercent.
inline ExamAttempt examAttempt(ExamAttemptType type, int correct, int total, qint64 seconds)
{
    // The total comes before the correct answers here, the reverse of the parameter order.
    return {CourseId{QStringLiteral("cardio")}, type,        total, correct, QDateTime(QDate(2024, 3, 5), QTime(10, 0)),
            std::chrono::seconds(seconds),      std::nullopt};
}

// The server's history over virtual time: each answer comes `delay` after the call.
class FakeExamAttemptsRepository final : public ExamAttemptsRepository {
public:
    explicit FakeExamAttemptsRepository(TimerSource &timers) : m_timers(timers) {}

    QCoro::Task<ExamStatistics> loadStatistics(CourseId courseId) override
    {
        loadedCourses.append(courseId.id);
        // Copied before the wait, so a test that changes history meanwhile affects the next load
        // and not this one.
        const std::optional<ExamStatistics> answer = history;
        auto waiting = wait();
        co_await std::move(waiting);
        if (!answer)
            throw std::runtime_error("no connection");
        co_return ExamStatistics(*answer);
    }

    QCoro::Task<> clearAttempts(CourseId) override
    {
        ++clears;
        const bool succeeds = clearSucceeds;
        auto waiting = wait();
        co_await std::move(waiting);
        if (!succeeds)
            throw std::runtime_error("Failed to clear exam history");
        // Emptied only after the delay and only on success, so a failed clear leaves the attempts
        // for the next load.
        history = ExamStatistics{};
    }

    // None: the load fails.
    std::optional<ExamStatistics> history = ExamStatistics{};
    bool clearSucceeds = true;
    std::chrono::milliseconds delay{0};
    QStringList loadedCourses;
    int clears = 0;

private:
    QCoro::Task<> wait()
    {
        if (delay.count() > 0) {
            auto sleeping = m_timers.sleep(delay);
            co_await std::move(sleeping);
        }
    }

    // Held by reference: the timer source must outlive the repository.
    TimerSource &m_timers;
};

class FakeExamStatisticsRouter final : public ExamStatisticsRouter {
public:
    void closePage() override { log.append(QStringLiteral("close")); }
    QCoro::Task<> openLoginPage() override
    {
        log.append(QStringLiteral("login"));
        // Left empty, it stands for a user who comes back without logging in.
        if (onLogin)
            onLogin();
        co_return;
    }
    QCoro::Task<bool> clearExamStatisticsDialog() override
    {
        log.append(QStringLiteral("clear dialog"));
        co_return clearAnswer;
    }
    void failedSyncExamAttemptDialog() override { log.append(QStringLiteral("failed sync dialog")); }

    QStringList log;
    // What the user does on the login screen.
    std::function<void()> onLogin;
    // False covers both a cancelled and a dismissed dialog.
    bool clearAnswer = false;
};

struct FakeLogin final : LoginState {
    bool isLoggedIn() const override { return loggedIn; }
    QString userId() const override { return loggedIn ? QStringLiteral("42") : QString(); }
    bool loggedIn = true;
};

} // namespace tavrimo::testing
