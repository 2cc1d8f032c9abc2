#pragma once

#include "channel_plugin.h"

// Opens web and mail addresses with the application the system registered for them.
class UrlLauncherPlugin : public ChannelPlugin {
public:
    explicit UrlLauncherPlugin(engine::PluginRegistrar &registrar);

    static bool isLaunchable(const QUrl &url);

protected:
    void handle(const engine::MethodCall &call, const engine::MethodResult &result) override;
};
