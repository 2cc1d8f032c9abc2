#pragma once

#include <QLoggingCategory>

namespace tavrimo {

// Debug lines of the account; never carries a password, a code or a token.
Q_DECLARE_LOGGING_CATEGORY(lcAccount)

} // namespace tavrimo
