#pragma once

#include "channel_plugin.h"

#include <qt6keychain/keychain.h>

// Secrets in the platform's keychain. Nothing is ever written elsewhere: when no keychain is
// available the call fails.
class SecureStoragePlugin : public ChannelPlugin {
public:
    explicit SecureStoragePlugin(engine::PluginRegistrar &registrar);

    // The channel's error code for a failed keychain job of a method: a read that found its entry
    // but could not read it is "unreadable"; everything else is a store error.
    static QString errorCode(const QString &method, QKeychain::Error error);

protected:
    void handle(const engine::MethodCall &call, const engine::MethodResult &result) override;
};
