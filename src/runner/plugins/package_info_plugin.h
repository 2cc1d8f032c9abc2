#pragma once

#include "channel_plugin.h"

// The application's package name and version.
class PackageInfoPlugin : public ChannelPlugin {
public:
    explicit PackageInfoPlugin(engine::PluginRegistrar &registrar);

protected:
    void handle(const engine::MethodCall &call, const engine::MethodResult &result) override;
};
