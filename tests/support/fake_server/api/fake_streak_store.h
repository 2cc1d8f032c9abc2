#pragma once

#include "data/proto/api_streak.pb.h"

#include <QDate>
#include <QHash>
#include <QSet>
#include <functional>

namespace testing_support {

// Each user's finished streak days as the API server keeps them. A day is reported once; a day
// other than the server's today or yesterday is a time error. The streak counts the days in a row
// up to today (or up to yesterday while today is still open).
class FakeStreakStore {
public:
    using Today = std::function<QDate()>;
    explicit FakeStreakStore(Today today = &QDate::currentDate);

    tavrimo::proto::api::GetStreakStatusEventOut status(qint32 userId,
                                                        const tavrimo::proto::api::GetStreakStatusEvent &event) const;
    tavrimo::proto::api::FinishStreakDayEventOut finishDay(qint32 userId,
                                                           const tavrimo::proto::api::FinishStreakDayEvent &event);
    tavrimo::proto::api::GetMonthStreakStateEventOut
    month(qint32 userId, const tavrimo::proto::api::GetMonthStreakStateEvent &event) const;
    tavrimo::proto::api::GetFirstCompletedStreakDayEventOut firstCompletedDay(qint32 userId) const;

    QSet<QDate> daysOf(qint32 userId) const { return m_days.value(userId); }

private:
    tavrimo::proto::api::StreakState stateOn(qint32 userId, QDate today) const;

    Today m_today;
    QHash<qint32, QSet<QDate>> m_days;
};

} // namespace testing_support
