#pragma once

#include <QString>

// The streak's route names.
namespace tavrimo::streak_routes {

inline const QString statusDialog = QStringLiteral("/streak/streak_status_dialog");
inline const QString streak = QStringLiteral("/streak");
inline const QString dayFinished = QStringLiteral("/streak/day_finished");
inline const QString calendar = QStringLiteral("/streak/calendar");
inline const QString correctionWorkDialog = QStringLiteral("/streak/correction_work_dialog");
inline const QString entranceBlockedDialog = QStringLiteral("/streak/entrance_blocked_dialog");
inline const QString disableAccessDialog = QStringLiteral("/streak/disable_steak_access_dialog");
inline const QString login = QStringLiteral("/login");

} // namespace tavrimo::streak_routes
