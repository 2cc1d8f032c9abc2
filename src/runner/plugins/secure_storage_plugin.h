#pragma once

#include "channel_plugin.h"

// Secrets in the platform's keychain. Nothing is ever written elsewhere: when no keychain is
// available the call fails.
class SecureStoragePlugin : public ChannelPlugin {
public:
    explicit SecureStoragePlugin(engine::PluginRegistrar &registrar);

protected:
    void handle(const engine::MethodCall &call, const engine::MethodResult &result) override;
};
