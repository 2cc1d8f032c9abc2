target_sources(runner_host PRIVATE
  plugins/channel_plugin.cpp plugins/channel_plugin.h
  plugins/crash_reporting_plugin.cpp plugins/crash_reporting_plugin.h
  plugins/image_cache_store_plugin.cpp plugins/image_cache_store_plugin.h
  plugins/package_info_plugin.cpp plugins/package_info_plugin.h
  plugins/path_provider_plugin.cpp plugins/path_provider_plugin.h
  plugins/keychain.cpp plugins/keychain.h
  plugins/secure_storage_plugin.cpp plugins/secure_storage_plugin.h
  plugins/session_bus.cpp plugins/session_bus.h
  plugins/share_plugin.cpp plugins/share_plugin.h
  plugins/shared_preferences_plugin.cpp plugins/shared_preferences_plugin.h
  plugins/sqlcipher_plugin.cpp plugins/sqlcipher_plugin.h
  plugins/url_launcher_plugin.cpp plugins/url_launcher_plugin.h
  plugins/web_view_plugin.cpp plugins/web_view_plugin.h
)
