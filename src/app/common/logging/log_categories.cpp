#include "common/logging/log_categories.h"

namespace tavrimo {
namespace {

#ifdef NDEBUG
constexpr QtMsgType kLeastLogged = QtWarningMsg;
#else
constexpr QtMsgType kLeastLogged = QtDebugMsg;
#endif

} // namespace

Q_LOGGING_CATEGORY(lcAccount, "tavrimo.account", kLeastLogged)
Q_LOGGING_CATEGORY(lcApp, "tavrimo.app", kLeastLogged)
Q_LOGGING_CATEGORY(lcApi, "tavrimo.api", kLeastLogged)
Q_LOGGING_CATEGORY(lcContent, "tavrimo.content", kLeastLogged)
Q_LOGGING_CATEGORY(lcCases, "tavrimo.cases", kLeastLogged)
Q_LOGGING_CATEGORY(lcCrash, "tavrimo.crash", kLeastLogged)
Q_LOGGING_CATEGORY(lcDb, "tavrimo.db", kLeastLogged)
Q_LOGGING_CATEGORY(lcDevice, "tavrimo.device", kLeastLogged)
Q_LOGGING_CATEGORY(lcNetwork, "tavrimo.network", kLeastLogged)
Q_LOGGING_CATEGORY(lcPractice, "tavrimo.practice", kLeastLogged)
Q_LOGGING_CATEGORY(lcQuiz, "tavrimo.quiz", kLeastLogged)
Q_LOGGING_CATEGORY(lcScreens, "tavrimo.screens", kLeastLogged)
Q_LOGGING_CATEGORY(lcStorage, "tavrimo.storage", kLeastLogged)
Q_LOGGING_CATEGORY(lcStreak, "tavrimo.streak", kLeastLogged)
Q_LOGGING_CATEGORY(lcSync, "tavrimo.sync", kLeastLogged)

} // namespace tavrimo
