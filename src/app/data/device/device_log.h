#pragma once

#include <QLoggingCategory>

namespace tavrimo {

// Debug lines of the device facts and the token store; never carries the token.
Q_DECLARE_LOGGING_CATEGORY(lcDevice)

} // namespace tavrimo
