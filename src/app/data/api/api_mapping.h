#pragma once

#include "data/api/login_result.h"
#include "data/api/streak_reminder.h"
#include "data/proto/api_account.pb.h"
#include "data/proto/api_streak.pb.h"
#include "domain/entities/device_info.h"
#include "domain/entities/device_push_token_info.h"

#include <QDate>
#include <QList>
#include <optional>

namespace tavrimo {

// Between the API messages and the values the rest of the application works with.

LoginResult loginResultFromReply(const proto::api::LoginEventOut &reply);

proto::api::DevicePlatform devicePlatformToProto(DevicePlatformType platform);
proto::api::PushTokenProvider pushTokenProviderToProto(std::optional<DevicePushTokenProvider> provider);

// "2026-03-05": the local calendar date the streak endpoints expect.
QString localDateText(QDate date);

QList<StreakReminder> remindersFromReply(const proto::api::GetStreakReminderScheduleResponse &reply);
proto::api::SetStreakReminderScheduleRequest remindersToRequest(const QList<StreakReminder> &reminders);
StreakReminderResponse reminderResponseFromReply(const proto::api::SetStreakReminderScheduleResponse &reply);

} // namespace tavrimo
