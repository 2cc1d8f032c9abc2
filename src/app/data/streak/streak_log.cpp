/*
 * Defines the logging category that filter rules address as "tavrimo.streak".
 */
#include "data/streak/streak_log.h"

namespace tavrimo {

Q_LOGGING_CATEGORY(lcStreak, "tavrimo.streak")

} // namespace tavrimo
