#pragma once

#include <QLoggingCategory>

namespace tavrimo {

// One category an area. A release build writes warnings and above; QT_LOGGING_RULES turns on the
// rest of an area, e.g. QT_LOGGING_RULES="tavrimo.sync.debug=true". No line carries a token, a
// password or a key.
Q_DECLARE_LOGGING_CATEGORY(lcAccount) // login state; never a password, code or token
Q_DECLARE_LOGGING_CATEGORY(lcApp) // start-up, windows and pages
Q_DECLARE_LOGGING_CATEGORY(lcApi)
Q_DECLARE_LOGGING_CATEGORY(lcContent) // courses and their questions
Q_DECLARE_LOGGING_CATEGORY(lcCases) // clinical cases
Q_DECLARE_LOGGING_CATEGORY(lcCrash)
Q_DECLARE_LOGGING_CATEGORY(lcDb)
Q_DECLARE_LOGGING_CATEGORY(lcDevice)
Q_DECLARE_LOGGING_CATEGORY(lcNetwork)
Q_DECLARE_LOGGING_CATEGORY(lcPractice)
Q_DECLARE_LOGGING_CATEGORY(lcQuiz)
Q_DECLARE_LOGGING_CATEGORY(lcScreens) // loading times of the pages' lists
Q_DECLARE_LOGGING_CATEGORY(lcStorage) // the key-value store
Q_DECLARE_LOGGING_CATEGORY(lcStreak) // the streak and the exam attempts
Q_DECLARE_LOGGING_CATEGORY(lcSync)

} // namespace tavrimo
