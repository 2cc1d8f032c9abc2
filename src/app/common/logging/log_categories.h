#pragma once

#include <QList>
#include <QLoggingCategory>

// One category an area, all under "tavrimo.". A release build writes warnings and above;
// QT_LOGGING_RULES turns on the rest of an area, e.g. QT_LOGGING_RULES="tavrimo.sync.debug=true".
// No line carries a token, a password or a key.
#define TAVRIMO_LOG_AREAS(AREA)                                                                                        \
    AREA(lcAccount, "tavrimo.account") /* login state; never a password, code or token */                              \
    AREA(lcApp, "tavrimo.app") /* start-up, windows and pages */                                                       \
    AREA(lcApi, "tavrimo.api")                                                                                         \
    AREA(lcContent, "tavrimo.content") /* courses and their questions */                                               \
    AREA(lcCases, "tavrimo.cases") /* clinical cases */                                                                \
    AREA(lcCrash, "tavrimo.crash")                                                                                     \
    AREA(lcDb, "tavrimo.db")                                                                                           \
    AREA(lcDevice, "tavrimo.device")                                                                                   \
    AREA(lcNetwork, "tavrimo.network")                                                                                 \
    AREA(lcPractice, "tavrimo.practice")                                                                               \
    AREA(lcQuiz, "tavrimo.quiz")                                                                                       \
    AREA(lcScreens, "tavrimo.screens") /* loading times of the pages' lists */                                         \
    AREA(lcStorage, "tavrimo.storage") /* the key-value store */                                                       \
    AREA(lcStreak, "tavrimo.streak") /* the streak and the exam attempts */                                            \
    AREA(lcSync, "tavrimo.sync")

namespace tavrimo {

#define TAVRIMO_DECLARE_LOG_AREA(function, name) Q_DECLARE_LOGGING_CATEGORY(function)
TAVRIMO_LOG_AREAS(TAVRIMO_DECLARE_LOG_AREA)
#undef TAVRIMO_DECLARE_LOG_AREA

// Every area's category, in the order above.
QList<const QLoggingCategory *> logCategories();

} // namespace tavrimo
