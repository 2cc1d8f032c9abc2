#pragma once

#include "app/routing/route_table.h"

// The reminders' dialogs; the reminders page the app-wide navigation opens is in app_routes.
namespace tavrimo::notifications_routes {

using namespace Qt::Literals::StringLiterals;

inline constexpr QLatin1StringView setReminderDialog = "/set_reminder_dialog"_L1;
inline constexpr QLatin1StringView tooManyRemindersDialog = "/too_many_reminders_dialog"_L1;
inline constexpr QLatin1StringView syncFailedDialog = "/notifications_sync_failed_dialog"_L1;

RouteTable table();

} // namespace tavrimo::notifications_routes
