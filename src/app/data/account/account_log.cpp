/*
 * Defines the account's logging category; logging rules address it as tavrimo.account.
 */
#include "data/account/account_log.h"

namespace tavrimo {

Q_LOGGING_CATEGORY(lcAccount, "tavrimo.account")

} // namespace tavrimo
