#pragma once

namespace tavrimo {

// What to do with the progress of another account found on the device.
enum class ForeignProgressChoice { upload, discard };

} // namespace tavrimo
