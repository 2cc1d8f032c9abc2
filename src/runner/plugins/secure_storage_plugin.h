#pragma once

#include "channel_plugin.h"
#include "keychain.h"

#include <QObject>
#include <QThread>
#include <map>
#include <memory>

// Secrets in the platform's keychain. Nothing is ever written elsewhere: when no keychain is
// available the call fails. The keychain is used on a thread of its own: its first use may start a
// store service (without a session bus, by forking the whole process), which must never hold the UI.
class SecureStoragePlugin : public ChannelPlugin {
public:
    explicit SecureStoragePlugin(engine::PluginRegistrar &registrar,
                                 std::unique_ptr<Keychain> keychain = std::make_unique<SystemKeychain>());
    ~SecureStoragePlugin() override;

    // Answers a finished read: the entry's text, nothing for no entry, "unreadable" for an entry
    // whose bytes are not the text this plugin writes, and a store error for every failure of the
    // keychain itself (no session bus, a locked or busy store, access denied), which says nothing
    // about the entry.
    static void answerRead(QKeychain::Error error, const QString &errorText, const QByteArray &stored,
                           const engine::MethodResult &result);

protected:
    void handle(const engine::MethodCall &call, const engine::MethodResult &result) override;

private:
    void run(Keychain::Operation operation, const QString &key, const QString &value,
             const engine::MethodResult &result);
    void answer(quint64 call, Keychain::Operation operation, const KeychainAnswer &answer);

    // Answers go back to the UI thread through this object; gone with the plugin, an answer is dropped.
    QObject m_uiThread;
    // The calls waiting for the keychain, held on the UI thread: the waits they end belong there, also
    // when the plugin goes first.
    std::map<quint64, engine::MethodResult> m_waiting;
    quint64 m_lastCall = 0;
    std::unique_ptr<Keychain> m_keychain;
    QThread m_keychainThread;
    QObject m_onKeychainThread;
};
