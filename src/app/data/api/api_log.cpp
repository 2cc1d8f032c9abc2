/*
 * Defines the API client's logging category; logging rules address it as tavrimo.api.
 */
#include "data/api/api_log.h"

namespace tavrimo {

Q_LOGGING_CATEGORY(lcApi, "tavrimo.api")

} // namespace tavrimo
