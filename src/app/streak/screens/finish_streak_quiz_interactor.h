#pragma once

#include "streak/domain/streak.h"

#include <QCoroTask>
#include <QDate>
#include <chrono>
#include <functional>

namespace tavrimo {

class StreakDayReports;
class StreakRepository;
class TimerSource;

// What became of a finished day's report.
enum class StreakReportDelivery {
    answered, // the server answered in time; `day` is its reply
    savedForLater, // no answer in time: saved and sent again later; `day` is the offline guess
    lost, // no answer, and nothing could be saved; `day` is the offline guess
};

struct StreakDayOutcome {
    FinishStreakDay day;
    StreakReportDelivery delivery = StreakReportDelivery::answered;
    bool operator==(const StreakDayOutcome &) const = default;
};

// Reports today as finished, waiting for the server at most two seconds. Without an answer in time
// the page still gets a streak: the cached one with today added.
class FinishStreakQuizInteractor {
public:
    static constexpr std::chrono::milliseconds kAnswerBudget{2000};

    struct Dependencies {
        StreakDayReports &reports;
        StreakRepository &repository;
        TimerSource &timers;
        std::function<QDate()> today;
        std::function<QString()> newAttemptId;
    };

    explicit FinishStreakQuizInteractor(Dependencies dependencies);

    // Never fails.
    QCoro::Task<StreakDayOutcome> run();

private:
    QCoro::Task<FinishStreakDay> offlineResult(QDate today);

    Dependencies m_dependencies;
};

// A version-4 UUID in its 36-character text form.
QString newStreakAttemptId();

} // namespace tavrimo
