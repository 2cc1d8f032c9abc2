/*
 * Stores one reminder schedule per user and returns its times; a user without one gets an empty
 * list.
 */
#include "fake_server/api/fake_reminder_schedules.h"

namespace testing_support {

namespace api = tavrimo::proto::api;

api::GetStreakReminderScheduleResponse FakeReminderSchedules::schedule(qint32 userId) const
{
    api::GetStreakReminderScheduleResponse out;
    *out.mutable_times() = m_schedules.value(userId).times();
    return out;
}

api::SetStreakReminderScheduleResponse FakeReminderSchedules::set(qint32 userId,
                                                                  const api::SetStreakReminderScheduleRequest &request)
{
    api::SetStreakReminderScheduleResponse out;
    // Five times are accepted and six refused. The reply carries the stored times in both cases,
    // so after a refusal the client sees the schedule still in force.
    if (request.times_size() > kMaxReminders) {
        out.set_response(api::SetStreakReminderScheduleResponse::tooManyReminders);
    } else {
        m_schedules.insert(userId, request);
        out.set_response(api::SetStreakReminderScheduleResponse::success);
    }
    *out.mutable_times() = m_schedules.value(userId).times();
    return out;
}

} // namespace testing_support
