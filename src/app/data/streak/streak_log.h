#pragma once

#include <QLoggingCategory>

namespace tavrimo {

// Debug lines of the streak and the exam attempts.
Q_DECLARE_LOGGING_CATEGORY(lcStreak)

} // namespace tavrimo
