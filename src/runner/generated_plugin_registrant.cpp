/*
 * Builds the application's native plugins and hands them to the engine's registry. For each one,
 * registerPlugin fetches the registrar of that name, constructs the plugin with it and passes
 * ownership on, so a plugin is complete before the next one starts.
 */
#include "generated_plugin_registrant.h"

#include "plugins/crash_reporting_plugin.h"
#include "plugins/image_cache_store_plugin.h"
#include "plugins/package_info_plugin.h"
#include "plugins/path_provider_plugin.h"
#include "plugins/secure_storage_plugin.h"
#include "plugins/share_plugin.h"
#include "plugins/shared_preferences_plugin.h"
#include "plugins/sqlcipher_plugin.h"
#include "plugins/url_launcher_plugin.h"
#include "plugins/web_view_plugin.h"

// The name is passed as text beside the type because the template does not derive it, so both must
// be changed together.
void registerGeneratedPlugins(engine::PluginRegistry &registry)
{
    registerPlugin<WebViewPlugin>(registry, "WebViewPlugin");
    registerPlugin<SecureStoragePlugin>(registry, "SecureStoragePlugin");
    registerPlugin<PackageInfoPlugin>(registry, "PackageInfoPlugin");
    registerPlugin<PathProviderPlugin>(registry, "PathProviderPlugin");
    registerPlugin<CrashReportingPlugin>(registry, "CrashReportingPlugin");
    registerPlugin<SharePlugin>(registry, "SharePlugin");
    registerPlugin<SharedPreferencesPlugin>(registry, "SharedPreferencesPlugin");
    registerPlugin<ImageCacheStorePlugin>(registry, "ImageCacheStorePlugin");
    registerPlugin<SqlcipherPlugin>(registry, "SqlcipherPlugin");
    registerPlugin<UrlLauncherPlugin>(registry, "UrlLauncherPlugin");
}
