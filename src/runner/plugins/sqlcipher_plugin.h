#pragma once

#include "channel_plugin.h"

// The native side of the encrypted SQLite library: reports the library it was built with.
class SqlcipherPlugin : public ChannelPlugin {
public:
    explicit SqlcipherPlugin(engine::PluginRegistrar &registrar);

    static QString cipherVersion();

protected:
    void handle(const engine::MethodCall &call, const engine::MethodResult &result) override;
};
