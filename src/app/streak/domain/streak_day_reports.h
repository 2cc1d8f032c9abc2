#pragma once

#include "streak/domain/streak.h"

#include <QCoroTask>
#include <QString>

namespace tavrimo {

// Finished streak days on their way to the server, and the one saved for later.
class StreakDayReports {
public:
    virtual ~StreakDayReports() = default;

    virtual bool isLoggedIn() const = 0;
    // Fails when the server did not answer; the day is then saved for later unless it was refused for good.
    virtual QCoro::Task<FinishStreakDay> finishStreakDay(QString clientAttemptId, QString localDate) = 0;
    // Saves a report whose answer is late; false when there is no user to send it for later.
    virtual bool keepUnsentFinish(QString clientAttemptId, QString localDate) = 0;
    // Whether a saved report of the logged-in user still waits for the server.
    virtual QCoro::Task<bool> hasPendingFinish() = 0;
    // Sends the saved report, if any; never fails.
    virtual QCoro::Task<> runPendingFinish() = 0;
};

} // namespace tavrimo
