#pragma once

#include "channel_plugin.h"

// Standard folders: documents, application support and temporary folders.
class PathProviderPlugin : public ChannelPlugin {
public:
    explicit PathProviderPlugin(engine::PluginRegistrar &registrar);

protected:
    void handle(const engine::MethodCall &call, const engine::MethodResult &result) override;
};
