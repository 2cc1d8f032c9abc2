/*
 * Serves string preferences from one QSettings object, where setString and remove write through to
 * storage before they answer with whether that worked.
 */
#include "shared_preferences_plugin.h"
#include "channels/channel_names.h"

SharedPreferencesPlugin::SharedPreferencesPlugin(engine::PluginRegistrar &registrar)
    : ChannelPlugin(QString(channels::kSharedPreferences), registrar)
{
}

void SharedPreferencesPlugin::handle(const engine::MethodCall &call, const engine::MethodResult &result)
{
    const QString &method = call.method;
    if (method == QStringLiteral("getString")) {
        const QVariant value = m_settings.value(stringArgument(call, QStringLiteral("key")));
        // A missing key answers null, not an empty string, so the caller can tell unset from
        // empty.
        result.success(value.isValid() ? QVariant(value.toString()) : QVariant());
    } else if (method == QStringLiteral("setString")) {
        m_settings.setValue(stringArgument(call, QStringLiteral("key")), stringArgument(call, QStringLiteral("value")));
        // QSettings would otherwise write later from the event loop, and status() could not yet
        // show a failed write.
        m_settings.sync();
        result.success(m_settings.status() == QSettings::NoError);
    } else if (method == QStringLiteral("remove")) {
        // QSettings also drops the keys below this one: removing "a" removes "a/b".
        m_settings.remove(stringArgument(call, QStringLiteral("key")));
        m_settings.sync();
        result.success(m_settings.status() == QSettings::NoError);
    } else {
        result.notImplemented();
    }
}
