#pragma once

#include <QMap>
#include <QProcess>
#include <QTemporaryDir>

namespace testing_support {

// A session bus of the test's own, optionally with a keyring daemon on it, so the system's real secret store
// is exercised without touching the user's. A process keeps talking to the first bus it reached, so one bus
// serves a whole process (forProcess) unless the case runs in a process of its own. Nothing on this bus can
// show a window: an unlock prompt is dismissed at once, as by a person who closes it.
class PrivateSessionBus {
public:
    PrivateSessionBus() = default;
    ~PrivateSessionBus();
    PrivateSessionBus(const PrivateSessionBus &) = delete;
    PrivateSessionBus &operator=(const PrivateSessionBus &) = delete;

    static PrivateSessionBus &forProcess();

    // Starts the bus and points this process at it; with the keyring, waits until its store answers. False
    // when a program is missing, it fails, or this object already started a bus.
    bool start(bool withKeyring);
    // The bus daemon ends, as when the desktop session's bus goes away.
    void end();
    // Locks the keyring's default collection, as the desktop does after a while.
    bool lockKeyring();
    // Unlocks it with its password, as logging in to the desktop does.
    bool unlockKeyring();
    // Files `secret` under `attributes` in the keyring's default collection, as another program on the desktop
    // would, without this process's store library.
    bool storeSecret(const QMap<QString, QString> &attributes, const QByteArray &secret);
    // How many items of the keyring, locked or not, are filed under these attributes (and maybe others); -1 when
    // the keyring does not answer.
    int countSecrets(const QMap<QString, QString> &attributes);

    QTemporaryDir home;

private:
    bool m_used = false;
    QByteArray m_address;
    QProcess m_bus;
    QProcess m_keyring;
};

} // namespace testing_support
