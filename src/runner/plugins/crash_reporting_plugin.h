#pragma once

#include "channel_plugin.h"

// The native side of crash reporting: facts about the device that every report carries.
class CrashReportingPlugin : public ChannelPlugin {
public:
    explicit CrashReportingPlugin(engine::PluginRegistrar &registrar);

protected:
    void handle(const engine::MethodCall &call, const engine::MethodResult &result) override;
};
