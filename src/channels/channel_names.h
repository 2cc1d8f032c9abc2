#pragma once

#include <QLatin1StringView>

// The names of the method channels between the host's plugins and the application. Both sides
// take them from here, so a renamed channel cannot leave one side talking to nobody.
namespace channels {

inline constexpr QLatin1StringView kWebView{"tavrimo/web_view"};
inline constexpr QLatin1StringView kSecureStorage{"tavrimo/secure_storage"};
inline constexpr QLatin1StringView kPackageInfo{"tavrimo/package_info"};
inline constexpr QLatin1StringView kPathProvider{"tavrimo/path_provider"};
inline constexpr QLatin1StringView kCrashReporting{"tavrimo/crash_reporting"};
inline constexpr QLatin1StringView kShare{"tavrimo/share"};
inline constexpr QLatin1StringView kSharedPreferences{"tavrimo/shared_preferences"};
inline constexpr QLatin1StringView kImageCacheStore{"tavrimo/image_cache_store"};
inline constexpr QLatin1StringView kSqlcipher{"tavrimo/sqlcipher"};
inline constexpr QLatin1StringView kUrlLauncher{"tavrimo/url_launcher"};
// No native side on the desktop: its calls fail and the application's fallback applies.
inline constexpr QLatin1StringView kPushNotifications{"ru.tavrimo.push_notifications"};

} // namespace channels
