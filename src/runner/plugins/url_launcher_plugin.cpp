#include "url_launcher_plugin.h"
#include "channels/channel_names.h"

#include <QDesktopServices>
#include <QUrl>

UrlLauncherPlugin::UrlLauncherPlugin(engine::PluginRegistrar &registrar)
    : ChannelPlugin(QString(channels::kUrlLauncher), registrar)
{
}

bool UrlLauncherPlugin::isLaunchable(const QUrl &url)
{
    // Only addresses for a browser or a mail program: never local files or other schemes that
    // would run something on the user's machine.
    static const QStringList schemes{QStringLiteral("https"), QStringLiteral("http"), QStringLiteral("mailto")};
    return url.isValid() && schemes.contains(url.scheme().toLower())
        && (url.scheme() == "mailto" || !url.host().isEmpty());
}

void UrlLauncherPlugin::handle(const engine::MethodCall &call, const engine::MethodResult &result)
{
    const QUrl url(stringArgument(call, QStringLiteral("url")), QUrl::StrictMode);
    if (call.method == QStringLiteral("canLaunch")) {
        result.success(isLaunchable(url));
    } else if (call.method == QStringLiteral("launch")) {
        result.success(isLaunchable(url) && QDesktopServices::openUrl(url));
    } else {
        result.notImplemented();
    }
}
