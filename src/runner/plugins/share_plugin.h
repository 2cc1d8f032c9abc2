#pragma once

#include "channel_plugin.h"

// Shares a file by showing it to the user in the system's file manager, from where it can be
// sent anywhere; the desktop has no share sheet of its own.
class SharePlugin : public ChannelPlugin {
public:
    explicit SharePlugin(engine::PluginRegistrar &registrar);

protected:
    void handle(const engine::MethodCall &call, const engine::MethodResult &result) override;
};
