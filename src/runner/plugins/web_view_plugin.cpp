/*
 * Answers the application's questions about showing web pages without loading one: isAvailable is
 * a constant yes, and canShow judges the address alone.
 */
#include "web_view_plugin.h"
#include "channels/channel_names.h"

#include <QUrl>

WebViewPlugin::WebViewPlugin(engine::PluginRegistrar &registrar) : ChannelPlugin(QString(channels::kWebView), registrar)
{
}

void WebViewPlugin::handle(const engine::MethodCall &call, const engine::MethodResult &result)
{
    if (call.method == QStringLiteral("isAvailable")) {
        result.success(true);
    } else if (call.method == QStringLiteral("canShow")) {
        // Only secure web pages are shown inside the application.
        const QUrl url(stringArgument(call, QStringLiteral("url")), QUrl::StrictMode);
        // QUrl lower-cases the scheme, so an address typed with HTTPS passes too; one without a
        // host fails.
        result.success(url.isValid() && url.scheme() == QStringLiteral("https") && !url.host().isEmpty());
    } else {
        result.notImplemented();
    }
}
