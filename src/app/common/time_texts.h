#pragma once

#include <QDate>
#include <QString>
#include <chrono>

// The duration and date texts shown on screens.
namespace tavrimo::time_texts {

// Minutes (two digits at least, not wrapped at 60) and seconds: 75:03.
QString toStringTime(std::chrono::milliseconds duration);
// Hours (two digits at least, not wrapped at 24), minutes and seconds: 25:00:00.
QString toStringTimeWithHours(std::chrono::milliseconds duration);
// 2025-03-05
QString dateToString(QDate date);
// 5 марта 2025 г
QString formattedDate(QDate date);
int daysInMonth(QDate date);

} // namespace tavrimo::time_texts
