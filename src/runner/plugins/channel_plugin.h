#pragma once

#include "engine/method_channel.h"
#include "engine/plugin_registry.h"

#include <QVariantMap>
#include <memory>

// A plugin that answers one named channel. Subclasses handle the calls; a method they do not
// know is reported as not implemented.
class ChannelPlugin : public engine::Plugin {
public:
    ChannelPlugin(const QString &channelName, engine::PluginRegistrar &registrar);

protected:
    virtual void handle(const engine::MethodCall &call, const engine::MethodResult &result) = 0;

    static QString stringArgument(const engine::MethodCall &call, const QString &name);

private:
    engine::MethodChannel m_channel;
};

// Registers a plugin of type P under its class name.
template <typename P>
void registerPlugin(engine::PluginRegistry &registry, const char *className)
{
    engine::PluginRegistrar &registrar = registry.registrarForPlugin(QString::fromLatin1(className));
    registrar.addPlugin(std::make_unique<P>(registrar));
}
