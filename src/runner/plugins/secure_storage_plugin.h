#pragma once

#include "channel_plugin.h"

#include <qt6keychain/keychain.h>

// Secrets in the platform's keychain. Nothing is ever written elsewhere: when no keychain is
// available the call fails.
class SecureStoragePlugin : public ChannelPlugin {
public:
    explicit SecureStoragePlugin(engine::PluginRegistrar &registrar);

    // Answers a finished read: the entry's text, nothing for no entry, "unreadable" for an entry
    // whose bytes are not the text this plugin writes, and a store error for every failure of the
    // keychain itself (no session bus, a locked or busy store, access denied), which says nothing
    // about the entry.
    static void answerRead(QKeychain::Error error, const QString &errorText, const QByteArray &stored,
                           const engine::MethodResult &result);

protected:
    void handle(const engine::MethodCall &call, const engine::MethodResult &result) override;
};
