#pragma once

namespace tavrimo {

// Why a progress sync is requested: some reasons start it at once, the others are debounced.
enum class SyncReason { appStart, appResumed, login, userAction, userRequested };

} // namespace tavrimo
