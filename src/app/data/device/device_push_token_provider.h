#pragma once

namespace tavrimo {

// Where a push token came from; kept in this order, the value is stored by position.
enum class DevicePushTokenProvider { googlePlay, huaweiAppGallery, appStore, notAllowed, unknown };

} // namespace tavrimo
