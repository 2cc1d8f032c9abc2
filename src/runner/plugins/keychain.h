#pragma once

#include "session_bus.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <qt6keychain/keychain.h>

// What the keychain answered to one operation.
struct KeychainAnswer {
    QKeychain::Error error = QKeychain::NoError;
    QString errorText;
    // A read's stored bytes.
    QByteArray stored;
};

// The platform's keychain, one operation at a time. Operations may block the calling thread (a store
// service started on first use), so the secure-storage plugin calls them on a thread of its own.
class Keychain {
public:
    enum class Operation { read, write, remove };

    virtual ~Keychain() = default;
    // Starts the operation on the calling thread, whose event loop runs it; `done` comes on that thread.
    virtual void start(Operation operation, const QString &key, const QString &value,
                       std::function<void(const KeychainAnswer &)> done) = 0;
};

// The system's keychain (the secret service on Linux) through QtKeychain. Nothing is ever written
// elsewhere: without a keychain the operation fails. Without a session bus, or once it has gone, every
// operation answers at once that there is no store. A read or a removal of an entry that stays locked (its
// unlock prompt dismissed) answers access denied, not an absent entry or a removal done.
class SystemKeychain : public Keychain {
public:
    void start(Operation operation, const QString &key, const QString &value,
               std::function<void(const KeychainAnswer &)> done) override;

private:
    SessionBus m_bus;
};
