/*
 * Binds a plugin to its named channel, forwarding each method call to the subclass's handle, and
 * checks text arguments for it.
 */
#include "channel_plugin.h"

#include <stdexcept>

ChannelPlugin::ChannelPlugin(const QString &channelName, engine::PluginRegistrar &registrar)
    : m_channel(channelName, registrar.messenger())
{
    m_channel.setMethodCallHandler(
        [this](const engine::MethodCall &call, const engine::MethodResult &result) { handle(call, result); });
}

// An absent argument yields an invalid QVariant, so it throws just as a number does.
QString ChannelPlugin::stringArgument(const engine::MethodCall &call, const QString &name)
{
    const QVariant value = call.arguments.toMap().value(name);
    if (value.metaType().id() != QMetaType::QString)
        throw std::invalid_argument("Argument '" + name.toStdString() + "' must be text");
    return value.toString();
}
