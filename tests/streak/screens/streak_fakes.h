#pragma once

#include "common/reactive/first_value.h"
#include "common/reactive/value_subject.h"
#include "domain/network_availability.h"
#include "streak/domain/streak_calendar_source.h"
#include "streak/domain/streak_day_reports.h"
#include "streak/domain/streak_local_storage.h"
#include "streak/domain/streak_repository.h"
#include "streak/screens/streak_navigation.h"

#include <QStringList>
#include <memory>
#include <variant>

namespace testing_support {

using namespace tavrimo;

// Records where the streak screens lead; the status dialog answers `statusAnswer`.
struct FakeStreakNavigation final : StreakNavigation {
    QCoro::Task<> openCalendar() override
    {
        calls << "calendar";
        co_return;
    }
    QCoro::Task<> onSignInTap() override
    {
        calls << "login";
        co_return;
    }
    QCoro::Task<bool> showStreakStatusDialog(QString picture, QString title, QString text) override
    {
        // The prefix and the text share one list with the other calls, so a single comparison
        // checks which dialogs came, with what words and in what order.
        calls << "status:" + title;
        // Picture, title, text: tests read the picture at index 0.
        lastStatus = {picture, title, text};
        co_return statusAnswer;
    }
    QCoro::Task<> showDisableStreakAccessDialog(QString text) override
    {
        calls << "noConnection:" + text;
        co_return;
    }

    QStringList calls;
    QStringList lastStatus;
    bool statusAnswer = false;
};

// The repository's published streak and today's cache.
struct FakeStreakSource final : StreakRepository {
    Stream<StreakUpdate> streak() const override { return published.stream(); }
    QCoro::Task<std::optional<Streak>> getCachedStreak() override { co_return cached; }

    void publish(std::optional<Streak> streak) { published.add(StreakUpdate::success(std::move(streak))); }

    // Starts as a success without a streak, so there is a current value before the first
    // publish(). The cached streak below is separate; publishing does not change it.
    ValueSubject<StreakUpdate> published{StreakUpdate::success(std::nullopt)};
    std::optional<Streak> cached;
};

// A saved day that a replay sends only while `replayDelivers`.
struct FakeDayReports final : StreakDayReports {
    bool isLoggedIn() const override { return loggedIn; }
    QCoro::Task<FinishStreakDay> finishStreakDay(QString, QString) override { co_return FinishStreakDay{}; }
    // Keeping a day fails only when logged out, as there is then nobody to keep it for.
    bool keepUnsentFinish(QString, QString) override { return loggedIn; }
    QCoro::Task<bool> hasPendingFinish() override { co_return pending; }
    QCoro::Task<> runPendingFinish() override
    {
        // Counts attempts, delivered or not. The replay returns nothing, so the caller learns of a
        // refusal only by finding the day still pending afterwards.
        ++replays;
        if (replayDelivers)
            pending = false;
        co_return;
    }

    bool loggedIn = true;
    bool pending = false;
    bool replayDelivers = true;
    int replays = 0;
};

// Reports answered by the server at once with `reply`.
struct AnsweringReports final : StreakDayReports {
    bool isLoggedIn() const override { return loggedIn; }
    QCoro::Task<FinishStreakDay> finishStreakDay(QString, QString) override { co_return reply; }
    bool keepUnsentFinish(QString, QString) override { return true; }
    QCoro::Task<bool> hasPendingFinish() override { co_return false; }
    QCoro::Task<> runPendingFinish() override { co_return; }
    FinishStreakDay reply;
    bool loggedIn = true;
};

struct FakeDialogMemory final : StreakLocalStorage {
    std::optional<QString> getLastDialogKey() const override { return lastKey; }
    QCoro::Task<> saveLastDialogKey(QString key) override
    {
        // An empty key leaves the remembered one alone, so it cannot make an old message look new.
        if (!key.isEmpty())
            lastKey = key;
        co_return;
    }
    std::optional<QString> lastKey;
};

struct FakeOnline final : NetworkAvailability {
    QCoro::Task<bool> hasInternet() override
    {
        ++checks;
        co_return online;
    }
    bool online = true;
    int checks = 0;
};

// Each month read waits until the test answers it, in any order.
struct HeldCalendarSource final : StreakCalendarSource {
    using Answer = std::variant<CalendarMonthState, std::exception_ptr>;
    // The subject is held by shared_ptr, so copies of a read, as when the list grows, still share
    // the one that the waiting coroutine listens to.
    struct Read {
        int year;
        int month;
        std::shared_ptr<ValueSubject<Answer>> answer = std::make_shared<ValueSubject<Answer>>();
    };

    QCoro::Task<CalendarMonthState> getMonthStreak(int year, int month) override
    {
        // Recorded before the wait begins. QCoro tasks start at once, so the read is in the list
        // as soon as the call returns.
        reads.append(Read{year, month});
        // The answer's source stays with the read, out of this frame: a read never answered ends with
        // AbandonedWait when this source goes, instead of its wait keeping itself alive.
        auto waiting = firstValue(reads.constLast().answer->stream());
        const Answer given = co_await std::move(waiting);
        // An exception given as the answer is thrown from here and reaches the caller as a failed
        // month read.
        if (const auto *failure = std::get_if<std::exception_ptr>(&given))
            std::rethrow_exception(*failure);
        co_return std::get<CalendarMonthState>(given);
    }
    QCoro::Task<QDate> getFirstCompletedMonth() override
    {
        // Unset means failure, so a test that needs a first month must set it.
        if (!firstCompleted)
            throw std::runtime_error("no first day");
        co_return *firstCompleted;
    }

    std::optional<QDate> firstCompleted;
    QList<Read> reads;
};

} // namespace testing_support
