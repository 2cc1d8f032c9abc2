#pragma once

#include "data/proto/api_streak.pb.h"

#include <QHash>

namespace testing_support {

// Each user's streak reminder schedule as the API server keeps it: at most kMaxReminders times;
// a longer schedule is refused and the kept one stays.
class FakeReminderSchedules {
public:
    static constexpr int kMaxReminders = 5;

    tavrimo::proto::api::GetStreakReminderScheduleResponse schedule(qint32 userId) const;
    tavrimo::proto::api::SetStreakReminderScheduleResponse
    set(qint32 userId, const tavrimo::proto::api::SetStreakReminderScheduleRequest &request);

private:
    QHash<qint32, tavrimo::proto::api::SetStreakReminderScheduleRequest> m_schedules;
};

} // namespace testing_support
