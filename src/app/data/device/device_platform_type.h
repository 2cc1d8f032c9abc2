#pragma once

namespace tavrimo {

// Kept in this order: the value is sent and stored by position.
enum class DevicePlatformType { android, ios, unknown };

} // namespace tavrimo
