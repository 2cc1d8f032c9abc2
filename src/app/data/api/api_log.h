#pragma once

#include <QLoggingCategory>

namespace tavrimo {

// Debug lines of the API client; never carries the token or a password.
Q_DECLARE_LOGGING_CATEGORY(lcApi)

} // namespace tavrimo
