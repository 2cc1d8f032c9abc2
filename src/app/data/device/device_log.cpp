#include "data/device/device_log.h"

namespace tavrimo {

Q_LOGGING_CATEGORY(lcDevice, "tavrimo.device")

} // namespace tavrimo
